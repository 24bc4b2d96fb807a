// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#include "problem_generator.h"

#include "conversions.h"
#include "int16_math.h"

namespace {

// r x Base in double precision (exact for a 24-bit r and a 16-bit Base), floor, plus one.
// Lies in 1..Base for Base >= 1, is 1 for Base 0 and in Base+1..0 (or 1 when r is 0) below.
int16_t drawOperand(const PracticeState& state, RandomSource& random) {
  const double product = static_cast<double>(random.next()) * static_cast<double>(state.Base);
  return floatToInt16(wholePart(product) + 1.0).valueOr(1);
}

// 1 when r < 0.5, 2 otherwise.
int16_t pickOperator(RandomSource& random) {
  const float r = random.next();
  return floatToInt16(wholePart(static_cast<double>(r + r)) + 1.0).valueOr(1);
}

Expected<int16_t, Overflow> applySign(int16_t pick, int16_t a, int16_t b) {
  return pick == 1 ? checkedAdd16(a, b) : checkedSubtract16(a, b);
}

}  // namespace

Expected<Problem, DrawError> drawProblem(const PracticeState& state, int16_t type,
                                         RandomSource& random) {
  if (type != 1 && type != 2 && type != 3) return Failure{DrawError::NotAProblemType};
  Problem problem;
  problem.type = type;
  int16_t* num = problem.num;
  random.reseed();
  if (type == 1) {
    num[0] = drawOperand(state, random);
    num[1] = drawOperand(state, random);
    auto sum = checkedAdd16(num[0], num[1]);
    if (!sum) return Failure{DrawError::Overflow};
    problem.answer = *sum;
  } else if (type == 2) {
    for (int i = 0; i < 4; ++i) num[i] = drawOperand(state, random);
    int16_t total = num[0];
    for (int i = 1; i < 4; ++i) {  // each partial sum is checked on its own
      auto sum = checkedAdd16(total, num[i]);
      if (!sum) return Failure{DrawError::Overflow};
      total = *sum;
    }
    problem.answer = total;
  } else {
    for (int i = 0; i < 3; ++i) num[i] = drawOperand(state, random);
    num[3] = pickOperator(random);
    num[4] = pickOperator(random);
    // Strictly left to right: (Num1 sign Num2) sign Num3.
    auto first = applySign(num[3], num[0], num[1]);
    if (!first) return Failure{DrawError::Overflow};
    problem.interim = GeneralValue(*first);
    const GeneralValue exact =
        num[4] == 1 ? problem.interim.plus(num[2]) : problem.interim.minus(num[2]);
    auto answer = exact.toInt16();
    if (!answer) return Failure{DrawError::Overflow};
    problem.answer = *answer;
  }
  return problem;
}

void applyProblem(PracticeState& state, const Problem& problem) {
  const int used = problem.type == 1 ? 2 : problem.type == 2 ? 4 : 5;
  int16_t* fields[] = {&state.Num1, &state.Num2, &state.Num3, &state.Num4, &state.Num5};
  for (int i = 0; i < used; ++i) *fields[i] = problem.num[i];
  if (problem.type == 3) state.Interim = problem.interim;
  state.Answer = problem.answer;
}

std::string_view signText(int16_t pick) {
  return pick == 1 ? "+" : "-";
}

BaseRange alwaysSafeBases(int16_t type) {
  switch (type) {
    case 1:
      return {-16385, 16383};
    case 2:
      return {-8193, 8191};
    case 3:
      return {-10923, 10922};
    default:
      return {0, 0};
  }
}
