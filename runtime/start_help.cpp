// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#include "start_help.h"

#ifdef NUMBO_START_HELP
#include <fontconfig/fontconfig.h>
#include <sched.h>
#endif

StartHelp::StartHelp() {
#ifdef NUMBO_START_HELP
  // On the processors other than the one the main thread runs on: a new thread starts on its
  // creator's processor, where it took the processor from the main thread, which then waited for
  // it while Qt started (perf sched). It keeps a normal thread's priority, so that a busy machine
  // never starves it while the main thread waits at the join (at the idle scheduling class the
  // start took 11 s on a processor shared with three busy programs). With one processor there
  // is nothing to run beside the main thread, and Qt loads the configuration as it always does.
  cpu_set_t others;
  const int here = sched_getcpu();
  if (here < 0 || sched_getaffinity(0, sizeof others, &others) != 0) return;
  CPU_CLR(here, &others);
  if (CPU_COUNT(&others) == 0) return;
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return;
  pthread_attr_setaffinity_np(&attributes, sizeof others, &others);
  const auto loadFontConfiguration = [](void*) -> void* {
    (void)FcInit();
    return nullptr;
  };
  started_ = pthread_create(&fonts_, &attributes, loadFontConfiguration, nullptr) == 0;
  pthread_attr_destroy(&attributes);
#endif
}

void StartHelp::finish() {
  if (started_) pthread_join(fonts_, nullptr);
  started_ = false;
}
