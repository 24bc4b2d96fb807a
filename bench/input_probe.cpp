// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
// Input to frame, from outside the program: sends a key with XTest and reports the time until the
// X server first reports a drawing (DAMAGE) in any top-level window, one mapped later included.
// Driven by lines on stdin, one action each:
//   key CODE      sends the key, waits for its first frame and for the drawing to end, prints
//                 the milliseconds from the key to the first frame (a typed character shows
//                 when its key goes down)
//   release CODE  presses the key and lets the drawing end, then measures from its release (a
//                 button or box acts when Space goes up, as on a click)
//   opens CODE    as release, to the first frame of a window made after the release
//   closes CODE   as release, to the first frame after a window was destroyed
//   keys CODE...  the same for keys pressed one after another, printing nothing (to set up)
//   quit
// "The drawing has ended" is 150 ms without a report; a key that draws nothing within 2 s prints
// -1. Usage: input_probe   (with DISPLAY set; the program to measure already on the display)

#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

enum class Wanted { AnyFrame, NewWindow, AfterDestroy };

struct Probe {
  xcb_connection_t* c = nullptr;
  uint8_t damageEvent = 0;
  std::vector<xcb_damage_damage_t> fresh;  // damage objects of windows made since the mark
  bool destroyed = false;                  // a window was destroyed since the mark

  void watch(xcb_window_t window, bool isNew = false) {
    const xcb_damage_damage_t d = xcb_generate_id(c);
    xcb_damage_create(c, d, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    if (isNew) fresh.push_back(d);
  }

  // Takes the events that are there or come within `waitMs`; true when a drawing of the wanted
  // kind was among them.
  bool events(int waitMs, Wanted wanted = Wanted::AnyFrame) {
    bool drawn = false;
    const auto end = Clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
        const uint8_t type = event->response_type & 0x7F;
        if (type == XCB_CREATE_NOTIFY) {
          watch(reinterpret_cast<xcb_create_notify_event_t*>(event)->window, true);
        } else if (type == XCB_DESTROY_NOTIFY) {
          destroyed = true;
        } else if (type == damageEvent) {
          const xcb_damage_damage_t d = reinterpret_cast<xcb_damage_notify_event_t*>(event)->damage;
          xcb_damage_subtract(c, d, XCB_NONE, XCB_NONE);
          if (wanted == Wanted::AnyFrame ||
              (wanted == Wanted::NewWindow &&
               std::find(fresh.begin(), fresh.end(), d) != fresh.end()) ||
              (wanted == Wanted::AfterDestroy && destroyed))
            drawn = true;
        }
        std::free(event);
      }
      xcb_flush(c);
      if (drawn) return true;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
      if (left.count() <= 0) return false;
      pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
      poll(&fd, 1, static_cast<int>(left.count()));
    }
  }

  void settle() {
    while (events(150)) {
    }
  }

  void fake(uint8_t type, uint8_t keycode) {
    xcb_test_fake_input(c, type, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(c);
  }

  void send(uint8_t keycode) {
    fake(XCB_KEY_PRESS, keycode);
    fake(XCB_KEY_RELEASE, keycode);
  }

  double measure(uint8_t keycode, bool fromRelease, Wanted wanted = Wanted::AnyFrame) {
    settle();
    if (fromRelease) {
      fake(XCB_KEY_PRESS, keycode);
      events(2000);
      settle();
    }
    fresh.clear();
    destroyed = false;
    const auto start = Clock::now();
    if (fromRelease) {
      fake(XCB_KEY_RELEASE, keycode);
    } else {
      send(keycode);
    }
    while (!events(2000, wanted)) {
      if (std::chrono::duration<double>(Clock::now() - start).count() > 2) return -1;
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    settle();
    return ms;
  }
};

}  // namespace

int main() {
  Probe probe;
  int screenNumber = 0;
  probe.c = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(probe.c)) {
    std::fprintf(stderr, "cannot open the display\n");
    return 2;
  }
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(probe.c, &xcb_damage_id);
  if (!damage || !damage->present) {
    std::fprintf(stderr, "the display has no DAMAGE extension\n");
    return 2;
  }
  probe.damageEvent = static_cast<uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY);
  std::free(xcb_damage_query_version_reply(
      probe.c,
      xcb_damage_query_version(probe.c, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
      nullptr));
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(probe.c));
  for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
  const xcb_window_t root = screens.data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(probe.c, root, XCB_CW_EVENT_MASK, &mask);
  if (xcb_query_tree_reply_t* tree =
          xcb_query_tree_reply(probe.c, xcb_query_tree(probe.c, root), nullptr)) {
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) probe.watch(children[i]);
    std::free(tree);
  }
  xcb_flush(probe.c);

  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream words(line);
    std::string verb;
    words >> verb;
    if (verb == "quit") break;
    std::vector<int> codes;
    for (int code = 0; words >> code;) codes.push_back(code);
    const Wanted wanted = verb == "opens"    ? Wanted::NewWindow
                          : verb == "closes" ? Wanted::AfterDestroy
                                             : Wanted::AnyFrame;
    if ((verb == "key" || verb == "release" || verb == "opens" || verb == "closes") &&
        codes.size() == 1) {
      std::printf("%.3f\n", probe.measure(static_cast<uint8_t>(codes[0]), verb != "key", wanted));
    } else if (verb == "keys") {
      for (int code : codes) {
        probe.send(static_cast<uint8_t>(code));
        probe.events(2000);
        probe.settle();
      }
      std::printf("ok\n");
    } else {
      std::printf("?\n");
    }
    std::fflush(stdout);
  }
  xcb_disconnect(probe.c);
  return 0;
}
