// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#include "support/gui_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolTip>

#include "practice_state.h"
#include "runtime.h"

namespace gui {

namespace {

// Starts and ends the program around each test, sends clicks and keys to its controls, and reads
// back what the windows show. startProgram comes first and once, then restartProgram and
// endProgram bracket each test. A failure reported from here does not stop the test, so a helper
// either returns early itself or carries on with what it has.
QtMessageHandler testLogHandler = nullptr;

// The offscreen platform cannot raise a window and says so at every show; that is the platform
// under test, not the program.
void dropOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text == QLatin1String("This plugin does not support raise()")) return;
  testLogHandler(type, context, text);
}

}  // namespace

void startProgram() {
  // Keeps the handler that was active, so that other messages still reach it. A second call would
  // store dropOffscreenNotes as its own successor, and it would then call itself without end.
  testLogHandler = qInstallMessageHandler(dropOffscreenNotes);
  startRuntime();
}

// The pattern matches every message that lacks the quoted phrase; [\s\S] also spans line breaks,
// which a dot would not. Qt Test drops the pattern after each test function, so it must be set
// anew.
void failOnAnyWarning() {
  // All but Qt's note that the font database of the offscreen platform has no face that shapes
  // a script typed (Devanagari digits): the digits are still read, and a desktop has its fonts.
  QTest::failOnWarning(
      QRegularExpression(QStringLiteral("^(?![\\s\\S]*OpenType support missing for )")));
}

void fail(const QString& what, const char* file, int line) {
  QTest::qFail(qPrintable(what), file, line);
}

MainWindow& restartProgram(RandomSource* random) {
  // The order matters: old windows go before the record is zeroed, and the random source is in
  // place before the main window is shown, because the launch already draws a problem.
  endProgram();
  Module1 = PracticeState{};
  useRandomSource(random);
  MainWindow& main = Numbo1().show();
  if (!QTest::qWaitForWindowActive(&main))
    NUMBO_FAIL(QStringLiteral("the main window is not active"));
  return main;
}

void endProgram() {
  unloadAllForms();
  useRandomSource(nullptr);
}

QString text(QWidget& window, const char* label) {
  return find<QLabel>(window, label)->text();
}

int number(QWidget& window, const char* label) {
  bool ok = false;
  const int value = text(window, label).toInt(&ok);
  if (!ok) NUMBO_FAIL(QStringLiteral("label %1 shows no number").arg(QLatin1String(label)));
  return value;
}

QRect at96Dpi(int left, int top, int width, int height) {
  if (QGuiApplication::primaryScreen()->logicalDotsPerInchX() != 96)
    NUMBO_FAIL(QStringLiteral("the tests' screen does not have 96 dots per inch"));
  // 150 twips are 10 pixels; 100 would be reported, then cut down to 6 by the division.
  for (int twips : {left, top, width, height})
    if (twips % 15 != 0) NUMBO_FAIL(QStringLiteral("%1 twips is no whole pixel").arg(twips));
  return QRect(left / 15, top / 15, width / 15, height / 15);
}

QPoint indicatorCentre(QCheckBox* box) {
  QStyleOptionButton option;
  option.initFrom(box);
  return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
}

void clickBox(QWidget& window, const char* name) {
  auto* box = find<QCheckBox>(window, name);
  const QPoint indicator = indicatorCentre(box);
  // QTest::mouseClick delivers straight to the widget it is given, even a covered one, so the
  // topmost widget at that point is looked up first.
  QWidget* top = box->window()->childAt(box->mapTo(box->window(), indicator));
  if (top != box) {
    NUMBO_FAIL(QStringLiteral("something lies on the indicator of %1").arg(QLatin1String(name)));
    return;
  }
  QTest::mouseClick(box, Qt::LeftButton, {}, indicator);
}

void clickButton(QWidget& window, const char* name) {
  auto* button = find<QAbstractButton>(window, name);
  if (!button->isVisible() || !button->isEnabled()) {
    NUMBO_FAIL(QStringLiteral("%1 cannot be clicked").arg(QLatin1String(name)));
    return;
  }
  QTest::mouseClick(button, Qt::LeftButton);
}

namespace {

// Qt offers no access to its tooltip widget, so it is found by the object name Qt gives it.
QWidget* shownTooltip() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == QLatin1String("qtooltip_label") && top->isVisible()) return top;
  return nullptr;
}

}  // namespace

bool reasonShownBeside(QWidget* box) {
  QWidget* tip = shownTooltip();
  // simplified() turns line breaks and runs of spaces into single spaces, so a wrapped tip still
  // equals the box's text.
  if (!tip || box->toolTip().isEmpty() || QToolTip::text().simplified() != box->toolTip())
    return false;
  const QRect boxOnScreen(box->mapToGlobal(QPoint(0, 0)), box->size());
  const QRect tipOnScreen = tip->frameGeometry();
  // For a box covering rows 100 to 119, the tip's top may lie from 100 to 143.
  if (tipOnScreen.top() < boxOnScreen.top() || tipOnScreen.top() > boxOnScreen.bottom() + 24 ||
      tipOnScreen.left() > boxOnScreen.right())
    return false;
  if (MainWindow* main = Numbo1().instance()) {
    for (const char* frame : {"Frame1", "Frame2", "Frame3"}) {
      QWidget* f = find(*main, frame);
      if (f->isVisible() && QRect(f->mapToGlobal(QPoint(0, 0)), f->size()).intersects(tipOnScreen))
        return false;
    }
  }
  return true;
}

bool noReasonShown() {
  // Qt takes a tip down a moment after it is asked to.
  return QTest::qWaitFor([] { return shownTooltip() == nullptr; }, 1000);
}

QWidget* pressTab() {
  QWidget* focused = QApplication::focusWidget();
  if (!focused) {
    NUMBO_FAIL(QStringLiteral("nothing has the focus"));
    return nullptr;
  }
  QTest::keyClick(focused, Qt::Key_Tab);
  return QApplication::focusWidget();
}

}  // namespace gui
