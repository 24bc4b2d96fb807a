// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
// What a screen reader and a switch device see and do, through Qt's accessibility interfaces.
// Runs on Xvfb with the AT-SPI bridge active, as on a desktop with a screen reader.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cstring>
#include <vector>

#include "accessibility.h"
#include "answer_window.h"
#include "practice_state.h"
#include "result_window.h"
#include "support/gui_fixture.h"
#include "support/invariants.h"
#include "support/scripted_random.h"

using namespace gui;

namespace {

struct Heard {
  QObject* object;
  QAccessible::Event type;
  QString news;  // an announcement's message
};
std::vector<Heard> heard;

void listen(QAccessibleEvent* event) {
  QString news;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  if (event->type() == QAccessible::Announcement)
    news = static_cast<QAccessibleAnnouncementEvent*>(event)->message();
#endif
  heard.push_back({event->object(), event->type(), news});
}

// What the announcer made a screen reader say, in order: announcements where Qt has them,
// otherwise the words of the notification each time it became showing.
QStringList announced(QWidget* announcer) {
  QStringList said;
  for (const Heard& h : heard) {
    if (h.object != announcer) continue;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (h.type == QAccessible::Announcement) said << h.news;
#else
    if (h.type == QAccessible::ObjectShow)
      said << QAccessible::queryAccessibleInterface(announcer)->child(0)->text(QAccessible::Name);
#endif
  }
  return said;
}

bool wasHeard(QObject* object, QAccessible::Event type) {
  return std::any_of(heard.begin(), heard.end(),
                     [&](const Heard& h) { return h.object == object && h.type == type; });
}

QAccessibleInterface* accessible(QWidget& window, const char* name) {
  return QAccessible::queryAccessibleInterface(find(window, name));
}

QString accessibleName(QWidget& window, const char* name) {
  return accessible(window, name)->text(QAccessible::Name);
}

// All that a screen reader can ask of an interface but its places, as text to compare.
QStringList told(QAccessibleInterface* face) {
  QStringList said;
  const auto object = [](QAccessibleInterface* other) {
    return other ? other->object()->objectName() + QLatin1Char('/') +
                       QLatin1String(other->object()->metaObject()->className())
                 : QStringLiteral("none");
  };
  said << QStringLiteral("role %1").arg(face->role());
  for (auto kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value,
                    QAccessible::Help, QAccessible::Accelerator})
    said << QStringLiteral("text %1: %2").arg(kind).arg(face->text(kind));
  QAccessible::State state = face->state();
  quint64 bits = 0;
  static_assert(sizeof(state) <= sizeof(bits));
  std::memcpy(&bits, &state, sizeof(state));
  said << QStringLiteral("state %1").arg(bits, 0, 16);
  said << QStringLiteral("parent ") + object(face->parent());
  for (int i = 0; i < face->childCount(); ++i)
    said << QStringLiteral("child ") + object(face->child(i));
  for (const auto& [other, relation] : face->relations())
    said << QStringLiteral("relation %1 ").arg(relation) + object(other);
  if (QAccessibleActionInterface* actions = face->actionInterface()) {
    for (const QString& action : actions->actionNames())
      said << QStringLiteral("action ") + action + QLatin1Char(' ') +
                  actions->keyBindingsForAction(action).join(QLatin1Char(','));
  }
  if (QAccessibleTextInterface* text = face->textInterface()) {
    int start = 0, end = 0;
    text->selection(0, &start, &end);
    said << QStringLiteral("text %1 chars '%2', cursor %3, %4 selections %5-%6")
                .arg(text->characterCount())
                .arg(text->text(0, text->characterCount()))
                .arg(text->cursorPosition())
                .arg(text->selectionCount())
                .arg(start)
                .arg(end);
    int from = 0, to = 0;
    said << QStringLiteral("word at 1: ") +
                text->textAtOffset(1, QAccessible::WordBoundary, &from, &to) +
                QStringLiteral(" %1-%2").arg(from).arg(to);
  }
  said << QStringLiteral("editable %1").arg(face->editableTextInterface() != nullptr);
  said << QStringLiteral("image %1")
              .arg(face->interface_cast(QAccessible::ImageInterface) != nullptr);
  return said;
}

// Qt's own interface for the widget, made afresh while the program's factory is out; the program's
// is dropped.
QAccessibleInterface* qtInterface(QWidget* widget) {
  QAccessible::removeFactory(programInterface);
  QAccessible::deleteAccessibleInterface(
      QAccessible::uniqueId(QAccessible::queryAccessibleInterface(widget)));
  return QAccessible::queryAccessibleInterface(widget);
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { startProgram(); }
  void init() {
    failOnAnyWarning();
    heard.clear();
  }
  void cleanup() {
    QAccessible::installUpdateHandler(nullptr);
    endProgram();
  }

  void everyControlThatTakesFocusHasASpokenName() {
    MainWindow& w = restartProgram();
    clickBox(w, "Check7");
    const std::pair<const char*, const char*> main[] = {{"Check1", "Addition "},
                                                        {"Check2", "Multi Row Addition"},
                                                        {"Check3", "Addition / Subtraction Mix"},
                                                        {"Check4", "9"},
                                                        {"Check5", "15"},
                                                        {"Check6", "30"},
                                                        {"Check7", "Cust."},
                                                        {"Text1", "Custom base"},
                                                        {"Command1", "Solve"},
                                                        {"Command2", "New Problem"}};
    for (auto [control, name] : main) QCOMPARE(accessibleName(w, control), QString::fromUtf8(name));
    QCOMPARE(accessible(w, "Check7")->role(), QAccessible::CheckBox);
    QCOMPARE(accessible(w, "Text1")->role(), QAccessible::EditableText);

    clickButton(w, "Command1");
    AnswerWindow& a = *Numbo2().instance();
    // The box's name carries the problem, so that braille shows it beside the answer.
    QCOMPARE(accessibleName(a, "Text1"), w.spokenProblem() + QStringLiteral(" My answer is"));
    QCOMPARE(accessibleName(a, "Command1"), QStringLiteral("Solve It"));
    QCOMPARE(accessibleName(a, "Command2"), QStringLiteral("Cancel"));
    QTest::keyClicks(find(a, "Text1"), QStringLiteral("1"));
    clickButton(a, "Command1");
    QCOMPARE(accessibleName(*Numbo3().instance(), "Command1"),
             QStringLiteral("Click Me To Continue"));
    // The verdict labels the button, with what comes next; both change together.
    QCOMPARE(accessibleName(*Numbo3().instance(), "Label1"),
             QStringLiteral("Sorry Try Again! Try it again: ") + w.spokenProblem());
    QCOMPARE(find<QLabel>(*Numbo3().instance(), "Label1")->buddy(),
             find(*Numbo3().instance(), "Command1"));
  }

  void eachFrameReadsItsProblemAsASentence() {
    ScriptedRandom random;
    MainWindow& w = restartProgram(&random);
    random.script({randomFor(7, 9), randomFor(5, 9)});
    clickButton(w, "Command2");
    QCOMPARE(accessible(w, "Frame1")->text(QAccessible::Description),
             QStringLiteral("7 plus 5 equals what?"));
    random.script({randomFor(1, 9), randomFor(2, 9), randomFor(3, 9), randomFor(4, 9)});
    clickBox(w, "Check2");
    QCOMPARE(accessible(w, "Frame2")->text(QAccessible::Description),
             QStringLiteral("1 plus 2 plus 3 plus 4 equals what?"));
    clickBox(w, "Check5");
    random.script({randomFor(12, 15), randomFor(4, 15), randomFor(3, 15), 0.9f, 0.1f});
    clickBox(w, "Check3");
    QCOMPARE(accessible(w, "Frame3")->text(QAccessible::Description),
             QStringLiteral("12 minus 4 plus 3 equals what?"));
    QCOMPARE(accessible(w, "Frame3")->text(QAccessible::Name), QStringLiteral("Type III"));
    for (const char* label : {"Label1", "Label11", "Label14"})
      QVERIFY(find(w, label)->accessibleName().isEmpty());
  }

  void aNewProblemAndAVerdictAreAnnounced() {
    ScriptedRandom random{randomFor(2, 9)};
    MainWindow& w = restartProgram(&random);
    random.script({randomFor(5, 9)});  // a label that keeps its text raises nothing
    // Qt raises accessibility events only while an assistive technology listens: this program
    // runs on an accessibility bus with Qt's bridge on (run_on_atspi_bus.sh).
    QVERIFY2(QAccessible::isActive(), "no accessibility bridge is active");
    QAccessible::installUpdateHandler(listen);
    clickButton(w, "Command2");
    QVERIFY(wasHeard(find(w, "Label1"), QAccessible::NameChanged));
    QWidget* announcer = find(w, "announcer");
    QCOMPARE(announced(announcer), QStringList{QStringLiteral("5 plus 5 equals what?")});
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // An announcement comes with no role word: the announcer is no notification to a reader.
    QVERIFY(QAccessible::queryAccessibleInterface(announcer)->role() != QAccessible::Notification);
#else
    // A notification that becomes showing is what a screen reader reads away from the focus, and
    // its label, which a braille display shows, holds the news.
    QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(announcer);
    QCOMPARE(notification->role(), QAccessible::Notification);
    QCOMPARE(notification->childCount(), 1);
    QCOMPARE(notification->child(0)->role(), QAccessible::StaticText);
    QVERIFY(!notification->child(0)->state().invisible);
    QVERIFY(notification->text(QAccessible::Name).isEmpty());
#endif

    heard.clear();
    random.script({randomFor(3, 9), randomFor(4, 9)});
    clickButton(w, "Command1");
    QTest::keyClicks(find(*Numbo2().instance(), "Text1"), QString::number(Module1.Answer));
    clickButton(*Numbo2().instance(), "Command1");
    ResultWindow& r = *Numbo3().instance();
    // Every window is a window to assistive technologies (a magnifier follows the focus only in
    // one), the verdict a dialog holding an alert with the verdict and its button.
    QCOMPARE(QAccessible::queryAccessibleInterface(&w)->role(), QAccessible::Window);
    QCOMPARE(QAccessible::queryAccessibleInterface(&r)->role(), QAccessible::Dialog);
    QAccessibleInterface* alert = accessible(r, "verdict");
    QCOMPARE(alert->role(), QAccessible::AlertMessage);
    QCOMPARE(alert->parent()->object(), &r);
    QCOMPARE(accessible(r, "Command1")->parent()->object(), find(r, "verdict"));
    QCOMPARE(accessible(r, "Label1")->text(QAccessible::Name),
             QStringLiteral("Your Correct! Next problem: 3 plus 4 equals what?"));
    QCOMPARE(announced(announcer).size(), 1);  // the next problem
    QCOMPARE(announced(announcer).last(), QStringLiteral("3 plus 4 equals what?"));
  }

  // A screen reader hears of every control what Qt's own interfaces would tell, and finds it where
  // the screen shows it: at scale 1 where Qt says, scaled, in the screen's pixels.
  void everyControlTellsWhatQtWouldAndWhereItIs() {
    MainWindow& w = restartProgram();
    clickBox(w, "Check7");
    compareWithQt(w);
    clickButton(w, "Command1");
    QTest::keyClicks(find(*Numbo2().instance(), "Text1"), QStringLiteral("123"));
    find<QLineEdit>(*Numbo2().instance(), "Text1")->setSelection(1, 2);
    compareWithQt(*Numbo2().instance());
    clickButton(*Numbo2().instance(), "Command1");
    QVERIFY(Numbo3().instance());
    compareWithQt(*Numbo3().instance());
  }

  void aToggleActionRunsTheBoxHandler() {
    ScriptedRandom random{0.5f};
    MainWindow& w = restartProgram(&random);
    QAccessibleActionInterface* actions = accessible(w, "Check5")->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    actions->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(Module1.Base, 15);
    QCOMPARE(random.reseeds, 2);
    accessible(w, "Check2")
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(Module1.ProblemType, 2);
    accessible(w, "Check7")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // A press clicks after a moment.
    QVERIFY(QTest::qWaitFor([&w] { return find<QCheckBox>(w, "Check7")->isChecked(); }));
    QCOMPARE(Module1.Base, 1234);
    checkMainWindowInvariants(w);
  }

  void settingTheTextRunsTheChangeHandler() {
    ScriptedRandom random{kHighestRandom};
    MainWindow& w = restartProgram(&random);
    clickBox(w, "Check7");
    accessible(w, "Text1")->setText(QAccessible::Value, QStringLiteral("25"));
    QCOMPARE(Module1.Base, 25);
    QCOMPARE(Module1.Num1, 25);
    accessible(w, "Text1")->setText(QAccessible::Value, QStringLiteral("x"));
    QCOMPARE(Module1.Base, 25);
    QCOMPARE(
        accessible(w, "Text1")->text(QAccessible::Name),
        QStringLiteral("Type a whole number, with digits only, from -32768 to 32767. Custom base"));
    checkMainWindowInvariants(w);
  }

 private:
  // Each widget of the window, compared one at a time: every interface Qt makes asks for its
  // parent's and children's, which must be the program's.
  static void compareWithQt(QWidget& window) {
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    const qreal ratio = window.devicePixelRatioF();
    for (QWidget* widget : widgets) {
      const QString what = widget->objectName() + QLatin1Char(' ') +
                           QLatin1String(widget->metaObject()->className());
      QAccessibleInterface* program = QAccessible::queryAccessibleInterface(widget);
      const QStringList programTells = told(program);
      const QRect programRect = program->rect();
      QAccessibleTextInterface* text = program->textInterface();
      const QRect firstCharacter = text ? text->characterRect(0) : QRect();
      // Qt answers with the character boundary nearest to the point: a point on the first
      // character's left part.
      const int atFirst =
          text ? text->offsetAtPoint(QPoint(firstCharacter.left() + firstCharacter.width() / 4,
                                            firstCharacter.center().y()))
               : 0;
      const int characters = text ? text->characterCount() : 0;
      // Where the caret stands after the text, as a magnifier that follows it asks.
      const QRect end = text ? text->characterRect(characters) : QRect();
      const QRect last = characters > 0 ? text->characterRect(characters - 1) : QRect();
      QAccessibleInterface* qt = qtInterface(widget);
      QStringList qtTells = told(qt);
      const QRect qtRect = qt->rect();
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
      // Qt 6.4 offers a box no press; the program's boxes offer one on every release, as Qt 6.8's.
      if (qobject_cast<QCheckBox*>(widget) && widget->isEnabled())
        qtTells.insert(qtTells.indexOf(QStringLiteral("action Toggle ")) + 1,
                       QStringLiteral("action Press "));
#endif
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(qt));
      QAccessible::installFactory(programInterface);
      if (widget->property("numboAccessibleRole").isValid()) {
        QCOMPARE(programTells.mid(1).join(QLatin1Char('\n')),
                 qtTells.mid(1).join(QLatin1Char('\n')));  // a role of its own, the rest as Qt's
      } else {
        QCOMPARE(programTells.join(QLatin1Char('\n')), qtTells.join(QLatin1Char('\n')));
      }
      // Places: Qt's, in the screen's pixels.
      const QRect scaled(qRound(qtRect.x() * ratio), qRound(qtRect.y() * ratio),
                         qRound(qtRect.width() * ratio), qRound(qtRect.height() * ratio));
      QVERIFY2((programRect.topLeft() - scaled.topLeft()).manhattanLength() <= 2 &&
                   (programRect.bottomRight() - scaled.bottomRight()).manhattanLength() <= 2,
               qPrintable(what));
      if (characters > 0) {
        // The first character lies in the box, and a point on it is at its offset.
        QVERIFY2(programRect.contains(firstCharacter), qPrintable(what));
        QCOMPARE(atFirst, 0);
        // The end of the text: a caret as high as the text, just after the last character.
        QVERIFY2(!end.isEmpty() && programRect.contains(end), qPrintable(what));
        QCOMPARE(end.height(), last.height());
        QCOMPARE(end.left(), last.left() + last.width());
      } else if (text && widget->isVisible()) {
        // An empty box: the caret where the first character will go.
        QVERIFY2(!end.isEmpty() && programRect.contains(end), qPrintable(what));
      }
    }
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
