// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#include "desktop_scale.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <cstdlib>
#include <memory>

#include "xsettings.h"

namespace {

// The desktop the learner's session names (XDG_CURRENT_DESKTOP: "GNOME", "ubuntu:GNOME", ...).
bool onGnome() {
  // Entries are compared whole: "ubuntu:GNOME" matches by its second entry, while an unset
  // variable matches nothing.
  const QList<QByteArray> desktops = qgetenv("XDG_CURRENT_DESKTOP").split(':');
  return desktops.contains(QByteArrayLiteral("GNOME"));
}

// XCB allocates replies with malloc and leaves them to the caller to free.
template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* connection, const QByteArray& name) {
  // The 0 lets the server create a name it does not know yet, so XCB_ATOM_NONE here means that the
  // request failed.
  const ReplyPointer<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(
          connection,
          xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.constData()),
          nullptr),
      std::free);
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The settings of screen 0's settings manager, as published in its selection window.
QByteArray publishedSettings(xcb_connection_t* connection) {
  const xcb_atom_t selection = atom(connection, QByteArrayLiteral("_XSETTINGS_S0"));
  const xcb_atom_t settings = atom(connection, QByteArrayLiteral("_XSETTINGS_SETTINGS"));
  if (selection == XCB_ATOM_NONE || settings == XCB_ATOM_NONE) return {};
  const ReplyPointer<xcb_get_selection_owner_reply_t> owner(
      xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection),
                                    nullptr),
      std::free);
  // Without an owner no settings manager is running.
  if (!owner || owner->owner == XCB_WINDOW_NONE) return {};
  // Settings take a few hundred bytes; 64 KiB is more than any manager writes.
  const ReplyPointer<xcb_get_property_reply_t> property(
      xcb_get_property_reply(
          connection, xcb_get_property(connection, 0, owner->owner, settings, settings, 0, 16384),
          nullptr),
      std::free);
  // The length 16384 above counts 4-byte units, hence 64 KiB. A property that does not exist comes
  // back with format 0.
  if (!property || property->format != 8) return {};
  // A deep copy, since the reply is freed on return.
  return QByteArray(static_cast<const char*>(xcb_get_property_value(property.get())),
                    xcb_get_property_value_length(property.get()));
}

// Every failure on the way ends in 1, the unscaled size.
int readGnomeWindowScale() {
  if (!onGnome()) return 1;
  // Null when Qt runs on a platform other than X11.
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return 1;
  const QByteArray settings = publishedSettings(x11->connection());
  const std::optional<int32_t> scale =
      xsettingsInteger(std::string_view(settings.constData(), static_cast<size_t>(settings.size())),
                       "Gdk/WindowScalingFactor");
  // GNOME's scales are whole numbers from 1; anything else is not GNOME's.
  return scale && *scale >= 1 && *scale <= 16 ? *scale : 1;
}

}  // namespace

// The prefix also covers variants such as "wayland-egl"; a program running through XWayland
// reports "xcb" and gives false.
bool onWayland() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Read once, at the first call, and kept until the program ends. That call must come after the
// QGuiApplication exists, or 1 would stick; a scale changed later is not noticed.
int gnomeWindowScale() {
  static const int scale = readGnomeWindowScale();
  return scale;
}
