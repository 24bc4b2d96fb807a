/*
 * Pins the constructing thread to its current CPU, keeps the earlier mask, and 250 ms into the
 * event loop gives that mask to each thread listed in /proc/self/task.
 */
#include "one_cpu_start.h"

#include <dirent.h>

#include <QTimer>
#include <cstdlib>

OneCpuStart::OneCpuStart() {
  CPU_ZERO(&allowed_);
  if (sched_getaffinity(0, sizeof allowed_, &allowed_) != 0 || CPU_COUNT(&allowed_) < 2) return;
  const int cpu = sched_getcpu();
  if (cpu < 0 || !CPU_ISSET(cpu, &allowed_)) return;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(cpu, &one);
  confined_ = sched_setaffinity(0, sizeof one, &one) == 0;
}

void OneCpuStart::releaseSoon() {
  if (confined_) QTimer::singleShot(250, [this] { release(); });
}

void OneCpuStart::release() {
  if (!confined_) return;
  confined_ = false;
  DIR* tasks = opendir("/proc/self/task");
  if (!tasks) {
    (void)sched_setaffinity(0, sizeof allowed_, &allowed_);
    return;
  }
  // Threads started meanwhile inherited the single CPU, so resetting the main thread alone would
  // leave them confined.
  while (const dirent* task = readdir(tasks)) {
    if (task->d_name[0] == '.') continue;
    (void)sched_setaffinity(static_cast<pid_t>(std::atoi(task->d_name)), sizeof allowed_, &allowed_);
  }
  closedir(tasks);
}
