// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

// The answer window "Solve": the learner types a whole number and has it judged.

#include <QString>

#include "controls.h"
#include "form.h"

class AnswerWindow final : public Form {
  Q_OBJECT

 public:
  AnswerWindow();
  // The problem on display, as a screen reader speaks it with the answer box.
  void problemChanged(const QString& sentence);

 private:
  void Command1_Click();
  void Command2_Click();

  TextBox* Text1;
};
