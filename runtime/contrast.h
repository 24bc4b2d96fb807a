// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

// High contrast when the desktop asks for it. The preference comes from Qt where Qt knows it
// (6.10 and later), otherwise from the XDG desktop portal's settings: the freedesktop
// "contrast" key, and GNOME's own "high-contrast" where the portal's backend passes it on. It
// is followed while the program runs. The portal is asked without waiting for its answer, so a
// desktop without one costs nothing at start, and until it answers the preference is off.
// Under high contrast every text stands at least 7:1 against its background, and the outlines
// of check boxes and the focus indicator at least 3:1.

#include <QColor>
#include <QObject>
#include <QString>

class QDBusMessage;

class ContrastPreference final : public QObject {
  Q_OBJECT

 public:
  // The one instance; it starts following the desktop at its first use, after the QApplication
  // exists.
  static ContrastPreference& instance();

  [[nodiscard]] bool high() const { return high_; }

 Q_SIGNALS:
  void changed(bool high);

 private Q_SLOTS:
  void settingChanged(const QDBusMessage& message);

 private:
  ContrastPreference();
  void askPortal();
  void learnPortalName();
  void take(const QString& group, const QString& key, const QVariant& value);
  void setHigh(bool high);

  bool high_ = false;
  bool portalContrast_ = false;  // org.freedesktop.appearance contrast: 1
  bool gnomeContrast_ = false;   // org.gnome.desktop.a11y.interface high-contrast
  QString portal_;               // the portal's unique name on the bus, once it has answered
};

[[nodiscard]] inline bool highContrast() {
  return ContrastPreference::instance().high();
}

// A text colour as it is shown on a background: itself, or under high contrast the same hue made
// darker until it stands at least 7:1 against the background.
[[nodiscard]] QColor readableColor(QColor text, QColor background);
