// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

// Start-up of the runtime layer: the layout face and its substitutes, the default control font,
// the program's own palette and its identity. Called once, after the QApplication exists.

#include <QFont>
#include <QPalette>

// Starts the runtime.
void startRuntime();

// The layout face ("MS Sans Serif"), bold, at the given size in points.
[[nodiscard]] QFont layoutFont(double points);

// The font of a control whose layout sets none: the layout face at 8 pt, regular.
[[nodiscard]] QFont defaultControlFont();

// The one light palette every window is drawn in, whatever the desktop's palette: light grey
// face, black text, white text boxes, so the verdict's pure blue and pure red stay readable.
// Under high contrast its outlines, focus and selection colours are dark.
[[nodiscard]] const QPalette& programPalette();

// Gives a window of the program its palette and its labels their colours, now and whenever
// high contrast comes or goes.
void keepProgramLook(QWidget& window);
