// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

// The accessible interfaces of the program's windows and controls: what a screen reader, a
// braille display and a magnifier learn of them. They tell what Qt's own interfaces for the same
// Qt widgets tell (roles, names, states, actions, relations, text), with two differences: a
// widget may be given a role of its own (setAccessibleRole), and every place and size is in the
// pixels the desktop's magnifier counts in (toAccessiblePixels). Qt tells places in its own
// scaled pixels, so on KDE scaled to 2 KWin's zoom following the focus would look at half the
// real distance from the corner.

#include <QAccessible>
#include <QRect>

class QWidget;

// Makes Qt ask for these interfaces first. After the QApplication exists, before any window.
void installAccessibleInterfaces();
// The factory installed, for QAccessible::removeFactory: the interfaces of the program's own
// widgets, nothing for any other.
QAccessibleInterface* programInterface(const QString& className, QObject* object);

// The role a screen reader is told for this widget, in place of Qt's own ("client" for a plain
// window).
void setAccessibleRole(QWidget& widget, QAccessible::Role role);

// A rectangle in Qt's coordinates on the widget's screen, in the pixels assistive technologies
// count in. On X11 the screen's own pixels, which differ from Qt's whenever Qt scales
// (QT_SCALE_FACTOR, a desktop's Xft.dpi), divided by GNOME's whole-number window scale on GNOME
// (gnomeWindowScale: its magnifier multiplies window coordinates by it). A Wayland client knows
// no screen positions: there a place is told from the outer corner of its window's frame (Qt's
// title bar included), in Qt's pixels.
[[nodiscard]] QRect toAccessiblePixels(const QWidget& widget, const QRect& rect);
[[nodiscard]] QPoint fromAccessiblePixels(const QWidget& widget, const QPoint& point);
