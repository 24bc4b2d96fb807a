// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

// The main window's layout, one row per control in the order of its design table.
// Twips; a line's left and top are its left end and its height, its width the span to its right
// end.

#include "layout.h"

namespace main_window_layout {

// Tables that MainWindow passes to buildWindow, after which MainWindow and SetupPanel fetch the
// controls they use by name, so a renamed row needs the same change in those lookups. Frame1,
// Frame2 and Frame3 cover the same area, one per problem type, and of these only Frame1 starts
// visible; MainWindow then shows the frame of the type it drew. Everything fits the 6180 by 3435
// given here: the problem frames end at 120 + 3135 = 3255 and New Problem ends at 3960 + 2055 =
// 6015.
inline constexpr WindowSpec kWindow{"Numbo1", "Numbo 1", 1800, 1605, 6180, 3435};

// The font of the problems: 13.5 points are 13.5 * 20 = 270 twips, which leaves 90 spare in a
// label's height of 360. In Frame2 the number labels stand exactly 360 apart (600, 960, 1320,
// 1680), so there is no gap between the rows for a larger font. In Frame3 the line at 2400 lies
// halfway between the end of Label13, 1920 + 360 = 2280, and Label14 at 2520, so a new font size
// may mean new positions too.
inline constexpr double kProblemFont = 13.5;
// Used by the two buttons: 12 points are 240 twips, about half of their height of 495. Rows that
// set no fontPoints, such as the check boxes and the frames, take the default of ControlSpec.
inline constexpr double kButtonFont = 12;

using K = ControlKind;
// A child's left and top count from its parent: Check1 at 120 in Frame4 lands at 2400 + 120 = 2520
// in the window. Each parent's row stands above those of its children. The captions of the problem
// labels are placeholders that Form_Load and showProblem overwrite. The starting values must agree
// with Form_Load: Check1 goes with type 1, and Check4 with base 9, which Form_Load sets without
// touching the base boxes. Row order is not tab order; each control except the lines has its own
// tabIndex, from 0 to 30.
inline constexpr ControlSpec kControls[] = {
    // clang-format off
    {.kind = K::Button,   .name = "Command2", .caption = "New Problem", .left = 3960, .top = 2640, .width = 2055, .height = 495, .fontPoints = kButtonFont, .tabIndex = 28},
    {.kind = K::Button,   .name = "Command1", .caption = "Solve",       .left = 2400, .top = 2640, .width = 1335, .height = 495, .fontPoints = kButtonFont, .tabIndex = 27},
    {.kind = K::Frame,    .name = "Frame4",   .caption = "Problem Setup", .left = 2400, .top = 120, .width = 3495, .height = 2295, .tabIndex = 19},
    {.kind = K::CheckBox, .name = "Check4", .parent = "Frame4", .caption = "9",     .left = 600,  .top = 1440, .width = 495, .height = 255, .value = 1, .tabIndex = 30},
    {.kind = K::CheckBox, .name = "Check5", .parent = "Frame4", .caption = "15",    .left = 1080, .top = 1440, .width = 495, .height = 255, .value = 0, .tabIndex = 29},
    {.kind = K::TextBox,  .name = "Text1",  .parent = "Frame4", .caption = "1234",  .left = 2880, .top = 1440, .width = 495, .height = 285, .visible = false, .tabIndex = 25},
    {.kind = K::CheckBox, .name = "Check7", .parent = "Frame4", .caption = "Cust.", .left = 2160, .top = 1440, .width = 855, .height = 255, .value = 0, .tabIndex = 26},
    {.kind = K::CheckBox, .name = "Check6", .parent = "Frame4", .caption = "30",    .left = 1560, .top = 1440, .width = 615, .height = 255, .value = 0, .tabIndex = 23},
    {.kind = K::CheckBox, .name = "Check3", .parent = "Frame4", .caption = "Addition / Subtraction Mix", .left = 120, .top = 960, .width = 2295, .height = 375, .value = 0, .tabIndex = 22},
    {.kind = K::CheckBox, .name = "Check2", .parent = "Frame4", .caption = "Multi Row Addition",         .left = 120, .top = 720, .width = 2295, .height = 195, .value = 0, .tabIndex = 21},
    {.kind = K::CheckBox, .name = "Check1", .parent = "Frame4", .caption = "Addition ",                  .left = 120, .top = 360, .width = 1095, .height = 195, .value = 1, .tabIndex = 20},
    {.kind = K::Label,    .name = "Label17", .parent = "Frame4", .caption = "Base", .left = 120, .top = 1440, .width = 615, .height = 255, .tabIndex = 24},
    {.kind = K::Frame,    .name = "Frame3",  .caption = "Type III", .left = 120, .top = 120, .width = 2055, .height = 3135, .visible = false, .tabIndex = 2},
    {.kind = K::Label,    .name = "Label16", .parent = "Frame3", .caption = "+ L16",   .left = 555, .top = 1560, .width = 795,  .height = 360, .fontPoints = kProblemFont, .centred = true, .autoSize = true, .tabIndex = 18},
    {.kind = K::Label,    .name = "Label15", .parent = "Frame3", .caption = "+ L15",   .left = 555, .top = 720,  .width = 795,  .height = 360, .fontPoints = kProblemFont, .centred = true, .autoSize = true, .tabIndex = 17},
    {.kind = K::Label,    .name = "Label14", .parent = "Frame3", .caption = "Label14", .left = 405, .top = 2520, .width = 1125, .height = 360, .fontPoints = kProblemFont, .centred = true, .autoSize = true, .tabIndex = 16},
    {.kind = K::Label,    .name = "Label13", .parent = "Frame3", .caption = "Label13", .left = 405, .top = 1920, .width = 1125, .height = 360, .fontPoints = kProblemFont, .centred = true, .autoSize = true, .tabIndex = 15},
    {.kind = K::Label,    .name = "Label12", .parent = "Frame3", .caption = "Label12", .left = 405, .top = 1080, .width = 1125, .height = 360, .fontPoints = kProblemFont, .centred = true, .autoSize = true, .tabIndex = 14},
    {.kind = K::Label,    .name = "Label11", .parent = "Frame3", .caption = "Label11", .left = 405, .top = 240,  .width = 1125, .height = 360, .fontPoints = kProblemFont, .centred = true, .autoSize = true, .tabIndex = 13},
    {.kind = K::Line,     .name = "Line3",   .parent = "Frame3", .left = 240, .top = 2400, .width = 1680 - 240, .lineWidthPx = 4},
    {.kind = K::Frame,    .name = "Frame1",  .caption = "Type I", .left = 120, .top = 120, .width = 2055, .height = 3135, .tabIndex = 0},
    {.kind = K::Line,     .name = "Line1",   .parent = "Frame1", .left = 240, .top = 1800, .width = 1680 - 240, .lineWidthPx = 4},
    {.kind = K::Label,    .name = "Label4",  .parent = "Frame1", .caption = "Label4", .left = 705, .top = 1920, .width = 975, .height = 360, .fontPoints = kProblemFont, .centred = true, .autoSize = true, .tabIndex = 6},
    {.kind = K::Label,    .name = "Label3",  .parent = "Frame1", .caption = "+ L3",   .left = 15,  .top = 1200, .width = 645, .height = 360, .fontPoints = kProblemFont, .centred = true, .autoSize = true, .tabIndex = 5},
    {.kind = K::Label,    .name = "Label2",  .parent = "Frame1", .caption = "Label2", .left = 720, .top = 1200, .width = 945, .height = 360, .fontPoints = kProblemFont, .centred = true, .autoSize = true, .tabIndex = 4},
    {.kind = K::Label,    .name = "Label1",  .parent = "Frame1", .caption = "Label1", .left = 720, .top = 600,  .width = 945, .height = 360, .fontPoints = kProblemFont, .centred = true, .autoSize = true, .tabIndex = 3},
    {.kind = K::Frame,    .name = "Frame2",  .caption = "Type II", .left = 120, .top = 120, .width = 2055, .height = 3135, .visible = false, .tabIndex = 1},
    {.kind = K::Line,     .name = "Line2",   .parent = "Frame2", .left = 240, .top = 2160, .width = 1680 - 240, .lineWidthPx = 4},
    {.kind = K::Label,    .name = "Label8",  .parent = "Frame2", .caption = "Label8",  .left = 720, .top = 600,  .width = 975,  .height = 360, .fontPoints = kProblemFont, .centred = true, .autoSize = true, .tabIndex = 10},
    {.kind = K::Label,    .name = "Label7",  .parent = "Frame2", .caption = "Label7",  .left = 705, .top = 960,  .width = 975,  .height = 360, .fontPoints = kProblemFont, .centred = true, .autoSize = true, .tabIndex = 9},
    {.kind = K::Label,    .name = "Label6",  .parent = "Frame2", .caption = "Label6",  .left = 720, .top = 1320, .width = 975,  .height = 360, .fontPoints = kProblemFont, .centred = true, .autoSize = true, .tabIndex = 8},
    {.kind = K::Label,    .name = "Label5",  .parent = "Frame2", .caption = "Label5",  .left = 720, .top = 1680, .width = 975,  .height = 360, .fontPoints = kProblemFont, .centred = true, .autoSize = true, .tabIndex = 7},
    {.kind = K::Label,    .name = "Label9",  .parent = "Frame2", .caption = "+ L9",    .left = 30,  .top = 1560, .width = 645,  .height = 360, .fontPoints = kProblemFont, .centred = true, .autoSize = true, .tabIndex = 11},
    {.kind = K::Label,    .name = "Label10", .parent = "Frame2", .caption = "Label10", .left = 645, .top = 2280, .width = 1125, .height = 360, .fontPoints = kProblemFont, .centred = true, .autoSize = true, .tabIndex = 12},
    // clang-format on
};

}  // namespace main_window_layout
