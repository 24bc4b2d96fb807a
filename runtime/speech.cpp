#include "speech.h"

#include <QAccessibleWidget>
#include <QVariant>

namespace {

const char* const kRoleProperty = "numboAccessibleRole";

QAccessibleInterface* withOwnRole(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  const QVariant role = widget->property(kRoleProperty);
  if (!role.isValid()) return nullptr;  // Qt's own interface
  return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

}  // namespace

void installAccessibleRoles() {
  QAccessible::installFactory(withOwnRole);
}

void setAccessibleRole(QWidget& widget, QAccessible::Role role) {
  widget.setProperty(kRoleProperty, static_cast<int>(role));
}

Announcer::Announcer(QWidget& window) : QWidget(&window) {
  setObjectName(QStringLiteral("announcer"));
  setAccessibleRole(*this, QAccessible::Notification);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 1, 1);
  lower();
  hide();
}

void Announcer::say(const QString& text) {
  if (!window()->isVisible()) return;
  // Showing it again with the new text as its name is what makes it heard.
  hide();
  setAccessibleName(text);
  show();
}
