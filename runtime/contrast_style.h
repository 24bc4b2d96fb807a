// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

// The desktop's widget style, with what high contrast needs drawn plainly where styles draw it
// faintly: a check box as a box with a solid outline and mark, and the focus rectangle (around
// a check box's caption) as a solid line, both in the text colour. Fusion, for one, derives a
// box's outline from the face colour and draws the focus rectangle at a fixed low opacity.

#include <QProxyStyle>

class ContrastStyle final : public QProxyStyle {
  Q_OBJECT

 public:
  explicit ContrastStyle(QStyle* base) : QProxyStyle(base) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};
