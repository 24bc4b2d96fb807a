#!/usr/bin/python3
"""A whole round on native Wayland: weston (X11 back end, inside a private Xvfb, so that xdotool's
keys and clicks reach the program as Wayland input) with the program as a Wayland client. After
a wrong answer the main window is clicked, and the result window must be on top of weston's
stack when it takes the next verdict, its blue on screen.

Usage: wayland_round.py NUMBO   (plays up to three rounds when only the harness's clicks miss)"""
import os, re, subprocess, sys, tempfile, time

from harness import Processes

numbo = sys.argv[1]
procs = Processes()
start = procs.start
if len(sys.argv) == 2:
    for attempt in range(3):
        status = subprocess.run([sys.executable, __file__, numbo, "once"]).returncode
        if status != 3:
            sys.exit(status)
    sys.exit(1)


def finish(code, why):
    """0: passed; 1: the program failed; 3: this harness's input missed."""
    procs.stop()
    print(("PASS: " if code == 0 else "FAIL: ") + why)
    sys.exit(code)


def wait_for(test, seconds, what):
    end = time.time() + seconds
    while time.time() < end:
        value = test()
        if value:
            return value
        time.sleep(0.1)
    finish(1, what)


runtime = tempfile.mkdtemp(prefix="numbo-wayland-")
os.chmod(runtime, 0o700)
_, display = procs.start_xvfb()
env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime, DBUS_SESSION_BUS_ADDRESS="disabled:")
for name in ("QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME", "QT_SCALE_FACTOR"):
    env.pop(name, None)
config = os.path.join(runtime, "weston.ini")
with open(config, "w") as f:
    f.write("[shell]\npanel-position=none\n")  # nothing else on screen to click by mistake
start(["weston", "--backend=x11-backend.so", "--use-pixman", "--debug", "--socket=numbo",
       "--config=" + config, "--width=1024", "--height=768", "--idle-time=0"], env=env)
wait_for(lambda: os.path.exists(os.path.join(runtime, "numbo")), 20, "weston did not start")
time.sleep(1)

client = dict(env, WAYLAND_DISPLAY="numbo")
del client["DISPLAY"]  # nothing but Wayland: X11 cannot be where the window went
app = start([numbo], env=client)


def windows():
    """weston's top-level windows, top of the stack first: [(title, (x1, y1, x2, y2))]."""
    out = subprocess.run(["weston-debug", "scene-graph"], env=client, capture_output=True,
                         text=True, timeout=5).stdout
    found = re.findall(r"top-level window '([^']*)' of [^\n]*\n\s*position: \((-?\d+), (-?\d+)\)"
                       r" -> \((-?\d+), (-?\d+)\)", out)
    return [(t, tuple(int(v) for v in xy)) for t, *xy in found]


def xdo(*args):
    subprocess.run(["xdotool", *args], env=env, check=True)
    time.sleep(0.4)


def keys(*names):
    for k in names:
        xdo("key", k)


def blue_pixels():
    shot = os.path.join(runtime, "screen.png")
    subprocess.run(["import", "-window", "root", shot], env=env, check=True)
    text = subprocess.run(["convert", shot, "-fill", "black", "+opaque", "#0000ff", "-fill",
                           "white", "-opaque", "#0000ff", "-format", "%[fx:mean*w*h]", "info:"],
                          capture_output=True, text=True).stdout
    return float(text or 0)


main = wait_for(lambda: [w for w in windows() if w[0] == "Numbo 1"], 20,
                "no Wayland window 'Numbo 1' in weston's scene")
if app.poll() is not None:
    finish(1, "the program ended")

# A custom base of 1 makes every problem 1 + 1, so the right answer is known: 2.
keys("Tab", "Tab", "Tab", "Tab", "space", "shift+Tab", "ctrl+a")
xdo("type", "1")
keys("Tab", "Tab", "space")  # Cust., then Solve: the answer window
wait_for(lambda: [w for w in windows() if w[0] == "Solve"], 10, "no answer window")
xdo("type", "5")
keys("Tab", "space")  # Solve It with a wrong answer
wait_for(lambda: windows() and windows()[0][0] == "Incorrect", 10,
         "the wrong verdict is not on top: %s" % windows())

# Click the main window where the result window does not cover it.
(_, (rx1, ry1, rx2, ry2)), = [w for w in windows() if w[0] == "Incorrect"]
(_, (mx1, my1, mx2, my2)), = [w for w in windows() if w[0] == "Numbo 1"]
spots = [(mx1 + 20, my2 - 12), (mx2 - 20, my2 - 12), (mx1 + 20, my1 + 60), (mx2 - 20, my1 + 60)]
free = [(x, y) for x, y in spots if not (rx1 <= x <= rx2 and ry1 <= y <= ry2)]
if not free:
    finish(1, "the result window covers the whole main window")
xdo("mousemove", str(free[0][0]), str(free[0][1]), "click", "1")
# weston keeps a window over the window that owns it; a compositor that does not would bury it
# here, and then only the next verdict can bring it back.
print("after a click on the main window, top first:", [w[0] for w in windows()])

# Solve again, clicked where it is (its layout place below the title bar), with the right answer.
solve = (mx1 + 3 + (2400 + 1335 // 2) // 15, my1 + 30 + (2640 + 495 // 2) // 15)
if rx1 - 60 <= solve[0] <= rx2 + 60 and ry1 - 30 <= solve[1] <= ry2 + 30:
    # The result window lies on "Solve": drag it by its title bar out of the way first.
    xdo("mousemove", str(rx1 + 60), str(ry1 + 20), "mousedown", "1")
    for step in range(1, 11):
        xdo("mousemove", str(rx1 + 60), str(ry1 + 20 + step * (my2 + 40 - ry1) // 10))
    xdo("mouseup", "1")
    (_, (mx1, my1, mx2, my2)), = [w for w in windows() if w[0] == "Numbo 1"]
    solve = (mx1 + 3 + (2400 + 1335 // 2) // 15, my1 + 30 + (2640 + 495 // 2) // 15)
# A click that only activates the main window may not reach the button: press it until the
# answer window is there (pressing "Solve" again only brings that window forward).
for attempt in range(4):
    if attempt % 2:
        keys("space")  # the main window's focus is still on "Solve"
    else:
        xdo("mousemove", str(solve[0] + 3 * attempt), str(solve[1]), "click", "1")
    time.sleep(0.6)
    if [w for w in windows() if w[0] == "Solve"]:
        break
if not [w for w in windows() if w[0] == "Solve"]:
    # The clicks of this harness land by the compositor's window places, which weston picks at
    # random; a miss is the harness's, not the program's, and the round is played again.
    finish(3, "the clicks on 'Solve' did not reach it: %s" % windows())
xdo("type", "2")
keys("Tab", "space")
top = wait_for(lambda: windows() and windows()[0][0] == "Correct" and windows(), 10,
               "the result window that took the right answer is not on top: %s" % windows())
blue = blue_pixels()
if blue < 300:
    finish(1, "'Your Correct!' is not seen on screen (%d blue pixels)" % blue)
finish(0, "a round on weston; the verdict came to the top of %s with %d blue pixels on screen"
       % ([w[0] for w in top], blue))
