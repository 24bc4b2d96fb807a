// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
// Any bytes as text for the 32-bit conversion: "&H" texts read as the hexadecimal pattern, and
// an accepted value written back in hexadecimal reads the same.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "conversions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto result = textToInt32(text);
  if (!result) return 0;
  char hex[16];
  std::snprintf(hex, sizeof hex, "&H%08X", static_cast<uint32_t>(*result));
  const auto again = textToInt32(hex);
  if (!again || *again != *result) std::abort();
  return 0;
}
