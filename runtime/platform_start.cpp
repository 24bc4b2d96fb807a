// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#include "platform_start.h"

#include <unistd.h>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <memory>
#include <mutex>

namespace {

struct HeldMessage {
  QtMsgType type;
  const char* category;  // Qt's categories are named by static strings ("qt.qpa.xcb")
  QString text;
};

// Qt may report from its own threads (the X event reader) while it starts.
std::mutex heldLock;
QList<HeldMessage>* held = nullptr;
QtMessageHandler previous = nullptr;  // never null: Qt hands back its default handler

QByteArray variable(const char* name) {
  return qgetenv(name);
}

QByteArray valueOrItsAbsence(const char* name) {
  const QByteArray value = variable(name);
  return value.isEmpty() ? "no " + QByteArray(name) : value;
}

// What Qt is about to try, in words: "Wayland (wayland-0), then X11 (:0)".
QByteArray tried() {
  QByteArray words;
  for (const QByteArray& entry : variable("QT_QPA_PLATFORM").split(';')) {
    const QByteArray name = entry.split(':').first();
    if (name.isEmpty()) continue;
    if (!words.isEmpty()) words += ", then ";
    if (name.startsWith("wayland")) {
      words += "Wayland (" + valueOrItsAbsence("WAYLAND_DISPLAY") + ")";
    } else if (name == "xcb") {
      words += "X11 (" + valueOrItsAbsence("DISPLAY") + ")";
    } else {
      words += "Qt's " + name + " platform";
    }
  }
  return words;
}

// Qt's messages go their normal way again, and those held back while it started are passed on.
void passOnHeld() {
  qInstallMessageHandler(previous);
  std::unique_ptr<QList<HeldMessage>> messages;
  {
    const std::lock_guard lock(heldLock);
    messages.reset(held);
    held = nullptr;
  }
  if (!messages) return;
  // Straight to that handler: from inside a handler, Qt would print them without their category.
  for (const HeldMessage& message : *messages)
    previous(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category), message.text);
}

void holdDuringStart(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    {
      const std::lock_guard lock(heldLock);
      if (held) {
        held->append({type, context.category, text});
        return;
      }
    }
    // Held messages were passed on already: this one goes its normal way too.
    qt_message_output(type, context, text);
    return;
  }
  if (!text.contains(QLatin1String("Qt platform plugin"))) {
    // Some other end: Qt's own, with everything it said before.
    passOnHeld();
    previous(type, context, text);
    return;  // Qt aborts after a fatal message, as it always does
  }
  // No platform could start. Say first, in one line, what the program needs and what it tried;
  // then Qt's own account, which names the plugins and what went wrong with each.
  std::fprintf(stderr,
               "numbo needs a graphical desktop: it tried %s and could not show a window (is "
               "the desktop running, and are Qt's platform plugins installed?)\n",
               tried().constData());
  std::fflush(stderr);
  passOnHeld();
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
  std::fflush(stderr);
  _exit(1);
}

}  // namespace

PlatformStart::PlatformStart() {
  const bool wayland = !variable("WAYLAND_DISPLAY").isEmpty();
  const bool x11 = !variable("DISPLAY").isEmpty();
  // A platform the user named is used as named.
  if (variable("QT_QPA_PLATFORM").isEmpty()) {
    if (!wayland && !x11) {
      nothingToTry_ =
          "numbo needs a graphical desktop: neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) "
          "is set, so there is no screen to show its window on; start it from the desktop\n";
      return;
    }
    // Nothing named: the desktop's own display, and X11 where a Wayland compositor fails.
    qputenv("QT_QPA_PLATFORM", wayland ? (x11 ? "wayland;xcb" : "wayland") : "xcb");
  }
  {
    const std::lock_guard lock(heldLock);
    held = new QList<HeldMessage>;
  }
  previous = qInstallMessageHandler(holdDuringStart);
  handling_ = true;
}

void PlatformStart::started() {
  if (!handling_) return;
  handling_ = false;
  passOnHeld();
}
