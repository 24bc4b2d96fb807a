// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

// A value that holds nothing or a whole number. Sums and differences are exact (not limited to
// 16 bits); the range is checked only when the value is converted back to 16 bits.

#include <cstdint>
#include <optional>

#include "expected.h"
#include "int16_math.h"

class GeneralValue {
 public:
  GeneralValue() = default;  // holds nothing
  GeneralValue(int16_t value) : value_(value) {}

  [[nodiscard]] bool holdsNothing() const { return !value_.has_value(); }

  // Nothing counts as 0 in arithmetic and conversion.
  [[nodiscard]] GeneralValue plus(int16_t addend) const { return GeneralValue(raw() + addend); }
  [[nodiscard]] GeneralValue minus(int16_t subtrahend) const {
    return GeneralValue(raw() - subtrahend);
  }
  [[nodiscard]] Expected<int16_t, Overflow> toInt16() const {
    if (raw() < INT16_MIN || raw() > INT16_MAX) return Failure{Overflow::OutOf16Bits};
    return static_cast<int16_t>(raw());
  }

  bool operator==(const GeneralValue&) const = default;

 private:
  explicit GeneralValue(int64_t exact) : value_(exact) {}
  [[nodiscard]] int64_t raw() const { return value_.value_or(0); }

  // 64 bits keep repeated exact arithmetic on 16-bit operands far from any wrap.
  std::optional<int64_t> value_;
};
