#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
"""Clicks without round trips: drawing a new problem makes the program wait for no X reply of
its own. A widget shown while the pointer is in the window makes Qt ask the X server where the
pointer is and wait, so each action is counted twice, with the pointer inside the main window
and outside it, by a probe on libxcb (the replies the main thread waits for): for new problems
the two counts must be equal. Switching the kind of problem swaps the problem frames, for which
Qt still asks where the pointer is (two replies): its counts are printed, not checked. No clock
is read. Usage: x_round_trips.py NUMBO PROBE"""
import hashlib, os, signal, subprocess, sys

from Xlib import X, display as xdisplay

from harness import scratch_dir, Processes, wait_until

numbo, probe = sys.argv[1], sys.argv[2]
procs = Processes()
_, display = procs.start_xvfb()
scratch = scratch_dir("numbo-xcb-")
count_file = os.path.join(scratch, "count")
env = dict(os.environ, DISPLAY=display, LD_PRELOAD=probe, XCB_PROBE_OUT=count_file,
           DBUS_SESSION_BUS_ADDRESS="disabled:", XDG_RUNTIME_DIR=scratch, HOME=scratch)
for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QT_QPA_PLATFORMTHEME", "LD_LIBRARY_PATH"):
    env.pop(name, None)
# In a sanitizer build the probe comes before AddressSanitizer's runtime, which it leaves alone.
env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "verify_asan_link_order=0"]))
xenv = dict(os.environ, DISPLAY=display)
xenv.pop("LD_PRELOAD", None)


def x(*args):
    return subprocess.run(args, env=xenv, capture_output=True, text=True, check=True).stdout


def waits():
    if os.path.exists(count_file):
        os.remove(count_file)
    os.kill(app.pid, signal.SIGUSR1)
    return int(wait_until(lambda: os.path.exists(count_file) and open(count_file).read().strip(),
                          10))


def screen():
    """The main window's pixels, read with XGetImage, which (unlike a screenshot tool's pointer
    grab) sends the program no event of its own."""
    image = x_window.get_image(0, 0, width, height, X.ZPixmap, 0xFFFFFFFF)
    return hashlib.sha1(image.data).hexdigest()


def pressed(*keys):
    """Presses the keys and waits until the screen shows what they did."""
    before = screen()
    x("xdotool", "key", *keys)
    if not wait_until(lambda: screen() != before, 10):
        sys.exit("FAIL: nothing changed on screen after %s" % (keys,))


app = procs.start([numbo], env=env)
window = wait_until(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                                            "^Numbo 1$"], env=xenv, capture_output=True,
                                           text=True).stdout.split(), 20)
if not window:
    sys.exit("FAIL: no window 'Numbo 1'")
geometry = dict(line.strip().split(": ", 1) for line in x("xwininfo", "-id", window[0]).splitlines()
                if ": " in line)
left, top = int(geometry["Absolute upper-left X"]), int(geometry["Absolute upper-left Y"])
width, height = int(geometry["Width"]), int(geometry["Height"])
x_window = xdisplay.Display(display).create_resource_object("window", int(window[0]))
inside, outside = (left + 60, top + 200), (1000, 740)  # on the type I frame; off the window

pressed("Tab")  # "Multi Row Addition": four numbers, so that every new problem shows anew
failures = []
for where, (px, py) in (("outside", outside), ("inside", inside)):
    x("xdotool", "mousemove", str(px), str(py))
    counts = {}
    start = waits()
    pressed("space")  # the kind switched to four-row addition
    counts["switching the kind"] = waits() - start
    pressed("Tab", "Tab", "Tab", "Tab", "Tab")  # to "New Problem"
    start = waits()
    for _ in range(3):
        pressed("space")
    counts["three new problems"] = waits() - start
    pressed("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab",
            "shift+Tab")  # back to "Addition "
    pressed("space")  # type I again, ready for the next round
    pressed("Tab")
    print("pointer %s the window: %s" % (where, counts))
    if where == "outside":
        baseline = counts
    elif counts["three new problems"] != baseline["three new problems"]:
        failures.append("with the pointer in the window, %s, against %s outside"
                        % (counts, baseline))
procs.stop()
if failures:
    print("FAIL: the program waited for the X server: " + "; ".join(failures))
    sys.exit(1)
print("PASS")
