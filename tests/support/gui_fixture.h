// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

// Shared set-up for the window tests: a fresh program state for every test, the windows found by
// their layout names, and input sent as a person would send it.

#include <QCheckBox>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "forms.h"
#include "main_window.h"
#include "random_source.h"

namespace gui {

// Once per test program: the runtime's fonts and identity.
void startProgram();

// In every test's init(): any Qt warning fails the test.
void failOnAnyWarning();

// Unloads every window, zeroes the record, puts `random` (or the clock source) in place and
// starts the program as at launch: the main window loaded, shown and active.
MainWindow& restartProgram(RandomSource* random = nullptr);

// Unloads every window and restores the clock source.
void endProgram();

// Reports a failure of the running test from a helper, where QVERIFY cannot return for it.
void fail(const QString& what, const char* file, int line);
#define NUMBO_FAIL(what) ::gui::fail((what), __FILE__, __LINE__)

// The control of that name and class, or nullptr after a failure is reported. (Qt 6.4's Qt Test
// cannot end just the running test from a helper: a test that goes on with nullptr then ends the
// test program, after the report.)
template <class T = QWidget>
[[nodiscard]] T* find(QWidget& window, const char* name) {
  T* widget = window.findChild<T*>(QLatin1String(name));
  if (!widget)
    NUMBO_FAIL(QStringLiteral("%1 has no %2 named %3")
                   .arg(window.objectName(), QLatin1String(T::staticMetaObject.className()),
                        QLatin1String(name)));
  return widget;
}

[[nodiscard]] QString text(QWidget& window, const char* label);
[[nodiscard]] int number(QWidget& window, const char* label);

// A layout rectangle in twips on the tests' screen of 96 dots per inch, where a pixel is exactly
// 15 twips: every number of the layouts is a multiple of 15 (a failure is reported otherwise).
[[nodiscard]] QRect at96Dpi(int left, int top, int width, int height);

// The centre of a check box's indicator, in the box's coordinates.
[[nodiscard]] QPoint indicatorCentre(QCheckBox* box);

// Clicks a check box on its indicator, after checking that nothing lies on top of it there.
void clickBox(QWidget& window, const char* box);
void clickButton(QWidget& window, const char* button);

// Whether the box's reason (its tooltip text) is on screen now, without a pointer: shown just
// beside the box, clear of every visible problem frame of the main window.
[[nodiscard]] bool reasonShownBeside(QWidget* box);
// Whether no reason is on screen, or none is within a second.
[[nodiscard]] bool noReasonShown();

// The widget a press of Tab moves the focus to from the focused one.
[[nodiscard]] QWidget* pressTab();

}  // namespace gui
