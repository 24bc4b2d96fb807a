#!/usr/bin/python3
"""Showing a window that is minimized brings it back, as the window manager (openbox, on a
private Xvfb) reports it: WM_STATE Normal and no _NET_WM_STATE_HIDDEN. Three ways a learner
meets it, with key presses only:
  the main window minimized, then "Cancel" in the answer window;
  the answer window minimized, then "Solve" in the main window;
  an open result window minimized, then another answer.
Usage: minimized_windows.py NUMBO"""
import os, subprocess, sys, tempfile, time

from harness import Processes

numbo = sys.argv[1]
procs = Processes()
start = procs.start
failures = []

xvfb, display = procs.start_xvfb()
runtime = tempfile.mkdtemp(prefix="numbo-minimized-")
os.chmod(runtime, 0o700)
env = dict(os.environ, DISPLAY=display,
           XDG_RUNTIME_DIR=runtime, DBUS_SESSION_BUS_ADDRESS="disabled:", HOME=runtime)
for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QT_QPA_PLATFORMTHEME"):
    env.pop(name, None)


def run(*args):
    return subprocess.run(args, env=env, capture_output=True, text=True, timeout=20).stdout


def window(title, timeout=10):
    end = time.time() + timeout
    while time.time() < end:
        found = run("xdotool", "search", "--name", "^%s$" % title).split()
        for w in found:
            if "IsViewable" in run("xwininfo", "-id", w) or minimized(w):
                return w
        time.sleep(0.1)
    return None


def minimized(w):
    props = run("xprop", "-id", w, "WM_STATE", "_NET_WM_STATE")
    return "Iconic" in props or "_NET_WM_STATE_HIDDEN" in props


def shown(w):
    props = run("xprop", "-id", w, "WM_STATE", "_NET_WM_STATE")
    return "window state: Normal" in props and "_NET_WM_STATE_HIDDEN" not in props


def keys(*names):
    for k in names:
        run("xdotool", "key", k)
        time.sleep(0.3)


def minimize(w):
    run("xdotool", "windowminimize", "--sync", w)
    time.sleep(0.3)
    if not minimized(w):
        failures.append("could not minimize window %s" % w)


def expect_shown(title, case):
    w = window(title)
    if not w:
        failures.append("%s: no window '%s'" % (case, title))
        return
    end = time.time() + 5
    while time.time() < end and not shown(w):
        time.sleep(0.1)
    print(("ok" if shown(w) else "FAIL") + ": " + case)
    if not shown(w):
        failures.append(case + ": " + run("xprop", "-id", w, "WM_STATE", "_NET_WM_STATE"))


def round_start():
    start(["openbox"], env=env)
    time.sleep(0.5)
    start([numbo], env=env)
    main = window("Numbo 1", 20)
    if not main:
        failures.append("no main window")
        return None
    time.sleep(0.5)
    keys("Tab", "Tab", "Tab", "Tab", "Tab", "space")  # from "Addition " to "Solve"
    if not window("Solve"):
        failures.append("no answer window")
        return None
    return main


# The main window minimized, then "Cancel".
main = round_start()
if main:
    minimize(main)
    keys("Tab", "Tab", "space")  # the answer box, "Solve It", "Cancel"
    expect_shown("Numbo 1", "the minimized main window comes back at Cancel")
procs.stop(keep=[xvfb])  # a fresh window manager and program, on the same display

# The answer window minimized, then "Solve".
main = round_start()
if main:
    minimize(window("Solve"))
    run("xdotool", "windowactivate", "--sync", main)
    time.sleep(0.3)
    keys("space")  # the main window's focus is still on "Solve"
    expect_shown("Solve", "the minimized answer window comes back at Solve")

    # An open result window minimized, then another answer.
    keys("9", "9", "Tab", "space")  # 99 is never right with numbers up to 9
    result = window("Incorrect")
    if result:
        minimize(result)
        run("xdotool", "windowactivate", "--sync", main)
        time.sleep(0.3)
        keys("space", "9", "8", "Tab", "space")
        expect_shown("Incorrect", "the minimized result window comes back with the next verdict")
    else:
        failures.append("no result window")

procs.stop()
if failures:
    print("FAIL: " + "; ".join(failures))
    sys.exit(1)
print("PASS")
