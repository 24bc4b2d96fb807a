// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

// What the Unicode Standard itself says a number typed in any script is, written down from its
// data files rather than asked of a library, so that the tests of the text conversion do not
// share its calls: the decimal digit sets (UnicodeData.txt, category Nd: each set is ten code
// points from its zero), the White_Space property (PropList.txt), and well-formed UTF-8 (the
// Standard's table 3-7). Plain C++, no Qt.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace unicode_reference {

struct DigitSet {
  char32_t zero;
  int version;  // the Unicode version that added the set, times ten (140: 14.0 or earlier)
};

// Every decimal digit set of Unicode 15.1: the 66 of Unicode 14.0 (Qt 6.4), and the two that
// 15.0 added (Qt 6.8 has 15.1, which added none).
inline constexpr std::array<DigitSet, 68> kDigitSets{{
    {0x0030, 140},  {0x0660, 140},  {0x06F0, 140},  {0x07C0, 140},  {0x0966, 140},  {0x09E6, 140},
    {0x0A66, 140},  {0x0AE6, 140},  {0x0B66, 140},  {0x0BE6, 140},  {0x0C66, 140},  {0x0CE6, 140},
    {0x0D66, 140},  {0x0DE6, 140},  {0x0E50, 140},  {0x0ED0, 140},  {0x0F20, 140},  {0x1040, 140},
    {0x1090, 140},  {0x17E0, 140},  {0x1810, 140},  {0x1946, 140},  {0x19D0, 140},  {0x1A80, 140},
    {0x1A90, 140},  {0x1B50, 140},  {0x1BB0, 140},  {0x1C40, 140},  {0x1C50, 140},  {0xA620, 140},
    {0xA8D0, 140},  {0xA900, 140},  {0xA9D0, 140},  {0xA9F0, 140},  {0xAA50, 140},  {0xABF0, 140},
    {0xFF10, 140},  {0x104A0, 140}, {0x10D30, 140}, {0x11066, 140}, {0x110F0, 140}, {0x11136, 140},
    {0x111D0, 140}, {0x112F0, 140}, {0x11450, 140}, {0x114D0, 140}, {0x11650, 140}, {0x116C0, 140},
    {0x11730, 140}, {0x118E0, 140}, {0x11950, 140}, {0x11C50, 140}, {0x11D50, 140}, {0x11DA0, 140},
    {0x16A60, 140}, {0x16AC0, 140}, {0x16B50, 140}, {0x1D7CE, 140}, {0x1D7D8, 140}, {0x1D7E2, 140},
    {0x1D7EC, 140}, {0x1D7F6, 140}, {0x1E140, 140}, {0x1E2F0, 140}, {0x1E950, 140}, {0x1FBF0, 140},
    {0x11F50, 150}, {0x1E4F0, 150},
}};

// The set a code point belongs to, if it is a decimal digit of Unicode 15.1.
inline std::optional<DigitSet> digitSetOf(char32_t c) {
  for (const DigitSet& set : kDigitSets)
    if (c >= set.zero && c < set.zero + 10) return set;
  return std::nullopt;
}

inline bool isWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// The code points of well-formed UTF-8, or nothing for any ill-formed byte sequence.
inline std::optional<std::vector<char32_t>> decodeUtf8(std::string_view bytes) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < bytes.size();) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(bytes[i + k]); };
    const unsigned lead = b(0);
    int length = 0;
    unsigned low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead < 0x80) {
      out.push_back(lead);
      ++i;
      continue;
    }
    if (lead >= 0xC2 && lead <= 0xDF)
      length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
      length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
      length = 4;
    else
      return std::nullopt;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;  // no surrogates
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    if (i + length > bytes.size()) return std::nullopt;
    char32_t c = lead & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
    for (int k = 1; k < length; ++k) {
      const unsigned next = b(k);
      if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return std::nullopt;
      c = (c << 6) | (next & 0x3F);
    }
    out.push_back(c);
    i += length;
  }
  return out;
}

struct Reading {
  bool number = false;     // blanks, an optional sign, one or more digits, blanks
  bool newDigits = false;  // uses digits newer than Unicode 14.0, which Qt 6.4 does not know
  long long value = 0;     // saturated at 10^6
};

// The number in a text as the learner means it: White_Space around, one optional sign ("+",
// full-width "＋", "-", the minus sign U+2212, full-width "－"), decimal digits of any script. A
// byte-order mark before everything is not part of the text.
inline Reading read(std::string_view bytes) {
  Reading reading;
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  const auto decoded = decodeUtf8(bytes);
  if (!decoded) return reading;
  const std::vector<char32_t>& text = *decoded;
  std::size_t b = 0, e = text.size();
  while (b < e && isWhiteSpace(text[b])) ++b;
  while (e > b && isWhiteSpace(text[e - 1])) --e;
  bool negative = false;
  if (b < e && (text[b] == U'+' || text[b] == 0xFF0B)) {
    ++b;
  } else if (b < e && (text[b] == U'-' || text[b] == 0x2212 || text[b] == 0xFF0D)) {
    negative = true;
    ++b;
  }
  if (b == e) return reading;
  long long magnitude = 0;
  for (std::size_t i = b; i < e; ++i) {
    const auto set = digitSetOf(text[i]);
    if (!set) return reading;
    reading.newDigits = reading.newDigits || set->version > 140;
    magnitude = std::min(magnitude * 10 + static_cast<long long>(text[i] - set->zero), 1000000LL);
  }
  reading.number = true;
  reading.value = negative ? -magnitude : magnitude;
  return reading;
}

}  // namespace unicode_reference
