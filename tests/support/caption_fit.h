// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

// Whether every caption of a window fits its box, measured with the font each control really
// uses on this machine, and which caption is the tightest.

#include <QString>
#include <QWidget>

namespace gui {

struct TightestCaption {
  QString control;
  int needed = 0;  // pixels the caption needs
  int room = 0;    // pixels its box has for it
};

// Fails the current test for every caption that does not fit (shown controls only) and returns
// the fixed box with the least room to spare (auto-size labels fit by construction).
TightestCaption checkNothingClipped(QWidget& window);

}  // namespace gui
