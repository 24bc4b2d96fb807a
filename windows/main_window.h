// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

// The main window: one problem in column form, the setup panel, "Solve" and "New Problem".

#include <QGroupBox>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "controls.h"
#include "form.h"
#include "problem_generator.h"
#include "speech.h"

class SetupPanel;

class MainWindow final : public Form {
  Q_OBJECT

 public:
  MainWindow();
  ~MainWindow() override;

  void Form_Load() override;

  // Selects a problem type and draws a problem of it. Three separate tests of the argument, so
  // it may be the field ProblemType itself. All or nothing: when the draw fails, the type boxes,
  // ProblemType and the frame shown stay those of the problem on display.
  void ProblemSetup(const int16_t& type);

  // Draws a problem of the type into the record and its labels. Returns the error of a draw that
  // changed nothing.
  std::optional<DrawError> NumboSetup(int16_t type);

  // The problem on display as a sentence: "12 minus 4 plus 3 equals what?"
  [[nodiscard]] const QString& spokenProblem() const { return spokenProblem_; }

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Command1_Click();
  void Command2_Click();

  void selectType(int16_t type);
  // Applies and shows a drawn problem, and tells the panel how the draw went.
  std::optional<DrawError> finishDraw(int16_t type, const Expected<Problem, DrawError>& problem);
  void showProblem(int16_t type);
  void showTypeBoxes(int16_t type);

  std::array<CheckBox*, 3> typeBoxes_;
  std::array<QGroupBox*, 3> frames_;
  std::array<Label*, 3> answerPlaces_;
  std::array<Label*, 2> type1Numbers_;
  Label* type1Sign_;
  std::array<Label*, 4> type2Numbers_;
  Label* type2Sign_;
  std::array<Label*, 3> type3Numbers_;
  std::array<Label*, 2> type3Signs_;
  std::unique_ptr<SetupPanel> panel_;
  Announcer* announcer_;
  QString spokenProblem_;
};
