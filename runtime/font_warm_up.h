#pragma once

// Loads the system's font configuration on a second thread while Qt starts its platform, so the
// first window does not wait for it. fontconfig's start-up is most of Qt's first font lookup and
// fontconfig is made to be started from any thread; the thread is joined before Qt uses fonts.

#include <thread>

class FontWarmUp {
 public:
  FontWarmUp();
  ~FontWarmUp() { finish(); }
  FontWarmUp(const FontWarmUp&) = delete;
  FontWarmUp& operator=(const FontWarmUp&) = delete;

  void finish();

 private:
  std::thread thread_;
};
