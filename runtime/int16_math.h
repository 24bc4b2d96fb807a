// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

// 16-bit signed addition and subtraction that report overflow instead of wrapping.

#include <cstdint>
#include <limits>

#include "expected.h"

enum class Overflow { OutOf16Bits };

[[nodiscard]] inline Expected<int16_t, Overflow> fitInt16(int32_t value) {
  if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
    return Failure{Overflow::OutOf16Bits};
  return static_cast<int16_t>(value);
}

[[nodiscard]] inline Expected<int16_t, Overflow> checkedAdd16(int16_t a, int16_t b) {
  return fitInt16(int32_t{a} + int32_t{b});
}

[[nodiscard]] inline Expected<int16_t, Overflow> checkedSubtract16(int16_t a, int16_t b) {
  // For -32768 and 1 the difference is -32769, which fitInt16 reports as OutOf16Bits.
  return fitInt16(int32_t{a} - int32_t{b});
}
