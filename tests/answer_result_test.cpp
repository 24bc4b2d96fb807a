// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTest>

#include "answer_window.h"
#include "answer_window_layout.h"
#include "layout.h"
#include "practice_state.h"
#include "result_window.h"
#include "result_window_layout.h"
#include "support/gui_fixture.h"
#include "support/problem_reading.h"
#include "support/scripted_random.h"
#include "support/text_cases.h"

using namespace gui;

namespace {

// Clicks Solve in the main window and hands back the answer window once it is active. A second
// call with the window still open is allowed, and solvingTwiceKeepsTheTypedText relies on getting
// the same object.
AnswerWindow& openAnswerWindow(MainWindow& main) {
  clickButton(main, "Command1");
  // Loaded whatever Solve did, so that a test that finds no window fails here and goes on.
  if (!Numbo2().isLoaded()) NUMBO_FAIL(QStringLiteral("Solve opened no answer window"));
  AnswerWindow& a = Numbo2().load();
  // Waiting matters because answer() types into QApplication::focusWidget(), which is null while
  // no window of the program is active.
  if (!QTest::qWaitForWindowActive(&a))
    NUMBO_FAIL(QStringLiteral("the answer window is not active"));
  return a;
}

// Goes the whole way of one answer: open the window, type, submit, and wait for the verdict if
// there is one. The problem must already be on display in the main window.
void answer(MainWindow& main, const QString& typed) {
  AnswerWindow& a = openAnswerWindow(main);
  // The keys go to whatever has the focus instead of to Text1 by name. The check that follows
  // therefore also fails when the window opens with the focus elsewhere, or with old text in the
  // box.
  QTest::keyClicks(QApplication::focusWidget(), typed);
  if (find<QLineEdit>(a, "Text1")->text() != typed)
    NUMBO_FAIL(QStringLiteral("the answer box did not take the text"));
  clickButton(a, "Command1");
  // A refused answer loads no result window, so the wait is skipped then and the caller decides
  // whether that is a failure.
  if (Numbo3().isLoaded() && !QTest::qWaitForWindowActive(Numbo3().instance()))
    NUMBO_FAIL(QStringLiteral("the result window is not active"));
}

// Reads the answer off the main window instead of from Module1, so typing it also tests what is
// displayed. shownAnswer() must hold a value here, as it is dereferenced unchecked.
QString shownAnswerText(MainWindow& main) {
  return QString::number(*shownAnswer(main));
}

// Records what the main window shows at the moment the result window is first shown.
class FirstShowWatcher : public QObject {
 public:
  // Installed on the application object, so it sees events for every widget and can be in place
  // before the result window exists.
  explicit FirstShowWatcher(MainWindow& main) : main_(main) { qApp->installEventFilter(this); }
  ~FirstShowWatcher() override { qApp->removeEventFilter(this); }
  std::optional<int> answerAtShow;
  int shows = 0;

 protected:
  // Application filters run before the receiver handles the event, so the main window is read at
  // the very start of the show. Returning false lets the event go on to its window.
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Show && object->objectName() == QLatin1String("Numbo3")) {
      // The count is raised after the comparison, so only the first show is recorded and a later
      // one cannot overwrite it.
      if (shows++ == 0) answerAtShow = shownAnswer(main_);
    }
    return false;
  }

 private:
  MainWindow& main_;
};

QColor verdictColour() {
  return find<QLabel>(*Numbo3().instance(), "Label1")->palette().color(QPalette::WindowText);
}
QString verdict() {
  return text(*Numbo3().instance(), "Label1");
}

}  // namespace

// Each test restarts the program, drives its windows as a user would, and then compares the
// widgets with the shared state in Module1. Tests that need a known problem pass a ScriptedRandom,
// which fixes the draws and counts the reseeds.
class AnswerResultTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { startProgram(); }
  void init() { failOnAnyWarning(); }
  // QtTest runs this after every row, even when a QVERIFY or QCOMPARE has returned early, so
  // windows left open by a failure do not reach the next test.
  void cleanup() { endProgram(); }

  void rightAnswer_data() {
    QTest::addColumn<int>("type");
    QTest::newRow("twoNumbers") << 1;
    QTest::newRow("fourRows") << 2;
    QTest::newRow("plusOrMinus") << 3;
  }

  void rightAnswer() {
    QFETCH(int, type);
    ScriptedRandom random{0.1f, 0.7f, 0.4f, 0.9f, 0.3f, 0.6f, 0.2f};
    MainWindow& w = restartProgram(&random);
    clickBox(w, type == 1 ? "Check4" : type == 2 ? "Check2" : "Check3");
    clickBox(w, "Check6");  // base 30
    const QString typed = shownAnswerText(w);
    // Taken after the box clicks, so that the later comparison counts only reseeds caused by the
    // answer.
    const int before = random.reseeds;
    // Must exist before answer(), which is what shows the result window.
    FirstShowWatcher watcher(w);

    answer(w, typed);

    QVERIFY(Numbo3().isLoaded());
    QVERIFY(!Numbo2().isLoaded());
    ResultWindow& r = *Numbo3().instance();
    QCOMPARE(verdict(), QStringLiteral("Your Correct!"));
    QCOMPARE(verdictColour(), QColor(0, 0, 255));
    QCOMPARE(r.windowTitle(), QStringLiteral("Correct"));
    QCOMPARE(Module1.UserAnswer, typed.toInt());
    QCOMPARE(random.reseeds, before + 1);  // the next problem, same type and base
    // The next problem has to be on display by the time the verdict appears: the left side was
    // captured during the show, the right side is the problem now in force. It also fails if the
    // window was never shown, as the optional is then empty.
    QCOMPARE(watcher.answerAtShow, std::optional<int>(Module1.Answer));
    QCOMPARE(shownAnswer(w), std::optional<int>(Module1.Answer));
    QCOMPARE(visibleType(w), type);
    QCOMPARE(Module1.Base, 30);
    QCOMPARE(QApplication::focusWidget(), find(r, "Command1"));

    clickButton(r, "Command1");
    QVERIFY(!Numbo3().isLoaded());
  }

  void wrongAnswerKeepsTheProblemForAnotherTry() {
    ScriptedRandom random{0.5f};
    MainWindow& w = restartProgram(&random);
    const PracticeState before = Module1;
    const QString label1 = text(w, "Label1");
    // One off the right answer, so it converts normally and only the judging can turn it down.
    answer(w, QString::number(Module1.Answer + 1));

    QCOMPARE(verdict(), QStringLiteral("Sorry Try Again!"));
    QCOMPARE(verdictColour(), QColor(255, 0, 0));
    QCOMPARE(Numbo3().instance()->windowTitle(), QStringLiteral("Incorrect"));
    QCOMPARE(Module1.Answer, before.Answer);
    QCOMPARE(text(w, "Label1"), label1);
    // Still one after the restart and a wrong answer: no new problem was drawn. A right answer
    // adds one, as rightAnswer checks.
    QCOMPARE(random.reseeds, 1);

    clickButton(*Numbo3().instance(), "Command1");
    QVERIFY(!Numbo3().isLoaded());
    answer(w, shownAnswerText(w));
    QCOMPARE(verdict(), QStringLiteral("Your Correct!"));
  }

  // Only -11 is right for the problem the test sets up. The other rows show that both limits,
  // surrounding blanks and a plus sign convert and are stored, though judged wrong.
  void negativeAndLimitAnswers_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::newRow("negativeRight") << "-11" << -11;
    QTest::newRow("lowest") << "-32768" << -32768;
    QTest::newRow("highest") << "32767" << 32767;
    QTest::newRow("blanksAndPlus") << " +7 " << 7;
  }

  void negativeAndLimitAnswers() {
    QFETCH(QString, typed);
    QFETCH(int, stored);
    ScriptedRandom random;
    MainWindow& w = restartProgram(&random);
    // Scripted after the restart, so that the program's starting problem does not use up these
    // values. They give 2 - 9 - 4 = -11.
    random.script({randomFor(2, 9), randomFor(9, 9), randomFor(4, 9), 0.9f, 0.9f});
    clickBox(w, "Check3");  // 2 - 9 - 4
    QCOMPARE(Module1.Answer, -11);
    answer(w, typed);
    QCOMPARE(int{Module1.UserAnswer}, stored);
    QCOMPARE(verdict(),
             stored == -11 ? QStringLiteral("Your Correct!") : QStringLiteral("Sorry Try Again!"));
  }

  // Both boxes ask an input method (an on-screen keyboard) for numbers, and what it commits
  // counts, a minus sign and another script's digits among it.
  void numberBoxesAskInputMethodsForNumbers() {
    ScriptedRandom random;
    MainWindow& w = restartProgram(&random);
    random.script({randomFor(2, 9), randomFor(9, 9), randomFor(4, 9), 0.9f, 0.9f});
    clickBox(w, "Check3");  // 2 - 9 - 4
    AnswerWindow& a = openAnswerWindow(w);
    // Both windows have a box called Text1, so each is looked up through its own window. Only the
    // one hint is tested; others may be set beside it.
    for (QWidget* box : {find(w, "Text1"), find(a, "Text1")}) {
      const auto hints = Qt::InputMethodHints(box->inputMethodQuery(Qt::ImHints).toInt());
      QVERIFY2(hints.testFlag(Qt::ImhFormattedNumbersOnly), qPrintable(box->objectName()));
    }
    // A commit event reaches the box without any key press, as text from an on-screen keyboard
    // does. The string is U+2212 (minus sign) and twice U+0661 (Arabic-Indic digit one), so it
    // must read as -11, the answer to 2 - 9 - 4.
    QInputMethodEvent committed;
    committed.setCommitString(QStringLiteral("\u2212\u0661\u0661"));  // "−١١"
    QApplication::sendEvent(find(a, "Text1"), &committed);
    clickButton(a, "Command1");
    QCOMPARE(int{Module1.UserAnswer}, -11);
    QCOMPARE(verdict(), QStringLiteral("Your Correct!"));
  }

  // The answer window is opened on 1 + 1, then the main window draws 6 + 7 behind it. Typing 13 is
  // right only if the judging reads Module1.Answer at the click and not a value kept from the
  // opening.
  void theProblemOnDisplayAtSolveItIsTheOneJudged() {
    ScriptedRandom random;
    MainWindow& w = restartProgram(&random);
    random.script({randomFor(1, 9), randomFor(1, 9)});
    clickButton(w, "Command2");
    AnswerWindow& a = openAnswerWindow(w);
    random.script({randomFor(6, 9), randomFor(7, 9)});
    clickButton(w, "Command2");  // the main window stays usable
    QCOMPARE(Module1.Answer, 13);
    QTest::keyClicks(find(a, "Text1"), QStringLiteral("13"));
    clickButton(a, "Command1");
    QCOMPARE(verdict(), QStringLiteral("Your Correct!"));
  }

  void aTypeOrBaseChangeWhileAnsweringCounts() {
    ScriptedRandom random{kHighestRandom};
    MainWindow& w = restartProgram(&random);
    // Opened before the type and base change, so the answer of 60 belongs to a problem that did
    // not exist when the window came up.
    AnswerWindow& a = openAnswerWindow(w);
    clickBox(w, "Check2");
    clickBox(w, "Check5");
    QCOMPARE(Module1.Answer, 60);
    QTest::keyClicks(find(a, "Text1"), QStringLiteral("60"));
    clickButton(a, "Command1");
    QCOMPARE(verdict(), QStringLiteral("Your Correct!"));
  }

  void cancelStoresNothingAndReopensEmpty() {
    MainWindow& w = restartProgram();
    // A marker: had Cancel stored the typed 12, the 42 would be gone.
    Module1.UserAnswer = 42;
    AnswerWindow& a = openAnswerWindow(w);
    QTest::keyClicks(find(a, "Text1"), QStringLiteral("12"));
    clickButton(a, "Command2");
    QVERIFY(!Numbo2().isLoaded());
    QVERIFY(!Numbo3().isLoaded());
    QCOMPARE(Module1.UserAnswer, 42);
    QVERIFY(w.isVisible());
    QCOMPARE(find<QLineEdit>(openAnswerWindow(w), "Text1")->text(), QString());
  }

  void solvingTwiceKeepsTheTypedText() {
    MainWindow& w = restartProgram();
    AnswerWindow& a = openAnswerWindow(w);
    QTest::keyClicks(find(a, "Text1"), QStringLiteral("5"));
    // Compares addresses: the second Solve must bring back the open window, not build another that
    // would lose the typed 5.
    QCOMPARE(&openAnswerWindow(w), &a);
    QCOMPARE(find<QLineEdit>(a, "Text1")->text(), QStringLiteral("5"));
    QVERIFY(a.parentWidget() == nullptr);  // shown without an owner
  }

  void titleBarClosesOnlyUnload() {
    MainWindow& w = restartProgram();
    Module1.UserAnswer = 42;
    AnswerWindow& a = openAnswerWindow(w);
    // The right answer is typed on purpose. If closing the window submitted it, a result window
    // would load and the checks below would fail.
    QTest::keyClicks(find(a, "Text1"), QString::number(Module1.Answer));
    a.close();
    QVERIFY(!Numbo2().isLoaded());
    QVERIFY(!Numbo3().isLoaded());
    QCOMPARE(Module1.UserAnswer, 42);

    // Any number that converts will do, as the verdict is not looked at; the aim is just to have a
    // result window to close.
    answer(w, QStringLiteral("0"));
    Numbo3().instance()->close();
    QVERIFY(!Numbo3().isLoaded());
    QVERIFY(w.isVisible());
    QCOMPARE(find<QLineEdit>(openAnswerWindow(w), "Text1")->text(), QString());
  }

  void badAnswers_data() {
    QTest::addColumn<QString>("typed");
    // Typed key by key: rows of the table (support/text_cases.h) that a keyboard can give.
    for (const char* name :
         {"empty", "letters", "decimalPoint", "justAboveHighest", "justBelowLowest", "loneMinus"})
      QTest::newRow(name) << QString::fromStdString(textCase(name).text);
  }

  // Follows one refusal through to recovery: the window stays, the reason is shown, the old text
  // is selected for replacement, and the next valid number clears the mark and is accepted.
  void badAnswers() {
    QFETCH(QString, typed);
    MainWindow& w = restartProgram();
    Module1.UserAnswer = 42;
    AnswerWindow& a = openAnswerWindow(w);
    auto* box = find<QLineEdit>(a, "Text1");
    QTest::keyClicks(box, typed);
    clickButton(a, "Command1");
    QVERIFY(Numbo2().isLoaded());
    QVERIFY(!Numbo3().isLoaded());
    QCOMPARE(Module1.UserAnswer, 42);
    QCOMPARE(box->toolTip(),
             QStringLiteral("Type a whole number, with digits only, from -32768 to 32767"));
    QVERIFY(box->accessibleName().startsWith(box->toolTip()));
    QCOMPARE(QApplication::focusWidget(), box);
    // The whole refused text is selected, so the next key replaces it. For the empty row both
    // sides are empty strings.
    QCOMPARE(box->selectedText(), typed);
    QVERIFY(reasonShownBeside(box));
    clickButton(a, "Command1");  // each further refusal shows it again
    QVERIFY(reasonShownBeside(box));
    QTest::keyClicks(box, QStringLiteral("3"));  // replaces the selection: a number again
    QCOMPARE(box->toolTip(), QString());
    QVERIFY(noReasonShown());
    clickButton(a, "Command1");
    QCOMPARE(Module1.UserAnswer, 3);
    QVERIFY(Numbo3().isLoaded());
  }

  void aHugePastedAnswerIsRefused() {
    MainWindow& w = restartProgram();
    AnswerWindow& a = openAnswerWindow(w);
    QApplication::clipboard()->setText(QString(100000, QLatin1Char('7')));
    QTest::keyClick(find(a, "Text1"), Qt::Key_V, Qt::ControlModifier);
    // QLineEdit cuts text at 32767 characters by default, so the full 100000 shows that the box
    // has a higher limit and that the entire text reaches the conversion.
    QCOMPARE(find<QLineEdit>(a, "Text1")->text().size(), 100000);
    clickButton(a, "Command1");
    QVERIFY(!Numbo3().isLoaded());
    QVERIFY(!find(a, "Text1")->toolTip().isEmpty());
  }

  // The result window is never closed between the three answers, so its text, colour and title
  // must all be updated in place: wrong, right, then wrong again.
  void anOpenVerdictTakesTheNextAnswer() {
    ScriptedRandom random{0.5f};
    MainWindow& w = restartProgram(&random);
    answer(w, QString::number(Module1.Answer + 1));
    QCOMPARE(verdict(), QStringLiteral("Sorry Try Again!"));
    const int before = random.reseeds;

    // One result window, in front, with the new verdict each time.
    answer(w, shownAnswerText(w));
    QCOMPARE(verdict(), QStringLiteral("Your Correct!"));
    QCOMPARE(verdictColour(), QColor(0, 0, 255));
    QCOMPARE(Numbo3().instance()->windowTitle(), QStringLiteral("Correct"));
    QCOMPARE(QApplication::activeWindow(), Numbo3().instance());
    QCOMPARE(random.reseeds, before + 1);

    // Module1.Answer now belongs to the problem drawn after the right answer, so this is one off
    // the new answer, not the old one.
    answer(w, QString::number(Module1.Answer - 1));
    QCOMPARE(verdict(), QStringLiteral("Sorry Try Again!"));
    QCOMPARE(Numbo3().instance()->windowTitle(), QStringLiteral("Incorrect"));
    int results = 0;
    // Hidden windows are left out, since topLevelWidgets() lists them too.
    for (QWidget* top : QApplication::topLevelWidgets())
      results += qobject_cast<ResultWindow*>(top) && top->isVisible() ? 1 : 0;
    QCOMPARE(results, 1);
  }

  void closingTheMainWindowClosesEverything() {
    MainWindow& w = restartProgram();
    answer(w, QStringLiteral("0"));
    // The result window from the answer above stays open, so all three windows are loaded when the
    // main one closes.
    openAnswerWindow(w);
    QVERIFY(Numbo2().isLoaded() && Numbo3().isLoaded());
    w.close();
    QVERIFY(!Numbo1().isLoaded());
    QVERIFY(!Numbo2().isLoaded());
    QVERIFY(!Numbo3().isLoaded());
    const QWidgetList windows = QApplication::topLevelWidgets();
    QVERIFY(std::none_of(windows.begin(), windows.end(),
                         [](QWidget* widget) { return widget->isVisible(); }));
  }

  void enterAndEscapeDoNothing() {
    MainWindow& w = restartProgram();
    AnswerWindow& a = openAnswerWindow(w);
    auto* box = find<QLineEdit>(a, "Text1");
    // With the right answer in the box, a key that wrongly pressed the submit button would load
    // the result window and be noticed. Return is the main key, Enter the one on the keypad.
    QTest::keyClicks(box, QString::number(Module1.Answer));
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Enter);
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(Numbo2().isLoaded());
    QVERIFY(!Numbo3().isLoaded());
    clickButton(a, "Command1");
    QVERIFY(QTest::qWaitForWindowActive(Numbo3().instance()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(Numbo3().isLoaded());
    // Space is the key that presses a focused push button, so this shows that the button had the
    // focus all along and that Return and Escape were really ignored.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!Numbo3().isLoaded());
  }

  void windowsFollowTheirLayoutTables() {
    MainWindow& w = restartProgram();
    AnswerWindow& a = openAnswerWindow(w);
    QCOMPARE(a.windowTitle(), QStringLiteral("Solve"));
    QCOMPARE(a.geometry(), QRect(156, 172, 329, 100));
    QCOMPARE(QApplication::focusWidget(), find(a, "Text1"));
    for (const ControlSpec& row : answer_window_layout::kControls) {
      QWidget* widget = find(a, row.name);
      // Labels are left out of the exact geometry check; the label's fit is tested through its
      // size hint below.
      if (row.kind != ControlKind::Label)
        QCOMPARE(widget->geometry(), at96Dpi(row.left, row.top, row.width, row.height));
      // A row without a positive font size falls back to 8 points.
      QCOMPARE(widget->font().pointSizeF(), row.fontPoints > 0 ? row.fontPoints : 8.0);
    }
    auto* label = find<QLabel>(a, "Label1");
    QCOMPARE(label->text(), QStringLiteral("My answer is"));
    QVERIFY(label->sizeHint().width() <= label->width());
    // The box names itself ("... equals what? My answer is"); a buddy would take its place.
    QCOMPARE(label->buddy(), nullptr);
    // The cycle starts from Text1, whose focus was checked above; the third Tab has to wrap round
    // to it.
    QCOMPARE(pressTab(), find(a, "Command1"));
    QCOMPARE(pressTab(), find(a, "Command2"));
    QCOMPARE(pressTab(), find(a, "Text1"));

    QTest::keyClicks(find(a, "Text1"), QString::number(Module1.Answer + 1));
    clickButton(a, "Command1");
    ResultWindow& r = *Numbo3().instance();
    QCOMPARE(r.geometry(), QRect(164, 165, 316, 115));
    auto* button = find<QPushButton>(r, "Command1");
    QCOMPARE(button->geometry(), at96Dpi(240, 1080, 4215, 495));
    QCOMPARE(button->font().pointSizeF(), 12.0);
    auto* verdictLabel = find<QLabel>(r, "Label1");
    QCOMPARE(verdictLabel->font().pointSizeF(), 24.0);
    QCOMPARE(verdictLabel->font().weight(), QFont::Bold);
    // The verdict label takes the size of its text, not that of its table row, so only its
    // horizontal centre is compared with the row.
    QCOMPARE(verdictLabel->size(), verdictLabel->sizeHint());
    const QRect layout = at96Dpi(600, 360, 3615, 555);
    // One pixel of slack, because QRect::center() rounds down: a width of 4 from 0 spans 0 to 3
    // and gives 1, not 1.5.
    QVERIFY(qAbs(verdictLabel->geometry().center().x() - layout.center().x()) <= 1);
    QVERIFY(verdictLabel->geometry().left() >= 0);
    // QRect::right() is the last pixel inside the rectangle, so it has to be strictly less than
    // the window's width.
    QVERIFY(verdictLabel->geometry().right() < r.width());
  }
};

QTEST_MAIN(AnswerResultTest)
#include "answer_result_test.moc"
