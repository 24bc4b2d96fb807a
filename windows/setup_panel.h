// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

// The "Problem Setup" panel of the main window: the type boxes, the base boxes and the custom
// base box, and their handlers. Exactly one type box is always checked, at most one base box.

#include <cstdint>
#include <optional>

#include "controls.h"
#include "conversions.h"
#include "problem_generator.h"

class MainWindow;

class SetupPanel {
 public:
  explicit SetupPanel(MainWindow& window);

  // Every draw of the main window reports here: a failed one marks the custom-base box, a good
  // one clears that mark unless the text itself is still not a number.
  void drawFinished(int16_t type, std::optional<DrawError> error);

 private:
  void Check1_Click() { typeBoxClick(*Check1, 1); }
  void Check2_Click() { typeBoxClick(*Check2, 2); }
  void Check3_Click() { typeBoxClick(*Check3, 3); }
  void Check4_Click() { fixedBaseClick(*Check4, *Check5, *Check6, 9); }
  void Check5_Click() { fixedBaseClick(*Check5, *Check4, *Check6, 15); }
  void Check6_Click() { fixedBaseClick(*Check6, *Check4, *Check5, 30); }
  void Check7_Click();
  void Text1_Change();

  void typeBoxClick(CheckBox& box, int16_t type);
  void fixedBaseClick(CheckBox& box, CheckBox& other1, CheckBox& other2, int16_t base);
  void setCustomBoxShown(bool shown);
  void describeCustomBase();
  [[nodiscard]] bool readCustomBase();
  void draw();
  // Marks the custom-base box for the last read and draw; a refusal also shows the reason.
  void refreshMark(bool refused);

  MainWindow& window_;
  CheckBox* Check1;
  CheckBox* Check2;
  CheckBox* Check3;
  CheckBox* Check4;
  CheckBox* Check5;
  CheckBox* Check6;
  CheckBox* Check7;
  TextBox* Text1;

  std::optional<ConversionError> textError_;  // of the last read of the custom text
  std::optional<int16_t> overflowType_;       // of the last draw, when it failed
};
