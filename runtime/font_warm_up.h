#pragma once

// Loads the system's font configuration on a second thread while Qt starts its platform, so the
// first window does not wait for it, and finds there which face stands in for the layout face.
// fontconfig's start-up is most of Qt's first font lookup and fontconfig is made to be started
// from any thread; the thread is joined before Qt uses fonts. Given a platform plugin to load,
// a third thread loads it and the libraries it needs meanwhile, so that Qt finds them loaded.

#include <string>
#include <thread>

class FontWarmUp {
 public:
  explicit FontWarmUp(const char* platformPlugin = nullptr);
  ~FontWarmUp() { finish(); }
  FontWarmUp(const FontWarmUp&) = delete;
  FontWarmUp& operator=(const FontWarmUp&) = delete;

  // Waits for the thread; then face() is ready.
  void finish();

  // The installed face to ask for: the layout face itself, else its first installed substitute.
  // Asking for it by name spares Qt a search of every font for a fallback. Empty when none of
  // them is installed.
  [[nodiscard]] const std::string& face() const { return face_; }

 private:
  std::string face_;
  std::thread thread_;
  std::thread plugin_;
};
