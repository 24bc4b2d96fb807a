// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

#include "conversions.h"
#include "general_value.h"
#include "support/text_cases.h"

namespace {

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique
// within the suite, so the name of each row in the table must keep to that.
std::string printName(const testing::TestParamInfo<TextCase>& info) {
  return info.param.name;
}

class TextToInt16 : public testing::TestWithParam<TextCase> {
 protected:
  // A locale with other separators must change nothing.
  void SetUp() override { std::setlocale(LC_ALL, "de_DE.UTF-8"); }
  // setlocale changes the whole process, so the C locale is put back before other tests run.
  void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_P(TextToInt16, readsOnlyWholeNumbersIn16Bits) {
  const TextCase& c = GetParam();
  auto result = textToInt16(c.text);
  // This must be an ASSERT: it ends the test before a result without a value is dereferenced
  // below. The text is cut to 40 characters to keep failure messages short.
  ASSERT_EQ(result.ok(), c.converts) << '"' << c.text.substr(0, 40) << '"';
  if (c.converts) {
    EXPECT_EQ(*result, c.value);
  } else {
    EXPECT_EQ(result.error(), c.error);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, TextToInt16, testing::ValuesIn(textCases()), printName);

TEST(TextToInt32, readsHexColoursAndDecimals) {
  EXPECT_EQ(*textToInt32("&H00FF0000"), 0x00FF0000);
  EXPECT_EQ(*textToInt32("&H000000FF"), 0x000000FF);
  EXPECT_EQ(*textToInt32("&hff"), 255);
  // Hex digits give the 32-bit pattern, not a magnitude: with all 32 bits set, two's complement
  // reads -1.
  EXPECT_EQ(*textToInt32("&HFFFFFFFF"), -1);
  EXPECT_EQ(*textToInt32("&H0000000000FF"), 255);  // leading zeros are not significant
  EXPECT_EQ(*textToInt32("-2147483648"), INT32_MIN);
  EXPECT_EQ(*textToInt32("2147483647"), INT32_MAX);
}

TEST(TextToInt32, rejectsWhatIsNotANumber) {
  // A prefix without digits is NotANumber; Empty is the answer for the empty string.
  EXPECT_EQ(textToInt32("&H").error(), ConversionError::NotANumber);
  EXPECT_EQ(textToInt32("&HG0").error(), ConversionError::NotANumber);
  // Nine significant digits need 33 bits. It is the count after leading zeros that matters, since
  // twelve digits are accepted above.
  EXPECT_EQ(textToInt32("&H100000000").error(), ConversionError::OutOfRange);
  EXPECT_EQ(textToInt32("2147483648").error(), ConversionError::OutOfRange);
  EXPECT_EQ(textToInt32("").error(), ConversionError::Empty);
}

TEST(Int16ToText, writesPlainDecimals) {
  EXPECT_EQ(int16ToText(7), "7");
  EXPECT_EQ(int16ToText(0), "0");
  EXPECT_EQ(int16ToText(-12), "-12");
  EXPECT_EQ(int16ToText(32767), "32767");
  // The lowest value has no positive counterpart in 16 bits, so code that negates first and then
  // writes digits must do so in a wider type.
  EXPECT_EQ(int16ToText(-32768), "-32768");
}

TEST(FloatConversions, floorGoesTowardMinusInfinity) {
  // Truncation toward zero would give 0 here; only a true floor gives -1.
  EXPECT_EQ(wholePart(-0.5), -1.0);
  EXPECT_EQ(wholePart(0.999), 0.0);
  EXPECT_EQ(wholePart(-32767.0), -32767.0);
}

TEST(FloatConversions, toInt16ChecksTheRange) {
  EXPECT_EQ(*floatToInt16(32767.0), 32767);
  EXPECT_EQ(*floatToInt16(-32768.0), -32768);
  EXPECT_EQ(floatToInt16(32768.0).error(), ConversionError::OutOfRange);
  EXPECT_EQ(floatToInt16(-32769.0).error(), ConversionError::OutOfRange);
  // A fraction is refused rather than rounded, even though 0.5 lies well inside the range.
  EXPECT_EQ(floatToInt16(0.5).error(), ConversionError::NotANumber);
  // NaN compares false with both limits, so it needs a check of its own.
  EXPECT_EQ(floatToInt16(std::nan("")).error(), ConversionError::NotANumber);
}

TEST(GeneralValueTest, holdsNothingUntilAssigned) {
  GeneralValue nothing;
  EXPECT_TRUE(nothing.holdsNothing());
  EXPECT_FALSE(GeneralValue(int16_t{9}).holdsNothing());
  EXPECT_EQ(*GeneralValue(int16_t{9}).toInt16(), 9);
}

TEST(GeneralValueTest, arithmeticIsExactAndOnlyTheConversionChecks16Bits) {
  const GeneralValue high(int16_t{32767});
  EXPECT_EQ(high.plus(1).toInt16().error(), Overflow::OutOf16Bits);
  EXPECT_EQ(*high.plus(1).minus(1).toInt16(), 32767);  // the step outside 16 bits is exact
  const GeneralValue low(int16_t{-32768});
  EXPECT_EQ(low.minus(1).toInt16().error(), Overflow::OutOf16Bits);
  EXPECT_EQ(*low.plus(0).toInt16(), -32768);
  EXPECT_EQ(GeneralValue(int16_t{5}).plus(3), GeneralValue(int16_t{8}));
}

}  // namespace
