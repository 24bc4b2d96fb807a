// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

// The one table of texts a learner may type or paste into a number box, with what each must
// give: a whole number from -32768 to 32767, or the reason it is none. The conversion tests read
// it directly, the window tests paste it into both boxes, the random actions draw from it. Plain
// C++, no Qt: the texts are UTF-8.

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

#include "conversions.h"

struct TextCase {
  const char* name;
  std::string text;
  bool converts;
  int value;              // when it converts
  ConversionError error;  // when not
};

inline const std::array<TextCase, 60>& textCases() {
  using E = ConversionError;
  static const std::array<TextCase, 60> cases{{
      {"plain", "12", true, 12, {}},
      {"zero", "0", true, 0, {}},
      {"minusZero", "-0", true, 0, {}},
      {"negative", "-11", true, -11, {}},
      {"plusSign", "+7", true, 7, {}},
      {"blanksAround", " 12 ", true, 12, {}},
      {"tabsAround", "\t5\t", true, 5, {}},
      {"leadingZeros", "000123", true, 123, {}},
      {"highest", "32767", true, 32767, {}},
      {"lowest", "-32768", true, -32768, {}},
      {"justAboveHighest", "32768", false, 0, E::OutOfRange},
      {"justBelowLowest", "-32769", false, 0, E::OutOfRange},
      {"twentyDigits", "12345678901234567890", false, 0, E::OutOfRange},
      {"hugePaste", std::string(100000, '9'), false, 0, E::OutOfRange},
      {"hugeLetters", std::string(100000, 'a'), false, 0, E::NotANumber},
      {"empty", "", false, 0, E::Empty},
      {"blank", "   ", false, 0, E::Empty},
      {"loneMinus", "-", false, 0, E::NotANumber},
      {"lonePlus", "+", false, 0, E::NotANumber},
      {"doubleMinus", "--1", false, 0, E::NotANumber},
      {"trailingMinus", "1-", false, 0, E::NotANumber},
      {"signThenBlank", "- 1", false, 0, E::NotANumber},
      {"innerBlank", "1 2", false, 0, E::NotANumber},
      {"letters", "12abc", false, 0, E::NotANumber},
      {"exponent", "1e3", false, 0, E::NotANumber},
      {"decimalPoint", "12.5", false, 0, E::NotANumber},
      {"decimalComma", "12,5", false, 0, E::NotANumber},
      {"groupSeparator", "1,234", false, 0, E::NotANumber},
      {"hexPrefix", "&H10", false, 0, E::NotANumber},
      {"cHex", "0x10", false, 0, E::NotANumber},
      {"nul",
       std::string("1\0"
                   "2",
                   3),
       false, 0, E::NotANumber},
      {"emoji", "\xF0\x9F\x98\x80", false, 0, E::NotANumber},
      {"rightToLeftMark",
       "\xE2\x80\x8F"
       "12",
       false, 0, E::NotANumber},
      // Digits of every script, each worth its value; scripts may mix.
      {"arabicIndicDigits", "\u0661\u0662", true, 12, {}},
      {"persianDigits", "\u06F1\u06F2", true, 12, {}},
      {"fullWidthDigits", "\uFF11\uFF12", true, 12, {}},
      {"devanagariDigits", "\u0969\u096A", true, 34, {}},
      {"mathematicalBoldDigits", "\U0001D7D7", true, 9, {}},
      {"mixedScripts", "1\u06F2\uFF13", true, 123, {}},
      {"persianLowest", "-\u06F3\u06F2\u06F7\u06F6\u06F8", true, -32768, {}},
      {"persianJustAboveHighest", "\u06F3\u06F2\u06F7\u06F6\u06F8", false, 0, E::OutOfRange},
      // Signs and blanks of every kind.
      {"minusSign", "\u22123", true, -3, {}},
      {"fullWidthMinus", "\uFF0D\uFF13", true, -3, {}},
      {"fullWidthPlus", "\uFF0B\uFF13", true, 3, {}},
      {"noBreakSpaces", "\u00A012\u00A0", true, 12, {}},
      {"ideographicSpace", "\u3000\uFF11\uFF12\u3000", true, 12, {}},
      {"lineBreakAfter", "12\n", true, 12, {}},
      {"onlyIdeographicSpace", "\u3000", false, 0, E::Empty},
      // Neighbours that are not decimal digits, signs or blanks.
      {"superscriptTwo", "\u00B2", false, 0, E::NotANumber},
      {"romanTwelve", "\u216B", false, 0, E::NotANumber},
      {"circledOne", "\u2460", false, 0, E::NotANumber},
      {"mixedSigns", "+-1", false, 0, E::NotANumber},
      {"minusSignThenMinus", "\u2212-1", false, 0, E::NotANumber},
      {"arabicDecimalSeparator", "1\u066B5", false, 0, E::NotANumber},
      {"zeroWidthSpace", "\u200B12", false, 0, E::NotANumber},
      {"digitThenSuperscript", "1\u00B2", false, 0, E::NotANumber},
      {"loneMinusSign", "\u2212", false, 0, E::NotANumber},
      {"truncatedUtf8", "1\xD9", false, 0, E::NotANumber},
      {"overlongZero", "\xC0\xB0", false, 0, E::NotANumber},
      {"encodedSurrogate", "\xED\xA0\x80", false, 0, E::NotANumber},
  }};
  return cases;
}

// The row of that name. A name that is not in the table is a mistake in the test itself.
inline const TextCase& textCase(std::string_view name) {
  for (const TextCase& c : textCases())
    if (name == c.name) return c;
  std::abort();
}
