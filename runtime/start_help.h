// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

// The one piece of help the program's start gets. Loading the system's font configuration
// (fontconfig's FcInit: reading its files and font caches) is the longest single step of Qt's
// first font lookup and needs nothing of Qt; here it runs on a thread of its own, on another
// processor than the main thread's, while the main thread builds the QApplication, and the
// thread is joined before any window is built.
// It bets only on fontconfig's public API being safe to call from any thread, which fontconfig
// documents; Qt then finds the configuration loaded. Built only with -DNUMBO_START_HELP=ON (the
// default); without it the program starts as any Qt program does.

#include <pthread.h>

class StartHelp {
 public:
  StartHelp();
  ~StartHelp() { finish(); }
  StartHelp(const StartHelp&) = delete;
  StartHelp& operator=(const StartHelp&) = delete;

  // Waits for the helper thread. Call after the QApplication exists, before the first window.
  void finish();

 private:
  pthread_t fonts_{};
  bool started_ = false;
};
