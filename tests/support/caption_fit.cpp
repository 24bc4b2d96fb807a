// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#include "support/caption_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include "controls.h"
#include "speech.h"

namespace gui {

namespace {

// Walks the visible buttons, labels and group boxes of a window, measures each caption in its
// control's own font and fails the running test for each that is wider than its room. Every kind
// of control works out its room differently and hands it to one shared comparison, which also
// keeps the caption with the least room to spare.
void consider(TightestCaption& tightest, QWidget* widget, const QString& text, int room,
              bool fitted = false) {
  const int needed = QFontMetrics(widget->font()).horizontalAdvance(text);
  // An exact fit passes: 80 px in 80 is fine, 81 is not. qFail only records the failure and
  // returns, so a clipped caption still competes below, with a spare room of -1.
  if (needed > room)
    QTest::qFail(qPrintable(widget->objectName() + QStringLiteral(" clips \"") + text +
                            QStringLiteral("\": needs %1 px, has %2").arg(needed).arg(room)),
                 __FILE__, __LINE__);
  // A label fitted to its caption has no room to spare by design.
  if (!fitted && (tightest.control.isEmpty() || room - needed < tightest.room - tightest.needed))
    tightest = {widget->objectName(), needed, room};
}

}  // namespace

TightestCaption checkNothingClipped(QWidget& window) {
  TightestCaption tightest;
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (!button->isVisibleTo(&window)) continue;
    QStyleOptionButton option;
    option.initFrom(button);
    int room = button->width();
    if (auto* box = qobject_cast<QCheckBox*>(button)) {
      // The style's contents rectangle leaves out the indicator, so the caption is measured
      // against less than the box's full width.
      room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
      if (box->height() < box->style()->pixelMetric(QStyle::PM_IndicatorHeight, &option, box))
        QTest::qFail(qPrintable(box->objectName() + QStringLiteral(" clips its indicator")),
                     __FILE__, __LINE__);
    }
    if (button->fontMetrics().height() > button->height())
      QTest::qFail(qPrintable(button->objectName() + QStringLiteral(" is too low")), __FILE__,
                   __LINE__);
    consider(tightest, button, button->text(), room);
  }
  for (QLabel* label : window.findChildren<QLabel*>()) {
    // The announcer's words are for a screen reader and drawn in no colour.
    if (!label->isVisibleTo(&window) || qobject_cast<Announcer*>(label->parentWidget())) continue;
    const auto* own = qobject_cast<Label*>(label);
    consider(tightest, label, label->text(), label->contentsRect().width(), own && own->autoSize());
    // bottom() is the last row inside the label: top 10 and height 20 give 29, which fits a parent
    // 30 high but not one 29 high.
    if (label->geometry().bottom() >= label->parentWidget()->height())
      QTest::qFail(qPrintable(label->objectName() + QStringLiteral(" runs out of its frame")),
                   __FILE__, __LINE__);
  }
  for (QGroupBox* frame : window.findChildren<QGroupBox*>()) {
    if (!frame->isVisibleTo(&window)) continue;
    // The caption is set into the border, one average character in from each end.
    consider(tightest, frame, frame->title(),
             frame->width() - 2 * frame->fontMetrics().averageCharWidth() - 4);
  }
  return tightest;
}

}  // namespace gui
