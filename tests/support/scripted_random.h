// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

// A random source that hands out a fixed script of values and counts what was asked of it.

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "random_source.h"

class ScriptedRandom final : public RandomSource {
 public:
  ScriptedRandom() = default;
  ScriptedRandom(std::initializer_list<float> values) : values_(values) {}

  void script(std::initializer_list<float> values) {
    values_ = values;
    position_ = 0;
  }
  void reseed() override { ++reseeds; }
  float next() override {
    ++taken;
    if (values_.empty()) return 0.0f;
    return values_[position_++ % values_.size()];
  }

  int reseeds = 0;
  int taken = 0;

 private:
  std::vector<float> values_;
  std::size_t position_ = 0;
};

// The largest value a source may give: 1 - 2^-24.
inline constexpr float kHighestRandom = 1.0f - 0x1p-24f;

// A value that draws the operand `value` from `base` (1 <= value <= base).
inline float randomFor(int value, int base) {
  return (static_cast<float>(value) - 0.5f) / static_cast<float>(base);
}
