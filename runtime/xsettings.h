// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

// Reading the desktop's XSETTINGS: the settings an X desktop's settings manager publishes in a
// property of its selection window (freedesktop's XSETTINGS format, version 0.5), such as GNOME's
// window scale. The bytes come from another program, so any length or field may be wrong.

#include <cstdint>
#include <optional>
#include <string_view>

// The value of the integer setting NAME in the property's bytes; nothing if the bytes hold no
// such integer or are not well formed.
[[nodiscard]] std::optional<int32_t> xsettingsInteger(std::string_view data, std::string_view name);
