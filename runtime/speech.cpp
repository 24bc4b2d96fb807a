// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#include "speech.h"

#include <QAccessible>
#include <QPalette>
#include <QtGlobal>

#include "accessibility.h"
#include "controls.h"

namespace {
// Qt 6.8 added announcements; a program built with an older Qt keeps the notification.
constexpr bool kAnnouncements = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);
}  // namespace

Announcer::Announcer(QWidget& window) : QWidget(&window) {
  setObjectName(QStringLiteral("announcer"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 1, 1);
  lower();
  // With announcements it is a plain widget to a screen reader, as Qt would tell it, with its
  // place in screen pixels as every other widget of the program's.
  setAccessibleRole(*this, kAnnouncements ? QAccessible::Client : QAccessible::Notification);
  if (kAnnouncements) return;
  words_ = new Label(this, false, false);
  words_->setGeometry(0, 0, 1, 1);  // a Label lets the mouse through
  // Beneath everything, and its words drawn in no colour: it shows with the window, and stays.
  QPalette unseen = words_->palette();
  unseen.setColor(QPalette::WindowText, Qt::transparent);
  words_->setPalette(unseen);
}

void Announcer::say(const QString& text) {
  if (!window()->isVisible()) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent announcement(this, text);
  QAccessible::updateAccessibility(&announcement);
#else
  // A screen reader says, and a braille display shows, the label of a notification that has no
  // name of its own. Its name is set with its text: that sends the change, which a screen
  // reader's cache of names needs (a label's new text alone is not told of).
  words_->setText(text);
  words_->setAccessibleName(text);
  // Becoming showing is what makes it heard. Sent as an event rather than by hiding and showing
  // the widget: a widget shown under the pointer makes Qt ask the display where the pointer is,
  // and wait for the answer.
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
#endif
}
