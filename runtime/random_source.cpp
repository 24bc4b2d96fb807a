// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#include "random_source.h"

#include <chrono>

namespace {

uint64_t splitMix64(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

ClockRandomSource clockSource;
RandomSource* current = &clockSource;

}  // namespace

void ClockRandomSource::reseed() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  const auto nanoseconds =
      static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
  // The counter times an odd constant differs at each reseed, so equal clock readings still give
  // different states.
  state_ = nanoseconds ^ (++reseeds_ * 0xD1B54A32D192ED03ull);
}

float ClockRandomSource::next() {
  // 24 random bits scaled by 2^-24: every value is exact in a float and the largest is 1 - 2^-24.
  return static_cast<float>(splitMix64(state_) >> 40) * 0x1p-24f;
}

RandomSource& randomSource() {
  return *current;
}

void useRandomSource(RandomSource* source) {
  // The pointer is not owned: a source must outlive its use here.
  current = source ? source : &clockSource;
}
