// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

// Reads the problem on display as a learner would: the numbers and signs of the visible frame,
// evaluated left to right.

#include <QWidget>
#include <optional>

namespace gui {

// The visible frame's type (1, 2, 3), or 0 when not exactly one frame is visible.
[[nodiscard]] int visibleType(QWidget& main);

// The answer of the problem the labels show.
[[nodiscard]] std::optional<int> shownAnswer(QWidget& main);

}  // namespace gui
