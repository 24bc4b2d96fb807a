// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

#include "conversions.h"
#include "general_value.h"

namespace {

struct TextCase {
  const char* name;
  std::string text;
  bool ok;
  int value;              // when ok
  ConversionError error;  // when not
};

std::string printName(const testing::TestParamInfo<TextCase>& info) {
  return info.param.name;
}

class TextToInt16 : public testing::TestWithParam<TextCase> {
 protected:
  // A locale with other separators must change nothing.
  void SetUp() override { std::setlocale(LC_ALL, "de_DE.UTF-8"); }
  void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_P(TextToInt16, readsOnlyWholeNumbersIn16Bits) {
  const TextCase& c = GetParam();
  auto result = textToInt16(c.text);
  ASSERT_EQ(result.ok(), c.ok) << '"' << c.text.substr(0, 40) << '"';
  if (c.ok) {
    EXPECT_EQ(*result, c.value);
  } else {
    EXPECT_EQ(result.error(), c.error);
  }
}

using E = ConversionError;
INSTANTIATE_TEST_SUITE_P(
    Table, TextToInt16,
    testing::Values(
        TextCase{"plain", "12", true, 12, {}}, TextCase{"zero", "0", true, 0, {}},
        TextCase{"minusZero", "-0", true, 0, {}}, TextCase{"negative", "-11", true, -11, {}},
        TextCase{"plusSign", "+7", true, 7, {}}, TextCase{"blanksAround", " 12 ", true, 12, {}},
        TextCase{"tabsAround", "\t5\t", true, 5, {}},
        TextCase{"leadingZeros", "000123", true, 123, {}},
        TextCase{"highest", "32767", true, 32767, {}},
        TextCase{"lowest", "-32768", true, -32768, {}},
        TextCase{"justAboveHighest", "32768", false, 0, E::OutOfRange},
        TextCase{"justBelowLowest", "-32769", false, 0, E::OutOfRange},
        TextCase{"twentyDigits", "12345678901234567890", false, 0, E::OutOfRange},
        TextCase{"hugePaste", std::string(100000, '9'), false, 0, E::OutOfRange},
        TextCase{"hugeLetters", std::string(100000, 'a'), false, 0, E::NotANumber},
        TextCase{"empty", "", false, 0, E::Empty}, TextCase{"blank", "   ", false, 0, E::Empty},
        TextCase{"loneMinus", "-", false, 0, E::NotANumber},
        TextCase{"lonePlus", "+", false, 0, E::NotANumber},
        TextCase{"doubleMinus", "--1", false, 0, E::NotANumber},
        TextCase{"trailingMinus", "1-", false, 0, E::NotANumber},
        TextCase{"signThenBlank", "- 1", false, 0, E::NotANumber},
        TextCase{"innerBlank", "1 2", false, 0, E::NotANumber},
        TextCase{"letters", "12abc", false, 0, E::NotANumber},
        TextCase{"exponent", "1e3", false, 0, E::NotANumber},
        TextCase{"decimalPoint", "12.5", false, 0, E::NotANumber},
        TextCase{"decimalComma", "12,5", false, 0, E::NotANumber},
        TextCase{"groupSeparator", "1,234", false, 0, E::NotANumber},
        TextCase{"hexPrefix", "&H10", false, 0, E::NotANumber},
        TextCase{"cHex", "0x10", false, 0, E::NotANumber},
        TextCase{"nul",
                 std::string("1\0"
                             "2",
                             3),
                 false, 0, E::NotANumber},
        TextCase{"emoji", "\xF0\x9F\x98\x80", false, 0, E::NotANumber},
        TextCase{"rightToLeftMark",
                 "\xE2\x80\x8F"
                 "12",
                 false, 0, E::NotANumber},
        // Digits of every script, each worth its value; scripts may mix.
        TextCase{"arabicIndicDigits", "\u0661\u0662", true, 12, {}},
        TextCase{"persianDigits", "\u06F1\u06F2", true, 12, {}},
        TextCase{"fullWidthDigits", "\uFF11\uFF12", true, 12, {}},
        TextCase{"devanagariDigits", "\u0969\u096A", true, 34, {}},
        TextCase{"mathematicalBoldDigits", "\U0001D7D7", true, 9, {}},
        TextCase{"mixedScripts", "1\u06F2\uFF13", true, 123, {}},
        TextCase{"persianLowest", "-\u06F3\u06F2\u06F7\u06F6\u06F8", true, -32768, {}},
        TextCase{"persianJustAboveHighest", "\u06F3\u06F2\u06F7\u06F6\u06F8", false, 0,
                 E::OutOfRange},
        // Signs and blanks of every kind.
        TextCase{"minusSign", "\u22123", true, -3, {}},
        TextCase{"fullWidthMinus", "\uFF0D\uFF13", true, -3, {}},
        TextCase{"fullWidthPlus", "\uFF0B\uFF13", true, 3, {}},
        TextCase{"noBreakSpaces", "\u00A012\u00A0", true, 12, {}},
        TextCase{"ideographicSpace", "\u3000\uFF11\uFF12\u3000", true, 12, {}},
        TextCase{"lineBreakAfter", "12\n", true, 12, {}},
        TextCase{"onlyIdeographicSpace", "\u3000", false, 0, E::Empty},
        // Neighbours that are not decimal digits, signs or blanks.
        TextCase{"superscriptTwo", "\u00B2", false, 0, E::NotANumber},
        TextCase{"digitThenSuperscript", "1\u00B2", false, 0, E::NotANumber},
        TextCase{"romanTwelve", "\u216B", false, 0, E::NotANumber},
        TextCase{"circledOne", "\u2460", false, 0, E::NotANumber},
        TextCase{"mixedSigns", "+-1", false, 0, E::NotANumber},
        TextCase{"minusSignThenMinus", "\u2212-1", false, 0, E::NotANumber},
        TextCase{"loneMinusSign", "\u2212", false, 0, E::NotANumber},
        TextCase{"arabicDecimalSeparator", "1\u066B5", false, 0, E::NotANumber},
        TextCase{"zeroWidthSpace", "\u200B12", false, 0, E::NotANumber},
        TextCase{"truncatedUtf8", "1\xD9", false, 0, E::NotANumber},
        TextCase{"overlongZero", "\xC0\xB0", false, 0, E::NotANumber},
        TextCase{"encodedSurrogate", "\xED\xA0\x80", false, 0, E::NotANumber}),
    printName);

TEST(TextToInt32, readsHexColoursAndDecimals) {
  EXPECT_EQ(*textToInt32("&H00FF0000"), 0x00FF0000);
  EXPECT_EQ(*textToInt32("&H000000FF"), 0x000000FF);
  EXPECT_EQ(*textToInt32("&hff"), 255);
  EXPECT_EQ(*textToInt32("&HFFFFFFFF"), -1);
  EXPECT_EQ(*textToInt32("&H0000000000FF"), 255);  // leading zeros are not significant
  EXPECT_EQ(*textToInt32("-2147483648"), INT32_MIN);
  EXPECT_EQ(*textToInt32("2147483647"), INT32_MAX);
}

TEST(TextToInt32, rejectsWhatIsNotANumber) {
  EXPECT_EQ(textToInt32("&H").error(), ConversionError::NotANumber);
  EXPECT_EQ(textToInt32("&HG0").error(), ConversionError::NotANumber);
  EXPECT_EQ(textToInt32("&H100000000").error(), ConversionError::OutOfRange);
  EXPECT_EQ(textToInt32("2147483648").error(), ConversionError::OutOfRange);
  EXPECT_EQ(textToInt32("").error(), ConversionError::Empty);
}

TEST(Int16ToText, writesPlainDecimals) {
  EXPECT_EQ(int16ToText(7), "7");
  EXPECT_EQ(int16ToText(0), "0");
  EXPECT_EQ(int16ToText(-12), "-12");
  EXPECT_EQ(int16ToText(32767), "32767");
  EXPECT_EQ(int16ToText(-32768), "-32768");
}

TEST(FloatConversions, floorGoesTowardMinusInfinity) {
  EXPECT_EQ(wholePart(-0.5), -1.0);
  EXPECT_EQ(wholePart(0.999), 0.0);
  EXPECT_EQ(wholePart(-32767.0), -32767.0);
}

TEST(FloatConversions, toInt16ChecksTheRange) {
  EXPECT_EQ(*floatToInt16(32767.0), 32767);
  EXPECT_EQ(*floatToInt16(-32768.0), -32768);
  EXPECT_EQ(floatToInt16(32768.0).error(), ConversionError::OutOfRange);
  EXPECT_EQ(floatToInt16(-32769.0).error(), ConversionError::OutOfRange);
  EXPECT_EQ(floatToInt16(0.5).error(), ConversionError::NotANumber);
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
