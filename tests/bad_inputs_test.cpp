// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
// The table of texts (support/text_cases.h) pasted into both text boxes as a person would: each
// text either converts (a whole number from -32768 to 32767, blanks around and one sign
// allowed) or marks its box and changes nothing else.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "answer_window.h"
#include "practice_state.h"
#include "support/gui_fixture.h"
#include "support/invariants.h"
#include "support/text_cases.h"

using namespace gui;

namespace {

// Replaces whatever the box holds. The click comes first because it gives the focus and would drop
// a selection made earlier.
void paste(QLineEdit* box, const QString& text) {
  QTest::mouseClick(box, Qt::LeftButton);
  box->selectAll();
  QApplication::clipboard()->setText(text);
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

}  // namespace

// Every row of the shared table runs through both boxes. The base box takes effect as its text
// changes, while the answer box converts only when Command1 is clicked.
class BadInputsTest : public QObject {
  Q_OBJECT

  void table() {
    // Kept out of the private slots, so QtTest does not run it as a test; the two _data slots call
    // it.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("converts");
    QTest::addColumn<int>("value");
    for (const TextCase& c : textCases())
      QTest::newRow(c.name) << QString::fromUtf8(c.text.data(),
                                                 static_cast<qsizetype>(c.text.size()))
                            << c.converts << c.value;
  }

 private Q_SLOTS:
  void initTestCase() { startProgram(); }
  void init() { failOnAnyWarning(); }
  void cleanup() { endProgram(); }

  void customBase_data() { table(); }
  void customBase() {
    QFETCH(QString, text);
    QFETCH(bool, converts);
    QFETCH(int, value);
    MainWindow& w = restartProgram();
    clickBox(w, "Check7");
    auto* box = find<QLineEdit>(w, "Text1");
    // Puts a known valid base in place before the snapshot, so that a refused text can be shown to
    // leave all of Module1 as it was.
    paste(box, QStringLiteral("7"));
    const PracticeState before = Module1;
    paste(box, text);
    if (converts) {
      // The base is stored even when a draw with it then overflows, so the value is checked before
      // the tooltip is looked at.
      QCOMPARE(int{Module1.Base}, value);
      // A base at either limit may still make a draw overflow, which is said as such.
      if (box->toolTip().isEmpty()) {
        QVERIFY(noReasonShown());
      } else {
        QVERIFY(box->toolTip().startsWith(QStringLiteral("The base ")));
        QVERIFY(reasonShownBeside(box));
      }
    } else {
      QCOMPARE(box->toolTip(),
               QStringLiteral("Type a whole number, with digits only, from -32768 to 32767"));
      QVERIFY(box->accessibleName().startsWith(box->toolTip()));
      QVERIFY(reasonShownBeside(box));
      QCOMPARE(QApplication::focusWidget(), box);
      QCOMPARE(Module1, before);
    }
    checkMainWindowInvariants(w);
  }

  void answer_data() { table(); }
  void answer() {
    QFETCH(QString, text);
    QFETCH(bool, converts);
    QFETCH(int, value);
    MainWindow& w = restartProgram();
    // A marker that a refused text must leave in place.
    Module1.UserAnswer = 42;
    clickButton(w, "Command1");
    AnswerWindow& a = *Numbo2().instance();
    // The window has to be active before paste() sends its click and keys, and for the focus check
    // after a refusal.
    QVERIFY(QTest::qWaitForWindowActive(&a));
    auto* box = find<QLineEdit>(a, "Text1");
    paste(box, text);
    clickButton(a, "Command1");
    if (converts) {
      QCOMPARE(int{Module1.UserAnswer}, value);
      QVERIFY(Numbo3().isLoaded());
      // An accepted answer swaps the answer window for the result window; a refused one leaves the
      // answer window open for another try.
      QVERIFY(!Numbo2().isLoaded());
    } else {
      QCOMPARE(Module1.UserAnswer, 42);
      QVERIFY(!Numbo3().isLoaded());
      QVERIFY(Numbo2().isLoaded());
      QCOMPARE(box->toolTip(),
               QStringLiteral("Type a whole number, with digits only, from -32768 to 32767"));
      QVERIFY(reasonShownBeside(box));
      QCOMPARE(QApplication::focusWidget(), box);
    }
    // Checked after both outcomes, since the main window has to stay consistent whether or not the
    // answer was taken.
    checkMainWindowInvariants(w);
  }
};

QTEST_MAIN(BadInputsTest)
#include "bad_inputs_test.moc"
