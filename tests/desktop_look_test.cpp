// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
// The program's look on a learner's desktop, on a real X server: run by desktop_look.sh in a
// desktop it makes (dark GTK, KDE and qt6ct themes, other fonts, high-DPI screens). In each, every
// caption fits its box, the rules follow the dpi, and what is on screen (grabbed pixels) keeps the
// verdict, the frame borders and the check-box indicators as readable as the light default.

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "answer_window.h"
#include "contrast.h"
#include "controls.h"
#include "practice_state.h"
#include "result_window.h"
#include "runtime.h"
#include "speech.h"
#include "support/caption_fit.h"
#include "support/gui_fixture.h"
#include "support/scripted_random.h"

using namespace gui;

namespace {

double luminance(QColor c) {
  const auto channel = [](double v) {
    v /= 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(QColor a, QColor b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The pixels of a widget as the X server shows them.
QImage onScreen(QWidget* widget, QRect area = {}) {
  if (area.isNull()) area = widget->rect();
  const QPoint at = widget->mapToGlobal(area.topLeft());
  return widget->screen()
      ->grabWindow(0, at.x(), at.y(), area.width(), area.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// The most common colour, leaving out one that is already known (the background).
QColor mostCommon(const QImage& image, std::optional<QColor> besides = {}) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (!besides || image.pixel(x, y) != besides->rgb()) ++counts[image.pixel(x, y)];
  return QColor(std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                  return a.second < b.second;
                })->first);
}

// The colour that stands out most from the background, and by how much.
std::pair<QColor, double> strongest(const QImage& image, QColor background) {
  std::pair<QColor, double> best{background, 1.0};
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c(image.pixel(x, y));
      if (const double r = contrast(c, background); r > best.second) best = {c, r};
    }
  return best;
}

void settle() {
  // Platform themes apply their fonts and palettes from calls they post to the event loop (qt6ct
  // sets its application font so), and a change of either posts more: the loop runs until it
  // has nothing left to do.
  for (int turn = 0; turn < 10; ++turn) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible()) QVERIFY(QTest::qWaitForWindowExposed(window));
}

ResultWindow& verdict(MainWindow& w, bool right) {
  clickButton(w, "Command1");
  // Loaded whatever the clicks did, so that a test that finds no window fails here and goes on.
  if (!Numbo2().isLoaded()) NUMBO_FAIL(QStringLiteral("Solve opened no answer window"));
  AnswerWindow& a = Numbo2().load();
  QTest::keyClicks(find(a, "Text1"), QString::number(Module1.Answer + (right ? 0 : 1)));
  clickButton(a, "Command1");
  if (!Numbo3().isLoaded()) NUMBO_FAIL(QStringLiteral("Solve It opened no result window"));
  ResultWindow& r = Numbo3().load();
  if (!QTest::qWaitForWindowExposed(&r))
    NUMBO_FAIL(QStringLiteral("the result window is not exposed"));
  settle();
  return r;
}

// A window as it is on screen once its drawing has settled: grabbed until two grabs a moment
// apart agree (a window exposed a moment ago may not have been drawn yet, nor the one below a
// window just closed), at most for two seconds.
QImage settledOnScreen(QWidget* window) {
  QImage last = onScreen(window);
  for (int tries = 0; tries < 40; ++tries) {
    QTest::qWait(50);
    QImage now = onScreen(window);
    if (now == last) return now;
    last = std::move(now);
  }
  return last;
}

// The windows as they are on screen, with the focus where each window puts it: the main window,
// the answer window, and both verdicts.
std::vector<QImage> everyWindow(MainWindow& w) {
  settle();
  std::vector<QImage> looks{settledOnScreen(&w)};
  clickButton(w, "Command1");
  if (!QTest::qWaitForWindowExposed(Numbo2().instance())) return {};
  settle();
  looks.push_back(settledOnScreen(Numbo2().instance()));
  Numbo2().unload();
  for (bool right : {true, false}) {
    looks.push_back(settledOnScreen(&verdict(w, right)));
    Numbo3().unload();
  }
  settle();
  return looks;
}

// How many pixels of two grabs of one window differ (all of them where the sizes differ).
qsizetype differingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size())
    return qsizetype(std::max(a.width() * a.height(), b.width() * b.height()));
  qsizetype count = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
  return count;
}

void setGnomeHighContrast(bool on) {
  // Through the shell: QProcess's way of starting a program fails under qemu's arm64 emulation.
  const std::string command = std::string("gsettings set org.gnome.desktop.a11y.interface ") +
                              "high-contrast " + (on ? "true" : "false");
  QCOMPARE(std::system(command.c_str()), 0);
  QVERIFY2(QTest::qWaitFor([on] { return highContrast() == on; }, 10000),
           "the program did not follow the desktop's High Contrast");
  settle();
}

// How far a focus indicator stands out: the largest contrast between a pixel with the focus on
// the widget and the same pixel once Tab has moved it on (styles show focus that keys move).
double focusContrast(QWidget* widget, bool edgeOnly = false) {
  QWidget* window = widget->window();
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window)) return 0;
  for (int tabs = 0; tabs < 20 && QApplication::focusWidget() != widget; ++tabs)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  settle();
  const QImage focused = onScreen(widget);
  QTest::keyClick(widget, Qt::Key_Tab);
  settle();
  const QImage unfocused = onScreen(widget);
  // A text box's outline, without the caret that blinks inside it.
  const QRect inside = edgeOnly ? widget->rect().adjusted(3, 3, -3, -3) : QRect();
  double best = 1.0;
  for (int y = 0; y < focused.height(); ++y)
    for (int x = 0; x < focused.width(); ++x)
      if (!inside.contains(x, y))
        best = std::max(best, contrast(QColor(focused.pixel(x, y)), QColor(unfocused.pixel(x, y))));
  return best;
}

// The text of a control against the face it is drawn on: its strokes' full colour (small text
// is mostly soft edges) in an area that holds only the caption.
double textContrast(QWidget* control, QRect area = {}) {
  const QImage pixels = onScreen(control, area);
  return strongest(pixels, mostCommon(pixels)).second;
}

void report(const char* window, const TightestCaption& t) {
  qInfo("%s: tightest caption %s, %d px in %d", window, qPrintable(t.control), t.needed, t.room);
}

}  // namespace

class DesktopLookTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    startProgram();
    qInfo("environment %s; style %s; layout face resolved as %s",
          qPrintable(qEnvironmentVariable("NUMBO_DESKTOP")),
          qPrintable(QApplication::style()->name()),
          qPrintable(QFontInfo(layoutFont(13.5)).family()));
  }
  void cleanup() { endProgram(); }

  void captionsFitAndRulesFollowTheDpi() {
    MainWindow& w = restartProgram();
    settle();
    const int rule = qRound(4 * w.logicalDpiY() / 96.0);
    for (const char* type : {"Check1", "Check2", "Check3"}) {
      clickBox(w, type);
      report(type, checkNothingClipped(w));
      for (const char* line : {"Line1", "Line2", "Line3"}) QCOMPARE(find(w, line)->height(), rule);
    }
    clickBox(w, "Check7");
    report("main window with Cust.", checkNothingClipped(w));

    clickButton(w, "Command1");
    AnswerWindow& a = *Numbo2().instance();
    QVERIFY(QTest::qWaitForWindowExposed(&a));
    settle();
    report("answer window", checkNothingClipped(a));
    Numbo2().unload();
    for (bool right : {true, false}) {
      ResultWindow& r = verdict(w, right);
      report(right ? "right verdict" : "wrong verdict", checkNothingClipped(r));
      QVERIFY(find(r, "Label1")->geometry().right() < r.width());
      Numbo3().unload();
    }
  }

  void verdictsStandOutOnScreen_data() {
    QTest::addColumn<bool>("right");
    QTest::addColumn<double>("needed");
    QTest::newRow("rightInBlue") << true << 4.5;
    QTest::newRow("wrongInRed") << false << 3.0;
  }
  void verdictsStandOutOnScreen() {
    QFETCH(bool, right);
    QFETCH(double, needed);
    MainWindow& w = restartProgram();
    ResultWindow& r = verdict(w, right);
    QWidget* label = find(r, "Label1");
    const QImage pixels = onScreen(label);
    const QColor background = mostCommon(pixels);
    const QColor text = mostCommon(pixels, background);  // the strokes, not their soft edges
    const double ratio = contrast(text, background);
    qInfo("%s: text %s on %s, contrast %.2f:1", right ? "Your Correct!" : "Sorry Try Again!",
          qPrintable(text.name()), qPrintable(background.name()), ratio);
    QVERIFY2(ratio >= needed, qPrintable(QString::number(ratio)));
    // The verdict's own colour, pure blue or pure red, as on the light default.
    QCOMPARE(text, right ? QColor(0, 0, 255) : QColor(255, 0, 0));
    QCOMPARE(background, programPalette().color(QPalette::Window));
  }

  void framesAndIndicatorsAsVisibleAsOnTheLightDefault() {
    MainWindow& w = restartProgram();
    settle();
    const QColor face = programPalette().color(QPalette::Window);
    const double border = contrast(programPalette().color(QPalette::Mid), face);
    for (const char* name : {"Frame1", "Frame4"}) {
      QWidget* frame = find(w, name);
      const QImage edge = onScreen(frame, QRect(0, frame->height() / 2, 3, 1));
      QCOMPARE(mostCommon(onScreen(frame, QRect(8, frame->height() - 20, 10, 10))), face);
      QVERIFY2(strongest(edge, face).second >= border * 0.95, name);
    }
    for (const char* name : {"Check1", "Check2"}) {
      auto* box = find<QCheckBox>(w, name);
      QStyleOptionButton option;
      option.initFrom(box);
      const QRect indicator =
          box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
      const double seen = strongest(onScreen(box, indicator), face).second;
      qInfo("%s indicator: contrast %.2f:1 against the face", name, seen);
      // The outline of a clear box, and the mark of a checked one.
      // (Fusion's light default: 1.65 and 18.3.)
      QVERIFY2(seen >= (box->isChecked() ? 4.5 : 1.6), name);
    }
  }

  // GNOME's High Contrast, through the real XDG desktop portal, followed while the program runs:
  // every text at least 7:1, the verdicts still blue and red, check-box outlines and focus
  // indicators at least 3:1, captions unclipped. Turned off again, every window is as before,
  // pixel for pixel.
  void highContrastFollowsTheDesktop() {
    if (qEnvironmentVariable("NUMBO_DESKTOP") != QLatin1String("gnome-portal"))
      QSKIP("only on a desktop with the XDG desktop portal (gnome-portal)");
    ScriptedRandom sameProblem{0.5f};
    // The answer box's caret stays on rather than blinking, so that grabs compare.
    const int flash = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    const auto restoreFlash = qScopeGuard([flash] { QApplication::setCursorFlashTime(flash); });
    QVERIFY(!highContrast());
    const std::vector<QImage> before = everyWindow(restartProgram(&sameProblem));
    QCOMPARE(before.size(), std::size_t{4});
    MainWindow& w = restartProgram(&sameProblem);
    qInfo("focus indicators without high contrast: check box %.2f:1, button %.2f:1",
          focusContrast(find(w, "Check2")), focusContrast(find(w, "Command1")));

    setGnomeHighContrast(true);
    if (QTest::currentTestFailed()) return;
    const QColor face = programPalette().color(QPalette::Window);
    for (const char* box : {"Check1", "Check2", "Check3", "Check4", "Check5", "Check6", "Check7"}) {
      auto* check = find<QCheckBox>(w, box);
      QStyleOptionButton option;
      option.initFrom(check);
      const QStyle* style = check->style();
      const QRect indicator = style->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check);
      const double outline = strongest(onScreen(check, indicator), face).second;
      const double caption =
          textContrast(check, style->subElementRect(QStyle::SE_CheckBoxContents, &option, check));
      qInfo("%s: outline %.2f:1, caption %.2f:1", box, outline, caption);
      QVERIFY2(outline >= 3.0, box);
      QVERIFY2(caption >= 7.0, box);
    }
    for (Label* label : w.findChildren<Label*>()) {
      // The announcer's words, where it has them, are for a screen reader and drawn in no colour.
      if (!label->isVisible() || label->text().trimmed().isEmpty() ||
          label->palette().color(QPalette::WindowText).alpha() == 0)
        continue;
      const double ratio = textContrast(label);
      QVERIFY2(ratio >= 7.0,
               qPrintable(label->objectName() + QStringLiteral(" ") + QString::number(ratio)));
    }
    for (const char* button : {"Command1", "Command2"}) {
      QWidget* b = find(w, button);
      const double ratio = textContrast(b, b->rect().adjusted(4, 4, -4, -4));
      qInfo("%s: caption %.2f:1", button, ratio);
      QVERIFY2(ratio >= 7.0, button);
    }
    const double boxFocus = focusContrast(find(w, "Check2"));
    const double buttonFocus = focusContrast(find(w, "Command1"));
    qInfo("focus indicator: check box %.2f:1, button %.2f:1", boxFocus, buttonFocus);
    QVERIFY(boxFocus >= 3.0);
    QVERIFY(buttonFocus >= 3.0);
    report("main window, high contrast", checkNothingClipped(w));

    clickButton(w, "Command1");
    AnswerWindow& a = *Numbo2().instance();
    QVERIFY(QTest::qWaitForWindowExposed(&a));
    settle();
    const double answerFocus = focusContrast(find(a, "Text1"), true);
    qInfo("focus indicator: answer box %.2f:1", answerFocus);
    QVERIFY(answerFocus >= 3.0);
    report("answer window, high contrast", checkNothingClipped(a));
    Numbo2().unload();
    for (bool right : {true, false}) {
      ResultWindow& r = verdict(w, right);
      QWidget* label = find(r, "Label1");
      const QImage pixels = onScreen(label);
      const QColor background = mostCommon(pixels);
      const QColor text = mostCommon(pixels, background);
      const double ratio = contrast(text, background);
      qInfo("%s: text %s on %s, contrast %.2f:1", right ? "Your Correct!" : "Sorry Try Again!",
            qPrintable(text.name()), qPrintable(background.name()), ratio);
      QVERIFY(ratio >= 7.0);
      // Still plainly blue, or plainly red.
      const int own = right ? text.blue() : text.red();
      const int others =
          right ? std::max(text.red(), text.green()) : std::max(text.green(), text.blue());
      QVERIFY(own >= 100 && others <= own / 4);
      report(right ? "right verdict, high contrast" : "wrong verdict, high contrast",
             checkNothingClipped(r));
      Numbo3().unload();
    }

    setGnomeHighContrast(false);
    if (QTest::currentTestFailed()) return;
    const std::vector<QImage> after = everyWindow(restartProgram(&sameProblem));
    QCOMPARE(after.size(), before.size());
    const char* const windows[] = {"the main window", "the answer window", "the right verdict",
                                   "the wrong verdict"};
    for (std::size_t i = 0; i < before.size(); ++i)
      QVERIFY2(after[i] == before[i],
               qPrintable(QStringLiteral("%1 looks other than before high contrast: %2 pixels")
                              .arg(QLatin1String(windows[i]))
                              .arg(differingPixels(after[i], before[i]))));
  }

  void keepsItsLookWhenTheDesktopChangesWhileRunning() {
    MainWindow& w = restartProgram();
    settle();
    std::map<QWidget*, QFont> fonts;
    for (QWidget* control : w.findChildren<QWidget*>()) fonts[control] = control->font();
    const QPalette desktopPalette = QApplication::palette();
    const QFont desktopFont = QApplication::font();
    QPalette dark(QColor(0x32, 0x32, 0x32));
    dark.setColor(QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0));
    QApplication::setPalette(dark);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    QCoreApplication::processEvents();
    for (QWidget* control : w.findChildren<QWidget*>()) {
      QCOMPARE(control->font(), fonts[control]);
      QCOMPARE(control->palette().color(QPalette::Window),
               programPalette().color(QPalette::Window));
      // Text boxes keep their own text colour; the announcer's words are drawn in none.
      if (!qobject_cast<QLineEdit*>(control) && !qobject_cast<Announcer*>(control->parentWidget()))
        QCOMPARE(control->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
    QApplication::setPalette(desktopPalette);
    QApplication::setFont(desktopFont);
  }
};

QTEST_MAIN(DesktopLookTest)
#include "desktop_look_test.moc"
