// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
// A whole drill without the mouse: Tab to a box and Space, Tab to "Solve" and Space, type, Tab
// to "Solve It" and Space, Space on "Click Me To Continue". Enter and Esc do nothing anywhere.

#include <QApplication>
#include <QCheckBox>
#include <QTest>

#include "answer_window.h"
#include "practice_state.h"
#include "result_window.h"
#include "support/gui_fixture.h"
#include "support/problem_reading.h"

using namespace gui;

namespace {

// Keys go to whatever holds the focus now, as they would for a person. The result is null while no
// window of the program is active, so a newly opened window has to become active before the next
// key.
QWidget* focused() {
  return QApplication::focusWidget();
}
void press(Qt::Key key) {
  QTest::keyClick(focused(), key);
}
// The count is exact: a control added to or dropped from the tab order on the way puts the focus
// on a different widget and fails the comparison.
void tabTo(QWidget& window, const char* name, int tabs) {
  for (int i = 0; i < tabs; ++i) press(Qt::Key_Tab);
  QCOMPARE(focused(), find(window, name));
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { startProgram(); }
  void init() { failOnAnyWarning(); }
  void cleanup() { endProgram(); }

  void aWholeRoundWithKeysOnly() {
    MainWindow& w = restartProgram();
    QCOMPARE(focused(), find(w, "Check1"));
    tabTo(w, "Check3", 2);
    press(Qt::Key_Space);
    QCOMPARE(Module1.ProblemType, 3);
    tabTo(w, "Check6", 1);
    press(Qt::Key_Space);
    QCOMPARE(Module1.Base, 30);
    press(Qt::Key_Return);
    press(Qt::Key_Escape);
    QVERIFY(!Numbo2().isLoaded());

    // From Check6 the first Tab reaches Check7 and the second reaches Command1.
    tabTo(w, "Command1", 2);
    press(Qt::Key_Space);
    QVERIFY(Numbo2().isLoaded());
    AnswerWindow& a = *Numbo2().instance();
    // Activation arrives through the event loop, so without this wait the focus could still be
    // read as the main window's control, or as none.
    QVERIFY(QTest::qWaitForWindowActive(&a));
    QCOMPARE(focused(), find(a, "Text1"));
    QTest::keyClicks(focused(), QString::number(*shownAnswer(w)));
    press(Qt::Key_Return);
    press(Qt::Key_Escape);
    QVERIFY(!Numbo3().isLoaded());
    tabTo(a, "Command1", 1);
    press(Qt::Key_Space);

    QVERIFY(Numbo3().isLoaded());
    QVERIFY(!Numbo2().isLoaded());
    ResultWindow& r = *Numbo3().instance();
    QVERIFY(QTest::qWaitForWindowActive(&r));
    QCOMPARE(r.windowTitle(), QStringLiteral("Correct"));
    QCOMPARE(focused(), find(r, "Command1"));
    press(Qt::Key_Return);
    press(Qt::Key_Escape);
    QVERIFY(Numbo3().isLoaded());
    press(Qt::Key_Space);
    QVERIFY(!Numbo3().isLoaded());
  }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
