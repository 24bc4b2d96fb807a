#!/usr/bin/python3
"""Where the accessibility tree says the program's windows and controls are, against where the
X server has them: a magnifier that follows the focus, or a click at a control's reported centre,
must land on the control at every scale. Run by run_on_atspi_bus.sh at a scale set by the
caller (QT_SCALE_FACTOR, or Xft.dpi through xrdb). Usage: accessible_positions.py NUMBO"""
import re, subprocess, sys

import pyatspi

from harness import Processes, wait_until

numbo = sys.argv[1]
procs = Processes()
app = procs.start([numbo])
failures = []


def program():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.get_process_id() == app.pid:
            return application
    return None


def window(title):
    return next((w for w in program() or [] if w is not None and w.name == title), None)


def x_client_area(title):
    """(x, y, width, height) of the window's client area on the X screen."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title],
                           capture_output=True, text=True).stdout.split()
    if not found:
        return None
    info = subprocess.run(["xwininfo", "-id", found[0]], capture_output=True, text=True).stdout
    value = lambda key: int(re.search(key + r":\s+(-?\d+)", info).group(1))
    return (value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
            value("Height"))


try:
    main = wait_until(lambda: window("Numbo 1"), 20)
    real = wait_until(lambda: x_client_area("Numbo 1"), 20)
    if not main or not real:
        sys.exit("FAIL: no window 'Numbo 1'")
    reported = main.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    said = (reported.x, reported.y, reported.width, reported.height)
    print("Numbo 1: X server %s, accessibility %s" % (real, said))
    if any(abs(a - b) > 1 for a, b in zip(said, real)):
        failures.append("the main window is at %s, not at %s" % (said, real))
    # A control: the "Solve" button, against its place inside the window.
    solve = next(n for n in pyatspi.findAllDescendants(main, lambda n: n.name == "Solve"))
    box = solve.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    scale = real[2] / 412  # the window's width at 96 dpi
    expected = (real[0] + round(160 * scale), real[1] + round(176 * scale))
    print("Solve: accessibility %s, expected near %s" % ((box.x, box.y, box.width, box.height),
                                                        expected))
    if abs(box.x - expected[0]) > 2 * scale or abs(box.y - expected[1]) > 2 * scale:
        failures.append("'Solve' is at %s, not near %s" % ((box.x, box.y), expected))
finally:
    procs.stop()
if failures:
    print("FAIL: " + "; ".join(failures))
    sys.exit(1)
print("PASS")
