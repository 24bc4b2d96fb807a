/*
 * Decodes UTF-8 one code point at a time and classifies code points as blanks, decimal digits or
 * signs. takeCodePoint removes bytes only on success, so false with text left means malformed
 * input, and false with none left means the end.
 */
#include "unicode_text.h"

#include <algorithm>
#include <iterator>

#include "decimal_digit_zeros.h"

bool takeCodePoint(std::string_view& text, char32_t& codePoint) {
  if (text.empty()) return false;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  char32_t value = 0;
  char32_t lowest = 0;
  if (lead < 0x80) {
    codePoint = lead;
    text.remove_prefix(1);
    return true;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1Fu, lowest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0Fu, lowest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07u, lowest = 0x10000;
  } else {
    return false;
  }
  if (text.size() < length) return false;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return false;
    value = (value << 6) | (byte(i) & 0x3Fu);
  }
  // Each form must carry a value that needs its length: E0 80 80 decodes to 0, below 0x800, and is
  // refused as overlong.
  if (value < lowest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
  codePoint = value;
  text.remove_prefix(length);
  return true;
}

bool isUnicodeBlank(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

int decimalDigitValue(char32_t c) {
  if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
  // The table must be sorted. The last zero not above c decides: from a zero at 0x0660, 0x0663
  // gives 3 and 0x066A, at offset 10, gives -1.
  const auto* after =
      std::upper_bound(std::begin(kDecimalDigitZeros), std::end(kDecimalDigitZeros), c);
  if (after == std::begin(kDecimalDigitZeros)) return -1;
  const char32_t offset = c - *(after - 1);
  return offset < 10 ? static_cast<int>(offset) : -1;
}

int signOf(char32_t c) {
  if (c == U'+' || c == 0xFF0B) return 1;
  if (c == U'-' || c == 0x2212 || c == 0xFF0D) return -1;
  return 0;
}
