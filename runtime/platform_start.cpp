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
  QString text;
};

// Qt may report from its own threads (the X event reader) while it starts.
std::mutex heldLock;
QList<HeldMessage>* held = nullptr;
QtMessageHandler previous = nullptr;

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

void holdDuringStart(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type != QtFatalMsg) {
    {
      const std::lock_guard lock(heldLock);
      if (held) {
        held->append({type, text});
        return;
      }
    }
    // Held messages were passed on already: this one goes its normal way too.
    qt_message_output(type, QMessageLogContext(), text);
    return;
  }
  // Qt found no platform it could start. Its own explanation is long and about plugins.
  std::fprintf(stderr,
               "numbo needs a graphical desktop: it tried %s and could not show a window (is "
               "the desktop running, and are Qt's platform plugins installed?)\n",
               tried().constData());
  std::fflush(stderr);
  _exit(1);
}

}  // namespace

PlatformStart::PlatformStart() {
  const bool wayland = !variable("WAYLAND_DISPLAY").isEmpty();
  const bool x11 = !variable("DISPLAY").isEmpty();
  QByteArray platform = variable("QT_QPA_PLATFORM");
  if (platform.isEmpty()) {
    if (!wayland && !x11) {
      nothingToTry_ =
          "numbo needs a graphical desktop: neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) "
          "is set, so there is no screen to show its window on; start it from the desktop\n";
      return;
    }
    platform = wayland ? (x11 ? "wayland;xcb" : "wayland") : "xcb";
  } else if (platform.startsWith("wayland") && !platform.contains(';') && x11) {
    platform += ";xcb";  // Wayland asked for but not available: X11 still shows the window
  }
  qputenv("QT_QPA_PLATFORM", platform);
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
  qInstallMessageHandler(previous);
  std::unique_ptr<QList<HeldMessage>> messages;
  {
    const std::lock_guard lock(heldLock);
    messages.reset(held);
    held = nullptr;
  }
  const QMessageLogContext context;
  for (const HeldMessage& message : *messages)
    qt_message_output(message.type, context, message.text);
}
