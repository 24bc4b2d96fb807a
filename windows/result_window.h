#pragma once

// The result window: "Your Correct!" in blue or "Sorry Try Again!" in red.

#include "controls.h"
#include "form.h"

class ResultWindow final : public Form {
 public:
  ResultWindow();

  void Form_Load() override { takeVerdict(); }

  // Judges UserAnswer against Answer; after a right answer the main window draws the next
  // problem before this returns.
  void takeVerdict();

 private:
  void Command1_Click();
  void announce();

  Label* Label1;
  CommandButton* button_;
};
