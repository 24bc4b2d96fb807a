// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

// The result window's layout, one row per control in tab order. Twips.

#include "layout.h"

namespace result_window_layout {

inline constexpr WindowSpec kWindow{"Numbo3", "Correct Incorrect", 2460, 2475, 4740, 1725};

using K = ControlKind;
inline constexpr ControlSpec kControls[] = {
    // clang-format off
    {.kind = K::Label,  .name = "Label1",   .caption = "Sorry Try Again",      .left = 600, .top = 360,  .width = 3615, .height = 555, .fontPoints = 24, .centred = true, .autoSize = true, .tabIndex = 0},
    {.kind = K::Button, .name = "Command1", .caption = "Click Me To Continue", .left = 240, .top = 1080, .width = 4215, .height = 495, .fontPoints = 12, .tabIndex = 1},
    // clang-format on
};

}  // namespace result_window_layout
