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
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <cmath>
#include <map>
#include <optional>

#include "answer_window.h"
#include "practice_state.h"
#include "result_window.h"
#include "runtime.h"
#include "speech.h"
#include "support/caption_fit.h"
#include "support/gui_fixture.h"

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
  AnswerWindow& a = *Numbo2().instance();
  QTest::keyClicks(find(a, "Text1"), QString::number(Module1.Answer + (right ? 0 : 1)));
  clickButton(a, "Command1");
  ResultWindow& r = *Numbo3().instance();
  if (!QTest::qWaitForWindowExposed(&r)) qFatal("the result window was not exposed");
  settle();
  return r;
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
