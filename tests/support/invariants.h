// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

// The rules the main window keeps after every action of the learner. Each check fails the
// current Qt test with the rule that broke.

#include <QWidget>

namespace gui {

// Type boxes, frames, base boxes, the custom-base box, Base, and labels that agree with Answer.
void checkMainWindowInvariants(QWidget& main);

}  // namespace gui
