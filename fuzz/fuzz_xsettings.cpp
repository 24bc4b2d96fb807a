// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
// Any bytes as a desktop's XSETTINGS property (another program writes it): read without a fault,
// a setting is found only where its name is in the bytes, and bytes after it change nothing.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "xsettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string_view name = "Gdk/WindowScalingFactor";
  const auto scale = xsettingsInteger(bytes, name);
  if (!scale) return 0;
  if (bytes.find(name) == std::string_view::npos) std::abort();
  const std::string longer = std::string(bytes) + std::string(16, '\xff');
  if (xsettingsInteger(longer, name) != scale) std::abort();
  return 0;
}
