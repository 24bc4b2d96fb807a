// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#include "conversions.h"

#include <cmath>
#include <limits>

#include <QChar>
#include <QList>
#include <QString>

namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// +1 for "+" and full-width "＋", -1 for "-", the minus sign U+2212 and full-width "－", else 0.
int signOf(char32_t c) {
  if (c == U'+' || c == 0xFF0B) return 1;
  if (c == U'-' || c == 0x2212 || c == 0xFF0D) return -1;
  return 0;
}

// 0 to 9 for a decimal digit of any script (category Nd) as the Unicode database of the Qt the
// program runs with knows it, -1 for anything else: superscripts, Roman numerals and circled
// numbers are not decimal digits.
int decimalDigitValue(char32_t c) {
  return QChar::category(c) == QChar::Number_DecimalDigit ? QChar::digitValue(c) : -1;
}

// Reads a signed decimal whole number within [low, high]: blanks of any kind, one sign, digits of
// any script, blanks. The magnitude saturates just above the limit, so a text of any length is
// read in one pass without overflow. Bytes that are not well-formed UTF-8 decode to U+FFFD,
// which is never part of a number.
Expected<int64_t, ConversionError> readDecimal(std::string_view text, int64_t low, int64_t high) {
  const QList<uint> codePoints =
      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUcs4();
  auto c = codePoints.cbegin();
  const auto end = codePoints.cend();
  while (c != end && QChar::isSpace(char32_t{*c})) ++c;
  if (c == end) return Failure{ConversionError::Empty};

  const int sign = signOf(char32_t{*c});
  if (sign != 0) ++c;
  const int64_t limit = sign < 0 ? -low : high;
  int64_t magnitude = 0;
  bool anyDigit = false;
  bool tooLarge = false;
  for (int digit = 0; c != end && (digit = decimalDigitValue(char32_t{*c})) >= 0; ++c) {
    anyDigit = true;
    magnitude = magnitude * 10 + digit;
    if (magnitude > limit) {
      tooLarge = true;
      magnitude = limit;
    }
  }
  while (c != end && QChar::isSpace(char32_t{*c})) ++c;
  if (!anyDigit || c != end) return Failure{ConversionError::NotANumber};
  if (tooLarge) return Failure{ConversionError::OutOfRange};
  return sign < 0 ? -magnitude : magnitude;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string int16ToText(int16_t value) {
  return std::to_string(value);
}

Expected<int16_t, ConversionError> textToInt16(std::string_view text) {
  auto value =
      readDecimal(text, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());
  if (!value) return Failure{value.error()};
  return static_cast<int16_t>(*value);
}

Expected<int32_t, ConversionError> textToInt32(std::string_view text) {
  const std::string_view trimmed = trimBlanks(text);
  if (trimmed.size() >= 2 && trimmed[0] == '&' && (trimmed[1] == 'H' || trimmed[1] == 'h')) {
    const std::string_view digits = trimmed.substr(2);
    if (digits.empty()) return Failure{ConversionError::NotANumber};
    uint32_t pattern = 0;
    std::size_t significant = 0;
    for (char c : digits) {
      const int digit = hexDigit(c);
      if (digit < 0) return Failure{ConversionError::NotANumber};
      if (significant > 0 || digit != 0) ++significant;
      pattern = (pattern << 4) | static_cast<uint32_t>(digit);
    }
    if (significant > 8) return Failure{ConversionError::OutOfRange};
    return static_cast<int32_t>(pattern);
  }
  auto value =
      readDecimal(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  if (!value) return Failure{value.error()};
  return static_cast<int32_t>(*value);
}

double wholePart(double value) {
  return std::floor(value);
}

Expected<int16_t, ConversionError> floatToInt16(double value) {
  if (std::isnan(value)) return Failure{ConversionError::NotANumber};
  if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
    return Failure{ConversionError::OutOfRange};
  if (value != std::floor(value)) return Failure{ConversionError::NotANumber};
  return static_cast<int16_t>(value);
}
