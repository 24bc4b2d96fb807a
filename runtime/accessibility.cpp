// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#include "accessibility.h"

#include <QAccessibleWidget>
#include <QKeySequence>
#include <QScreen>
#include <QTextDocument>
#include <QVariant>
#include <QWindow>

#include "controls.h"
#include "desktop_scale.h"

namespace {

// The dynamic property that carries a widget's own role from setAccessibleRole to the factory.
// Both must use this same key.
const char* const kRoleProperty = "numboAccessibleRole";

// The pixels assistive technologies count in on X11, per pixel of Qt's: the screen's own, as
// KWin's zoom takes them, divided by GNOME's window scale, as GNOME Shell's magnifier multiplies
// them by it.
qreal accessiblePixelsPerQtPixel(const QWidget& widget) {
  return widget.devicePixelRatioF() / gnomeWindowScale();
}

// A Wayland client knows no screen positions. Its places are told from its window's outer corner,
// that of the frame Qt draws around the window (its title bar and borders), as GNOME Shell adds
// them to that corner; a place in a window is then the same in the window's coordinates and the
// screen's.
QRect waylandFrame(const QWidget& widget) {
  const QWidget* window = widget.window();
  const QWindow* handle = window->windowHandle();
  return handle ? handle->frameGeometry() : window->geometry();
}

// Qt keeps each screen's top-left corner where the screen has it and scales from there.
QPointF screenOrigin(const QWidget& widget) {
  const QScreen* screen = widget.screen();
  return screen ? QPointF(screen->geometry().topLeft()) : QPointF();
}

// A caption's text as it reads: "&&" is "&", a single "&" only marks the key after it.
QString withoutMnemonics(const QString& caption) {
  QString read;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // The increment inside the test steps over the mark, so the character after it is copied even
    // when it is another "&". "Save && E&xit" becomes "Save & Exit", and a lone "&" at the end is
    // dropped.
    if (caption[i] == QLatin1Char('&') && ++i == caption.size()) break;
    read += caption[i];
  }
  return read;
}

// Any widget: Qt's interface for a plain widget, with its place in the pixels assistive
// technologies count in. On Wayland a window is where its frame is, so that a place inside it is
// told from the frame's corner in the window's coordinates too (Qt's bridge counts those from the
// window's own place).
class WidgetAccessible : public QAccessibleWidget {
 public:
  using QAccessibleWidget::QAccessibleWidget;

  QRect rect() const override {
    if (!isValid()) return {};
    if (widget()->isWindow() && onWayland())
      return QRect(QPoint(0, 0), waylandFrame(*widget()).size());
    return toAccessiblePixels(*widget(), QAccessibleWidget::rect());
  }
};

class ButtonAccessible final : public WidgetAccessible {
 public:
  explicit ButtonAccessible(QAbstractButton* button) : WidgetAccessible(button), button_(button) {
    // The signal is chosen once, at construction, so a button should be made checkable before its
    // interface is first asked for.
    addControllingSignal(button->isCheckable() ? QStringLiteral("toggled(bool)")
                                               : QStringLiteral("clicked()"));
  }

  QAccessible::Role role() const override {
    if (!button_->isCheckable()) return QAccessible::Button;
    return button_->autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
  }

  QAccessible::State state() const override {
    QAccessible::State state = WidgetAccessible::state();
    state.checkable = button_->isCheckable();
    state.checked = button_->isChecked();
    if (auto* box = qobject_cast<QCheckBox*>(button_))
      state.checkStateMixed = box->checkState() == Qt::PartiallyChecked;
    state.pressed = button_->isDown();
    if (auto* push = qobject_cast<QPushButton*>(button_)) state.defaultButton = push->isDefault();
    return state;
  }

  QString text(QAccessible::Text kind) const override {
    QString text;
    if (kind == QAccessible::Name) {
      text = button_->accessibleName();
      if (text.isEmpty()) text = withoutMnemonics(button_->text());
    }
    return text.isEmpty() ? WidgetAccessible::text(kind) : text;
  }

  // A check box is where a click ticks it: its box and its caption, not its whole widget.
  QRect rect() const override {
    auto* box = qobject_cast<CheckBox*>(button_);
    if (!box || !box->isVisible()) return WidgetAccessible::rect();
    return toAccessiblePixels(*box, box->clickArea().translated(box->mapToGlobal(QPoint(0, 0))));
  }

  // A box can be toggled and pressed alike (as from Qt 6.8), so that a screen reader's "click"
  // works on every release.
  QStringList actionNames() const override {
    QStringList names;
    if (button_->isEnabled()) {
      if (button_->isCheckable()) names << toggleAction();
      names << pressAction();
    }
    return names + WidgetAccessible::actionNames();
  }

  // Toggling a box goes through toggle(), a click on a button as a person's click would.
  void doAction(const QString& action) override {
    if (!button_->isEnabled()) return;
    if (action == pressAction()) {
      // animateClick shows the button pressed and returns at once; the clicked signal follows
      // shortly after, when the button is released.
      button_->animateClick();
    } else if (action == toggleAction()) {
      // toggle() emits toggled but not clicked, which is why CheckBox connects its handler to
      // toggled.
      button_->toggle();
    } else {
      WidgetAccessible::doAction(action);
    }
  }

  QStringList keyBindingsForAction(const QString& action) const override {
    if (action == pressAction()) return {button_->shortcut().toString()};
    return {};
  }

 private:
  QAbstractButton* button_;
};

class LabelAccessible final : public WidgetAccessible, public QAccessibleImageInterface {
 public:
  explicit LabelAccessible(QLabel* label)
      : WidgetAccessible(label, QAccessible::StaticText), label_(label) {}

  QAccessible::State state() const override {
    QAccessible::State state = WidgetAccessible::state();
    state.readOnly = true;  // a person reads a label and cannot change it
    return state;
  }

  QString text(QAccessible::Text kind) const override {
    QString text;
    if (kind == QAccessible::Name) {
      text = label_->accessibleName();
      if (text.isEmpty()) {
        text = label_->text();
        if (label_->textFormat() == Qt::RichText ||
            (label_->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
          // The document serves only to strip markup: "<b>7</b>" is read as "7".
          QTextDocument document;
          document.setHtml(text);
          text = document.toPlainText();
        }
        // QLabel treats "&" as a key mark only when it has a buddy. Without one the character is
        // part of the visible text and must stay.
        if (label_->buddy()) text = withoutMnemonics(text);
      }
    }
    return text.isEmpty() ? WidgetAccessible::text(kind) : text;
  }

  // A label names the control it is the buddy of.
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto relations = WidgetAccessible::relations(match);
    // match is a set of flags, so it is tested by bit rather than for equality.
    if ((match & QAccessible::Labelled) && label_->buddy()) {
      if (QAccessibleInterface* buddy = QAccessible::queryAccessibleInterface(label_->buddy()))
        relations.append({buddy, QAccessible::Labelled});
    }
    return relations;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The image interface is a second base class with its own address inside the object. The cast
    // must come before the conversion to void*, or the caller would receive a pointer to the wrong
    // part.
    if (type == QAccessible::ImageInterface) return static_cast<QAccessibleImageInterface*>(this);
    return WidgetAccessible::interface_cast(type);
  }

  // The program's labels hold text, never a picture.
  QString imageDescription() const override { return label_->toolTip(); }
  QSize imageSize() const override { return {}; }
  QPoint imagePosition() const override { return {}; }

 private:
  QLabel* label_;
};

class FrameAccessible final : public WidgetAccessible {
 public:
  explicit FrameAccessible(QGroupBox* frame)
      : WidgetAccessible(frame, QAccessible::Grouping), frame_(frame) {}

  QString text(QAccessible::Text kind) const override {
    // The base class is asked first, so a name or description set explicitly wins over the caption
    // and the tooltip.
    QString text = WidgetAccessible::text(kind);
    if (text.isEmpty() && kind == QAccessible::Name) text = withoutMnemonics(frame_->title());
    if (text.isEmpty() && kind == QAccessible::Description) text = frame_->toolTip();
    return text;
  }

  // A frame's caption names every control in it.
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto relations = WidgetAccessible::relations(match);
    if ((match & QAccessible::Labelled) && !frame_->title().isEmpty()) {
      // Only direct children are visited. The list also holds objects that are not widgets, and
      // may hold windows merely owned by the frame; neither is labelled by its caption.
      for (QObject* child : frame_->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow()) continue;
        if (QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget))
          relations.append({control, QAccessible::Labelled});
      }
    }
    return relations;
  }

  // A frame does nothing itself.
  void doAction(const QString&) override {}
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QGroupBox* frame_;
};

class TextBoxAccessible final : public WidgetAccessible,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface {
 public:
  explicit TextBoxAccessible(TextBox* box)
      : WidgetAccessible(box, QAccessible::EditableText), box_(box) {
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
  }

  QString text(QAccessible::Text kind) const override {
    // An empty box falls through to the base class, as does every kind of text other than the
    // value.
    const QString text = kind == QAccessible::Value ? box_->text() : QString();
    return text.isEmpty() ? WidgetAccessible::text(kind) : text;
  }

  // An assistive technology's text goes in as typing would: the box's change handler judges it.
  void setText(QAccessible::Text kind, const QString& text) override {
    if (kind == QAccessible::Value) {
      // This is setText, not setTextByProgram, which would suppress the change handler and leave
      // the new text unjudged.
      box_->setText(text);
    } else {
      WidgetAccessible::setText(kind, text);
    }
  }

  QAccessible::State state() const override {
    QAccessible::State state = WidgetAccessible::state();
    state.readOnly = box_->isReadOnly();
    state.editable = !box_->isReadOnly();
    state.selectableText = true;
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return WidgetAccessible::interface_cast(type);
  }

  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0) return;
    *start = box_->selectionStart();  // -1 for none, as Qt tells it
    *end = *start + static_cast<int>(box_->selectedText().size());
  }
  int selectionCount() const override { return box_->hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index == 0) box_->deselect();
  }
  void setSelection(int index, int start, int end) override {
    if (index == 0) box_->setSelection(start, end - start);
  }
  int cursorPosition() const override { return box_->cursorPosition(); }
  void setCursorPosition(int position) override { box_->setCursorPosition(position); }
  QString text(int start, int end) const override {
    return start > end ? QString() : box_->text().mid(start, end - start);
  }
  // -2 is AT-SPI's "where the cursor is".
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                           int* end) const override {
    return QAccessibleTextInterface::textBeforeOffset(at(offset), boundary, start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                          int* end) const override {
    return QAccessibleTextInterface::textAfterOffset(at(offset), boundary, start, end);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                       int* end) const override {
    return QAccessibleTextInterface::textAtOffset(at(offset), boundary, start, end);
  }
  int characterCount() const override { return static_cast<int>(box_->text().size()); }
  // Past the last character, where the caret stands while a learner types, the caret's own
  // place, as high as the text: a magnifier that follows the caret ignores an empty rectangle.
  QRect characterRect(int offset) const override {
    QRect box = box_->characterBox(offset);
    if (box.isEmpty() && offset >= 0 && offset == box_->displayText().size()) {
      const QRect before = offset > 0 ? box_->characterBox(offset - 1) : QRect();
      if (before.isEmpty()) {
        const QRect caret = box_->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        if (box_->cursorPosition() == offset && !caret.isEmpty()) box = caret;
      } else {
        box = QRect(before.x() + before.width(), before.y(), 1, before.height());
      }
    }
    if (box.isEmpty()) return {};
    return toAccessiblePixels(*box_, box.translated(box_->mapToGlobal(QPoint(0, 0))));
  }
  int offsetAtPoint(const QPoint& point) const override {
    return box_->cursorPositionAt(box_->mapFromGlobal(fromAccessiblePixels(*box_, point)));
  }
  void scrollToSubstring(int start, int end) override {
    box_->setCursorPosition(end);
    box_->setCursorPosition(start);
  }
  // A text box has one font and colour throughout.
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }

  void deleteText(int start, int end) override {
    // The edit is made on a copy and put back whole through setText, so the change handler runs as
    // for typed text. The end is exclusive: removing 1 to 3 from "1234" leaves "14".
    box_->setText(box_->text().remove(start, end - start));
  }
  void insertText(int offset, const QString& text) override {
    box_->setText(box_->text().insert(offset, text));
  }
  void replaceText(int start, int end, const QString& text) override {
    // Done as one setText, so the handler never judges the text between removal and insertion.
    // Replacing 1 to 3 of "1234" with "9" gives "194".
    box_->setText(box_->text().replace(start, end - start, text));
  }

 private:
  // Resolves the cursor marker before Qt's boundary helpers see it; other offsets pass through
  // unchanged.
  [[nodiscard]] int at(int offset) const { return offset == -2 ? cursorPosition() : offset; }

  TextBox* box_;
};

}  // namespace

// Qt asks for a widget's interface with the name of its class, then of each base class in turn.
// Only the first question, with the widget's own class, is answered here.
QAccessibleInterface* programInterface(const QString& className, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget || className != QLatin1String(object->metaObject()->className())) return nullptr;
  const QVariant role = widget->property(kRoleProperty);
  if (role.isValid())
    return new WidgetAccessible(widget, static_cast<QAccessible::Role>(role.toInt()));
  if (auto* box = qobject_cast<TextBox*>(widget)) return new TextBoxAccessible(box);
  if (qobject_cast<CheckBox*>(widget) || qobject_cast<CommandButton*>(widget))
    return new ButtonAccessible(static_cast<QAbstractButton*>(widget));
  if (auto* label = qobject_cast<Label*>(widget)) return new LabelAccessible(label);
  if (auto* frame = qobject_cast<Frame*>(widget)) return new FrameAccessible(frame);
  if (qobject_cast<Line*>(widget)) return new WidgetAccessible(widget);
  return nullptr;  // not the program's own: Qt's interface
}

void installAccessibleInterfaces() {
  QAccessible::installFactory(programInterface);
}

void setAccessibleRole(QWidget& widget, QAccessible::Role role) {
  // The property must be stored before the query below, since that query may itself build the
  // interface through the factory, which reads it.
  widget.setProperty(kRoleProperty, static_cast<int>(role));
  // Qt makes a widget's interface when it is first asked for, and keeps it. One made before the
  // role was set (while the widget was being built) is dropped, so the next comes from the
  // factory above.
  QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget);
  if (made && made->role() != role)
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

QRect toAccessiblePixels(const QWidget& widget, const QRect& rect) {
  if (rect.isNull()) return rect;
  if (onWayland()) return rect.translated(-waylandFrame(widget).topLeft());
  const qreal ratio = accessiblePixelsPerQtPixel(widget);
  if (ratio == 1) return rect;
  const QPointF origin = screenOrigin(widget);
  const QPointF topLeft = origin + (QPointF(rect.topLeft()) - origin) * ratio;
  const QPointF end =
      origin + (QPointF(rect.x() + rect.width(), rect.y() + rect.height()) - origin) * ratio;
  const QPoint first = topLeft.toPoint();
  return {first, QSize(qRound(end.x()) - first.x(), qRound(end.y()) - first.y())};
}

QPoint fromAccessiblePixels(const QWidget& widget, const QPoint& point) {
  if (onWayland()) return point + waylandFrame(widget).topLeft();
  const qreal ratio = accessiblePixelsPerQtPixel(widget);
  if (ratio == 1) return point;
  const QPointF origin = screenOrigin(widget);
  return (origin + (QPointF(point) - origin) / ratio).toPoint();
}
