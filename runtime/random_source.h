// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

// The random source of the problem generator: reseeded from the clock, it gives single-precision
// values uniform in [0, 1). Tests put a scripted source in its place.

#include <cstdint>

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void reseed() = 0;
  // At least 0 and strictly below 1.
  virtual float next() = 0;
};

// SplitMix64 seeded from a nanosecond clock: cheap to reseed at every draw and well mixed, so
// two reseeds within the same clock tick still give different sequences.
class ClockRandomSource final : public RandomSource {
 public:
  void reseed() override;
  float next() override;

 private:
  uint64_t state_ = 0;
  uint64_t reseeds_ = 0;
};

// The process-wide source; a clock-seeded one unless a test has put another in its place.
[[nodiscard]] RandomSource& randomSource();
void useRandomSource(RandomSource* source);  // nullptr restores the clock-seeded source
