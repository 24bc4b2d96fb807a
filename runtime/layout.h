// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

// Windows built from layout tables: one row per control, places and sizes in twips
// (1/1440 inch), fonts by size in points of the layout face.

#include <QRect>
#include <QWidget>
#include <span>

enum class ControlKind { Frame, Label, Line, CheckBox, TextBox, Button };

struct ControlSpec {
  ControlKind kind;
  const char* name;
  const char* parent = nullptr;  // nullptr: the window's client area
  const char* caption = "";      // a text box: its text
  int left = 0;                  // a line: its left end
  int top = 0;                   // a line: its height above the parent's top
  int width = 0;                 // a line: the distance between its ends
  int height = 0;
  double fontPoints = 0;  // 0: the toolkit's default font; otherwise the layout face, bold
  bool centred = false;
  bool autoSize = false;
  bool visible = true;
  int value = 0;        // a check box: 1 checked, 0 clear
  int tabIndex = -1;    // controls that take the focus are chained in ascending order
  int lineWidthPx = 0;  // a line: its thickness in pixels
};

struct WindowSpec {
  const char* name;
  const char* caption;
  int left, top, width, height;  // the client area on the screen, in twips
};

[[nodiscard]] int twipsToPixelsX(int twips);
[[nodiscard]] int twipsToPixelsY(int twips);
[[nodiscard]] QRect twipsToPixels(int left, int top, int width, int height);

// Creates every control of the table as a child of the window (or of a frame named before it),
// sets the window's place and caption and chains the tab order. Labels and lines lie beneath
// the controls that take input, and text boxes above everything.
void buildWindow(QWidget& window, const WindowSpec& spec, std::span<const ControlSpec> controls);

// The one control of a built window with this layout name. A name that is missing, taken twice
// or given to a control of another kind ends the program with a message: it is a fault of the
// program's own tables, never of the learner's input.
[[nodiscard]] QWidget* namedControl(QWidget& window, const char* name);
[[noreturn]] void wrongKindOfControl(const char* name, const char* wanted);

template <class T>
[[nodiscard]] T* control(QWidget& window, const char* name) {
  T* found = qobject_cast<T*>(namedControl(window, name));
  if (!found) wrongKindOfControl(name, T::staticMetaObject.className());
  return found;
}
