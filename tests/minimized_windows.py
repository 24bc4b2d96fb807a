#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
"""Showing a window that is minimized brings it back, as the window manager (openbox, on a
private Xvfb) reports it: WM_STATE Normal and no _NET_WM_STATE_HIDDEN. Three ways a learner
meets it, with key presses only:
  the main window minimized, then "Cancel" in the answer window;
  the answer window minimized, then "Solve" in the main window;
  an open result window minimized, then another answer.
Usage: minimized_windows.py NUMBO"""
import os, subprocess, sys, time

from harness import scratch_dir, Processes, wait_until, what_it_does, window_manager_frames

numbo = sys.argv[1]
procs = Processes()
start = procs.start
failures = []

xvfb, display = procs.start_xvfb()
runtime = scratch_dir("numbo-minimized-")
os.chmod(runtime, 0o700)
env = dict(os.environ, DISPLAY=display,
           XDG_RUNTIME_DIR=runtime, DBUS_SESSION_BUS_ADDRESS="disabled:", HOME=runtime)
for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QT_QPA_PLATFORMTHEME"):
    env.pop(name, None)


def run(*args):
    return subprocess.run(args, env=env, capture_output=True, text=True, timeout=20).stdout


def until(test, timeout=10):
    return wait_until(test, timeout)


def window(title, timeout=10):
    def find():
        for w in run("xdotool", "search", "--name", "^%s$" % title).split():
            if "IsViewable" in run("xwininfo", "-id", w) or minimized(w):
                return w
        return None
    return until(find, timeout)


def active():
    return run("xdotool", "getactivewindow").strip()


def wait_active(w, case):
    """Keys go to the window openbox made active: wait until that is w."""
    if not w or not until(lambda: active() == w):
        failures.append("%s: window %s never became active (active: %s)" % (case, w, active()))
        return False
    return True


def minimized(w):
    props = run("xprop", "-id", w, "WM_STATE", "_NET_WM_STATE")
    return "Iconic" in props or "_NET_WM_STATE_HIDDEN" in props


def shown(w):
    props = run("xprop", "-id", w, "WM_STATE", "_NET_WM_STATE")
    return "window state: Normal" in props and "_NET_WM_STATE_HIDDEN" not in props


def keys(*names):
    run("xdotool", "key", *names)


def minimize(w):
    run("xdotool", "windowminimize", "--sync", w)
    if not until(lambda: minimized(w)):
        failures.append("could not minimize window %s" % w)


def expect_shown(title, case):
    w = window(title)
    if not w:
        failures.append("%s: no window '%s'" % (case, title))
        return
    until(lambda: shown(w), 5)
    print(("ok" if shown(w) else "FAIL") + ": " + case)
    if not shown(w):
        failures.append(case + ": " + run("xprop", "-id", w, "WM_STATE", "_NET_WM_STATE"))


def windows_named(pattern):
    """Each window whose name matches: its name, map state and parent, for a failure message."""
    lines = []
    for w in run("xdotool", "search", "--name", pattern).split():
        info = run("xwininfo", "-id", w)
        tree = run("xwininfo", "-tree", "-id", w)
        state = [l.strip() for l in info.splitlines() if "Map State" in l]
        parent = [l.strip() for l in tree.splitlines() if "Parent window id" in l]
        lines.append("window %s %s: %s; %s" % (
            w, run("xprop", "-id", w, "WM_NAME").strip(), "; ".join(state), "; ".join(parent)))
    return "\n".join(lines)


def round_start():
    openbox_log = os.path.join(runtime, "openbox.log")
    numbo_log = os.path.join(runtime, "numbo.log")
    openbox = start(["openbox"], env=env, log=openbox_log)
    # openbox manages windows once it has framed one of the test's own (see the harness).
    if not window_manager_frames(display, 20):
        failures.append("openbox did not start")
        print("openbox:\n" + what_it_does(openbox, openbox_log))
        return None
    program = start([numbo], env=env, log=numbo_log)
    # A first start can be slow under emulation (arm64) beside a full parallel test run: it
    # once took more than 20 s there.
    main = window("Numbo 1", 60)
    if not main:
        failures.append("no main window")
        print("the program's windows:\n" + windows_named("Numbo|numbo|Qt"))
        print("the program:\n" + what_it_does(program, numbo_log))
        print("openbox:\n" + what_it_does(openbox, openbox_log))
        print("openbox frames a new window now: %s" % window_manager_frames(display, 5))
        return None
    if not wait_active(main, "the program's start"):
        return None
    keys("Tab", "Tab", "Tab", "Tab", "Tab", "space")  # from "Addition " to "Solve"
    if not wait_active(window("Solve"), "the answer window"):
        return None
    return main


# The main window minimized, then "Cancel".
main = round_start()
if main:
    minimize(main)
    wait_active(window("Solve"), "the answer window, the main window minimized")
    keys("Tab", "Tab", "space")  # the answer box, "Solve It", "Cancel"
    expect_shown("Numbo 1", "the minimized main window comes back at Cancel")
procs.stop(keep=[xvfb])  # a fresh window manager and program, on the same display

# The answer window minimized, then "Solve".
main = round_start()
if main:
    minimize(window("Solve"))
    run("xdotool", "windowactivate", "--sync", main)
    wait_active(main, "the main window activated")
    keys("space")  # the main window's focus is still on "Solve"
    expect_shown("Solve", "the minimized answer window comes back at Solve")

    # An open result window minimized, then another answer.
    wait_active(window("Solve"), "the answer window shown again")
    keys("9", "9", "Tab", "space")  # 99 is never right with numbers up to 9
    result = window("Incorrect")
    if result:
        minimize(result)
        run("xdotool", "windowactivate", "--sync", main)
        wait_active(main, "the main window activated again")
        keys("space")
        wait_active(window("Solve"), "the answer window for the next answer")
        keys("9", "8", "Tab", "space")
        expect_shown("Incorrect", "the minimized result window comes back with the next verdict")
    else:
        failures.append("no result window")

procs.stop()
if failures:
    print("FAIL: " + "; ".join(failures))
    sys.exit(1)
print("PASS")
