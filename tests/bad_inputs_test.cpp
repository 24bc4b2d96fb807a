// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
// One table of texts for both text boxes, pasted as a person would: each text either converts
// (a whole number from -32768 to 32767, blanks around and one sign allowed) or marks its box
// and changes nothing else.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "answer_window.h"
#include "practice_state.h"
#include "support/gui_fixture.h"
#include "support/invariants.h"

using namespace gui;

namespace {

void paste(QLineEdit* box, const QString& text) {
  QTest::mouseClick(box, Qt::LeftButton);
  box->selectAll();
  QApplication::clipboard()->setText(text);
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

}  // namespace

class BadInputsTest : public QObject {
  Q_OBJECT

  void table() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("converts");
    QTest::addColumn<int>("value");
    const auto row = [](const char* name, const QString& text, bool converts, int value = 0) {
      QTest::newRow(name) << text << converts << value;
    };
    row("empty", QString(), false);
    row("blank", QStringLiteral(" "), false);
    row("loneMinus", QStringLiteral("-"), false);
    row("lonePlus", QStringLiteral("+"), false);
    row("doubleMinus", QStringLiteral("--1"), false);
    row("trailingMinus", QStringLiteral("1-"), false);
    row("blanksAround", QStringLiteral(" 12 "), true, 12);
    row("letters", QStringLiteral("12abc"), false);
    row("exponent", QStringLiteral("1e3"), false);
    row("decimal", QStringLiteral("12.5"), false);
    row("basicHex", QStringLiteral("&H10"), false);
    row("cHex", QStringLiteral("0x10"), false);
    row("highest", QStringLiteral("32767"), true, 32767);
    row("aboveHighest", QStringLiteral("32768"), false);
    row("lowest", QStringLiteral("-32768"), true, -32768);
    row("belowLowest", QStringLiteral("-32769"), false);
    row("twentyDigits", QStringLiteral("12345678901234567890"), false);
    row("hugePaste", QString(100000, QLatin1Char('4')), false);
    row("nul", QStringLiteral("1") + QChar(0) + QStringLiteral("2"), false);
    row("emoji", QString::fromUtf8("\xF0\x9F\x98\x80"), false);
    row("rightToLeftMark",
        QString::fromUtf8("\xE2\x80\x8F"
                          "12"),
        false);
    row("fullWidthDigits", QStringLiteral("\uFF11\uFF12"), true, 12);
    row("arabicIndicDigits", QStringLiteral("\u0661\u0662"), true, 12);
    row("persianDigitsNegative", QStringLiteral("\u2212\u06F1\u06F2"), true, -12);
    row("superscriptTwo", QStringLiteral("\u00B2"), false);
    row("romanTwelve", QStringLiteral("\u216B"), false);
    row("mixedSigns", QStringLiteral("+-1"), false);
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
    paste(box, QStringLiteral("7"));
    const PracticeState before = Module1;
    paste(box, text);
    if (converts) {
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
    Module1.UserAnswer = 42;
    clickButton(w, "Command1");
    AnswerWindow& a = *Numbo2().instance();
    QVERIFY(QTest::qWaitForWindowActive(&a));
    auto* box = find<QLineEdit>(a, "Text1");
    paste(box, text);
    clickButton(a, "Command1");
    if (converts) {
      QCOMPARE(int{Module1.UserAnswer}, value);
      QVERIFY(Numbo3().isLoaded());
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
    checkMainWindowInvariants(w);
  }
};

QTEST_MAIN(BadInputsTest)
#include "bad_inputs_test.moc"
