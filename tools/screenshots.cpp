// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
// Saves pictures of the three windows as a learner sees them: each problem type, the custom base
// (good and marked), the answer window and both verdicts. Run by scripts/screenshots.sh on Xvfb.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>

#include "answer_window.h"
#include "forms.h"
#include "layout.h"
#include "main_window.h"
#include "practice_state.h"
#include "result_window.h"
#include "runtime.h"

namespace {

// Drives the real windows with simulated clicks and typing, and saves each state as a PNG under
// outDir, which main sets before the first save. The main window comes first, then two rounds of
// solveWith, one with the right answer and one with a wrong one. Each picture shows the state left
// by the clicks before it, so the steps cannot be reordered freely.
QString outDir;

void save(QWidget& window, const char* name) {
  // Runs the event loop for a moment so that pending layout and painting can take effect before
  // the grab.
  QTest::qWait(50);
  const QString path = outDir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png");
  if (!window.grab().save(path)) std::fprintf(stderr, "could not write %s\n", qPrintable(path));
  std::printf("saved %s\n", qPrintable(path));
}

void click(QWidget& window, const char* name) {
  // Without a position the click goes to the widget's centre, which does not toggle a check box
  // wider than its indicator and text.
  QTest::mouseClick(control<QAbstractButton>(window, name), Qt::LeftButton, {}, QPoint(6, 6));
}

void solveWith(MainWindow& main, const QString& typed) {
  click(main, "Command1");
  AnswerWindow& answer = *Numbo2().instance();
  (void)QTest::qWaitForWindowExposed(&answer);
  QTest::keyClicks(control<QLineEdit>(answer, "Text1"), typed);
  save(answer, "answer-window");
  click(answer, "Command1");
  (void)QTest::qWaitForWindowExposed(Numbo3().instance());
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  startRuntime();
  outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots");
  QDir().mkpath(outDir);

  MainWindow& main = Numbo1().show();
  (void)QTest::qWaitForWindowExposed(&main);
  save(main, "main-type1");
  click(main, "Check2");
  save(main, "main-type2");
  click(main, "Check3");
  save(main, "main-type3");
  click(main, "Check7");
  save(main, "main-custom-base");
  auto* custom = control<QLineEdit>(main, "Text1");
  custom->selectAll();
  QTest::keyClicks(custom, QStringLiteral("1x"));
  save(main, "main-custom-base-marked");
  // The typed text replaced the selection, so removing the x leaves 1.
  QTest::keyClick(custom, Qt::Key_Backspace);
  click(main, "Check1");

  solveWith(main, QString::number(Module1.Answer));
  save(*Numbo3().instance(), "result-correct");
  click(*Numbo3().instance(), "Command1");
  solveWith(main, QString::number(Module1.Answer + 1));
  save(*Numbo3().instance(), "result-incorrect");
  unloadAllForms();
  return 0;
}
