#pragma once

// The answer window "Solve": the learner types a whole number and has it judged.

#include "controls.h"
#include "form.h"

class AnswerWindow final : public Form {
 public:
  AnswerWindow();

 private:
  void Command1_Click();
  void Command2_Click();

  TextBox* Text1;
};
