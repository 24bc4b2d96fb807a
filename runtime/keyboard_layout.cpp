// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#include "keyboard_layout.h"

#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <QChar>
#include <QGuiApplication>
#include <QKeyEvent>
#include <memory>

namespace {

bool isDecimalDigit(char32_t c) {
  return QChar::category(c) == QChar::Number_DecimalDigit;
}

// The layout as the X server has it now: asked afresh each time, since a learner may switch
// layouts while the program runs, and only when a key gave something other than a digit.
bool shiftedLevelIsDigit(xcb_connection_t* connection, unsigned keycode, unsigned group) {
  if (!xkb_x11_setup_xkb_extension(
          connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
          XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr))
    return false;
  const int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
  if (device < 0) return false;
  const std::unique_ptr<xkb_context, decltype(&xkb_context_unref)> context(
      xkb_context_new(XKB_CONTEXT_NO_FLAGS), xkb_context_unref);
  if (!context) return false;
  const std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)> keymap(
      xkb_x11_keymap_new_from_device(context.get(), connection, device,
                                     XKB_KEYMAP_COMPILE_NO_FLAGS),
      xkb_keymap_unref);
  if (!keymap) return false;
  const xkb_layout_index_t layouts = xkb_keymap_num_layouts_for_key(keymap.get(), keycode);
  if (layouts == 0) return false;
  const xkb_keysym_t* symbols = nullptr;
  // Level 1 is the shifted level of every key type that has one.
  const int count =
      xkb_keymap_key_get_syms_by_level(keymap.get(), keycode, group % layouts, 1, &symbols);
  for (int i = 0; i < count; ++i)
    if (isDecimalDigit(xkb_keysym_to_utf32(symbols[i]))) return true;
  return false;
}

}  // namespace

bool digitNeedsShift(const QKeyEvent& event) {
  if (event.modifiers() & Qt::ShiftModifier) return false;
  const QString typed = event.text();
  if (typed.isEmpty() || !typed.at(0).isPrint() || isDecimalDigit(typed.toUcs4().value(0)))
    return false;
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return false;
  // On X11 the key event's native state holds the active layout (its group) in bits 13 and 14.
  const unsigned group = (event.nativeModifiers() >> 13) & 3u;
  return shiftedLevelIsDigit(x11->connection(), event.nativeScanCode(), group);
}
