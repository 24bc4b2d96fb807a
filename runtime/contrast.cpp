// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#include "contrast.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QStringList>
#include <QVariantMap>
#include <algorithm>
#include <cmath>

#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
#include <QAccessibilityHints>
#include <QStyleHints>
#endif

namespace {

// Keeps track of whether the desktop asks for high contrast and darkens text colours when it does.
// From Qt 6.10 the answer comes from Qt's accessibility hints; before that, the desktop portal is
// asked over D-Bus without waiting, and its change signals are followed. Portal values pass
// through take(), which combines two settings, and both routes report later changes through
// setHigh().
const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kGnomeA11y = QStringLiteral("org.gnome.desktop.a11y.interface");

// Relative luminance, from 0 for black to 1 for white: each sRGB channel is made linear before
// weighting, since the stored values are not proportional to light.
double luminance(QColor c) {
  const auto channel = [](double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// WCAG's contrast ratio of two colours, from 1 to 21.
double contrastRatio(QColor a, QColor b) {
  const double la = luminance(a), lb = luminance(b);
  // The lighter colour goes on top, so the order of the arguments does not matter. Black on white
  // gives 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

// The first step tries the colour unchanged, so text that already reaches 7:1 keeps its colour. On
// white, the loop stops once the text's luminance is 0.10 or less, as 1.05 / 0.15 = 7.
QColor readableColor(QColor text, QColor background) {
  if (!highContrast()) return text;
  // Darker in steps of its own hue; black is 7:1 against every face the program has.
  for (double scale = 1.0; scale > 0; scale -= 1.0 / 64) {
    const QColor darker = QColor::fromRgbF(static_cast<float>(text.redF() * scale),
                                           static_cast<float>(text.greenF() * scale),
                                           static_cast<float>(text.blueF() * scale));
    if (contrastRatio(darker, background) >= 7.0) return darker;
  }
  return Qt::black;
}

ContrastPreference& ContrastPreference::instance() {
  static ContrastPreference* preference = new ContrastPreference;  // lives as long as the program
  return *preference;
}

ContrastPreference::ContrastPreference() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
  const QAccessibilityHints* hints = QGuiApplication::styleHints()->accessibility();
  // Set directly, not through setHigh(): nothing can be connected to changed() during
  // construction.
  high_ = hints->contrastPreference() == Qt::ContrastPreference::HighContrast;
  connect(hints, &QAccessibilityHints::contrastPreferenceChanged, this,
          [this](Qt::ContrastPreference preference) {
            setHigh(preference == Qt::ContrastPreference::HighContrast);
          });
#else
  askPortal();
#endif
}

void ContrastPreference::askPortal() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  // Without a session bus nothing is asked or followed, and high_ keeps its initial value.
  if (!bus.isConnected()) return;
  // Any sender's signal reaches the slot, which takes only the portal's; naming the portal here
  // would make Qt look up its owner on the bus and wait for the answer.
  bus.connect(QString(), kPath, kSettings, QStringLiteral("SettingChanged"), this,
              SLOT(settingChanged(QDBusMessage)));
  QDBusMessage ask =
      QDBusMessage::createMethodCall(kPortal, kPath, kSettings, QStringLiteral("ReadAll"));
  ask << QStringList{kAppearance, kGnomeA11y};
  auto* answer = new QDBusPendingCallWatcher(bus.asyncCall(ask), this);
  connect(answer, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
    call->deleteLater();
    const QDBusMessage reply = call->reply();
    // After an error or an empty reply the portal's name is not looked up either, so
    // settingChanged() goes on dropping signals.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return;
    learnPortalName();
    // a{sa{sv}}: each group's keys and values.
    const auto groups = qvariant_cast<QDBusArgument>(reply.arguments().constFirst());
    // The argument is const so that the reading overloads of these calls are chosen; the non-const
    // beginMapEntry() is for writing. Each begin needs its matching end to keep the position
    // right.
    groups.beginMap();
    while (!groups.atEnd()) {
      QString group;
      QVariantMap values;
      groups.beginMapEntry();
      groups >> group >> values;
      groups.endMapEntry();
      for (auto value = values.cbegin(); value != values.cend(); ++value)
        take(group, value.key(), value.value());
    }
    groups.endMap();
  });
}

void ContrastPreference::learnPortalName() {
  // Changes are taken from the portal alone: its unique name, now that it runs (a reply does
  // not say who sent it).
  QDBusMessage ask = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetNameOwner"));
  ask << kPortal;
  auto* answer = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(ask), this);
  connect(answer, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
    call->deleteLater();
    const QDBusPendingReply<QString> owner = *call;
    // If the lookup fails, portal_ stays as it was; while it is empty, no signal is accepted.
    if (owner.isValid()) portal_ = owner.value();
  });
}

void ContrastPreference::settingChanged(const QDBusMessage& message) {
  const QList<QVariant> arguments = message.arguments();
  // A signal's sender is given as a unique bus name, in the style of ":1.42", so it is compared
  // with the looked-up owner and not with kPortal.
  if (portal_.isEmpty() || message.service() != portal_ || arguments.size() != 3) return;
  take(arguments[0].toString(), arguments[1].toString(),
       qvariant_cast<QDBusVariant>(arguments[2]).variant());
}

// The two settings are remembered apart, so switching one off does not cancel the other: with both
// on, a false from GNOME's key still leaves high contrast on. Other keys change nothing.
void ContrastPreference::take(const QString& group, const QString& key, const QVariant& value) {
  if (group == kAppearance && key == QLatin1String("contrast")) {
    portalContrast_ = value.toUInt() == 1;
  } else if (group == kGnomeA11y && key == QLatin1String("high-contrast")) {
    gnomeContrast_ = value.toBool();
  } else {
    return;
  }
  setHigh(portalContrast_ || gnomeContrast_);
}

void ContrastPreference::setHigh(bool high) {
  if (high == high_) return;
  // Stored before the signal, so a slot that reads the preference sees the new value.
  high_ = high;
  Q_EMIT changed(high);
}
