// The conversions' own Unicode facts against Qt's Unicode database, code point by code point.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QChar>
#include <QStringView>
#include <string>

#include "unicode_text.h"

namespace {

TEST(UnicodeText, decimalDigitsAndBlanksMatchTheUnicodeDatabase) {
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    const int expected =
        QChar::category(c) == QChar::Number_DecimalDigit ? QChar::digitValue(c) : -1;
    ASSERT_EQ(decimalDigitValue(c), expected) << std::hex << static_cast<unsigned>(c);
    ASSERT_EQ(isUnicodeBlank(c), QChar::isSpace(c)) << std::hex << static_cast<unsigned>(c);
  }
}

TEST(UnicodeText, everyCodePointDecodesFromItsUtf8) {
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const QByteArray utf8 = QStringView(QChar::fromUcs4(c)).toUtf8();
    std::string_view text(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    char32_t decoded = 0;
    ASSERT_TRUE(takeCodePoint(text, decoded)) << std::hex << static_cast<unsigned>(c);
    ASSERT_EQ(decoded, c);
    ASSERT_TRUE(text.empty());
  }
}

}  // namespace
