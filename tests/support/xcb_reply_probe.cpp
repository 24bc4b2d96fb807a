// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
// Loaded into the program with LD_PRELOAD by x_round_trips.py: counts the replies the program's
// main thread waits for from the X server (every synchronous request goes through libxcb's
// xcb_wait_for_reply), and writes the count to $XCB_PROBE_OUT on SIGUSR1.
#include <dlfcn.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
std::atomic<long> waits{0};
pid_t mainThread = 0;

void countOnMainThread() {
  if (static_cast<pid_t>(syscall(SYS_gettid)) == mainThread) ++waits;
}

void report(int) {
  if (const char* path = std::getenv("XCB_PROBE_OUT")) {
    if (FILE* out = std::fopen(path, "w")) {
      std::fprintf(out, "%ld\n", waits.load());
      std::fclose(out);
    }
  }
}

__attribute__((constructor)) void start() {
  mainThread = getpid();
  std::signal(SIGUSR1, report);
}
}  // namespace

extern "C" void* xcb_wait_for_reply(void* connection, unsigned int request, void** error) {
  using Real = void* (*)(void*, unsigned int, void**);
  static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "xcb_wait_for_reply"));
  countOnMainThread();
  return real(connection, request, error);
}

extern "C" void* xcb_wait_for_reply64(void* connection, uint64_t request, void** error) {
  using Real = void* (*)(void*, uint64_t, void**);
  static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "xcb_wait_for_reply64"));
  countOnMainThread();
  return real(connection, request, error);
}
