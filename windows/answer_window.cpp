// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#include "answer_window.h"

#include "answer_window_layout.h"
#include "conversions.h"
#include "forms.h"
#include "layout.h"
#include "learner_messages.h"
#include "main_window.h"
#include "practice_state.h"
#include "result_window.h"

AnswerWindow::AnswerWindow() : Text1(nullptr) {
  buildWindow(*this, answer_window_layout::kWindow, answer_window_layout::kControls);
  if (MainWindow* main = Numbo1().instance()) keepOverOnWayland(*main);
  Text1 = control<TextBox>(*this, "Text1");
  Text1->setShiftReason(holdShiftForDigits());
  problemChanged(Numbo1().instance() ? Numbo1().instance()->spokenProblem() : QString());
  control<CommandButton>(*this, "Command1")->onClick([this] { Command1_Click(); });
  control<CommandButton>(*this, "Command2")->onClick([this] { Command2_Click(); });
  Text1->onChange([this] {
    if (Text1->isMarked() && textToInt16(Text1->text().toStdString())) Text1->clearMark();
  });
  Text1->setFocus();
}

void AnswerWindow::problemChanged(const QString& sentence) {
  // "7 plus 5 equals what? My answer is": said with the box when the window opens, and on a
  // braille display beside what is typed.
  Text1->setName(sentence.isEmpty() ? QStringLiteral("My answer is")
                                    : sentence + QStringLiteral(" My answer is"));
}

void AnswerWindow::Command1_Click() {
  auto answer = textToInt16(Text1->text().toStdString());
  if (!answer) {
    // Nothing is stored and no verdict is taken; the learner corrects the text in place.
    // Marked before the focus comes back, so that a screen reader hears the reason with the box.
    Text1->markInvalid(wholeNumberNeeded(answer.error()));
    Text1->setFocus();
    Text1->selectAll();
    Text1->showReason();  // after the focus moves, which hides tips
    return;
  }
  Module1.UserAnswer = *answer;
  // A verdict still open from an earlier answer gives way to this one's, built afresh: a screen
  // reader then reads the new verdict from new objects, where Orca 48 kept the old label's text.
  Numbo3().unload();
  Numbo3().show();
  Numbo2().unload();
}

void AnswerWindow::Command2_Click() {
  Numbo1().show();
  Numbo2().unload();
}
