// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#include "layout.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "controls.h"
#include "runtime.h"

namespace {

constexpr double kTwipsPerInch = 1440.0;

double logicalDpi(bool horizontal) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 96.0;
  return horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
}

int toPixels(int twips, bool horizontal) {
  // At 96 dpi a pixel is 15 twips, so 100 twips are 6.67 and become 7 pixels.
  return static_cast<int>(std::lround(twips * logicalDpi(horizontal) / kTwipsPerInch));
}

// Line widths are given in pixels of a 96-dpi screen.
int linePixels(int pixelsAt96) {
  // The floor of 1 keeps a line visible even for a width of 0, the table's default.
  return std::max(1, static_cast<int>(std::lround(pixelsAt96 * logicalDpi(false) / 96.0)));
}

// The width a control has for its caption, in the font it has now.
int captionRoom(QWidget& widget) {
  if (auto* check = qobject_cast<QCheckBox*>(&widget)) {
    QStyleOptionButton option;
    option.initFrom(check);
    return check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check).width();
  }
  if (auto* button = qobject_cast<QPushButton*>(&widget)) {
    QStyleOptionButton option;
    option.initFrom(button);
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
  }
  if (qobject_cast<QGroupBox*>(&widget))
    return widget.width() - 2 * widget.fontMetrics().averageCharWidth() - 4;
  return widget.contentsRect().width();
}

// A face wider than the one the layout was drawn for would clip a caption in its box: the
// caption then gets the largest size, up to the layout's, at which it fits.
void shrinkUntilItFits(QWidget& widget, const QString& caption) {
  QFont font = widget.font();
  constexpr double kStep = 0.25;
  constexpr double kSmallest = 4;
  // The room is measured again after each step, with the smaller font already set on the widget. A
  // font that starts at 8 points takes at most 16 steps and stops at 4, even if the caption is
  // still too wide.
  while (QFontMetrics(font).horizontalAdvance(caption) > captionRoom(widget) &&
         font.pointSizeF() - kStep >= kSmallest) {
    font.setPointSizeF(font.pointSizeF() - kStep);
    widget.setFont(font);
  }
}

// A layout box lower than the style's check indicator would clip it: such a box grows about
// its centre line, so the text stays where the layout puts it.
QRect atLeastIndicatorHigh(QRect box, int needed) {
  const int missing = needed - box.height();
  // A box 13 high that needs 18 lacks 5: its top moves up 2 and its bottom down 3.
  if (missing > 0) box.adjust(0, -missing / 2, 0, missing - missing / 2);
  return box;
}

QWidget* makeControl(const ControlSpec& spec, QWidget* parent) {
  const QString caption = QString::fromUtf8(spec.caption);
  const QRect box = twipsToPixels(spec.left, spec.top, spec.width, spec.height);
  QWidget* widget = nullptr;
  switch (spec.kind) {
    case ControlKind::Frame: {
      auto* frame = new Frame(caption, parent);
      frame->setGeometry(box);
      widget = frame;
      break;
    }
    case ControlKind::Label: {
      auto* label = new Label(parent, spec.centred, spec.autoSize);
      label->setText(caption);
      label->setLayoutGeometry(box);
      widget = label;
      break;
    }
    case ControlKind::Line: {
      auto* line = new Line(parent, linePixels(spec.lineWidthPx));
      line->setEnds(twipsToPixelsX(spec.left), twipsToPixelsX(spec.left + spec.width),
                    twipsToPixelsY(spec.top));
      widget = line;
      break;
    }
    case ControlKind::CheckBox: {
      auto* check = new CheckBox(parent);
      check->setText(caption);
      check->setValue(spec.value);
      check->setGeometry(atLeastIndicatorHigh(box, check->sizeHint().height()));
      widget = check;
      break;
    }
    case ControlKind::TextBox: {
      auto* text = new TextBox(parent);
      text->setTextByProgram(caption);
      text->setGeometry(box);
      widget = text;
      break;
    }
    case ControlKind::Button: {
      auto* button = new CommandButton(parent);
      button->setText(caption);
      button->setGeometry(box);
      widget = button;
      break;
    }
  }
  widget->setObjectName(QLatin1String(spec.name));
  // Every control has a font of its own, so a platform theme's font cannot replace it.
  widget->setFont(spec.fontPoints > 0 ? layoutFont(spec.fontPoints) : defaultControlFont());
  // The font and the geometry must be in place by now, as shrinking compares the two. An auto-size
  // label is fitted to its caption instead.
  if (spec.kind == ControlKind::Label && spec.autoSize) {
    static_cast<Label*>(widget)->fitToCaption();
  } else if (spec.kind != ControlKind::Line && spec.kind != ControlKind::TextBox) {
    shrinkUntilItFits(*widget, caption);
  }
  // An explicit hide keeps the control hidden when its window is shown.
  if (!spec.visible) widget->setVisible(false);
  return widget;
}

bool takesFocus(ControlKind kind) {
  return kind == ControlKind::CheckBox || kind == ControlKind::TextBox ||
         kind == ControlKind::Button;
}

}  // namespace

int twipsToPixelsX(int twips) {
  return toPixels(twips, true);
}
int twipsToPixelsY(int twips) {
  return toPixels(twips, false);
}

QRect twipsToPixels(int left, int top, int width, int height) {
  // With 15 twips to a pixel, a box at 100 that is 100 wide runs from pixel 7 to 13 and so is 6
  // wide; its neighbour at 200 starts at 13. Converting the width alone would give 7 and an
  // overlap.
  const int x = twipsToPixelsX(left);
  const int y = twipsToPixelsY(top);
  // Edges are converted, not sizes, so neighbours that touch in twips touch in pixels.
  return QRect(x, y, twipsToPixelsX(left + width) - x, twipsToPixelsY(top + height) - y);
}

void buildWindow(QWidget& window, const WindowSpec& spec, std::span<const ControlSpec> controls) {
  window.setObjectName(QLatin1String(spec.name));
  keepProgramLook(window);
  window.setFont(defaultControlFont());
  window.setWindowTitle(QString::fromUtf8(spec.caption));
  window.setGeometry(twipsToPixels(spec.left, spec.top, spec.width, spec.height));

  std::vector<std::pair<int, QWidget*>> focusChain;
  std::vector<QWidget*> beneath, above;
  for (const ControlSpec& row : controls) {
    QWidget* parent = row.parent ? control<QWidget>(window, row.parent) : &window;
    QWidget* widget = makeControl(row, parent);
    if (takesFocus(row.kind)) focusChain.emplace_back(row.tabIndex, widget);
    if (row.kind == ControlKind::Label || row.kind == ControlKind::Line) beneath.push_back(widget);
    if (row.kind == ControlKind::TextBox) above.push_back(widget);
  }
  for (QWidget* widget : beneath) widget->lower();
  for (QWidget* widget : above) widget->raise();

  std::stable_sort(focusChain.begin(), focusChain.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 1; i < focusChain.size(); ++i)
    QWidget::setTabOrder(focusChain[i - 1].second, focusChain[i].second);
}

QWidget* namedControl(QWidget& window, const char* name) {
  // The search covers nested children too, so a name must be unique in the whole window, not just
  // within its frame.
  const QList<QWidget*> found = window.findChildren<QWidget*>(QLatin1String(name));
  if (found.size() != 1)
    qFatal("window %s has %d controls named %s", qPrintable(window.objectName()),
           static_cast<int>(found.size()), name);
  return found.front();
}

void wrongKindOfControl(const char* name, const char* wanted) {
  qFatal("the control named %s is not a %s", name, wanted);
}
