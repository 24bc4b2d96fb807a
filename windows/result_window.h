// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

// The result window: "Your Correct!" in blue or "Sorry Try Again!" in red.

#include "controls.h"
#include "form.h"

class ResultWindow final : public Form {
  Q_OBJECT

 public:
  ResultWindow();

  void Form_Load() override { takeVerdict(); }

 private:
  // Judges UserAnswer against Answer; after a right answer the main window draws the next
  // problem before this returns.
  void takeVerdict();
  void Command1_Click();

  Label* Label1;
  CommandButton* button_;
};
