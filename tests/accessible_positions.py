#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
"""Where the accessibility tree says the program's windows and controls are, against where the
X server has them: a magnifier that follows the focus, or a click at a control's reported centre,
must land on the control at every scale. Each scale in turn: 1, then 1.25 and 2 both through
QT_SCALE_FACTOR and through a desktop's Xft.dpi (xrdb). Run by run_on_atspi_bus.sh.
Usage: accessible_positions.py NUMBO"""
import os, re, subprocess, sys

import pyatspi

from harness import Processes, wait_until

numbo = sys.argv[1]
# (what is tried, environment for the program, Xft.dpi or None, the scale it makes)
settings = [("scale 1", {}, None, 1.0),
            ("QT_SCALE_FACTOR=1.25", {"QT_SCALE_FACTOR": "1.25"}, None, 1.25),
            ("QT_SCALE_FACTOR=2", {"QT_SCALE_FACTOR": "2"}, None, 2.0),
            ("Xft.dpi: 120", {}, 120, 1.25),
            ("Xft.dpi: 192", {}, 192, 2.0)]
failures = []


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


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (box.x, box.y, box.width, box.height)


def check(setting, env, dpi, scale):
    subprocess.run(["xrdb", "-load", "-"], input="Xft.dpi: %d\n" % dpi if dpi else "", text=True)
    procs = Processes()
    app = procs.start([numbo], env=dict(os.environ, **env))

    def window(title):
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.get_process_id() == app.pid:
                return next((w for w in application if w is not None and w.name == title), None)
        return None

    def fail(what):
        failures.append("%s: %s" % (setting, what))

    try:
        main = wait_until(lambda: window("Numbo 1"), 20)
        real = wait_until(lambda: x_client_area("Numbo 1"), 20)
        if not main or not real:
            return fail("no window 'Numbo 1'")
        said = extents(main)
        print("%-22s Numbo 1: X server %s, accessibility %s" % (setting, real, said))
        if abs(real[2] - 412 * scale) > 2:
            fail("the window is %d pixels wide, not %d: the scale was not taken" %
                 (real[2], 412 * scale))
        if any(abs(a - b) > 1 for a, b in zip(said, real)):
            fail("the main window is at %s, not at %s" % (said, real))
        # Controls against their places in the layout (at 96 dpi), scaled from the window's corner.
        expected = {"Solve": (160, 176, 89, 33), "New Problem": (264, 176, 137, 33)}
        for name, (x, y, w, h) in expected.items():
            node = pyatspi.findDescendant(main, lambda n, name=name: n.name == name)
            got = extents(node)
            want = (real[0] + x * scale, real[1] + y * scale, w * scale, h * scale)
            print("%-22s %s: accessibility %s, expected %s" % (setting, name, got,
                                                              tuple(round(v) for v in want)))
            if any(abs(a - b) > 1 + scale for a, b in zip(got, want)):
                fail("'%s' is at %s, not at %s" % (name, got, want))
            # What a click at the reported centre would reach, as the tree answers it.
            centre = (got[0] + got[2] // 2, got[1] + got[3] // 2)
            hit = main.queryComponent().getAccessibleAtPoint(centre[0], centre[1],
                                                             pyatspi.DESKTOP_COORDS)
            while hit is not None and hit.name != name and hit.childCount:
                hit = hit.queryComponent().getAccessibleAtPoint(centre[0], centre[1],
                                                                pyatspi.DESKTOP_COORDS)
            if hit is None or hit.name != name:
                fail("at the centre of '%s' the tree has %r" % (name, hit and hit.name))
        # Every control lies inside the window.
        for node in pyatspi.findAllDescendants(main, lambda n: n.getRole() in (
                pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_LABEL,
                pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)):
            x, y, w, h = extents(node)
            if w > 0 and not (real[0] - 1 <= x and x + w <= real[0] + real[2] + 1 and
                              real[1] - 1 <= y and y + h <= real[1] + real[3] + 1):
                fail("%r (%s) at %s lies outside the window %s" %
                     (node.name, node.getRoleName(), (x, y, w, h), real))
    finally:
        procs.stop()


for setting in settings:
    check(*setting)
subprocess.run(["xrdb", "-load", "-"], input="", text=True)
if failures:
    print("FAIL: " + "; ".join(failures))
    sys.exit(1)
print("PASS")
