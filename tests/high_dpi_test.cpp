// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
// Every window scales with the screen, and no caption is clipped, at the screen this test runs
// on. ctest runs it at 96 dpi, at a device pixel ratio of 2, and on a 144-dpi screen both ways
// Qt can treat one: scaled by 1.5 (its default) and unscaled at 144 logical dpi.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWindow>

#include "answer_window.h"
#include "practice_state.h"
#include "result_window.h"
#include "support/caption_fit.h"
#include "support/gui_fixture.h"

using namespace gui;

namespace {

double envNumber(const char* name, double fallback) {
  bool ok = false;
  const double value = qEnvironmentVariable(name).toDouble(&ok);
  return ok ? value : fallback;
}

// Known places of the layouts' rectangles at 96 and 144 dots per inch (15 and 10 twips a pixel,
// halves rounded up): the main window, its New Problem button, the answer and result windows.
struct KnownPlaces {
  QRect main, newProblem, answer, result;
};

KnownPlaces placesAt(double dpi) {
  if (dpi == 144)
    return {QRect(180, 161, 618, 343), QRect(396, 264, 206, 50), QRect(234, 258, 494, 150),
            QRect(246, 248, 474, 172)};
  return {QRect(120, 107, 412, 229), QRect(264, 176, 137, 33), QRect(156, 172, 329, 100),
          QRect(164, 165, 316, 115)};
}

}  // namespace

class HighDpiTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { startProgram(); }
  void init() { failOnAnyWarning(); }
  void cleanup() { endProgram(); }

  void windowsScaleWithTheScreen() {
    const double dpi = envNumber("NUMBO_EXPECT_DPI", 96);
    const double ratio = envNumber("NUMBO_EXPECT_RATIO", 1);
    QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInchX(), dpi);
    const KnownPlaces places = placesAt(dpi);
    MainWindow& w = restartProgram();
    QCOMPARE(w.devicePixelRatioF(), ratio);
    QCOMPARE(qRound(w.windowHandle()->screen()->logicalDotsPerInchX() * ratio),
             qRound(envNumber("NUMBO_EXPECT_PHYSICAL_DPI", dpi * ratio)));
    QCOMPARE(w.geometry(), places.main);
    QCOMPARE(find(w, "Command2")->geometry(), places.newProblem);
    QCOMPARE(w.grab().size(), w.size() * ratio);
    for (const char* box : {"Check2", "Check3"}) {
      clickBox(w, box);
      (void)checkNothingClipped(w);
    }
    clickBox(w, "Check7");
    (void)checkNothingClipped(w);

    clickButton(w, "Command1");
    AnswerWindow& a = *Numbo2().instance();
    QCOMPARE(a.geometry(), places.answer);
    (void)checkNothingClipped(a);
    QTest::keyClicks(find(a, "Text1"), QString::number(Module1.Answer + 1));
    clickButton(a, "Command1");
    ResultWindow& r = *Numbo3().instance();
    QCOMPARE(r.geometry(), places.result);
    (void)checkNothingClipped(r);
    QVERIFY(find(r, "Label1")->geometry().right() < r.width());
  }
};

QTEST_MAIN(HighDpiTest)
#include "high_dpi_test.moc"
