// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
// Any bytes as text: the conversion never crashes, and what it accepts is exactly what the
// Unicode Standard's data makes a blank-framed, optionally signed run of decimal digits of any
// script whose value fits 16 bits (tests/support/unicode_reference.h, which shares no call with
// the conversion).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "conversions.h"
#include "support/unicode_reference.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto result = textToInt16(text);
  const unicode_reference::Reading reading = unicode_reference::read(text);
  // Digits newer than Unicode 14.0 are read where the Qt's Unicode database has them (Qt 6.8).
  if (!reading.newDigits) {
    const bool fits = reading.number && reading.value >= -32768 && reading.value <= 32767;
    if (result.ok() != fits) std::abort();
    if (fits && *result != reading.value) std::abort();
  }
  if (result.ok()) {
    const auto again = textToInt16(int16ToText(*result));
    if (!again || *again != *result) std::abort();
  }
  return 0;
}
