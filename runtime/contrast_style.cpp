// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#include "contrast_style.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>
#include <algorithm>

// Draws two primitives itself, the focus rectangle and the check box indicator, and hands every
// other one to the base style. Pens and fills take their colours from the option's palette, so
// they follow the colours of the widget being drawn. Both branches save and restore the painter,
// because the caller goes on drawing with it.
void ContrastStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
  const QColor ink = option->palette.color(QPalette::WindowText);
  if (element == PE_FrameFocusRect) {
    painter->save();
    painter->setPen(QPen(ink, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
    return;
  }
  if (element != PE_IndicatorCheckBox) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  // A 1-pixel pen reaches one pixel past the rectangle's width and height: a 14-pixel indicator
  // needs a 13-pixel box to stay inside.
  const QRect box = option->rect.adjusted(0, 0, -1, -1);
  painter->setPen(QPen(ink, 1));
  painter->setBrush(option->palette.color(QPalette::Base));
  painter->drawRect(box);
  const QRectF inner = QRectF(box).adjusted(box.width() * 0.22, box.height() * 0.22,
                                            -box.width() * 0.22, -box.height() * 0.22);
  // Never thinner than 2 pixels: a 13-pixel box would give 1.86, a 21-pixel one gives 3.
  const qreal stroke = std::max<qreal>(2.0, box.width() / 7.0);
  // A partly checked box gets a bar, an unchecked one stays empty.
  if (option->state & State_NoChange) {
    painter->fillRect(QRectF(inner.left(), inner.center().y() - stroke / 2, inner.width(), stroke),
                      ink);
  } else if (option->state & State_On) {
    QPainterPath mark;
    mark.moveTo(inner.left(), inner.center().y());
    mark.lineTo(inner.left() + inner.width() * 0.4, inner.bottom());
    mark.lineTo(inner.right(), inner.top());
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(option->palette.color(QPalette::Text), stroke, Qt::SolidLine,
                         Qt::SquareCap, Qt::MiterJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(mark);
  }
  painter->restore();
}
