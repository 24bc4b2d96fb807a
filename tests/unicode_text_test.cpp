// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
// Numbers in every script, against what the Unicode Standard's own data says (the reference in
// support/unicode_reference.h, which shares no call with the conversion): each decimal digit of
// each set reads as its value, blanks are exactly the White_Space code points, nothing else
// makes a number, and every code point reaches the conversion intact from UTF-8.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "conversions.h"
#include "support/unicode_reference.h"

namespace {

namespace ref = unicode_reference;

std::string utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// Joined with +=: g++ 12 warns falsely (-Wrestrict) on chains of operator+ of strings.
std::string joined(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view part : parts) out += part;
  return out;
}

TEST(UnicodeText, everyDigitOfEverySetReadsAsItsValue) {
  for (const ref::DigitSet& set : ref::kDigitSets) {
    int known = 0;  // a set newer than the Qt's Unicode database is read whole or not at all
    for (char32_t d = 0; d < 10; ++d) {
      const auto read = textToInt16(utf8(set.zero + d));
      if (read) {
        ++known;
        EXPECT_EQ(*read, static_cast<int16_t>(d)) << std::hex << static_cast<unsigned>(set.zero);
      }
    }
    if (set.version <= 140) {
      EXPECT_EQ(known, 10) << std::hex << static_cast<unsigned>(set.zero);
      const auto twelve = textToInt16(joined({"-", utf8(set.zero + 1), utf8(set.zero + 2)}));
      EXPECT_TRUE(twelve && *twelve == -12) << std::hex << static_cast<unsigned>(set.zero);
    } else {
      EXPECT_TRUE(known == 0 || known == 10) << std::hex << static_cast<unsigned>(set.zero);
    }
  }
}

TEST(UnicodeText, onlyWhiteSpaceFramesANumberAndNothingElseIsADigit) {
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if ((c >= 0xD800 && c <= 0xDFFF) || ref::digitSetOf(c)) continue;
    const std::string character = utf8(c);
    // Before a number: a blank, a sign or a byte-order mark, as the Standard's data has them.
    const std::string before = joined({character, "71"});
    ASSERT_EQ(static_cast<bool>(textToInt16(before)), ref::read(before).number)
        << std::hex << static_cast<unsigned>(c);
    ASSERT_FALSE(textToInt16(joined({"7", character, "1"})))
        << std::hex << static_cast<unsigned>(c);
    const std::string framed = joined({character, "7", character});
    ASSERT_EQ(static_cast<bool>(textToInt16(framed)), ref::isWhiteSpace(c))
        << std::hex << static_cast<unsigned>(c);
  }
}

TEST(UnicodeText, malformedUtf8IsNeverANumber) {
  for (const char* bytes : {"\xC0\xB1", "\xE0\x80\xB1", "1\xFF",
                            "\xED\xA0\x80"
                            "1",
                            "\x80", "\xF4\x90\x80\x80", "1\xE0\xA0"})
    EXPECT_FALSE(textToInt16(bytes)) << bytes;
}

}  // namespace
