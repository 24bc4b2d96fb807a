#pragma once

// The few Unicode facts the number conversions need, on UTF-8 text: code points, blanks, signs
// and the decimal digits of every script. Plain C++, no locale.

#include <string_view>

// Takes the next code point off the front of the text. False at the end and for bytes that are
// not well-formed UTF-8 (overlong forms, surrogates, beyond U+10FFFF), which are left in place.
[[nodiscard]] bool takeCodePoint(std::string_view& text, char32_t& codePoint);

// Unicode white space: tabs and line breaks, the space, no-break and ideographic spaces.
[[nodiscard]] bool isUnicodeBlank(char32_t c);

// 0 to 9 for a decimal digit of any script (category Nd), -1 for anything else: superscripts,
// Roman numerals and circled numbers are not decimal digits.
[[nodiscard]] int decimalDigitValue(char32_t c);

// +1 for "+" and full-width "＋", -1 for "-", the minus sign U+2212 and full-width "－", else 0.
[[nodiscard]] int signOf(char32_t c);
