// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#include "form.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QWindow>

#include "accessibility.h"
#include "desktop_scale.h"

Form::Form() {
  setAttribute(Qt::WA_DeleteOnClose);
  // A window to assistive technologies: GNOME Shell's magnifier follows the focus only inside
  // an active frame, dialog or window (a plain widget is a "filler" to them).
  setAccessibleRole(*this, QAccessible::Window);
}

void Form::closeEvent(QCloseEvent* event) {
  event->accept();
  if (auto unloaded = std::move(onUnload_)) unloaded();
  onUnload_ = nullptr;
}

void Form::comeForward() {
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  // A Wayland compositor may ignore a program's raise and activation (weston does): a window
  // that is mapped afresh comes to the front there instead.
  if (isVisible() && !isActiveWindow() && keptOverOwner_) hide();
  show();
  raise();
  activateWindow();
}

void Form::keepOverOnWayland(QWidget& owner) {
  keptOverOwner_ = onWayland();
  if (!keptOverOwner_ || !owner.windowHandle()) return;
  winId();  // the native window, so that it can be given its owner before it is shown
  windowHandle()->setTransientParent(owner.windowHandle());
}
