#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
"""A whole round on native Wayland: weston (X11 back end, inside a private Xvfb, so that xdotool's
keys and clicks reach the program as Wayland input) with the program as a Wayland client. After
a wrong answer the main window is clicked, and the result window must be on top of weston's
stack when it takes the next verdict, its blue on screen.

Every wait is for a condition: where weston put the windows (its scene graph), and which control
has the focus and what it holds (the program's accessibility tree; run by run_on_atspi_bus.sh).
The round is played once; a failure says what was seen.
Usage: wayland_round.py NUMBO"""
import os, re, subprocess, sys

from harness import scratch_dir, Processes, focused as harness_focused, wait_until

numbo = sys.argv[1]
procs = Processes()


def finish(code, why):
    procs.stop()
    print(("PASS: " if code == 0 else "FAIL: ") + why)
    sys.exit(code)


def wait_for(test, seconds, what):
    """The first true value of test(), or the round fails saying what was awaited."""
    value = wait_until(test, seconds)
    if not value:
        finish(1, what() if callable(what) else what)
    return value


runtime = scratch_dir("numbo-wayland-")
os.chmod(runtime, 0o700)
_, display = procs.start_xvfb()
env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime)
for name in ("QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME", "QT_SCALE_FACTOR"):
    env.pop(name, None)
config = os.path.join(runtime, "weston.ini")
with open(config, "w") as f:
    f.write("[shell]\npanel-position=none\n")  # nothing else on screen to click by mistake
procs.start(["weston", "--backend=x11-backend.so", "--use-pixman", "--debug", "--socket=numbo",
             "--config=" + config, "--width=1000", "--height=740", "--idle-time=0"], env=env)
client = dict(env, WAYLAND_DISPLAY="numbo")
del client["DISPLAY"]  # nothing but Wayland: X11 cannot be where the window went


def scene():
    run = subprocess.run(["weston-debug", "scene-graph"], env=client, capture_output=True,
                         text=True, timeout=5)
    return run.stdout if run.returncode == 0 else ""


def windows():
    """weston's top-level windows, top of the stack first: [(title, (x1, y1, x2, y2))]."""
    found = re.findall(r"top-level window '([^']*)' of [^\n]*\n\s*position: \((-?\d+), (-?\d+)\)"
                       r" -> \((-?\d+), (-?\d+)\)", scene())
    return [(t, tuple(int(v) for v in xy)) for t, *xy in found]


def on_top(title):
    return lambda: windows() and windows()[0][0] == title


wait_for(lambda: "Output 0" in scene(), 20, "weston did not start")
app = procs.start([numbo], env=client)


def focused():
    return harness_focused(app.pid)


def focus_is(window, name=None, text=None):
    def test():
        now = focused()
        return now and now[0] == window and (name is None or now[2].endswith(name)) and \
            (text is None or now[3] == text)
    return test


def xdo(*args):
    subprocess.run(["xdotool", *args], env=env, check=True)


def keys(*names):
    xdo("key", *names)


def blue_pixels():
    shot = os.path.join(runtime, "screen.png")
    subprocess.run(["import", "-window", "root", shot], env=env, check=True)
    text = subprocess.run(["convert", shot, "-fill", "black", "+opaque", "#0000ff", "-fill",
                           "white", "-opaque", "#0000ff", "-format", "%[fx:mean*w*h]", "info:"],
                          capture_output=True, text=True).stdout
    return float(text or 0)


wait_for(lambda: [w for w in windows() if w[0] == "Numbo 1"], 20,
         "no Wayland window 'Numbo 1' in weston's scene")
seen = lambda: "focus on %s; weston's windows: %s" % (focused(), windows())
wait_for(focus_is("Numbo 1", "Addition "), 20, lambda: "the main window has no focus: " + seen())

# A custom base of 1 makes every problem 1 + 1, so the right answer is known: 2.
keys("Tab", "Tab", "Tab", "Tab")
wait_for(focus_is("Numbo 1", "Cust."), 10, seen)
keys("space", "shift+Tab")
wait_for(focus_is("Numbo 1", "Custom base"), 10, seen)
keys("ctrl+a", "1")
wait_for(focus_is("Numbo 1", "Custom base", "1"), 10, seen)
keys("Tab", "Tab")
wait_for(focus_is("Numbo 1", "Solve"), 10, seen)
keys("space")  # the answer window
wait_for(focus_is("Solve", "My answer is"), 10, lambda: "no answer window: " + seen())
keys("5", "Tab")
wait_for(focus_is("Solve", "Solve It"), 10, seen)
keys("space")  # Solve It with a wrong answer
wait_for(on_top("Incorrect"), 10, lambda: "the wrong verdict is not on top: " + seen())

# Click "Solve" where weston put it: its layout place in the main window's client area, which
# starts where the opaque part of the window does, under the title bar (both from weston's
# scene). weston's X11 back end follows the pointer only once it has entered weston's window: it
# comes in from the strip of the X screen that weston's 1000 x 740 leaves free.
def solve_button():
    area = re.search(r"top-level window 'Numbo 1'[^\n]*\n[^\n]*\n\s*\[opaque: \((-?\d+), "
                     r"(-?\d+)\)", scene())
    return int(area.group(1)) + (2400 + 1335 // 2) // 15, int(area.group(2)) + (2640 + 495 // 2) // 15


def result_window():
    (_, box), = [w for w in windows() if w[0] == "Incorrect"]
    return box


xdo("mousemove", "1010", "750")
solve, (rx1, ry1, rx2, ry2) = solve_button(), result_window()
if rx1 - 5 <= solve[0] <= rx2 + 5 and ry1 - 5 <= solve[1] <= ry2 + 5:
    # weston put the result window over "Solve": drag it by its title bar below the button.
    xdo("mousemove", str(rx1 + 60), str(ry1 + 15), "mousedown", "1")
    xdo("mousemove", str(rx1 + 60), str(solve[1] + 60), "mouseup", "1")
    wait_for(lambda: result_window()[1] > solve[1], 10,
             lambda: "the result window was not dragged off 'Solve': %s" % windows())
xdo("mousemove", str(solve[0]), str(solve[1]))


def pointer_over_program():
    """The pointer is over the program once weston shows the program's own cursor there."""
    for pid, x, y in re.findall(r"role wl_pointer-cursor, PID (\d+),[^\n]*\n\s*position: "
                                r"\((-?\d+), (-?\d+)\)", scene()):
        if int(pid) == app.pid and abs(int(x) - solve[0]) < 40 and abs(int(y) - solve[1]) < 40:
            return True
    return False


wait_for(pointer_over_program, 10, lambda: "the pointer did not reach the program: " + scene())
xdo("click", "1")
wait_for(focus_is("Solve", "My answer is"), 10,
         lambda: "no answer window after a click on 'Solve' at %s: %s" % (solve, seen()))
# weston keeps a window over the window that owns it; a compositor that does not would bury it
# here, and then only the next verdict can bring it back.
print("with the answer window open, top first:", [w[0] for w in windows()])
keys("2", "Tab")
wait_for(focus_is("Solve", "Solve It"), 10, seen)
keys("space")
top = wait_for(on_top("Correct"), 10,
               lambda: "the result window that took the right answer is not on top: " + seen())
blue = wait_for(lambda: blue_pixels() >= 300 and blue_pixels(), 10,
                "'Your Correct!' is not seen on screen")
finish(0, "a round on weston; the verdict came to the top of %s with %d blue pixels on screen"
       % ([w[0] for w in windows()], blue))
