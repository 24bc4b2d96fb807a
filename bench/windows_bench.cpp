// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
// The windows on the offscreen platform: building the main window and rendering its first
// frame, one "New Problem" click with its repaint, and "Solve It" to the verdict window drawn.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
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

// Times user actions on real widgets, drawing included: clicks go straight to the controls and
// grab() makes the window paint with no event loop running. The benchmarks share Module1 and the
// forms, so each resets the record before loading the main window and unloads the forms
// afterwards. Qt and the runtime are started once, in main, before the first benchmark.
void buildMainWindowAndFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    Module1 = PracticeState{};
    MainWindow& main = Numbo1().load();
    benchmark::DoNotOptimize(main.grab());
    state.PauseTiming();
    unloadAllForms();
    state.ResumeTiming();
  }
}
BENCHMARK(buildMainWindowAndFirstFrame)->Unit(benchmark::kMicrosecond);

void newProblemClickAndRepaint(benchmark::State& state) {
  Module1 = PracticeState{};
  MainWindow& main = Numbo1().load();
  auto* button = control<QPushButton>(main, "Command2");
  (void)main.grab();
  for (auto _ : state) {
    QTest::mouseClick(button, Qt::LeftButton);
    benchmark::DoNotOptimize(main.grab());
  }
  unloadAllForms();
}
BENCHMARK(newProblemClickAndRepaint)->Unit(benchmark::kMicrosecond);

void typeBoxClickAndRepaint(benchmark::State& state) {
  Module1 = PracticeState{};
  MainWindow& main = Numbo1().load();
  auto* single = control<QCheckBox>(main, "Check1");
  auto* rows = control<QCheckBox>(main, "Check2");
  (void)main.grab();
  bool four = false;
  for (auto _ : state) {
    four = !four;
    // Alternates between the boxes, Check2 first, since a second click on the same box would
    // untick it. The point lies near the left edge because QTest clicks the centre by default, and
    // a check box reacts only on its indicator and caption.
    QTest::mouseClick(four ? rows : single, Qt::LeftButton, {}, QPoint(6, 8));
    benchmark::DoNotOptimize(main.grab());
  }
  unloadAllForms();
}
BENCHMARK(typeBoxClickAndRepaint)->Unit(benchmark::kMicrosecond);

void solveItToVerdictShown(benchmark::State& state) {
  Module1 = PracticeState{};
  MainWindow& main = Numbo1().show();
  for (auto _ : state) {
    state.PauseTiming();
    AnswerWindow& answer = Numbo2().show();
    auto* box = control<QLineEdit>(answer, "Text1");
    // Read afresh in each iteration, so the typed answer matches the problem on display even after
    // it has changed.
    box->setText(QString::number(Module1.Answer));
    auto* solveIt = control<QPushButton>(answer, "Command1");
    state.ResumeTiming();
    QTest::mouseClick(solveIt, Qt::LeftButton);
    benchmark::DoNotOptimize(Numbo3().instance()->grab());
    state.PauseTiming();
    Numbo3().unload();
    // With no event loop running, objects passed to deleteLater would pile up from one iteration
    // to the next; this deletes them off the clock.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
  (void)main;
  unloadAllForms();
}
BENCHMARK(solveItToVerdictShown)->Unit(benchmark::kMicrosecond);

// Drops one message, matched in full, and sends the others to stderr, apart from the results on
// stdout.
void quietOffscreen(QtMsgType, const QMessageLogContext&, const QString& message) {
  if (message != QLatin1String("This plugin does not support raise()"))
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt sees only the program name, which leaves the benchmark flags in argv for Initialize.
  // QApplication keeps a reference to this count, so it must outlive app.
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  qInstallMessageHandler(quietOffscreen);
  startRuntime();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
