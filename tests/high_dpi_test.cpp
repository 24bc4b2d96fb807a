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

int scaled(int twips) {
  return qRound(twips * envNumber("NUMBO_EXPECT_DPI", 96) / 1440.0);
}

// Edges are scaled, not sizes, so neighbours that touch in twips still touch.
QRect scaledBox(int left, int top, int width, int height) {
  return QRect(QPoint(scaled(left), scaled(top)),
               QPoint(scaled(left + width) - 1, scaled(top + height) - 1));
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
    MainWindow& w = restartProgram();
    QCOMPARE(w.devicePixelRatioF(), ratio);
    QCOMPARE(qRound(w.windowHandle()->screen()->logicalDotsPerInchX() * ratio),
             qRound(envNumber("NUMBO_EXPECT_PHYSICAL_DPI", dpi * ratio)));
    QCOMPARE(w.geometry(), scaledBox(1800, 1605, 6180, 3435));
    QCOMPARE(find(w, "Command2")->geometry(), scaledBox(3960, 2640, 2055, 495));
    QCOMPARE(w.grab().size(), w.size() * ratio);
    for (const char* box : {"Check2", "Check3"}) {
      clickBox(w, box);
      (void)checkNothingClipped(w);
    }
    clickBox(w, "Check7");
    (void)checkNothingClipped(w);

    clickButton(w, "Command1");
    AnswerWindow& a = *Numbo2().instance();
    QCOMPARE(a.geometry(), scaledBox(2340, 2580, 4935, 1500));
    (void)checkNothingClipped(a);
    QTest::keyClicks(find(a, "Text1"), QString::number(Module1.Answer + 1));
    clickButton(a, "Command1");
    ResultWindow& r = *Numbo3().instance();
    QCOMPARE(r.geometry(), scaledBox(2460, 2475, 4740, 1725));
    (void)checkNothingClipped(r);
    QVERIFY(find(r, "Label1")->geometry().right() < r.width());
  }
};

QTEST_MAIN(HighDpiTest)
#include "high_dpi_test.moc"
