// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "practice_state.h"
#include "problem_generator.h"
#include "support/scripted_random.h"

namespace {

// One template names the rows of each table here; it needs only a name member, which must be
// unique in its table and made of letters, digits or underscores.
template <class Row>
std::string rowName(const testing::TestParamInfo<Row>& row) {
  return row.param.name;
}

PracticeState withBase(int16_t base) {
  PracticeState state;
  state.Base = base;
  return state;
}

// Applies a draw the way the main window does; returns whether it succeeded.
bool draw(PracticeState& state, int16_t type, RandomSource& random) {
  // Drawing and storing are separate steps: drawProblem returns a problem or an error, and only a
  // problem is written to the state. A failed draw therefore has nothing to undo.
  auto problem = drawProblem(state, type, random);
  if (problem) applyProblem(state, *problem);
  return problem.ok();
}

// Both limits are inclusive. They follow floor(r * base) + 1: base 9 gives 1 to 9, while base -5
// with r = 0.25 gives floor(-1.25) + 1 = -1.
struct RangeCase {
  const char* name;
  int16_t base;
  int lowest;
  int highest;
};

class OperandRange : public testing::TestWithParam<RangeCase> {};

// The extremes of r decide the extremes of an operand: 0 and the highest value below 1.
TEST_P(OperandRange, operandsStayWithinTheBase) {
  const RangeCase& c = GetParam();
  for (int16_t type : {int16_t{1}, int16_t{2}, int16_t{3}}) {
    for (float r : {0.0f, 0.25f, 0.5f, 0.75f, kHighestRandom}) {
      PracticeState state = withBase(c.base);
      ScriptedRandom random{r};
      // A draw may fail only for a base outside the range promised for its type. Base 32767 with
      // type 1 and r = 0.5 is such a case: 16384 + 16384 = 32768 does not fit. There are then no
      // operands to check.
      if (!draw(state, type, random)) {
        const BaseRange safe = alwaysSafeBases(type);
        ASSERT_TRUE(c.base > safe.highest || c.base < safe.lowest) << "type " << type;
        continue;
      }
      // Only these two are checked because they are operands in all three types; Num4, for one,
      // can hold a sign pick instead.
      for (int16_t operand : {state.Num1, state.Num2}) {
        if (c.base < 0 && r == 0.0f) {
          EXPECT_EQ(operand, 1);  // the one value outside Base+1..0 for a negative base
        } else {
          EXPECT_GE(operand, c.lowest) << "type " << type << " r " << r;
          EXPECT_LE(operand, c.highest) << "type " << type << " r " << r;
        }
      }
    }
  }
}

// Base 0 makes the product 0 whatever r is, so its only operand is 1.
INSTANTIATE_TEST_SUITE_P(Table, OperandRange,
                         testing::Values(RangeCase{"base9", 9, 1, 9}, RangeCase{"base0", 0, 1, 1},
                                         RangeCase{"base1", 1, 1, 1}, RangeCase{"base2", 2, 1, 2},
                                         RangeCase{"baseMinus5", -5, -4, 0},
                                         RangeCase{"base32767", 32767, 1, 32767}),
                         rowName<RangeCase>);

TEST(Generator, base32767DrawsFiveDigitOperands) {
  PracticeState state = withBase(32767);
  // The first three values are the operands; the last two pick the signs, and 0.9 picks minus for
  // both.
  ScriptedRandom random{kHighestRandom, kHighestRandom, kHighestRandom, 0.9f, 0.9f};
  ASSERT_TRUE(draw(state, 3, random));  // 32767 - 32767 - 32767 fits
  EXPECT_EQ(state.Num1, 32767);
  EXPECT_EQ(state.Num3, 32767);
  EXPECT_EQ(state.Answer, -32767);
}

TEST(Generator, extremesOfTheRandomValueGiveOneAndTheBase) {
  PracticeState state = withBase(9);
  ScriptedRandom random{0.0f, kHighestRandom};
  ASSERT_TRUE(draw(state, 1, random));
  EXPECT_EQ(state.Num1, 1);
  EXPECT_EQ(state.Num2, 9);
  EXPECT_EQ(state.Answer, 10);
}

// The operands must be reachable from the base, since the test turns them back into random values.
// plus1 is the sign between n1 and n2, plus2 the one before n3.
struct Type3Case {
  const char* name;
  int16_t base;
  int n1, n2, n3;
  bool plus1, plus2;
  int answer;
};

class Type3Answers : public testing::TestWithParam<Type3Case> {};

TEST_P(Type3Answers, evaluateStrictlyLeftToRight) {
  const Type3Case& c = GetParam();
  PracticeState state = withBase(c.base);
  // The order of the script is the order in which a type 3 draw takes its values: three operands,
  // then two signs. The sign values differ in size, and 0.5 sits exactly on the border where minus
  // begins.
  ScriptedRandom random{randomFor(c.n1, c.base), randomFor(c.n2, c.base), randomFor(c.n3, c.base),
                        c.plus1 ? 0.25f : 0.75f, c.plus2 ? 0.0f : 0.5f};
  ASSERT_TRUE(draw(state, 3, random));
  EXPECT_EQ(state.Num1, c.n1);
  EXPECT_EQ(state.Num2, c.n2);
  EXPECT_EQ(state.Num3, c.n3);
  EXPECT_EQ(state.Num4, c.plus1 ? 1 : 2);
  EXPECT_EQ(state.Num5, c.plus2 ? 1 : 2);
  EXPECT_EQ(state.Answer, c.answer);
  // Interim keeps the result of the first step alone. For 7 - 5 - 1 it is 2, and the answer 1
  // follows from it.
  EXPECT_EQ(*state.Interim.toInt16(), c.plus1 ? c.n1 + c.n2 : c.n1 - c.n2);
}

// The first row tells the two orders of evaluation apart: (7 - 5) - 1 is 1, while 7 - (5 - 1)
// would be 3. With base 1 each operand can only be 1, so the last four rows cover the four sign
// pairs by themselves.
INSTANTIATE_TEST_SUITE_P(
    Table, Type3Answers,
    testing::Values(Type3Case{"minusMinusIsNotRightToLeft", 9, 7, 5, 1, false, false, 1},
                    Type3Case{"negativeAnswer", 9, 2, 9, 4, false, false, -11},
                    Type3Case{"plusMinus", 9, 3, 8, 6, true, false, 5},
                    Type3Case{"minusPlus", 9, 3, 8, 6, false, true, 1},
                    Type3Case{"plusPlus", 9, 9, 9, 9, true, true, 27},
                    Type3Case{"base1PlusPlus", 1, 1, 1, 1, true, true, 3},
                    Type3Case{"base1PlusMinus", 1, 1, 1, 1, true, false, 1},
                    Type3Case{"base1MinusPlus", 1, 1, 1, 1, false, true, 1},
                    Type3Case{"base1MinusMinus", 1, 1, 1, 1, false, false, -1}),
    rowName<Type3Case>);

TEST(Generator, operatorPickSplitsAtOneHalf) {
  const std::pair<float, int16_t> cases[] = {
      {0.0f, 1}, {0.5f - 0x1p-24f, 1}, {0.5f, 2}, {kHighestRandom, 2}};
  for (auto [r, pick] : cases) {
    PracticeState state = withBase(9);
    ScriptedRandom random{0.5f, 0.5f, 0.5f, r, r};
    ASSERT_TRUE(draw(state, 3, random));
    EXPECT_EQ(state.Num4, pick) << r;
    EXPECT_EQ(state.Num5, pick) << r;
  }
  EXPECT_EQ(signText(1), "+");
  EXPECT_EQ(signText(2), "-");
}

TEST(Generator, takesTwoFourOrFiveValuesAfterOneReseed) {
  // Types 1 and 2 take one value for each operand; type 3 takes three operands and two signs. An
  // extra value taken would shift the meaning of all later ones in a script.
  for (auto [type, values] : {std::pair{1, 2}, {2, 4}, {3, 5}}) {
    PracticeState state = withBase(9);
    ScriptedRandom random{0.5f};
    ASSERT_TRUE(draw(state, static_cast<int16_t>(type), random));
    EXPECT_EQ(random.reseeds, 1) << "type " << type;
    EXPECT_EQ(random.taken, values) << "type " << type;
  }
}

// The type is checked before the random source is touched, so a refused type does not even reseed
// it. The list holds both neighbours of the valid types 1 to 3 and both ends of 16 bits.
TEST(Generator, otherTypesChangeNothingAndTakeNoValue) {
  for (int typeValue : {0, 4, -1, 32767, -32768}) {
    const auto type = static_cast<int16_t>(typeValue);
    PracticeState state = withBase(9);
    state.Num1 = 3;
    const PracticeState before = state;
    ScriptedRandom random{0.5f};
    auto problem = drawProblem(state, type, random);
    ASSERT_FALSE(problem.ok());
    EXPECT_EQ(problem.error(), DrawError::NotAProblemType);
    EXPECT_EQ(state, before);
    EXPECT_EQ(random.reseeds, 0);
    EXPECT_EQ(random.taken, 0);
  }
}

// Num4 has two roles: the first sign pick in type 3 and the fourth operand in type 2. Code that
// reads it must know which type was drawn last, as a type 1 draw leaves the old value in place.
TEST(Generator, leavesTheFieldsATypeDoesNotUse) {
  PracticeState state = withBase(9);
  ScriptedRandom random{randomFor(2, 9), randomFor(9, 9), randomFor(4, 9), 0.75f, 0.75f};
  ASSERT_TRUE(draw(state, 3, random));
  const PracticeState afterType3 = state;

  random.script({0.1f, 0.2f});
  ASSERT_TRUE(draw(state, 1, random));
  EXPECT_EQ(state.Num3, afterType3.Num3);
  EXPECT_EQ(state.Num4, 2);  // still the first pick
  EXPECT_EQ(state.Num5, 2);
  EXPECT_EQ(state.Interim, afterType3.Interim);

  // The four operands are 1, 2, 3 and 8, which makes the sum 14; the 8 lands in Num4, over the
  // sign pick left by type 3.
  random.script({randomFor(1, 9), randomFor(2, 9), randomFor(3, 9), randomFor(8, 9)});
  ASSERT_TRUE(draw(state, 2, random));
  EXPECT_EQ(state.Num4, 8);  // now an operand
  EXPECT_EQ(state.Num5, 2);
  EXPECT_EQ(state.Interim, afterType3.Interim);
  EXPECT_EQ(state.Answer, 14);
}

TEST(Generator, writesNeitherTypeBaseDefaultBaseNorUserAnswer) {
  PracticeState state = withBase(9);
  state.ProblemType = 2;
  state.DefaultBase = GeneralValue(int16_t{9});
  // No draw below can produce 77: with r = 0.3 and base 9 each operand is 3, so the answers are at
  // most 12. A stray write to the user's answer would therefore show.
  state.UserAnswer = 77;
  for (int16_t type : {int16_t{1}, int16_t{2}, int16_t{3}}) {
    ScriptedRandom random{0.3f};
    ASSERT_TRUE(draw(state, type, random));
    EXPECT_EQ(state.ProblemType, 2);
    EXPECT_EQ(state.Base, 9);
    EXPECT_EQ(state.DefaultBase, GeneralValue(int16_t{9}));
    EXPECT_EQ(state.UserAnswer, 77);
  }
}

// The two bases of a row are neighbours, so a row pins the limit exactly. For type 1, 16383 +
// 16383 = 32766 fits and 16384 + 16384 = 32768 does not.
struct OverflowCase {
  const char* name;
  int16_t type;
  int16_t safeBase;   // every draw fits
  int16_t riskyBase;  // the worst draw overflows
  // The values in the order they are taken. Entries left out of a row are 0 and go unread, since
  // type 1 takes two values and type 2 takes four.
  float worst[5];
};

class OverflowLimits : public testing::TestWithParam<OverflowCase> {};

// At the safe base even the worst random values fit; one step beyond, they fail and the record
// is left exactly as it was.
TEST_P(OverflowLimits, failAtTheirExactBoundaryAndChangeNothing) {
  const OverflowCase& c = GetParam();
  ScriptedRandom random;
  // A draw uses up its values, so the script is loaded again before the second one.
  const auto script = [&] {
    random.script({c.worst[0], c.worst[1], c.worst[2], c.worst[3], c.worst[4]});
  };
  PracticeState safe = withBase(c.safeBase);
  script();
  EXPECT_TRUE(draw(safe, c.type, random));

  PracticeState risky = withBase(c.riskyBase);
  // Filled with recognisable values first, so that a partial write by the failing draw would break
  // the comparison with the copy.
  risky.Num1 = 5;
  risky.Answer = 10;
  risky.Interim = GeneralValue(int16_t{4});
  const PracticeState before = risky;
  script();
  // Called directly instead of through draw, because the kind of error matters here and draw
  // returns only success or failure.
  auto problem = drawProblem(risky, c.type, random);
  ASSERT_FALSE(problem.ok());
  EXPECT_EQ(problem.error(), DrawError::Overflow);
  EXPECT_EQ(risky, before);

  // Ties the table to alwaysSafeBases: each safe base must be one end of the range it reports, so
  // the two cannot drift apart unnoticed.
  const BaseRange range = alwaysSafeBases(c.type);
  EXPECT_TRUE(c.safeBase == range.lowest || c.safeBase == range.highest);
}

// With a negative base the highest r gives the lowest operand, Base + 1. That is why the low
// limits are not mirror images of the high ones: -16385 gives -16384 twice, exactly -32768.
constexpr float H = kHighestRandom;
INSTANTIATE_TEST_SUITE_P(
    Table, OverflowLimits,
    testing::Values(OverflowCase{"type1High", 1, 16383, 16384, {H, H}},
                    OverflowCase{"type1Low", 1, -16385, -16386, {H, H}},
                    OverflowCase{"type2High", 2, 8191, 8192, {H, H, H, H}},
                    OverflowCase{"type2Low", 2, -8193, -8194, {H, H, H, H}},
                    OverflowCase{"type3High", 3, 10922, 10923, {H, H, H, 0.0f, 0.0f}},
                    OverflowCase{"type3Low", 3, -10923, -10924, {H, H, H, 0.0f, 0.0f}}),
    rowName<OverflowCase>);

TEST(Generator, type2ChecksEveryPartialSum) {
  // -16384 + -16384 + -1 leaves 16 bits although + 1 would bring the total back to -32768.
  PracticeState state = withBase(-16385);
  // With base -16385 the third value gives floor(-1.5) + 1 = -1, and the last gives 1.
  ScriptedRandom random{H, H, 1.5f / 16385.0f, 0.0f};
  auto problem = drawProblem(state, 2, random);
  ASSERT_FALSE(problem.ok());
  EXPECT_EQ(problem.error(), DrawError::Overflow);
}

TEST(Generator, type3ChecksTheFirstStepIn16Bits) {
  PracticeState state = withBase(32767);
  ScriptedRandom random{H, H, 0.0f, 0.0f, 0.9f};  // 32767 + 32767 fails before - 1
  EXPECT_EQ(drawProblem(state, 3, random).error(), DrawError::Overflow);
}

TEST(Generator, type3FinalStepIsExactBeforeItsCheck) {
  // 32767 - 1 + 1: inside 16 bits at every step.
  PracticeState state = withBase(32767);
  // The signs come last in the script: 0.9 is minus and 0.0 is plus.
  ScriptedRandom random{H, 0.0f, 0.0f, 0.9f, 0.0f};
  ASSERT_TRUE(draw(state, 3, random));
  EXPECT_EQ(state.Answer, 32767);
}

// An r of exactly 1 would give the operand Base + 1, so the upper limit is strict.
TEST(ClockRandom, neverReachesOne) {
  ClockRandomSource random;
  float highest = 0.0f;
  for (int seed = 0; seed < 200; ++seed) {
    // The loop variable only counts; reseed takes no seed from it.
    random.reseed();
    for (int i = 0; i < 5000; ++i) {
      const float r = random.next();
      ASSERT_GE(r, 0.0f);
      ASSERT_LT(r, 1.0f);
      highest = std::max(highest, r);
    }
  }
  // Shows that the million values come close to 1, so the strict limit above was really put to the
  // test.
  EXPECT_GT(highest, 0.999f);
}

// Operands drawn through the clock-seeded source, reseeded at every draw as the program does,
// are uniform over 1..Base: an off-by-one or a biased floor fails this by a wide margin.
TEST(ClockRandom, operandsAreUniformOverTheBase) {
  // Both operands of each draw are counted, which gives 60000 samples for each base, or 2000
  // expected per value at base 30.
  for (int baseValue : {2, 9, 15, 30}) {
    const auto base = static_cast<int16_t>(baseValue);
    PracticeState state = withBase(base);
    std::map<int, int> counts;
    const int draws = 30000;
    for (int i = 0; i < draws; ++i) {
      ASSERT_TRUE(draw(state, 1, randomSource()));
      ++counts[state.Num1];
      ++counts[state.Num2];
    }
    // A map holds only values that occurred. A size equal to the base, with 1 as the first key and
    // the base as the last, means that every value turned up and none lay outside.
    ASSERT_EQ(counts.size(), static_cast<std::size_t>(base)) << "base " << base;
    EXPECT_EQ(counts.begin()->first, 1);
    EXPECT_EQ(counts.rbegin()->first, base);
    const double expected = 2.0 * draws / base;
    double chiSquare = 0;
    // A value seen 2100 times where 2000 are expected adds 100 * 100 / 2000 = 5 to the sum.
    for (auto [value, count] : counts) chiSquare += std::pow(count - expected, 2) / expected;
    // Far above the 99.99th percentile for 29 degrees of freedom (about 66).
    EXPECT_LT(chiSquare, 100.0) << "base " << base;
  }
}

}  // namespace
