#pragma once

// Start-up of the runtime layer: the layout face and its substitutes, the default control font,
// the program's own palette and its identity. Called once, after the QApplication exists.

#include <QFont>
#include <QPalette>
#include <array>

// "MS Sans Serif", then the installed faces that stand in for it, best first. Plain C strings,
// for the font warm-up thread.
[[nodiscard]] std::array<const char*, 3> layoutFaceAndSubstitutes();

// Starts the runtime. `installedFace` is the face that stands in for the layout face on this
// machine when it is known already (see FontWarmUp); otherwise Qt resolves the substitution.
void startRuntime(const QString& installedFace = {});

// The layout face ("MS Sans Serif"), bold, at the given size in points.
[[nodiscard]] QFont layoutFont(double points);

// The font of a control whose layout sets none: the layout face at 8 pt, regular.
[[nodiscard]] QFont defaultControlFont();

// The one light palette every window is drawn in, whatever the desktop's palette: light grey
// face, black text, white text boxes, so the verdict's pure blue and pure red stay readable.
[[nodiscard]] const QPalette& programPalette();
