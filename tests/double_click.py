#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
"""A child's double-click on "Solve It", as real X events on a private Xvfb with openbox: the
first click opens the verdict with "Click Me To Continue" under the pointer, the second lands
on it within the double-click interval, and the verdict stays, after a right answer and after a
wrong one. A later click closes it, as does Space. The base is a custom 1, so that every
problem is 1 plus 1.
Usage: double_click.py NUMBO"""
import os, subprocess, sys, time

from Xlib import X, display as xdisplay
from Xlib.ext import xtest

from harness import scratch_dir, Processes, wait_until, window_manager_frames

numbo = sys.argv[1]
procs = Processes()
failures = []
INTERVAL = 0.4  # Qt's double-click interval on X11 without a desktop's setting

xvfb, display = procs.start_xvfb()
home = scratch_dir("numbo-double-click-")
os.chmod(home, 0o700)
env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=home, HOME=home,
           DBUS_SESSION_BUS_ADDRESS="disabled:")
for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QT_QPA_PLATFORMTHEME"):
    env.pop(name, None)


def run(*args):
    return subprocess.run(args, env=env, capture_output=True, text=True, timeout=20).stdout


x = None  # the test's own connection, for quick looks and clicks (XTest)


def viewable(title):
    """The viewable window of that title, or None; quick enough to look between two clicks."""
    stack = [x.screen().root]
    while stack:
        w = stack.pop()
        try:
            if w.get_wm_name() == title and w.get_attributes().map_state == X.IsViewable:
                return w.id
            stack.extend(w.query_tree().children)
        except Exception:  # a window that went away while looking
            pass
    return None


def names():
    found, stack = [], [x.screen().root]
    while stack:
        w = stack.pop()
        try:
            if w.get_attributes().map_state == X.IsViewable and w.get_wm_name():
                found.append(w.get_wm_name())
            stack.extend(w.query_tree().children)
        except Exception:
            pass
    return found


def click():
    xtest.fake_input(x, X.ButtonPress, 1)
    xtest.fake_input(x, X.ButtonRelease, 1)
    x.sync()


def window(title, seconds=10):
    return wait_until(lambda: viewable(title), seconds)


def geometry(w):
    """(x, y, width, height) of the window's client area on the screen."""
    window = x.create_resource_object("window", w)
    size = window.get_geometry()
    place = window.translate_coords(x.screen().root, 0, 0)
    return -place.x, -place.y, size.width, size.height


def active_is(w):
    return wait_until(lambda: run("xdotool", "getactivewindow").strip() == str(w), 10)


def keys(*names):
    run("xdotool", "key", *names)


x = xdisplay.Display(display)
procs.start(["openbox"], env=env)
# openbox manages windows once it has framed one of the test's own (see the harness).
if not window_manager_frames(display, 20):
    sys.exit("FAIL: openbox did not start")
procs.start([numbo], env=env)
main = window("Numbo 1", 20)
if not main or not active_is(main):
    sys.exit("FAIL: no active 'Numbo 1'")
# From "Addition " to "Cust.", ticked; its box gets 1.
keys(*["Tab"] * 13, "space", "shift+Tab", "ctrl+a", "1", "Tab", "Tab")


def double_click_on_solve_it(answer, verdict):
    keys("space")  # "Solve"
    solve = window("Solve")
    if not solve or not active_is(solve):
        failures.append("%s: no answer window" % verdict)
        return
    keys(*answer)
    sx, sy, width, height = geometry(solve)
    # "Solve It" spans the window's left two thirds, above its bottom edge.
    run("xdotool", "mousemove", str(sx + width // 3), str(sy + height * 2 // 3))
    time.sleep(0.2)
    first = time.monotonic()
    click()
    result = wait_until(lambda: viewable(verdict), INTERVAL * 0.75)
    click()
    gap = time.monotonic() - first
    if not result:
        failures.append("%s: the verdict did not come up within the double-click (%s)" % (verdict, names()))
        return
    if gap >= INTERVAL:
        failures.append("%s: the two clicks were %.2f s apart, no double-click" % (verdict, gap))
        return
    time.sleep(1)
    if not viewable(verdict):
        failures.append("%s: the second click of a double-click closed the verdict" % verdict)
        return
    rx, ry, rw, rh = geometry(result)
    pointer = x.screen().root.query_pointer()
    px, py = pointer.root_x, pointer.root_y
    under = rx <= px < rx + rw and ry + rh // 2 <= py < ry + rh  # the button's half
    print("%s: clicks %.0f ms apart, pointer at %d,%d, verdict window %s" %
          (verdict, gap * 1000, px, py, (rx, ry, rw, rh)))
    if not under:
        failures.append("%s: the second click was not on 'Click Me To Continue'" % verdict)
    print("ok: %s stays after a double-click on 'Solve It'" % verdict)
    return result


# A wrong answer: a later click closes the verdict.
if double_click_on_solve_it(["9", "9"], "Incorrect"):
    time.sleep(INTERVAL)
    click()
    if not wait_until(lambda: not viewable("Incorrect"), 5):
        failures.append("a later click did not close the verdict")
    else:
        print("ok: a later click closes it")
    time.sleep(INTERVAL)  # the next click on "Solve It" is not a double-click with that one

# A right answer: Space closes the verdict.
if active_is(main) and double_click_on_solve_it(["2"], "Correct"):
    keys("space")
    if not wait_until(lambda: not viewable("Correct"), 5):
        failures.append("Space did not close the verdict")
    else:
        print("ok: Space closes it")

procs.stop()
if failures:
    print("FAIL: " + "; ".join(failures))
    sys.exit(1)
print("PASS")
