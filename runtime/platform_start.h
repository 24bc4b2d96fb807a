#pragma once

// Opening the desktop without ever aborting. Qt ends the process when no platform plugin can
// start (no display, nothing listening there, no plugin installed); while the QApplication is
// built, this turns that end into one line that says what the program needs and what it tried,
// and status 1. Wayland that cannot start falls back to X11 where there is one.

class PlatformStart {
 public:
  PlatformStart();  // before the QApplication is made
  ~PlatformStart() { started(); }
  PlatformStart(const PlatformStart&) = delete;
  PlatformStart& operator=(const PlatformStart&) = delete;

  // Why no window can be shown before Qt is even asked, or nullptr when a desktop may be there.
  [[nodiscard]] const char* nothingToTry() const { return nothingToTry_; }

  // After the QApplication exists: Qt's messages go their normal way again, and those held back
  // while it started are passed on.
  void started();

 private:
  const char* nothingToTry_ = nullptr;
  bool handling_ = false;
};
