// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

// The controls the windows are made of, bound to Qt widgets. Handlers run for every change a
// person makes (mouse, keyboard, an assistive technology) and never for the program's own.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

// A colour as the number 0x00BBGGRR, red in the lowest byte.
[[nodiscard]] QColor colorFromBgr(uint32_t bgr);

// A label whose auto-size fits its box to every new caption: a centred label keeps its centre,
// a left-aligned one its left edge.
class Label final : public QLabel {
  Q_OBJECT

 public:
  Label(QWidget* parent, bool centred, bool autoSize);

  void setLayoutGeometry(const QRect& box);
  void setCaption(const QString& caption);
  void setForeColor(uint32_t bgr);
  // Draws the text in its colour as the current contrast shows it (see readableColor).
  void showForeColor();
  // An auto-size label's box fitted to its caption, as at every caption change.
  void fitToCaption();
  [[nodiscard]] bool autoSize() const { return autoSize_; }

 private:
  bool centred_;
  bool autoSize_;
  std::optional<uint32_t> foreColor_;
  int anchorTwiceX_ = 0;  // 2 x (left edge or centre), so refitting never drifts by rounding
};

// A frame that holds other controls, its caption set into its top border line, so the controls
// placed near its top keep clear of the border.
class Frame final : public QGroupBox {
  Q_OBJECT

 public:
  Frame(const QString& caption, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A straight horizontal rule drawn in the window text colour.
class Line final : public QWidget {
  Q_OBJECT

 public:
  Line(QWidget* parent, int widthPx);
  void setEnds(int x1, int x2, int y);  // in the parent's pixels

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int widthPx_;
};

class CheckBox final : public QCheckBox {
  Q_OBJECT

 public:
  explicit CheckBox(QWidget* parent);

  [[nodiscard]] int value() const { return isChecked() ? 1 : 0; }
  // The program's own change: raises no click. Setting the value it holds changes nothing.
  void setValue(int value);
  void onClick(std::function<void()> handler) { click_ = std::move(handler); }
  // Where a click ticks the box, in its own coordinates: the indicator and the caption.
  [[nodiscard]] QRect clickArea() const;

 private:
  std::function<void()> click_;
  bool programChange_ = false;
};

// A single-line text box for a number, with no length limit and a mark for text that cannot be
// used.
// An input method (an on-screen keyboard) is told that it takes numbers; any text can still be
// typed, digits of every script and a minus sign among them.
class TextBox final : public QLineEdit {
  Q_OBJECT

 public:
  explicit TextBox(QWidget* parent);

  void setTextByProgram(const QString& text);  // raises no change
  void onChange(std::function<void()> handler) { change_ = std::move(handler); }

  // What a screen reader says and a braille display shows for the box while it is not marked.
  void setName(const QString& name);

  // Red background, the reason in the tooltip, and the reason before the box's accessible
  // name, so that a screen reader says it and a braille display shows it with the box.
  void markInvalid(const QString& reason);
  // Shows the reason of the mark beside the box at once, without a pointer or a focus change.
  void showReason();
  // Marks the box, shows the reason, and tells the window a new reason (refused), so that a
  // screen reader can say it wherever the focus is.
  void refuse(const QString& reason);
  void clearMark();
  [[nodiscard]] bool isMarked() const { return marked_; }

  // The reason given in place of any other while the text holds what a number-row key gave
  // without Shift on a layout whose digits need it ("Hold Shift to type digits ...").
  void setShiftReason(const QString& reason) { shiftReason_ = reason; }

  // Where the character at offset is drawn, in the box's coordinates; empty past the text.
  [[nodiscard]] QRect characterBox(int offset);  // not const: QLineEdit::cursorPositionAt is not

 Q_SIGNALS:
  // A reason the box gives for the first time: typing on in a refused box repeats nothing.
  void refused(const QString& reason);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void hideReason();
  void toolTipChanged();
  [[nodiscard]] QString withReason(const QString& name) const;

  std::function<void()> change_;
  QString name_;
  QString shiftReason_;
  bool needsShift_ = false;  // the last key typed into the text needed Shift for its digit
  bool programChange_ = false;
  bool marked_ = false;
};

// A push button that is never a default or cancel button, so Enter and Esc do nothing. A window
// that a button opens may put another button under the pointer ("Solve It" opens the verdict
// with its button there): the second click of a double-click begun on one button never presses
// another.
class CommandButton final : public QPushButton {
  Q_OBJECT

 public:
  explicit CommandButton(QWidget* parent);
  void onClick(std::function<void()> handler);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  quint64 serial_;            // which button the last press was on, even after that button is gone
  bool carriedOver_ = false;  // the press now under way is a double-click's from another button
};
