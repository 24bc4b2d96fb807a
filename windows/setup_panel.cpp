// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#include "setup_panel.h"

#include "layout.h"
#include "learner_messages.h"
#include "main_window.h"
#include "practice_state.h"

namespace {
// Keeps the type and base boxes, Module1.Base and the mark on the custom-base box in step. A base
// click or a change of text first settles the boxes and Base, then asks the window for a problem;
// the window reports back through drawFinished before that call returns, and refreshMark turns the
// outcome into a mark. The window's controls must exist before the panel, which looks them up by
// name.
int16_t defaultBase() {
  return Module1.DefaultBase.toInt16().valueOr(9);
}
}  // namespace

SetupPanel::SetupPanel(MainWindow& window)
    : window_(window),
      Check1(control<CheckBox>(window, "Check1")),
      Check2(control<CheckBox>(window, "Check2")),
      Check3(control<CheckBox>(window, "Check3")),
      Check4(control<CheckBox>(window, "Check4")),
      Check5(control<CheckBox>(window, "Check5")),
      Check6(control<CheckBox>(window, "Check6")),
      Check7(control<CheckBox>(window, "Check7")),
      Text1(control<TextBox>(window, "Text1")) {
  Check1->onClick([this] { Check1_Click(); });
  Check2->onClick([this] { Check2_Click(); });
  Check3->onClick([this] { Check3_Click(); });
  Check4->onClick([this] { Check4_Click(); });
  Check5->onClick([this] { Check5_Click(); });
  Check6->onClick([this] { Check6_Click(); });
  Check7->onClick([this] { Check7_Click(); });
  Text1->onChange([this] { Text1_Change(); });
  Text1->setName(QStringLiteral("Custom base"));
  Text1->setShiftReason(holdShiftForDigits());
  // A screen reader says these with the box: its caption alone is only a number.
  Check4->setAccessibleDescription(QStringLiteral("numbers from 1 to 9"));
  Check5->setAccessibleDescription(QStringLiteral("numbers from 1 to 15"));
  Check6->setAccessibleDescription(QStringLiteral("numbers from 1 to 30"));
  describeCustomBase();
}

void SetupPanel::describeCustomBase() {
  const QString typed = Text1->text().trimmed();
  Check7->setAccessibleDescription(
      typed.isEmpty()
          ? QStringLiteral("numbers up to a number of your own, typed in the box after it")
          : QStringLiteral("numbers up to a number of your own, now %1").arg(typed));
}

// On a tick, ProblemSetup sets all three type boxes itself, and puts the old type back if the draw
// fails.
void SetupPanel::typeBoxClick(CheckBox& box, int16_t type) {
  if (box.value() == 1) {
    window_.ProblemSetup(type);
  } else {
    box.setValue(1);  // the checked type box stays checked
  }
}

void SetupPanel::fixedBaseClick(CheckBox& box, CheckBox& other1, CheckBox& other2, int16_t base) {
  if (box.value() == 1) {
    other1.setValue(0);
    other2.setValue(0);
    Check7->setValue(0);
    setCustomBoxShown(false);
    Module1.Base = base;
  } else {
    // Unticking the box leaves no base box checked and returns to the default, so unticking 30
    // gives 9 again.
    Module1.Base = defaultBase();
  }
  // A leftover text error would outrank the result of this draw in refreshMark.
  textError_.reset();
  draw();
}

void SetupPanel::Check7_Click() {
  if (Check7->value() == 1) {
    Check4->setValue(0);
    Check5->setValue(0);
    Check6->setValue(0);
    setCustomBoxShown(true);
    // Text that is no number stops here: Base stays and no problem is drawn.
    if (!readCustomBase()) return;
  } else {
    setCustomBoxShown(false);
    Module1.Base = defaultBase();
    textError_.reset();
  }
  draw();
}

void SetupPanel::Text1_Change() {
  describeCustomBase();
  if (Text1->isHidden()) return;  // only an assistive technology could reach a hidden box
  if (!readCustomBase()) return;
  draw();
}

void SetupPanel::setCustomBoxShown(bool shown) {
  if (shown) {
    Text1->setEnabled(true);
    Text1->setVisible(true);
  } else {
    Text1->setEnabled(false);
    Text1->setVisible(false);
  }
}

bool SetupPanel::readCustomBase() {
  auto base = textToInt16(Text1->text().toStdString());
  if (!base) {
    textError_ = base.error();  // Base and the problem on display stay as they were
    refreshMark(true);
    return false;
  }
  textError_.reset();
  // Stays stored even if the draw then overflows; refreshMark names it in the reason.
  Module1.Base = *base;
  return true;
}

void SetupPanel::draw() {
  (void)window_.NumboSetup(Module1.ProblemType);
}

void SetupPanel::drawFinished(int16_t type, std::optional<DrawError> error) {
  if (error == DrawError::Overflow) {
    // The type that was tried, which may differ from ProblemType: a failed switch from type 1 to 2
    // stores 2 here while ProblemType stays 1.
    overflowType_ = type;
  } else {
    overflowType_.reset();
  }
  refreshMark(error == DrawError::Overflow);
}

void SetupPanel::refreshMark(bool refused) {
  QString reason;
  // Unreadable text comes first, since Base was not taken from it.
  if (textError_) {
    reason = wholeNumberNeeded(*textError_);
  } else if (overflowType_) {
    reason = baseTooLarge(Module1.Base, *overflowType_);
  }
  if (reason.isEmpty()) {
    Text1->clearMark();
  } else if (refused) {
    Text1->refuse(reason);
  } else {
    // Reached, for example, when New Problem draws well from the old Base while the text is still
    // unreadable: the mark stays, with no new refusal.
    Text1->markInvalid(reason);
  }
}
