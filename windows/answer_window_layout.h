// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

// The answer window's layout, one row per control in tab order. Twips.

#include "layout.h"

namespace answer_window_layout {

inline constexpr WindowSpec kWindow{"Numbo2", "Solve", 2340, 2580, 4935, 1500};

using K = ControlKind;
inline constexpr ControlSpec kControls[] = {
    // clang-format off
    {.kind = K::Label,  .name = "Label1",   .caption = "My answer is", .left = 720,  .top = 240, .width = 1545, .height = 300, .fontPoints = 12, .autoSize = true, .tabIndex = 0},
    {.kind = K::TextBox, .name = "Text1",   .caption = "",             .left = 2520, .top = 240, .width = 1815, .height = 375, .tabIndex = 1},
    {.kind = K::Button, .name = "Command1", .caption = "Solve It",     .left = 120,  .top = 840, .width = 3495, .height = 495, .fontPoints = 12, .tabIndex = 2},
    {.kind = K::Button, .name = "Command2", .caption = "Cancel",       .left = 3720, .top = 840, .width = 1095, .height = 495, .fontPoints = 12, .tabIndex = 3},
    // clang-format on
};

}  // namespace answer_window_layout
