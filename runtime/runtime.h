#pragma once

// Start-up of the runtime layer: the layout face and its substitutes, the default control font
// and the program's identity. Called once, after the QApplication exists.

#include <QFont>

void startRuntime();

// The layout face ("MS Sans Serif"), bold, at the given size in points.
[[nodiscard]] QFont layoutFont(double points);
