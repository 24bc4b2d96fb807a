// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#include "start_help.h"

#ifdef NUMBO_START_HELP
#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>
#endif

StartHelp::StartHelp() {
#ifdef NUMBO_START_HELP
  fonts_ = std::thread([] {
    // Only on a processor that has nothing else to do: a new thread starts on its creator's
    // processor, and at normal priority it took that processor from the main thread, which then
    // waited for it while Qt started (perf sched: the constructor grew by what the helper saved).
    // Where no processor is idle, it runs while the main thread waits for the display, or at the
    // join.
    const sched_param none{};
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &none);
    (void)FcInit();
  });
#endif
}

void StartHelp::finish() {
  if (fonts_.joinable()) fonts_.join();
}
