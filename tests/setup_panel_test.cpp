// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPalette>
#include <QTest>

#include "practice_state.h"
#include "support/gui_fixture.h"
#include "support/invariants.h"
#include "support/problem_reading.h"
#include "support/scripted_random.h"
#include "support/text_cases.h"

using namespace gui;

namespace {

// Drives the main window's type boxes, base boxes and custom text box with simulated clicks and
// keys, then compares the controls with the global Module1 record. Each test starts with
// restartProgram, which zeroes that record, so no test builds on another's state. ScriptedRandom
// decides what is drawn, and its reseeds counter tells how many draws an input caused. A copy of
// Module1 taken before an input, compared afterwards, shows that a refused input changed nothing,
// or just the one field expected.
const char* const kBaseBoxes[] = {"Check4", "Check5", "Check6", "Check7"};

QLineEdit* customBox(QWidget& w) {
  return find<QLineEdit>(w, "Text1");
}
bool checked(QWidget& w, const char* box) {
  return find<QCheckBox>(w, box)->isChecked();
}

void checkInvariants(QWidget& w) {
  checkMainWindowInvariants(w);
}

// Three signs must agree: a tooltip, an accessible name that starts with it, and a background
// other than the application's. The tooltip is tested for text first because every name starts
// with an empty string. The negation holds as soon as one sign is missing.
bool isMarked(QLineEdit* box) {
  return !box->toolTip().isEmpty() && box->accessibleName().startsWith(box->toolTip()) &&
         box->palette().color(QPalette::Base) != QApplication::palette().color(QPalette::Base);
}

// The click gives the box the focus before Ctrl+A. The text stays selected afterwards, so the
// first key typed next replaces all of it.
void selectAllCustomText(QWidget& w) {
  QLineEdit* box = customBox(w);
  QTest::mouseClick(box, Qt::LeftButton);
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
}

// The learner ticks "Cust.", selects the box's text and types over it.
void typeCustomBase(QWidget& w, const QString& text) {
  // Needs "Cust." unticked beforehand, since a click on the ticked box would clear it and hide the
  // text box. Every key is read as it arrives: "2000" passes through the bases 2, 20 and 200.
  clickBox(w, "Check7");
  selectAllCustomText(w);
  QTest::keyClicks(customBox(w), text);
}

// What the scripted source draws: every operand equals the base.
int16_t operandFor(int16_t base) {
  // Holds for the highest scripted value: base 25 gives 25, base 0 gives 1 and base -5 gives -4.
  // The cast is needed because base + 1 is computed as int.
  return base >= 1 ? base : base == 0 ? 1 : int16_t(base + 1);
}

}  // namespace

// Qt Test runs the private slots by itself: initTestCase once, init and cleanup around every test
// function and data row, and a slot ending in _data to supply the rows of its namesake.
class SetupPanelTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { startProgram(); }
  void init() { failOnAnyWarning(); }
  // Runs even when a failed QCOMPARE has left the test early, so the windows are unloaded either
  // way.
  void cleanup() { endProgram(); }

  // Crosses five starting states with four clicks, which gives 20 rows, and adds one row for
  // typing: 21 in all.
  void baseTransitions_data() {
    QTest::addColumn<QString>("from");    // the checked base box, or "none"
    QTest::addColumn<QString>("action");  // a box clicked, or "edit"
    QTest::addColumn<QString>("to");      // the checked base box afterwards, or "none"
    QTest::addColumn<int>("base");
    // The three arrays share one index, so their order must match: index 3 is Check7, base 1234
    // and the name "Cust".
    const QString boxes[] = {"Check4", "Check5", "Check6", "Check7"};
    const int bases[] = {9, 15, 30, 1234};
    const QString names[] = {"9", "15", "30", "Cust"};
    for (int from = 0; from < 5; ++from) {
      const QString fromBox = from < 4 ? boxes[from] : QStringLiteral("none");
      const QString fromName = from < 4 ? names[from] : QStringLiteral("none");
      for (int act = 0; act < 4; ++act) {
        // A click on the ticked box unticks it, and the base falls back to 9. From 1 with act 1 is
        // "15-clear-15", expecting "none" and 9; act 2 is "15-check-30", expecting Check6 and 30.
        // The state "none" has index 4, which no act equals, so its rows only check.
        const bool clears = act == from;
        QTest::addRow("%s-%s-%s", qPrintable(fromName), clears ? "clear" : "check",
                      qPrintable(names[act]))
            << fromBox << boxes[act] << (clears ? QStringLiteral("none") : boxes[act])
            << (clears ? 9 : bases[act]);
      }
    }
    QTest::newRow("Cust-edit") << "Check7"
                               << "edit"
                               << "Check7" << 25;
  }

  void baseTransitions() {
    QFETCH(QString, from);
    QFETCH(QString, action);
    QFETCH(QString, to);
    QFETCH(int, base);
    ScriptedRandom random{kHighestRandom};
    MainWindow& w = restartProgram(&random);
    // The program starts with Check4 ticked, so "none" is reached by clearing it, and a start from
    // Check4 needs no click.
    if (from == QLatin1String("none")) {
      clickBox(w, "Check4");
    } else if (from != QLatin1String("Check4")) {
      clickBox(w, qPrintable(from));
    }
    checkInvariants(w);
    // Counted after the starting state is set up, so that the comparisons below see only the draws
    // of the action itself.
    const int draws = random.reseeds;

    if (action == QLatin1String("edit")) {
      selectAllCustomText(w);
      QTest::keyClicks(customBox(w), QStringLiteral("25"));
      QCOMPARE(random.reseeds, draws + 2);  // "2", then "25"
    } else {
      clickBox(w, qPrintable(action));
      QCOMPARE(random.reseeds, draws + 1);
    }

    // When "none" is expected, no name matches, so all four boxes must be clear.
    for (const char* box : kBaseBoxes) QCOMPARE(checked(w, box), to == QLatin1String(box));
    QCOMPARE(int{Module1.Base}, base);
    QCOMPARE(customBox(w)->isHidden(), to != QLatin1String("Check7"));
    QCOMPARE(int{Module1.Num1}, base);  // the highest operand the base allows
    QCOMPARE(number(w, "Label1"), base);
    QCOMPARE(Module1.ProblemType, 1);
    checkInvariants(w);
  }

  void typeBoxesSwitchTheProblemAndStayExclusive() {
    ScriptedRandom random{0.3f};
    MainWindow& w = restartProgram(&random);
    clickBox(w, "Check5");
    const int draws = random.reseeds;
    // From type 1 at the start, the six clicks make each move between two different types once: 1
    // to 2, 2 to 3, 3 to 1, 1 to 3, 3 to 2 and 2 to 1. No click hits a ticked box, so each draws
    // exactly once, and the last leaves Check1 ticked for the step after the loop.
    const char* sequence[] = {"Check2", "Check3", "Check1", "Check3", "Check2", "Check1"};
    for (int i = 0; i < 6; ++i) {
      clickBox(w, sequence[i]);
      QCOMPARE(random.reseeds, draws + i + 1);
      QCOMPARE(Module1.Base, 15);  // a type change never changes the base
      QVERIFY(checked(w, "Check5"));
      checkInvariants(w);
    }
    // Clearing the checked type box checks it again and draws nothing.
    const PracticeState before = Module1;
    clickBox(w, "Check1");
    QVERIFY(checked(w, "Check1"));
    QCOMPARE(Module1, before);
    QCOMPARE(random.reseeds, draws + 6);
    checkInvariants(w);
  }

  void baseChangesKeepTheType() {
    MainWindow& w = restartProgram();
    clickBox(w, "Check3");
    // The second Check5 clears the box the first one ticked, so the type is also checked with no
    // base box ticked, and Check4 is then ticked from that state.
    for (const char* box : {"Check6", "Check7", "Check5", "Check5", "Check4"}) {
      clickBox(w, box);
      QCOMPARE(Module1.ProblemType, 3);
      QCOMPARE(visibleType(w), 3);
      checkInvariants(w);
    }
  }

  void customTextIsReadKeystrokeByKeystroke() {
    ScriptedRandom random{kHighestRandom};
    MainWindow& w = restartProgram(&random);
    clickBox(w, "Check7");
    QCOMPARE(customBox(w)->text(), QStringLiteral("1234"));
    QCOMPARE(Module1.Base, 1234);
    QCOMPARE(number(w, "Label1"), 1234);

    // Deleting key by key passes through the empty text, which is marked and changes nothing.
    QTest::mouseClick(customBox(w), Qt::LeftButton);
    // The click leaves the cursor where it landed; End moves it behind the last digit, so that
    // Backspace turns 1234 into 123, 12 and 1.
    QTest::keyClick(customBox(w), Qt::Key_End);
    for (int expected : {123, 12, 1}) {
      QTest::keyClick(customBox(w), Qt::Key_Backspace);
      QCOMPARE(int{Module1.Base}, expected);
      QCOMPARE(number(w, "Label1"), expected);
      QVERIFY(!isMarked(customBox(w)));
    }
    // The copy holds base 1, the last number read, and that base must survive the empty text.
    const PracticeState before = Module1;
    const int draws = random.reseeds;
    QTest::keyClick(customBox(w), Qt::Key_Backspace);
    QCOMPARE(customBox(w)->text(), QString());
    QCOMPARE(Module1, before);
    QCOMPARE(random.reseeds, draws);
    QVERIFY(isMarked(customBox(w)));
    QCOMPARE(customBox(w)->toolTip(),
             QStringLiteral("Type a whole number, with digits only, from -32768 to 32767"));
    QVERIFY(reasonShownBeside(customBox(w)));
    checkInvariants(w);

    // Zero and a negative number are valid bases. Typing "-5" passes through a minus sign alone,
    // and no mark may remain once the 5 arrives. The first operands expected are 1 and -4.
    for (auto [typed, base] : {std::pair{"0", 0}, {"-5", -5}}) {
      selectAllCustomText(w);
      QTest::keyClicks(customBox(w), QString::fromLatin1(typed));
      QCOMPARE(int{Module1.Base}, base);
      QVERIFY(!isMarked(customBox(w)));
      QCOMPARE(int{Module1.Num1}, int{operandFor(static_cast<int16_t>(base))});
      checkInvariants(w);
    }
  }

  void clearingCustReadsNoTextAndRecheckingReadsItAgain() {
    ScriptedRandom random{kHighestRandom};
    MainWindow& w = restartProgram(&random);
    // Neither "a" nor "ab" is a number, so the base stays at the 1234 that ticking the box gave.
    typeCustomBase(w, QStringLiteral("ab"));
    QVERIFY(isMarked(customBox(w)));
    QCOMPARE(Module1.Base, 1234);

    clickBox(w, "Check7");  // cleared: the text is not read, so it cannot fail
    QCOMPARE(Module1.Base, 9);
    QVERIFY(customBox(w)->isHidden());
    QCOMPARE(customBox(w)->text(), QStringLiteral("ab"));
    checkInvariants(w);

    // Check6 sets the base to 30. Check7 then takes the tick over although its text "ab" is
    // refused, so the box ticked and the base in use differ: 30 stays in the record.
    clickBox(w, "Check6");
    clickBox(w, "Check7");  // the text is read again: still not a number
    QVERIFY(isMarked(customBox(w)));
    QCOMPARE(Module1.Base, 30);
    QVERIFY(!checked(w, "Check6"));
    checkInvariants(w);
  }

  void badCustomTexts_data() {
    QTest::addColumn<QString>("typed");
    // Typed key by key: rows of the table (support/text_cases.h) that a keyboard can give.
    for (const char* name : {"loneMinus", "letters", "decimalPoint", "justAboveHighest",
                             "justBelowLowest", "hexPrefix"})
      QTest::newRow(name) << QString::fromStdString(textCase(name).text);
  }

  void badCustomTexts() {
    QFETCH(QString, typed);
    ScriptedRandom random{0.5f};
    MainWindow& w = restartProgram(&random);
    clickBox(w, "Check7");
    // Puts a known good base, 7, in place before the bad text is typed over it.
    selectAllCustomText(w);
    QTest::keyClick(customBox(w), Qt::Key_Backspace);
    QTest::keyClicks(customBox(w), QStringLiteral("7"));
    selectAllCustomText(w);
    // Splits off the last key, the one that must be refused. For a text such as 32768, 3276 is
    // still a good base and the 8 takes it out of range. For a single character nothing is typed
    // here, and the last key replaces the selected 7.
    QTest::keyClicks(customBox(w), typed.chopped(1));  // on the way: maybe good bases
    const PracticeState before = Module1;
    QTest::keyClicks(customBox(w), typed.right(1));
    QVERIFY(isMarked(customBox(w)));
    QCOMPARE(Module1, before);
    checkInvariants(w);
    // A good text after a bad one must clear the mark and be taken at once.
    selectAllCustomText(w);
    QTest::keyClicks(customBox(w), QStringLiteral("8"));
    QVERIFY(!isMarked(customBox(w)));
    QCOMPARE(Module1.Base, 8);
  }

  void pastingAHugeTextChangesNothing() {
    MainWindow& w = restartProgram();
    clickBox(w, "Check7");
    const PracticeState before = Module1;
    QApplication::clipboard()->setText(QString(100000, QLatin1Char('9')));
    selectAllCustomText(w);
    QTest::keyClick(customBox(w), Qt::Key_V, Qt::ControlModifier);
    // QLineEdit by default cuts its text at 32767 characters, so the full size shows that the
    // window has raised that limit.
    QCOMPARE(customBox(w)->text().size(), 100000);  // no length limit
    QVERIFY(isMarked(customBox(w)));
    QCOMPARE(Module1, before);
    checkInvariants(w);
  }

  void tooLargeBaseFromTyping() {
    ScriptedRandom random{kHighestRandom};
    MainWindow& w = restartProgram(&random);
    typeCustomBase(w, QStringLiteral("2000"));
    const PracticeState before = Module1;
    const QString label1 = text(w, "Label1");
    QTest::keyClicks(customBox(w), QStringLiteral("0"));  // 20000 + 20000 leaves 16 bits
    QCOMPARE(Module1.Base, 20000);
    // Only Base may follow the typing; the operands, the answer and the rest of the record must
    // still be those of the problem for 2000.
    PracticeState expected = before;
    expected.Base = 20000;
    QCOMPARE(Module1, expected);
    QCOMPARE(text(w, "Label1"), label1);
    QVERIFY(isMarked(customBox(w)));
    // The limits come from two equal operands at their largest: 16383 + 16383 is 32766 and fits,
    // while 16384 + 16384 is 32768 and does not. Base -16385 gives operands of -16384, whose sum
    // -32768 just fits.
    QCOMPARE(customBox(w)->toolTip(),
             QStringLiteral("The base 20000 makes numbers too big for this kind of problem. "
                            "A base from -16385 to 16383 always works."));
    QVERIFY(reasonShownBeside(customBox(w)));
    QCOMPARE(QApplication::focusWidget(), customBox(w));
    checkInvariants(w);
    QTest::keyClick(customBox(w), Qt::Key_Backspace);  // 2000 works again
    QVERIFY(!isMarked(customBox(w)));
    QVERIFY(noReasonShown());
    QCOMPARE(number(w, "Label1"), 2000);
  }

  void tooLargeNegativeBaseSaysTheSame() {
    ScriptedRandom random{kHighestRandom};
    MainWindow& w = restartProgram(&random);
    // Up to -3000 the sums fit. The last zero gives two operands of -29999, and -59998 lies below
    // -32768.
    typeCustomBase(w, QStringLiteral("-30000"));
    QCOMPARE(Module1.Base, -30000);
    QCOMPARE(customBox(w)->toolTip(),
             QStringLiteral("The base -30000 makes numbers too big for this kind of problem. "
                            "A base from -16385 to 16383 always works."));
    QVERIFY(reasonShownBeside(customBox(w)));
    checkInvariants(w);
  }

  void tooLargeBaseFromCheckingCust() {
    ScriptedRandom random{kHighestRandom};
    MainWindow& w = restartProgram(&random);
    typeCustomBase(w, QStringLiteral("30000"));
    // Unticks "Cust.", which hides the box but keeps the text 30000 for the later click to read
    // again.
    clickBox(w, "Check7");
    clickBox(w, "Check5");
    const QString label1 = text(w, "Label1");
    clickBox(w, "Check7");
    QVERIFY(checked(w, "Check7"));
    QCOMPARE(Module1.Base, 30000);
    QCOMPARE(text(w, "Label1"), label1);  // the 15 problem stays
    QCOMPARE(Module1.Answer, 30);
    QVERIFY(isMarked(customBox(w)));
    checkInvariants(w);
  }

  void tooLargeBaseFromATypeChange() {
    ScriptedRandom random{kHighestRandom};
    MainWindow& w = restartProgram(&random);
    typeCustomBase(w, QStringLiteral("10000"));  // type 1 is safe to 16383
    QVERIFY(!isMarked(customBox(w)));
    const PracticeState before = Module1;
    // A refused type differs from a refused base: the record stays wholly as it was and the tick
    // goes back to Check1.
    clickBox(w, "Check2");  // four rows of 10000 leave 16 bits
    QVERIFY(checked(w, "Check1"));
    QVERIFY(!checked(w, "Check2"));
    QCOMPARE(Module1, before);
    QCOMPARE(visibleType(w), 1);
    QVERIFY(isMarked(customBox(w)));
    // Four rows allow half of what two do: 4 * 8191 is 32764, and base -8193 gives 4 * -8192,
    // exactly -32768.
    QVERIFY(customBox(w)->toolTip().contains(QStringLiteral("-8193 to 8191")));
    QVERIFY(reasonShownBeside(customBox(w)));  // where the learner looks after the type box
    checkInvariants(w);
    clickBox(w, "Check3");  // three rows of 10000 fit
    QCOMPARE(visibleType(w), 3);
    QVERIFY(!isMarked(customBox(w)));
    checkInvariants(w);
  }

  void tooLargeBaseFromNewProblem() {
    ScriptedRandom random{0.1f};
    MainWindow& w = restartProgram(&random);
    typeCustomBase(w, QStringLiteral("20000"));  // small operands: fits
    QVERIFY(!isMarked(customBox(w)));
    const PracticeState before = Module1;
    // The same base 20000 now draws its highest operands, 40000 in sum, so the new problem is
    // refused and the old one stays. Whether the box is marked thus depends on the draw as well as
    // on the base.
    random.script({kHighestRandom});
    clickButton(w, "Command2");
    QCOMPARE(Module1, before);
    QVERIFY(isMarked(customBox(w)));
    checkInvariants(w);
    random.script({0.1f});
    clickButton(w, "Command2");
    QVERIFY(!isMarked(customBox(w)));
    checkInvariants(w);
  }

  void customBoxJoinsTheTabOrderWhileShown() {
    MainWindow& w = restartProgram();
    clickBox(w, "Check7");
    find(w, "Check6")->setFocus();
    QCOMPARE(pressTab(), find(w, "Text1"));
    QCOMPARE(pressTab(), find(w, "Check7"));
  }

  void spaceTogglesAFocusedBox() {
    ScriptedRandom random{0.5f};
    MainWindow& w = restartProgram(&random);
    auto* box = find<QCheckBox>(w, "Check6");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY(box->isChecked());
    QCOMPARE(Module1.Base, 30);
    // One draw belongs to the launch and one to the key; a handler that ran twice would make it 3.
    QCOMPARE(random.reseeds, 2);
    checkInvariants(w);
  }

  void anAssistiveToggleRunsTheHandler() {
    ScriptedRandom random{0.5f};
    MainWindow& w = restartProgram(&random);
    // toggle() emits toggled but not clicked, so a handler tied to clicks alone would not run
    // here.
    find<QCheckBox>(w, "Check5")->toggle();  // what a toggle action of an AT calls
    QCOMPARE(Module1.Base, 15);
    QVERIFY(!checked(w, "Check4"));
    QCOMPARE(random.reseeds, 2);
    checkInvariants(w);
  }
};

// The moc output is included below because a Q_OBJECT class defined in a .cpp file needs it in the
// same file.
QTEST_MAIN(SetupPanelTest)
#include "setup_panel_test.moc"
