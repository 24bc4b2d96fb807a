// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#include "controls.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOption>
#include <QTextDocument>
#include <QToolTip>
#include <limits>

#include "contrast.h"
#include "keyboard_layout.h"

QColor colorFromBgr(uint32_t bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

Label::Label(QWidget* parent, bool centred, bool autoSize)
    : QLabel(parent), centred_(centred), autoSize_(autoSize) {
  setAlignment(centred ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Label::setLayoutGeometry(const QRect& box) {
  anchorTwiceX_ = centred_ ? 2 * box.x() + box.width() : 2 * box.x();
  setGeometry(box);
}

void Label::setCaption(const QString& caption) {
  setText(caption);
  if (autoSize_) fitToCaption();
}

void Label::fitToCaption() {
  const QSize size = sizeHint();
  const int left = centred_ ? (anchorTwiceX_ - size.width()) / 2 : anchorTwiceX_ / 2;
  setGeometry(left, y(), size.width(), size.height());
}

void Label::setForeColor(uint32_t bgr) {
  foreColor_ = bgr;
  showForeColor();
}

void Label::showForeColor() {
  if (!foreColor_) return;
  QPalette p = palette();
  p.setColor(QPalette::WindowText,
             readableColor(colorFromBgr(*foreColor_), p.color(QPalette::Window)));
  setPalette(p);
}

Frame::Frame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

void Frame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QFontMetrics metrics(font());
  const QRect border = rect().adjusted(0, metrics.height() / 2, -2, -2);
  // A 1-pixel outline around border, shadow then light: four filled strips each, the pixels a
  // 1-pixel pen would draw at a fraction of the cost of stroking.
  const auto outline = [&painter](const QRect& r, const QColor& colour) {
    painter.fillRect(r.left(), r.top(), r.width() + 1, 1, colour);
    painter.fillRect(r.left(), r.top() + r.height(), r.width() + 1, 1, colour);
    painter.fillRect(r.left(), r.top(), 1, r.height() + 1, colour);
    painter.fillRect(r.left() + r.width(), r.top(), 1, r.height() + 1, colour);
  };
  outline(border, palette().color(QPalette::Mid));
  outline(border.translated(1, 1), palette().color(QPalette::Light));
  const QRect caption(metrics.averageCharWidth(), 0, metrics.horizontalAdvance(title()) + 4,
                      metrics.height());
  painter.fillRect(caption, palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(caption, Qt::AlignCenter, title());
}

Line::Line(QWidget* parent, int widthPx) : QWidget(parent), widthPx_(widthPx) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::setEnds(int x1, int x2, int y) {
  setGeometry(x1, y - widthPx_ / 2, x2 - x1, widthPx_);
}

void Line::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::WindowText));
}

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) {
  // toggled, not clicked: an assistive technology's toggle action emits only toggled.
  connect(this, &QCheckBox::toggled, this, [this] {
    if (!programChange_ && click_) click_();
  });
}

void CheckBox::setValue(int value) {
  const QScopedValueRollback<bool> program(programChange_, true);
  setChecked(value != 0);
}

QRect CheckBox::clickArea() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  return style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, this);
}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
  setMaxLength(std::numeric_limits<int>::max());
  // A hint only: Qt filters nothing by it, and the change handler judges what is typed.
  setInputMethodHints(Qt::ImhFormattedNumbersOnly);
  // textChanged, not textEdited: an assistive technology sets the text through setText.
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (!programChange_ && change_) change_();
  });
}

void TextBox::setTextByProgram(const QString& text) {
  const QScopedValueRollback<bool> program(programChange_, true);
  setText(text);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
  const QString before = text();
  const bool kept = needsShift_;
  // Known before the change handler judges the new text, so that its reason is this one.
  needsShift_ = !shiftReason_.isEmpty() && digitNeedsShift(*event);
  QLineEdit::keyPressEvent(event);
  if (text() == before) {
    needsShift_ = kept;  // nothing typed: the reason stands as it was
  } else if (needsShift_) {
    refuse(shiftReason_);  // at once, also in a box that is judged only later
  }
}

QRect TextBox::characterBox(int offset) {
  const QString shown = displayText();
  if (offset < 0 || offset >= shown.size()) return {};
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect area = style()
                         ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                         .marginsRemoved(textMargins());
  const QFontMetrics metrics = fontMetrics();
  // Where the text begins, however far the box has scrolled it: a click puts the cursor after
  // the first character from the middle of that character on.
  const int width = metrics.horizontalAdvance(shown);
  int low = area.left() - width - 1;
  int high = area.right() + width + 1;
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (cursorPositionAt(QPoint(middle, area.center().y())) >= 1) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  const int begin = low - metrics.horizontalAdvance(shown.left(1)) / 2;
  return {begin + metrics.horizontalAdvance(shown.left(offset)), area.top(),
          metrics.horizontalAdvance(shown.mid(offset, 1)), area.height()};
}

void TextBox::markInvalid(const QString& given) {
  const QString& reason = needsShift_ ? shiftReason_ : given;
  if (marked_ && toolTip() == reason) return;
  marked_ = true;
  QPalette p = palette();
  p.setColor(QPalette::Base, QColor(0xFF, 0xD0, 0xD0));
  p.setColor(QPalette::Text, Qt::black);
  setPalette(p);
  setToolTip(reason);
  setAccessibleName(withReason(name_));
  toolTipChanged();
}

void TextBox::toolTipChanged() {
  // A screen reader takes the tooltip for the box's description; Qt tells it of a new tooltip
  // only through this event (Orca 48 kept a cleared reason on the braille line without it).
  QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
}

QString TextBox::withReason(const QString& name) const {
  // "Type a whole number, ... 32767. Custom base": the reason first, as a sentence of its own.
  const QString reason = toolTip();
  return reason + (reason.endsWith(QLatin1Char('.')) ? QStringLiteral(" ") : QStringLiteral(". ")) +
         name;
}

void TextBox::setName(const QString& name) {
  name_ = name;
  setAccessibleName(marked_ ? withReason(name) : name);
}

void TextBox::showReason() {
  if (!marked_ || !isVisible()) return;
  // Just under the box, clear of the problem to its left (Qt adds its own small offset), one
  // sentence a line so that a long reason stays narrow.
  QString shown = toolTip();
  shown.replace(QLatin1String(". "), QLatin1String(".\n"));
  QToolTip::showText(mapToGlobal(QPoint(0, height() / 2)), shown, this);
}

void TextBox::refuse(const QString& reason) {
  // Said once for each new reason: typing on in a refused box ("a", "ab", "abc") repeats nothing.
  const bool news = !marked_ || toolTip() != reason;
  markInvalid(reason);
  showReason();
  if (news) Q_EMIT refused(reason);
}

void TextBox::clearMark() {
  needsShift_ = false;
  if (!marked_) return;
  hideReason();
  marked_ = false;
  setPalette(QPalette());
  setToolTip(QString());
  setAccessibleName(name_);
  toolTipChanged();
}

void TextBox::showEvent(QShowEvent* event) {
  // A learner may type or paste any character: fall back to other fonts for what the layout
  // face lacks. Only from the first show, since finding the fallback fonts costs start-up time
  // and the custom-base box starts hidden.
  if (font().styleStrategy() & QFont::NoFontMerging) {
    QFont anyCharacter = font();
    anyCharacter.setStyleStrategy(QFont::PreferDefault);
    setFont(anyCharacter);
  }
  QLineEdit::showEvent(event);
}

void TextBox::hideEvent(QHideEvent* event) {
  hideReason();  // a reason never outlives its box on screen
  QLineEdit::hideEvent(event);
}

void TextBox::hideReason() {
  if (marked_ && QToolTip::isVisible() && QToolTip::text().simplified() == toolTip())
    QToolTip::hideText();
}

namespace {
quint64 buttonsMade = 0;
struct Press {
  quint64 button = 0;
  quint64 time = 0;  // the event's time stamp, in the platform's milliseconds
  QPointF place;     // on the screen
};
Press lastPress;
}  // namespace

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent), serial_(++buttonsMade) {
  setAutoDefault(false);
  setDefault(false);
}

void CommandButton::mousePressEvent(QMouseEvent* event) {
  const QStyleHints* hints = QGuiApplication::styleHints();
  const QPointF moved = event->globalPosition() - lastPress.place;
  const bool secondOfDoubleClick =
      lastPress.button != 0 && lastPress.button != serial_ &&
      event->timestamp() - lastPress.time <
          static_cast<quint64>(hints->mouseDoubleClickInterval()) &&
      qMax(qAbs(moved.x()), qAbs(moved.y())) <= hints->mouseDoubleClickDistance();
  lastPress = {secondOfDoubleClick ? 0 : serial_, event->timestamp(), event->globalPosition()};
  carriedOver_ = secondOfDoubleClick;  // then a third click is a click again
  if (carriedOver_) {
    event->ignore();
    return;
  }
  QPushButton::mousePressEvent(event);
}

void CommandButton::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt follows the second press with a double-click event, which a button takes as a press.
  if (carriedOver_) {
    event->ignore();
    return;
  }
  QPushButton::mouseDoubleClickEvent(event);
}

void CommandButton::onClick(std::function<void()> handler) {
  connect(this, &QPushButton::clicked, this, [handler = std::move(handler)] { handler(); });
}
