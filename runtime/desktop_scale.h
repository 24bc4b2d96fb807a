// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

// What the program needs to know of the desktop it runs on.

// Whether the program's windows are on Wayland (Qt's wayland platform) rather than X11.
[[nodiscard]] bool onWayland();

// The whole-number scale GNOME draws windows at on X11 (1, or 2 on a screen set to 200 %), as its
// settings daemon publishes it (XSETTINGS Gdk/WindowScalingFactor). GNOME Shell's magnifier
// multiplies the places it is told, in a window's coordinates, by this scale. 1 on any other
// desktop, on Wayland, and where GNOME publishes none. Read from the X server once, when first
// asked for, after the QApplication exists.
[[nodiscard]] int gnomeWindowScale();
