// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

// Number conversions between text, floating point and the program's 16- and 32-bit integers.
// Texts are UTF-8. Every rule is locale-independent: "1,234" and "1.5" are never numbers.

#include <cstdint>
#include <string>
#include <string_view>

#include "expected.h"

enum class ConversionError {
  Empty,       // nothing but blanks
  NotANumber,  // anything besides blanks, one sign and decimal digits
  OutOfRange,  // a whole number, but too large or too small for the target
};

// Decimal digits with "-" before a negative number: 7, 0, -12.
[[nodiscard]] std::string int16ToText(int16_t value);

// Optional blanks of any kind, an optional sign ("+", "-", the minus sign, full-width "＋" or
// "－"), one or more decimal digits of any script, which may mix ("١٢", "۱۲", "１２" and "12" are
// all twelve), optional blanks. Nothing else: "12.5", "1e3", "²", "Ⅻ", "+-1" are not numbers.
[[nodiscard]] Expected<int16_t, ConversionError> textToInt16(std::string_view text);

// "&H" (or "&h") and 1 to 8 hexadecimal digits, read as the 32-bit pattern ("&H00FF0000" is
// 0x00FF0000); any other text is read as a decimal number from -2147483648 to 2147483647.
[[nodiscard]] Expected<int32_t, ConversionError> textToInt32(std::string_view text);

// The largest whole number not above the value (-0.5 gives -1).
[[nodiscard]] double wholePart(double value);

// A whole value to 16 bits; fails outside -32768..32767, for a fraction and for NaN.
[[nodiscard]] Expected<int16_t, ConversionError> floatToInt16(double value);
