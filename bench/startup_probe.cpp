// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
// Measures a program's start-up from outside, on an X display: from just before exec to the map
// of its top-level window with a given title, and to the first paint the DAMAGE extension
// reports on that window; then reads the process's peak resident memory and ends it by its PID.
//
// Usage: startup_probe TITLE PROGRAM [ARGS...]
// Prints: map_ms=... paint_ms=... hwm_kb=... minflt=... cpu_ms=... (faults and CPU time of all its
// threads up to the first paint)

#include <dirent.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace {

double nowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
  auto* reply = xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t a = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return a;
}

std::string title(xcb_connection_t* c, xcb_window_t w, xcb_atom_t netWmName, xcb_atom_t utf8) {
  for (auto [property, type] : {std::pair{netWmName, utf8}, {XCB_ATOM_WM_NAME, XCB_ATOM_STRING}}) {
    auto* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, 256), nullptr);
    if (!reply) continue;
    std::string text(static_cast<const char*>(xcb_get_property_value(reply)),
                     static_cast<std::size_t>(xcb_get_property_value_length(reply)));
    std::free(reply);
    if (!text.empty()) return text;
  }
  return {};
}

long peakResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

// Minor page faults and CPU time (ms) of all the process's threads so far.
std::pair<long, double> faultsAndCpu(pid_t pid) {
  long faults = 0;
  double cpuMs = 0;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  if (DIR* dir = opendir(tasks.c_str())) {
    while (dirent* entry = readdir(dir)) {
      if (entry->d_name[0] == '.') continue;
      std::ifstream stat(tasks + "/" + entry->d_name + "/stat");
      std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
      const auto close = text.rfind(')');
      if (close == std::string::npos) continue;
      // After the name: state, ppid, pgrp, session, tty_nr, tpgid, flags, then minflt.
      std::istringstream fields(text.substr(close + 2));
      std::string skipped;
      long minflt = 0;
      for (int i = 0; i < 7; ++i) fields >> skipped;
      if (fields >> minflt) faults += minflt;
      std::ifstream sched(tasks + "/" + entry->d_name + "/schedstat");
      double ns = 0;
      if (sched >> ns) cpuMs += ns / 1e6;
    }
    closedir(dir);
  }
  return {faults, cpuMs};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s TITLE PROGRAM [ARGS...]\n", argv[0]);
    return 2;
  }
  const std::string wanted = argv[1];
  int screenNumber = 0;
  xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "cannot open the display\n");
    return 2;
  }
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
  if (!damage || !damage->present) {
    std::fprintf(stderr, "the display has no DAMAGE extension\n");
    return 2;
  }
  std::free(xcb_damage_query_version_reply(
      c, xcb_damage_query_version(c, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
  for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
  const xcb_window_t root = screens.data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
  const xcb_atom_t netWmName = atom(c, "_NET_WM_NAME");
  const xcb_atom_t utf8 = atom(c, "UTF8_STRING");
  xcb_flush(c);

  const double start = nowMs();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[2], nullptr, nullptr, argv + 2, environ) != 0) {
    std::perror("posix_spawn");
    return 2;
  }

  // Every new top-level window gets a damage object at once, before it can be drawn; the first
  // report after the map of the wanted window is its first paint.
  xcb_window_t target = XCB_WINDOW_NONE;
  double mapped = -1, painted = -1;
  std::vector<std::pair<xcb_window_t, xcb_damage_damage_t>> watched;
  while (painted < 0) {
    xcb_generic_event_t* event = xcb_wait_for_event(c);
    if (!event) {
      std::fprintf(stderr, "lost the display\n");
      kill(pid, SIGKILL);
      return 2;
    }
    const uint8_t type = event->response_type & 0x7F;
    if (type == XCB_CREATE_NOTIFY) {
      auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
      const xcb_damage_damage_t d = xcb_generate_id(c);
      xcb_damage_create(c, d, created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
      watched.emplace_back(created->window, d);
      xcb_flush(c);
    } else if (type == XCB_MAP_NOTIFY && target == XCB_WINDOW_NONE) {
      auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
      if (title(c, map->window, netWmName, utf8) == wanted) {
        target = map->window;
        mapped = nowMs() - start;
      }
    } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
      auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
      if (target != XCB_WINDOW_NONE && notify->drawable == target) painted = nowMs() - start;
      xcb_damage_subtract(c, notify->damage, XCB_NONE, XCB_NONE);
      xcb_flush(c);
    }
    std::free(event);
    if (waitpid(pid, nullptr, WNOHANG) == pid) {
      std::fprintf(stderr, "the program ended before its first paint\n");
      return 1;
    }
  }
  const long hwm = peakResidentKb(pid);
  const auto [faults, cpuMs] = faultsAndCpu(pid);
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  for (auto [window, d] : watched) xcb_damage_destroy(c, d);
  xcb_disconnect(c);
  std::printf("map_ms=%.3f paint_ms=%.3f hwm_kb=%ld minflt=%ld cpu_ms=%.3f\n", mapped, painted, hwm,
              faults, cpuMs);
  return 0;
}
