// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "controls.h"
#include "layout.h"
#include "main_window_layout.h"
#include "practice_state.h"
#include "runtime.h"
#include "support/gui_fixture.h"
#include "support/scripted_random.h"

using namespace gui;

// Qt Test calls the private slots in declaration order, with init and cleanup around every test
// function and every data row. Each test therefore starts its own program with restartProgram, and
// the scripted source, where one is passed, decides what the start-up draw and the later draws
// yield.
class MainWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { startProgram(); }
  void init() { failOnAnyWarning(); }
  void cleanup() { endProgram(); }

  void startsWithATypeOneProblemFromOneToNine() {
    ScriptedRandom random{randomFor(4, 9), randomFor(8, 9)};
    MainWindow& w = restartProgram(&random);

    QVERIFY(!find(w, "Frame1")->isHidden());
    QVERIFY(find(w, "Frame2")->isHidden());
    QVERIFY(find(w, "Frame3")->isHidden());
    QVERIFY(!find(w, "Frame4")->isHidden());
    QCOMPARE(text(w, "Label1"), QStringLiteral("4"));
    QCOMPARE(text(w, "Label2"), QStringLiteral("8"));
    QCOMPARE(text(w, "Label3"), QStringLiteral("+"));
    for (const char* place : {"Label4", "Label10", "Label14"})
      QCOMPARE(text(w, place), QStringLiteral("????"));
    for (const char* box : {"Check1", "Check4"}) QVERIFY(find<QCheckBox>(w, box)->isChecked());
    for (const char* box : {"Check2", "Check3", "Check5", "Check6", "Check7"})
      QVERIFY(!find<QCheckBox>(w, box)->isChecked());
    QVERIFY(find(w, "Text1")->isHidden());
    QCOMPARE(QApplication::focusWidget(), find(w, "Check1"));

    // A handler running while the boxes are first set would draw a second problem and use up
    // scripted values, so the count is checked along with the numbers.
    QCOMPARE(random.reseeds, 1);  // one draw: no panel handler ran during the load
    QCOMPARE(Module1.ProblemType, 1);
    QCOMPARE(Module1.Base, 9);
    QCOMPARE(*Module1.DefaultBase.toInt16(), 9);
    QCOMPARE(Module1.Num1, 4);
    QCOMPARE(Module1.Num2, 8);
    QCOMPARE(Module1.Answer, 12);
    // A type 1 problem has two numbers, here 4 + 8 = 12, so the fields of the longer problems must
    // still hold zero.
    QCOMPARE(Module1.Num3, 0);
    QCOMPARE(Module1.Num4, 0);
    QCOMPARE(Module1.Num5, 0);
    QCOMPARE(Module1.UserAnswer, 0);
    QVERIFY(Module1.Interim.holdsNothing());
    QCOMPARE(w.windowTitle(), QStringLiteral("Numbo 1"));
  }

  void newProblemDrawsAgainAndMovesNothingElse() {
    MainWindow& w = restartProgram();
    const QRect place = find(w, "Label4")->geometry();
    bool changed = false;
    // Both numbers are between 1 and 9, so first * 100 + second names a pair uniquely: 4 and 8
    // give 408, 8 and 4 give 804.
    int previous = Module1.Num1 * 100 + Module1.Num2;
    // A single redraw may repeat the same pair by chance, so one change somewhere in 200 clicks is
    // what counts; the range and the sum are checked after every click.
    for (int i = 0; i < 200; ++i) {
      clickButton(w, "Command2");
      QCOMPARE(number(w, "Label1"), Module1.Num1);
      QCOMPARE(number(w, "Label2"), Module1.Num2);
      QVERIFY(Module1.Num1 >= 1 && Module1.Num1 <= 9);
      QVERIFY(Module1.Num2 >= 1 && Module1.Num2 <= 9);
      QCOMPARE(Module1.Answer, Module1.Num1 + Module1.Num2);
      changed = changed || Module1.Num1 * 100 + Module1.Num2 != previous;
      previous = Module1.Num1 * 100 + Module1.Num2;
    }
    QVERIFY(changed);
    QVERIFY(find<QCheckBox>(w, "Check1")->isChecked());
    QVERIFY(find<QCheckBox>(w, "Check4")->isChecked());
    QVERIFY(!find(w, "Frame1")->isHidden());
    QCOMPARE(text(w, "Label4"), QStringLiteral("????"));
    QCOMPARE(find(w, "Label4")->geometry(), place);
    QCOMPARE(Module1.ProblemType, 1);
    QCOMPARE(Module1.Base, 9);
  }

  // Start-up and the click each draw once and take two numbers, which makes two reseeds and four
  // values. A click that ran the setup twice would show here though the window looked right.
  void newProblemDrawsExactlyOnce() {
    ScriptedRandom random{0.5f};
    MainWindow& w = restartProgram(&random);
    clickButton(w, "Command2");
    QCOMPARE(random.reseeds, 2);
    QCOMPARE(random.taken, 4);
  }

  void problemSetup_data() {
    QTest::addColumn<int>("argument");
    QTest::addColumn<int>("shownType");  // 0: nothing changes
    QTest::newRow("type2") << 2 << 2;
    QTest::newRow("type3") << 3 << 3;
    // Asking for the type already shown is still a request: it draws a new problem, unlike 0, 4
    // and -1, which must leave everything alone.
    QTest::newRow("currentType") << 1 << 1;
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("four") << 4 << 0;
    QTest::newRow("minusOne") << -1 << 0;
  }

  void problemSetup() {
    QFETCH(int, argument);
    QFETCH(int, shownType);
    ScriptedRandom random;
    MainWindow& w = restartProgram(&random);
    // Scripted only after the start, so that the start-up draw does not use up these values. Type
    // 1 reads the first two, type 2 the first four (3 + 6 + 7 + 2 = 18), and type 3 ends as 3 + 6
    // - 7 = 2.
    random.script({randomFor(3, 9), randomFor(6, 9), randomFor(7, 9), 0.2f, 0.7f});
    const PracticeState before = Module1;
    const QString label1 = text(w, "Label1");

    w.ProblemSetup(static_cast<int16_t>(argument));

    // An ignored argument leaves the program on type 1, the type it starts with.
    const int type = shownType ? shownType : 1;
    const char* boxes[] = {"Check1", "Check2", "Check3"};
    const char* frames[] = {"Frame1", "Frame2", "Frame3"};
    // Exactly one box is checked and exactly one frame shown, whichever type was asked for; the
    // arrays count from 0 and the types from 1.
    for (int k = 1; k <= 3; ++k) {
      QCOMPARE(find<QCheckBox>(w, boxes[k - 1])->isChecked(), k == type);
      QCOMPARE(find(w, frames[k - 1])->isHidden(), k != type);
    }
    QCOMPARE(Module1.ProblemType, type);
    for (const char* place : {"Label4", "Label10", "Label14"})
      QCOMPARE(text(w, place), QStringLiteral("????"));
    // For an ignored argument the one reseed is the start-up draw, and the whole state must equal
    // the copy taken before the call.
    if (!shownType) {
      QCOMPARE(random.reseeds, 1);
      QCOMPARE(Module1, before);
      QCOMPARE(text(w, "Label1"), label1);
      return;
    }
    QCOMPARE(random.reseeds, 2);
    if (type == 1) {
      QCOMPARE(number(w, "Label1"), 3);
      QCOMPARE(number(w, "Label2"), 6);
    } else if (type == 2) {
      QCOMPARE(number(w, "Label8"), 3);
      QCOMPARE(number(w, "Label7"), 6);
      QCOMPARE(number(w, "Label6"), 7);
      QCOMPARE(number(w, "Label5"), 2);  // floor(0.2 x 9) + 1
      QCOMPARE(text(w, "Label9"), QStringLiteral("+"));
      QCOMPARE(Module1.Answer, 18);
    } else {
      QCOMPARE(number(w, "Label11"), 3);
      QCOMPARE(number(w, "Label12"), 6);
      QCOMPARE(number(w, "Label13"), 7);
      QCOMPARE(text(w, "Label15"), QStringLiteral("+"));
      QCOMPARE(text(w, "Label16"), QStringLiteral("-"));
      QCOMPARE(Module1.Answer, 2);
      QCOMPARE(find(w, "Frame3")->accessibleDescription(),
               QStringLiteral("3 plus 6 minus 7 equals what?"));
    }
  }

  // The argument here is the very field that the setup writes. If the choice of branch were read
  // again after that write, a second branch could run too; one reseed per call shows that it does
  // not.
  void problemSetupWithTheFieldItselfRunsOneBranch() {
    ScriptedRandom random{0.5f};
    MainWindow& w = restartProgram(&random);
    for (int typeValue : {2, 3, 1}) {
      const auto type = static_cast<int16_t>(typeValue);
      Module1.ProblemType = type;
      const int before = random.reseeds;
      w.ProblemSetup(Module1.ProblemType);
      QCOMPARE(random.reseeds, before + 1);
      QCOMPARE(Module1.ProblemType, type);
    }
  }

  // The first type 1 problem starts with 2. After a visit to type 2 the label must show the newly
  // scripted 5, not the number left in the hidden frame.
  void goingBackToATypeShowsAFreshProblem() {
    ScriptedRandom random{randomFor(2, 9)};
    MainWindow& w = restartProgram(&random);
    QCOMPARE(text(w, "Label1"), QStringLiteral("2"));
    w.ProblemSetup(2);
    random.script({randomFor(5, 9)});
    w.ProblemSetup(1);
    QCOMPARE(text(w, "Label1"), QStringLiteral("5"));
  }

  void numboSetupReportsAFailedDrawAndChangesNothing() {
    ScriptedRandom random{kHighestRandom};
    MainWindow& w = restartProgram(&random);
    // With the highest random value both numbers come out near 20000. Each fits in 16 bits, but
    // their sum near 40000 is above 32767, so the draw has to fail.
    Module1.Base = 20000;
    const PracticeState before = Module1;
    const QString label1 = text(w, "Label1");
    QCOMPARE(w.NumboSetup(1), std::optional(DrawError::Overflow));
    QCOMPARE(Module1, before);
    QCOMPARE(text(w, "Label1"), label1);
    // The base is still too large at this point, so this also shows that an unknown type is
    // reported as such and not as an overflow.
    QCOMPARE(w.NumboSetup(4), std::optional(DrawError::NotAProblemType));
    // With a usable base the same call succeeds, so a failed draw leaves nothing behind that
    // blocks the next one.
    Module1.Base = 9;
    QCOMPARE(w.NumboSetup(1), std::nullopt);
  }

  void everyControlFollowsTheLayoutTable() {
    MainWindow& w = restartProgram();
    w.ProblemSetup(3);  // every frame's labels have shown a problem once
    w.ProblemSetup(2);
    // Type 1 has to come last: the checks of box values and hidden frames below compare with the
    // table's starting state.
    w.ProblemSetup(1);
    QCOMPARE(w.geometry(), QRect(120, 107, 412, 229));
    QCOMPARE(w.findChildren<QWidget*>(QString(), Qt::FindChildrenRecursively).size() >= 34, true);
    for (const ControlSpec& row : main_window_layout::kControls) {
      QWidget* widget = find(w, row.name);
      const QString name = QString::fromLatin1(row.name);
      const QRect layout = at96Dpi(row.left, row.top, row.width, row.height);
      QCOMPARE(widget->parentWidget(), row.parent ? find(w, row.parent) : &w);
      switch (row.kind) {
        case ControlKind::Label: {
          auto* label = static_cast<QLabel*>(widget);
          if (row.autoSize) {
            // Fitted to its caption about the layout's centre line, top kept.
            QCOMPARE(label->size(), label->sizeHint());
            QCOMPARE(label->y(), layout.y());
            // Twice the centre is compared to stay in whole numbers, and a difference of 1 is half
            // a pixel. A layout at x 10, 21 wide, gives 41; a caption 8 wide placed at 16 gives
            // 40, which passes.
            QVERIFY2(qAbs(2 * label->x() + label->width() - (2 * layout.x() + layout.width())) <= 1,
                     qPrintable(name));
          } else {
            QCOMPARE(label->geometry(), layout);
            QCOMPARE(label->text(), QString::fromUtf8(row.caption));
          }
          // A label lying over a box or button must let the click through to it.
          QVERIFY(label->testAttribute(Qt::WA_TransparentForMouseEvents));
          break;
        }
        case ControlKind::Line:
          // The widget is 4 pixels high and starts 2 above the table's position: a top of 1500
          // twips is pixel 100, so it covers rows 98 to 101.
          QCOMPARE(widget->geometry(), QRect(row.left / 15, row.top / 15 - 2, row.width / 15, 4));
          break;
        case ControlKind::CheckBox: {
          auto* box = static_cast<QCheckBox*>(widget);
          QCOMPARE(box->text(), QString::fromUtf8(row.caption));
          QCOMPARE(box->x(), layout.x());
          QCOMPARE(box->width(), layout.width());
          // A check box may grow taller than its layout when the font needs it, but it must grow
          // evenly about the layout's centre line, to within half a pixel.
          QVERIFY2(box->height() >= layout.height(), qPrintable(name));
          QVERIFY2(qAbs(2 * box->y() + box->height() - (2 * layout.y() + layout.height())) <= 1,
                   qPrintable(name));
          QCOMPARE(box->isChecked(), row.value == 1);
          QStyleOptionButton option;
          option.initFrom(box);
          // The style reserves part of the box for the indicator, so the caption is measured
          // against the room that is left, not against the full width.
          const QRect contents =
              box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
          QVERIFY2(box->fontMetrics().horizontalAdvance(box->text()) <= contents.width(),
                   qPrintable(name + " clips its caption"));
          break;
        }
        case ControlKind::TextBox:
          QCOMPARE(widget->geometry(), layout);
          QCOMPARE(static_cast<QLineEdit*>(widget)->text(), QString::fromUtf8(row.caption));
          QVERIFY(widget->isEnabled());
          break;
        case ControlKind::Button:
        case ControlKind::Frame:
          QCOMPARE(widget->geometry(), layout);
          break;
      }
      if (row.kind == ControlKind::Button) {
        auto* button = static_cast<QPushButton*>(widget);
        QCOMPARE(button->text(), QString::fromUtf8(row.caption));
        // A default or auto-default button would react to Enter, which must do nothing in these
        // windows.
        QVERIFY(!button->isDefault() && !button->autoDefault());
        QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(name + " clips"));
      }
      if (row.kind == ControlKind::Frame)
        QCOMPARE(static_cast<QGroupBox*>(widget)->title(), QString::fromUtf8(row.caption));
      // isHidden tells whether this widget itself was hidden. isVisible would also be false for
      // every control inside a hidden frame and could not be compared with the table row by row.
      QCOMPARE(widget->isHidden(), !row.visible);
      const QFont font = widget->font();
      if (row.fontPoints > 0) {
        QCOMPARE(font.pointSizeF(), row.fontPoints);
        QCOMPARE(font.weight(), QFont::Bold);
        QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
      } else {
        QCOMPARE(font.pointSizeF(), 8.0);
        QCOMPARE(font.weight(), QFont::Normal);
      }
      // QFontInfo reports the font really in use after matching, so a silent fallback to another
      // family fails here.
      QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    }
  }

  void labelsAndLinesNeverCoverAControl() {
    MainWindow& w = restartProgram();
    // The earlier clicks stay in effect, so the later boxes are tried with other panels on show
    // than at the start.
    for (const char* box : {"Check1", "Check2", "Check3", "Check4", "Check5", "Check6", "Check7"})
      clickBox(w, box);  // fails when anything lies on the box's indicator
  }

  void tabVisitsTheControlsInTabIndexOrder() {
    MainWindow& w = restartProgram();
    // The focus starts on Check1, so nine Tabs go once round and end there again. Text1 is hidden
    // at the start and is not a stop.
    const char* order[] = {"Check2",   "Check3", "Check6", "Check7", "Command1",
                           "Command2", "Check5", "Check4", "Check1"};
    QCOMPARE(QApplication::focusWidget(), find(w, "Check1"));
    for (const char* next : order) QCOMPARE(pressTab(), find(w, next));
  }

  void rulesStandBetweenTheNumbersAndTheAnswerPlace() {
    MainWindow& w = restartProgram();
    const std::tuple<const char*, const char*, const char*, int> frames[] = {
        {"Line1", "Label2", "Label4", 1},
        {"Line2", "Label5", "Label10", 2},
        {"Line3", "Label13", "Label14", 3}};
    for (auto [line, lastNumber, place, type] : frames) {
      // The type's own frame is shown first, so that its labels hold a problem and have their
      // final size when they are measured.
      w.ProblemSetup(static_cast<int16_t>(type));
      QWidget* rule = find(w, line);
      QCOMPARE(rule->height(), 4);
      // bottom() is the last row inside a rectangle, so strict comparisons forbid overlap but
      // allow touching: a rule on rows 98 to 101 may be followed by a label at 102.
      QVERIFY(find(w, lastNumber)->geometry().bottom() < rule->y());
      QVERIFY(rule->geometry().bottom() < find(w, place)->y());
      QVERIFY(rule->x() < find(w, place)->x());
      QVERIFY(rule->geometry().right() > find(w, place)->geometry().right());
    }
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
