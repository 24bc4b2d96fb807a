// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
// Any bytes as text: the conversion never crashes, and what it accepts is exactly a blank-framed,
// optionally signed run of decimal digits of any script whose value fits 16 bits.

#include <QChar>
#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "conversions.h"

namespace {

// An independent reading of the same rule, through Qt's Unicode database. Ill-formed UTF-8
// decodes to U+FFFD, which is no digit, sign or blank, so it is refused as it must be.
bool referenceRead(std::string_view text, long long& value) {
  const QList<uint> all =
      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUcs4();
  qsizetype b = 0, e = all.size();
  while (b < e && QChar::isSpace(all[b])) ++b;
  while (e > b && QChar::isSpace(all[e - 1])) --e;
  if (b == e) return false;
  bool negative = false;
  if (all[b] == U'+' || all[b] == U'\uFF0B') {
    ++b;
  } else if (all[b] == U'-' || all[b] == U'\u2212' || all[b] == U'\uFF0D') {
    negative = true;
    ++b;
  }
  if (b == e) return false;
  long long magnitude = 0;
  for (qsizetype i = b; i < e; ++i) {
    if (QChar::category(all[i]) != QChar::Number_DecimalDigit) return false;
    magnitude = magnitude * 10 + QChar::digitValue(all[i]);
    if (magnitude > 100000) magnitude = 100000;  // certainly outside 16 bits
  }
  value = negative ? -magnitude : magnitude;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto result = textToInt16(text);
  long long expected = 0;
  {
    const bool number = referenceRead(text, expected);
    const bool fits = number && expected >= -32768 && expected <= 32767;
    if (result.ok() != fits) std::abort();
    if (fits && *result != expected) std::abort();
  }
  if (result.ok()) {
    const auto again = textToInt16(int16ToText(*result));
    if (!again || *again != *result) std::abort();
  }
  return 0;
}
