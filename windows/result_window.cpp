#include "result_window.h"

#include <QAccessible>

#include "conversions.h"
#include "forms.h"
#include "layout.h"
#include "main_window.h"
#include "practice_state.h"
#include "result_window_layout.h"

ResultWindow::ResultWindow() : Label1(nullptr) {
  buildWindow(*this, result_window_layout::kWindow, result_window_layout::kControls);
  if (MainWindow* main = Numbo1().instance()) keepOverOnWayland(*main);
  Label1 = control<Label>(*this, "Label1");
  auto* button = control<CommandButton>(*this, "Command1");
  button->onClick([this] { Command1_Click(); });
  button->setFocus();
}

void ResultWindow::takeVerdict() {
  if (Module1.UserAnswer == Module1.Answer) {
    Label1->setCaption(QStringLiteral("Your Correct!"));
    Label1->setForeColor(static_cast<uint32_t>(textToInt32("&H00FF0000").valueOr(0)));
    setWindowTitle(QStringLiteral("Correct"));
    if (MainWindow* main = Numbo1().instance()) (void)main->NumboSetup(Module1.ProblemType);
  } else {
    Label1->setCaption(QStringLiteral("Sorry Try Again!"));
    Label1->setForeColor(static_cast<uint32_t>(textToInt32("&H000000FF").valueOr(0)));
    setWindowTitle(QStringLiteral("Incorrect"));
  }
  announce();
}

void ResultWindow::announce() {
  // A screen reader speaks an alert at once, even when the window is already open.
  QAccessibleEvent alert(Label1, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

void ResultWindow::Command1_Click() {
  Numbo3().unload();
}
