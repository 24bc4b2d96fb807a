// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#include "result_window.h"

#include <QAccessible>

#include "accessibility.h"

#include "conversions.h"
#include "forms.h"
#include "layout.h"
#include "main_window.h"
#include "practice_state.h"
#include "result_window_layout.h"

ResultWindow::ResultWindow() : Label1(nullptr) {
  // A dialog, which a magnifier follows the focus in, holding the verdict as an alert, which a
  // screen reader reads out as one each time the window comes up.
  setAccessibleRole(*this, QAccessible::Dialog);
  buildWindow(*this, result_window_layout::kWindow, result_window_layout::kControls);
  auto* alert = new QWidget(this);
  alert->setObjectName(QStringLiteral("verdict"));
  alert->setGeometry(rect());
  alert->lower();
  setAccessibleRole(*alert, QAccessible::AlertMessage);
  if (MainWindow* main = Numbo1().instance()) keepOverOnWayland(*main);
  Label1 = control<Label>(*this, "Label1");
  button_ = control<CommandButton>(*this, "Command1");
  Label1->setParent(alert);
  button_->setParent(alert);
  button_->onClick([this] { Command1_Click(); });
  // The verdict labels the button that holds the focus: a screen reader says it, and a braille
  // display shows it, with the button, for as long as the window is open.
  Label1->setBuddy(button_);
  button_->setFocus();
}

void ResultWindow::takeVerdict() {
  const bool right = Module1.UserAnswer == Module1.Answer;
  MainWindow* main = Numbo1().instance();
  if (right) {
    Label1->setCaption(QStringLiteral("Your Correct!"));
    Label1->setForeColor(static_cast<uint32_t>(textToInt32("&H00FF0000").valueOr(0)));
    setWindowTitle(QStringLiteral("Correct"));
    if (main) (void)main->NumboSetup(Module1.ProblemType);
  } else {
    Label1->setCaption(QStringLiteral("Sorry Try Again!"));
    Label1->setForeColor(static_cast<uint32_t>(textToInt32("&H000000FF").valueOr(0)));
    setWindowTitle(QStringLiteral("Incorrect"));
  }
  // What comes next, with the verdict: set with every caption, so it never hides a new one.
  Label1->setAccessibleName(
      main ? Label1->text() +
                 (right ? QStringLiteral(" Next problem: ") : QStringLiteral(" Try it again: ")) +
                 main->spokenProblem()
           : Label1->text());
}

void ResultWindow::Command1_Click() {
  Numbo3().unload();
}
