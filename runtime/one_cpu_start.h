#pragma once

// While Qt starts, the main thread and Qt's X event thread hand every reply from the display
// server to each other, some eighty times before the first frame: one thread waits, the other
// reads and wakes it. On two CPUs each hand-over wakes an idle CPU, which costs more than the
// work handed over, most of all in a virtual machine. So the main thread starts Qt on the one
// CPU it runs on (threads it starts, Qt's event thread among them, inherit that) and every
// thread of the program gets back the CPUs it was allowed before a quarter of a second after
// Qt has started, well after the first frame. Helper threads started before are not confined.
// Where the CPUs cannot be read or set, nothing changes.

#include <sched.h>

class OneCpuStart {
 public:
  // Confines the calling thread to the CPU it runs on.
  OneCpuStart();
  OneCpuStart(const OneCpuStart&) = delete;
  OneCpuStart& operator=(const OneCpuStart&) = delete;

  // Call once the QApplication exists: gives the threads their CPUs back from its event loop.
  void releaseSoon();

 private:
  // Gives every thread of the program the CPUs the main thread was allowed at the start.
  void release();

  cpu_set_t allowed_{};
  bool confined_ = false;
};
