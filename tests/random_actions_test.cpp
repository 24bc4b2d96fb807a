// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
// The whole program under random actions of a person: clicks on whatever is visible and enabled,
// typing and pasting (bad inputs too), Backspace, Tab, Enter, Esc, and title-bar closes. The
// invariants are checked after every action.
//
// NUMBO_SEED picks the run (default 1), NUMBO_ACTIONS its length (default 2000). The program's
// own random source is seeded from the same seed, so a failing seed replays exactly.

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTest>
#include <cstdio>
#include <deque>
#include <random>
#include <vector>

#include "answer_window.h"
#include "conversions.h"
#include "practice_state.h"
#include "result_window.h"
#include "support/gui_fixture.h"
#include "support/invariants.h"
#include "support/text_cases.h"

using namespace gui;

namespace {

// A deterministic stand-in for the clock-seeded source.
class SeededRandom final : public RandomSource {
 public:
  // The seed as the engine takes it, whatever the width of its result type (32 bits on i386).
  explicit SeededRandom(uint64_t seed) : engine_(static_cast<std::mt19937::result_type>(seed)) {}
  // The engine simply runs on. Were it seeded again at each draw, every problem would repeat the
  // same numbers.
  void reseed() override {}
  // The shift leaves 24 bits, which a float holds exactly, so the result is at least 0 and always
  // below 1: the largest, 16777215 / 16777216, is not rounded up. All 32 bits could round to 1.0,
  // outside the range of a random fraction.
  float next() override { return static_cast<float>(engine_() >> 8) * 0x1p-24f; }

 private:
  std::mt19937 engine_;
};

// The table's texts (support/text_cases.h), and bases at the edges of what each kind of problem
// can draw with.
QStringList inputs() {
  QStringList all;
  // Size is counted in UTF-8 bytes, and passing it along keeps texts with embedded null characters
  // whole. Long texts are left out because input() makes its own.
  for (const TextCase& c : textCases())
    if (c.text.size() < 100)
      all << QString::fromUtf8(c.text.data(), static_cast<qsizetype>(c.text.size()));
  // Several bases sit just under a 16-bit limit: 2 x 16383 = 32766, 3 x 10922 = 32766 and 4 x 8191
  // = 32764 still fit below 32767, while 2 x 20000 does not.
  for (const char* base :
       {"1", "7", "-5", "9", "30", "1234", "8191", "10922", "16383", "20000", "-20000", "5"})
    all << QString::fromLatin1(base);
  return all;
}

// Key presses for any text: QTest spells only ASCII, so other characters come as the key event
// an input method would send.
void typeText(QWidget* widget, const QString& text) {
  for (int i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
      QTest::keyClick(widget, static_cast<char>(c.unicode()));
      continue;
    }
    // A character outside the basic plane takes two QChars and must arrive in one event. For such
    // a pair at index 0, i moves to 1 here and the loop takes it to 2. An unpaired half is sent
    // alone.
    const int length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString piece = text.mid(i, length);
    i += length - 1;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, piece);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, piece);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
  }
}

// Plays one seeded run. Each step picks an action, carries it out, restarts the program if its
// main window has gone, and checks the invariants. The expected verdict is noted just before
// "Solve It" is pressed and compared with the result window afterwards.
class Run {
 public:
  // The same seed feeds two separate generators, one choosing the actions and one supplying the
  // program's numbers, so a draw in the program does not shift the choice of actions.
  Run(uint64_t seed, int actions) : seed_(seed), actions_(actions), random_(seed), program_(seed) {}

  void go() {
    restart();
    for (step_ = 0; step_ < actions_; ++step_) {
      act();
      // Carries out pending deleteLater() calls now, so that the checks do not meet windows that
      // are already closed.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      // check() dereferences the main window, so a closed one has to be replaced before it runs.
      if (!Numbo1().isLoaded()) {
        log(QStringLiteral("-- the main window was closed: the program starts afresh"));
        restart();
      }
      check();
      // A failed QVERIFY or QCOMPARE leaves only the function it stands in, so the loop has to ask
      // for the failure itself and stop.
      if (QTest::currentTestFailed()) return report();
    }
    std::printf("seed %llu: %d actions, %d runs, %d verdicts\n",
                static_cast<unsigned long long>(seed_), actions_, runs_, verdicts_);
  }

 private:
  void restart() {
    ++runs_;
    // A verdict from the previous program must not be held against the new one. The program's
    // random source is not reset, so its sequence carries on across restarts.
    expectedVerdict_.reset();
    (void)restartProgram(&program_);
  }

  std::vector<QWidget*> openWindows() const {
    // The order main, answer, result matters: act() takes the last entry as the window in front.
    // The list is never empty there, because go() restarts a closed program before the next
    // action.
    std::vector<QWidget*> windows;
    if (Numbo1().instance()) windows.push_back(Numbo1().instance());
    if (Numbo2().instance()) windows.push_back(Numbo2().instance());
    if (Numbo3().instance()) windows.push_back(Numbo3().instance());
    return windows;
  }

  template <class T>
  std::vector<T*> visible(QWidget* window) const {
    std::vector<T*> found;
    for (T* widget : window->findChildren<T*>())
      if (widget->isVisible() && widget->isEnabled()) found.push_back(widget);
    return found;
  }

  template <class T>
  T* pick(const std::vector<T*>& from) {
    // Null when there is nothing to choose from; the callers then let the action pass without
    // doing anything.
    return from.empty()
               ? nullptr
               : from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random_)];
  }

  QString input(bool answerBox) {
    // The answer box gets the right answer in 5 of 10 cases (0 to 3, and 8), a listed text in 4
    // and a long row of nines in 1. Other boxes get a listed text in 8 of 10.
    const int which = std::uniform_int_distribution<int>(0, 9)(random_);
    if (answerBox && which < 4) return QString::number(Module1.Answer);
    if (which < 8)
      return inputs_[std::uniform_int_distribution<qsizetype>(0, inputs_.size() - 1)(random_)];
    if (which == 8) return QString::number(Module1.Answer);  // often the right answer
    return QString(std::uniform_int_distribution<int>(1000, 100000)(random_), QLatin1Char('9'));
  }

  void act() {
    const std::vector<QWidget*> windows = openWindows();
    // Mostly the window in front, the one opened last; sometimes any open window.
    QWidget* window =
        std::uniform_int_distribution<int>(0, 9)(random_) < 6 ? windows.back() : pick(windows);
    // Out of 100: 55 clicks, 20 texts, 20 keys and 5 closes. Nine of ten closes of the main window
    // are dropped but still count as a step.
    const int kind = std::uniform_int_distribution<int>(0, 99)(random_);
    // Closing the main window ends the program, so it is the rarest action.
    if (kind >= 95 && window == Numbo1().instance() &&
        std::uniform_int_distribution<int>(0, 9)(random_) != 0)
      return;
    if (kind < 55) {
      if (auto* button = pick(visible<QAbstractButton>(window))) click(button);
    } else if (kind < 75) {
      if (auto* box = pick(visible<QLineEdit>(window))) type(box);
    } else if (kind < 95) {
      static const Qt::Key keys[] = {Qt::Key_Backspace, Qt::Key_Tab,   Qt::Key_Return,
                                     Qt::Key_Escape,    Qt::Key_Space, Qt::Key_Backtab};
      const Qt::Key key = keys[std::uniform_int_distribution<int>(0, 5)(random_)];
      // A window without a focused control gets the key itself.
      QWidget* target = window->focusWidget() ? window->focusWidget() : window;
      log(QStringLiteral("key %1 on %2").arg(key).arg(target->objectName()));
      // Has to come before the key press, which can close the answer window and take the typed
      // text with it.
      beforeSolveIt(target, key);
      QTest::keyClick(target, key);
    } else {
      log(QStringLiteral("title-bar close of %1").arg(window->objectName()));
      window->close();
    }
  }

  void click(QAbstractButton* button) {
    log(QStringLiteral("click %1 of %2").arg(button->objectName(), button->window()->objectName()));
    QPoint at = button->rect().center();
    // A box can be wider than its indicator and caption, so its middle may not react to the mouse;
    // the indicator does.
    if (auto* box = qobject_cast<QCheckBox*>(button)) at = indicatorCentre(box);
    // Nothing may lie over the point to be clicked. On failure this returns before the click, and
    // go() reports the step.
    QCOMPARE(button->window()->childAt(button->mapTo(button->window(), at)), button);
    beforeSolveIt(button, Qt::Key_Space);
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
  }

  void type(QLineEdit* box) {
    QTest::mouseClick(box, Qt::LeftButton);
    const QString text = input(box->window() == Numbo2().instance());
    // Half the time the old text is replaced; otherwise the new text goes in among it, which also
    // gives mixed contents.
    if (std::uniform_int_distribution<int>(0, 1)(random_)) box->selectAll();
    if (text.size() > 40 || std::uniform_int_distribution<int>(0, 2)(random_) == 0) {
      log(QStringLiteral("paste %1 characters into %2").arg(text.size()).arg(box->objectName()));
      QApplication::clipboard()->setText(text);
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else {
      log(QStringLiteral("type \"%1\" into %2").arg(text, box->objectName()));
      typeText(box, text);
    }
  }

  // Pressing "Solve It" judges the answer box's text against the problem on display now.
  void beforeSolveIt(QWidget* target, Qt::Key key) {
    if (key != Qt::Key_Space || target->objectName() != QLatin1String("Command1") ||
        target->window()->objectName() != QLatin1String("Numbo2"))
      return;
    const QString typed = find<QLineEdit>(*target->window(), "Text1")->text();
    // Text that does not convert to a 16-bit number gives no verdict, so the expectation stays as
    // it was.
    if (auto answer = textToInt16(typed.toStdString())) {
      expectedVerdict_ = *answer == Module1.Answer;
      ++verdicts_;
    }
  }

  void check() {
    checkMainWindowInvariants(*Numbo1().instance());
    if (QTest::currentTestFailed()) return;
    int answerWindows = 0;
    int resultWindows = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (!top->isVisible()) continue;
      if (qobject_cast<AnswerWindow*>(top)) ++answerWindows;
      if (qobject_cast<ResultWindow*>(top)) ++resultWindows;
    }
    QVERIFY(answerWindows <= 1);
    QVERIFY(resultWindows <= 1);
    QCOMPARE(answerWindows, Numbo2().isLoaded() ? 1 : 0);
    QCOMPARE(resultWindows, Numbo3().isLoaded() ? 1 : 0);
    if (ResultWindow* result = Numbo3().instance()) {
      // A result window may only stand after a judged answer. This also guards the dereference on
      // the next line, since QVERIFY returns when it fails.
      QVERIFY(expectedVerdict_.has_value());
      const bool right = *expectedVerdict_;
      auto* label = find<QLabel>(*result, "Label1");
      QCOMPARE(label->text(),
               right ? QStringLiteral("Your Correct!") : QStringLiteral("Sorry Try Again!"));
      QCOMPARE(label->palette().color(QPalette::WindowText),
               right ? QColor(0, 0, 255) : QColor(255, 0, 0));
      QCOMPARE(result->windowTitle(),
               right ? QStringLiteral("Correct") : QStringLiteral("Incorrect"));
    } else {
      // With the result closed its verdict is used up, so a result window that opens without a new
      // judgement fails the check above.
      expectedVerdict_.reset();
    }
  }

  void log(const QString& line) {
    // Long texts are cut to 120 characters and only the last 30 lines are kept, so the report
    // stays readable for any length of run.
    history_.push_back(QStringLiteral("%1: %2").arg(step_).arg(line.left(120)));
    if (history_.size() > 30) history_.pop_front();
  }

  void report() {
    std::printf("FAILED at action %d of seed %llu; the last actions:\n", step_,
                static_cast<unsigned long long>(seed_));
    for (const QString& line : history_) std::printf("  %s\n", qPrintable(line));
    // Steps count from 0, so a failure at step 41 needs 42 actions to be reached again.
    std::printf("replay: QT_QPA_PLATFORM=offscreen NUMBO_SEED=%llu NUMBO_ACTIONS=%d %s\n",
                static_cast<unsigned long long>(seed_), step_ + 1,
                qPrintable(QCoreApplication::applicationFilePath()));
  }

  uint64_t seed_;
  int actions_;
  std::mt19937_64 random_;
  const QStringList inputs_ = inputs();
  SeededRandom program_;
  int step_ = 0;
  int runs_ = 0;
  int verdicts_ = 0;
  std::optional<bool> expectedVerdict_;
  std::deque<QString> history_;
};

uint64_t envNumber(const char* name, uint64_t fallback) {
  const QByteArray value = qgetenv(name);
  bool ok = false;
  const qulonglong number = value.toULongLong(&ok);
  // An unset variable or one that is not a number gives the fallback.
  return ok ? number : fallback;
}

}  // namespace

class RandomActionsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { startProgram(); }
  void init() { failOnAnyWarning(); }
  void cleanup() { endProgram(); }

  void invariantsHoldUnderRandomActions() {
    Run run(envNumber("NUMBO_SEED", 1), static_cast<int>(envNumber("NUMBO_ACTIONS", 2000)));
    // Failures are recorded in Qt Test itself, so the test fails even though go() returns
    // normally.
    run.go();
  }
};

QTEST_MAIN(RandomActionsTest)
#include "random_actions_test.moc"
