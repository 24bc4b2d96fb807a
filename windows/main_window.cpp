// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#include "main_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMetaObject>
#include <QStringList>

#include "answer_window.h"
#include "conversions.h"
#include "forms.h"
#include "main_window_layout.h"
#include "practice_state.h"
#include "random_source.h"
#include "result_window.h"
#include "setup_panel.h"

namespace {

QString numberText(int16_t value) {
  return QString::fromStdString(int16ToText(value));
}
QString signCaption(int16_t pick) {
  // Takes one byte of the sign, so a sign has to be a single ASCII character.
  return QString::fromUtf8(signText(pick).data(), 1);
}

// The problem as a sentence for a screen reader: "12 minus 4 plus 3 equals what?"
QString problemSentence(const QStringList& numbers, const QStringList& signs) {
  // Needs at least one number, and one sign fewer than numbers: signs[i - 1] stands before
  // numbers[i].
  QString sentence = numbers.front();
  for (int i = 1; i < numbers.size(); ++i)
    sentence += (signs[i - 1] == QLatin1String("+") ? QStringLiteral(" plus ")
                                                    : QStringLiteral(" minus ")) +
                numbers[i];
  return sentence + QStringLiteral(" equals what?");
}

}  // namespace

MainWindow::MainWindow() {
  buildWindow(*this, main_window_layout::kWindow, main_window_layout::kControls);
  typeBoxes_ = {control<CheckBox>(*this, "Check1"), control<CheckBox>(*this, "Check2"),
                control<CheckBox>(*this, "Check3")};
  frames_ = {control<QGroupBox>(*this, "Frame1"), control<QGroupBox>(*this, "Frame2"),
             control<QGroupBox>(*this, "Frame3")};
  answerPlaces_ = {control<Label>(*this, "Label4"), control<Label>(*this, "Label10"),
                   control<Label>(*this, "Label14")};
  type1Numbers_ = {control<Label>(*this, "Label1"), control<Label>(*this, "Label2")};
  type1Sign_ = control<Label>(*this, "Label3");
  type2Numbers_ = {control<Label>(*this, "Label8"), control<Label>(*this, "Label7"),
                   control<Label>(*this, "Label6"), control<Label>(*this, "Label5")};
  type2Sign_ = control<Label>(*this, "Label9");
  type3Numbers_ = {control<Label>(*this, "Label11"), control<Label>(*this, "Label12"),
                   control<Label>(*this, "Label13")};
  type3Signs_ = {control<Label>(*this, "Label15"), control<Label>(*this, "Label16")};
  announcer_ = new Announcer(*this);
  panel_ = std::make_unique<SetupPanel>(*this);
  // The custom-base box's refusals are news wherever the focus is.
  connect(control<TextBox>(*this, "Text1"), &TextBox::refused, announcer_, &Announcer::say);

  control<CommandButton>(*this, "Command1")->onClick([this] { Command1_Click(); });
  control<CommandButton>(*this, "Command2")->onClick([this] { Command2_Click(); });
  typeBoxes_[0]->setFocus();
}

// Defined here, where SetupPanel is a complete type, as the unique_ptr needs to delete it.
MainWindow::~MainWindow() = default;

void MainWindow::Form_Load() {
  Module1.ProblemType = 1;
  Module1.DefaultBase = GeneralValue(int16_t{9});
  Module1.Base = Module1.DefaultBase.toInt16().valueOr(9);
  // showProblem() does not write to these labels, so a new problem does not give its answer away.
  for (Label* place : answerPlaces_) place->setCaption(QStringLiteral("????"));
  ProblemSetup(Module1.ProblemType);
}

void MainWindow::ProblemSetup(const int16_t& type) {
  if (type == 1) selectType(1);
  // If the argument is ProblemType itself, a successful selectType(1) stores the 1 it already
  // held, so this test and the next still fail. A number outside 1 to 3 draws nothing.
  if (type == 2) selectType(2);
  if (type == 3) selectType(3);
}

void MainWindow::selectType(int16_t type) {
  auto problem = drawProblem(Module1, type, randomSource());
  if (problem) {
    showTypeBoxes(type);
    Module1.ProblemType = type;
    // Types count from 1 and frames from 0: type 2 shows frames_[1] and hides the other two.
    for (int k = 0; k < 3; ++k) frames_[k]->setVisible(k + 1 == type);
  } else {
    showTypeBoxes(Module1.ProblemType);  // undoes the learner's click on the new type's box
  }
  (void)finishDraw(type, problem);
}

void MainWindow::showTypeBoxes(int16_t type) {
  for (int k = 0; k < 3; ++k) typeBoxes_[k]->setValue(k + 1 == type ? 1 : 0);
}

std::optional<DrawError> MainWindow::NumboSetup(int16_t type) {
  auto problem = drawProblem(Module1, type, randomSource());
  // Returns before finishDraw(), so the panel hears nothing of a type that does not exist; other
  // errors reach both the panel and the caller.
  if (!problem && problem.error() == DrawError::NotAProblemType) return problem.error();
  return finishDraw(type, problem);
}

std::optional<DrawError> MainWindow::finishDraw(int16_t type,
                                                const Expected<Problem, DrawError>& problem) {
  std::optional<DrawError> error;
  if (problem) {
    // Comes before showProblem(), which reads the numbers from Module1 and not from the drawn
    // problem.
    applyProblem(Module1, *problem);
    showProblem(type);
  } else {
    error = problem.error();
  }
  panel_->drawFinished(type, error);
  return error;
}

// Expects a type from 1 to 3: the last branch takes whatever is not 1 or 2, and type - 1 indexes
// the frames.
void MainWindow::showProblem(int16_t type) {
  const PracticeState& s = Module1;
  QStringList numbers;
  QStringList signs;
  if (type == 1) {
    numbers = {numberText(s.Num1), numberText(s.Num2)};
    signs = {QStringLiteral("+")};
    for (int i = 0; i < 2; ++i) type1Numbers_[i]->setCaption(numbers[i]);
    type1Sign_->setCaption(signs[0]);
  } else if (type == 2) {
    numbers = {numberText(s.Num1), numberText(s.Num2), numberText(s.Num3), numberText(s.Num4)};
    // The sentence needs three signs, but the column has a single sign label, which gets the
    // first.
    signs = {QStringLiteral("+"), QStringLiteral("+"), QStringLiteral("+")};
    for (int i = 0; i < 4; ++i) type2Numbers_[i]->setCaption(numbers[i]);
    type2Sign_->setCaption(signs[0]);
  } else {
    numbers = {numberText(s.Num1), numberText(s.Num2), numberText(s.Num3)};
    // For this type Num4 and Num5 hold the picks of the two signs; for type 2 Num4 is the fourth
    // number.
    signs = {signCaption(s.Num4), signCaption(s.Num5)};
    for (int i = 0; i < 3; ++i) type3Numbers_[i]->setCaption(numbers[i]);
    for (int i = 0; i < 2; ++i) type3Signs_[i]->setCaption(signs[i]);
  }
  // A screen reader hears the problem, and a braille display shows it, when it comes and each time
  // the main window becomes active (the announcer), and with the answer box when the answer
  // window opens.
  spokenProblem_ = problemSentence(numbers, signs);
  frames_[type - 1]->setAccessibleDescription(spokenProblem_);
  announcer_->say(spokenProblem_);
  if (AnswerWindow* open = Numbo2().instance()) open->problemChanged(spokenProblem_);
}

void MainWindow::Command1_Click() {
  Numbo2().show();
}

void MainWindow::Command2_Click() {
  (void)NumboSetup(Module1.ProblemType);
}

void MainWindow::changeEvent(QEvent* event) {
  Form::changeEvent(event);
  // Said after the window's title and the focused control, which a screen reader reads first
  // and which would cut it short: Qt tells of the new focus just after this event.
  if (event->type() == QEvent::ActivationChange && isActiveWindow())
    QMetaObject::invokeMethod(
        this,
        [this] {
          // Asked again, because the window may have lost activation before the queued call runs.
          if (isActiveWindow()) announcer_->say(spokenProblem_);
        },
        Qt::QueuedConnection);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closing the main window ends the program: the other windows close with it.
  Form::closeEvent(event);
  Numbo2().unload();
  Numbo3().unload();
}
