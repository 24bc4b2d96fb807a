// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

// What a screen reader speaks and a braille display shows besides the focused control: an
// announcer for news that happens away from the focus (a new problem, a refused text). From Qt
// 6.8 on it sends an announcement, which Orca 48 speaks and flashes on the braille line with no
// role word before it. Qt 6.4 has no announcement, and a screen reader speaks neither a label's
// new text nor a description that changes; there Orca 43 hears an object of the notification
// role that becomes showing, wherever the focus is, and brailles the text of its label.

#include <QString>
#include <QWidget>

class Label;

// Reads news out at once. It takes no room and draws nothing.
class Announcer final : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget& window);
  // Says the text now; nothing while the window is hidden.
  void say(const QString& text);

 private:
  Label* words_ = nullptr;  // the notification's words, where there are no announcements
};
