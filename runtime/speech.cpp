#include "speech.h"

#include <QAccessible>
#include <QPalette>

#include "accessibility.h"
#include "controls.h"

Announcer::Announcer(QWidget& window) : QWidget(&window), words_(new Label(this, false, false)) {
  setObjectName(QStringLiteral("announcer"));
  setAccessibleRole(*this, QAccessible::Notification);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 1, 1);
  words_->setGeometry(0, 0, 1, 1);  // a Label lets the mouse through
  // Beneath everything, and its words drawn in no colour: it shows with the window, and stays.
  QPalette unseen = words_->palette();
  unseen.setColor(QPalette::WindowText, Qt::transparent);
  words_->setPalette(unseen);
  setAttribute(Qt::WA_NoSystemBackground);
  lower();
}

void Announcer::say(const QString& text) {
  if (!window()->isVisible()) return;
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
}
