// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
// Arbitrary type, base and random values: a draw never crashes, fails only for what it says,
// and a drawn problem's answer is its operands evaluated left to right.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "practice_state.h"
#include "problem_generator.h"

namespace {

// Turns the fuzzer's bytes into a type, a base and a stream of random values, runs one draw on
// them and aborts where the result breaks a rule. The first four bytes give type and base; the
// rest feed BytesRandom, which counts reseeds and values taken so that the draw's use of its
// source can be checked too. A failed draw must carry the right error, while a successful one has
// its answer worked out again in long and is then applied to the state.
class BytesRandom final : public RandomSource {
 public:
  BytesRandom(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  void reseed() override { ++reseeds; }
  float next() override {
    ++taken;
    uint32_t bits = 0;
    // Three bytes, highest first, make one value: 80 00 00 gives 0.5. Past the end of the input
    // zeros are used, so a short input still completes a draw.
    for (int i = 0; i < 3; ++i) bits = (bits << 8) | (position_ < size_ ? data_[position_++] : 0);
    return static_cast<float>(bits) * 0x1p-24f;  // 24 bits: 0 <= r < 1
  }
  int reseeds = 0;
  int taken = 0;

 private:
  const uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};

bool fits(long value) {
  return value >= -32768 && value <= 32767;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  int16_t type, base;
  std::memcpy(&type, data, 2);
  std::memcpy(&base, data + 2, 2);
  if (data[0] & 0x80) type = static_cast<int16_t>(type & 0x3);  // mostly the real types
  PracticeState state;
  state.Base = base;
  BytesRandom random(data + 4, size - 4);
  const auto problem = drawProblem(state, type, random);
  const bool known = type == 1 || type == 2 || type == 3;
  if (!known) {
    if (problem.ok() || problem.error() != DrawError::NotAProblemType) std::abort();
    if (random.reseeds != 0 || random.taken != 0) std::abort();
    return 0;
  }
  if (random.reseeds != 1) std::abort();
  const int values = type == 1 ? 2 : type == 2 ? 4 : 5;
  // An overflow may end the draw early, so a failure may take fewer values but not more.
  if (!problem.ok() && random.taken > values) std::abort();
  if (problem.ok() && random.taken != values) std::abort();
  if (!problem.ok()) {
    if (problem.error() != DrawError::Overflow) std::abort();
    // Only a base beyond the always-safe range can overflow.
    const BaseRange safe = alwaysSafeBases(type);
    if (base >= safe.lowest && base <= safe.highest) std::abort();
    return 0;
  }
  const Problem& p = *problem;
  const int operands = type == 1 ? 2 : type == 2 ? 4 : 3;
  for (int i = 0; i < operands; ++i) {
    const int n = p.num[i];
    // A negative base also allows 1: with base -3, n may be -2, -1, 0 or 1.
    const bool inRange = base >= 1   ? (n >= 1 && n <= base)
                         : base == 0 ? n == 1
                                     : ((n > base && n <= 0) || n == 1);
    if (!inRange) std::abort();
  }
  long answer = p.num[0];
  if (type == 3) {
    answer = p.num[3] == 1 ? answer + p.num[1] : answer - p.num[1];
    // The running result must fit as well: 32767 + 1 - 1 ends in range but passes through 32768.
    if (!fits(answer)) std::abort();
    answer = p.num[4] == 1 ? answer + p.num[2] : answer - p.num[2];
  } else {
    for (int i = 1; i < operands; ++i) {
      answer += p.num[i];
      if (!fits(answer)) std::abort();
    }
  }
  if (answer != p.answer) std::abort();
  applyProblem(state, p);
  if (state.Answer != p.answer || state.Num1 != p.num[0]) std::abort();
  return 0;
}
