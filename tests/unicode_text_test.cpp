// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
// The conversion reads exactly the digits and blanks of the Unicode database of the Qt it runs
// with, whatever Unicode version that is, and every code point reaches it intact from UTF-8.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QChar>
#include <QStringView>
#include <string>

#include "conversions.h"

namespace {

std::string utf8(char32_t c) {
  return QStringView(QChar::fromUcs4(c)).toUtf8().toStdString();
}

TEST(UnicodeText, everyDecimalDigitAndBlankOfQtsDatabaseIsRead) {
  int digits = 0;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const std::string character = utf8(c);
    const auto alone = textToInt16(character);
    const bool digit = QChar::category(c) == QChar::Number_DecimalDigit;
    if (digit) {
      ++digits;
      ASSERT_TRUE(alone) << std::hex << static_cast<unsigned>(c);
      ASSERT_EQ(*alone, QChar::digitValue(c)) << std::hex << static_cast<unsigned>(c);
    } else {
      ASSERT_FALSE(alone) << std::hex << static_cast<unsigned>(c);
    }
    // A blank of any kind around a number, nothing else ("070" is a number too).
    ASSERT_EQ(static_cast<bool>(textToInt16(character + "7" + character)),
              QChar::isSpace(c) || digit)
        << std::hex << static_cast<unsigned>(c);
  }
  EXPECT_GE(digits, 650);  // Unicode 14 already had 66 sets of ten
}

TEST(UnicodeText, malformedUtf8IsNeverANumber) {
  for (const char* bytes : {"\xC0\xB1", "\xE0\x80\xB1", "1\xFF",
                            "\xED\xA0\x80"
                            "1",
                            "\x80"})
    EXPECT_FALSE(textToInt16(bytes)) << bytes;
}

}  // namespace
