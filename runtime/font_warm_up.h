#pragma once

// Start-up work done on two more threads while the main thread starts Qt, so that the first
// window does not wait for it. One loads the X11 platform plugin and the libraries it loads next
// (Qt then finds them loaded), then learns the cursor settings of Qt's X connection. The other
// loads the system's font configuration, finds the installed face that stands in for the layout
// face, and, as soon as Qt's platform exists, fills Qt's font database and releases the loader's
// relocation tables (relocation_tables.h). fontconfig is made to be used from any thread and
// Qt's font database is thread-safe; the threads end before the QApplication does. Nothing else
// may start fontconfig before the thread has (see waitForFontConfiguration): Qt starts it only
// for its first font, after face(), but a desktop's theme plugin may start it while the
// QApplication is built.

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class FontWarmUp {
 public:
  explicit FontWarmUp(const char* platformPlugin = nullptr);
  ~FontWarmUp() { finish(); }
  FontWarmUp(const FontWarmUp&) = delete;
  FontWarmUp& operator=(const FontWarmUp&) = delete;

  // Waits until fontconfig runs on the program's configuration. Until then nothing else in the
  // process may start fontconfig: a later start would be replaced under its feet.
  void waitForFontConfiguration();

  // Qt's platform is up: the threads may fill Qt's font database and, on X11, learn the cursor
  // settings for Qt's connection (its Xlib display, when known). Called while the QApplication
  // is being built, as soon as its platform exists, and again once it is built.
  void qtStarted(void* x11Display = nullptr);

  // The installed face to ask for: the layout face itself, else its first installed substitute.
  // Asking for it by name spares Qt a search of every font for a fallback. Empty when none of
  // them is installed. Waits until the thread has found it.
  [[nodiscard]] const std::string& face();

  // Waits for the threads. Call before the QApplication is destroyed.
  void finish();

 private:
  void warmUpFonts();
  // Waits until Qt's platform is up (true, with the X11 display when known) or finish() is
  // called (false).
  bool waitForQt(void*& x11Display);

  std::mutex mutex_;
  std::condition_variable changed_;
  bool configured_ = false;
  bool faceKnown_ = false;
  bool qtStarted_ = false;
  bool finishing_ = false;
  std::string face_;
  void* x11Display_ = nullptr;
  std::thread plugin_;
  std::thread fonts_;
};
