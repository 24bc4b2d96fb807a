// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

// What the keyboard's layout says about a key, for reasons a learner can act on. On French,
// Czech and Slovak layouts, among others, the number row gives accented letters and signs, and
// its digits need Shift.

class QKeyEvent;

// Whether the key pressed gave a character that is no digit, while the same key with Shift on
// the active layout gives a decimal digit. Asked of the layout itself (its shifted level of the
// key), on X11; false where the platform does not tell (Wayland) and for a key pressed with Shift.
[[nodiscard]] bool digitNeedsShift(const QKeyEvent& event);
