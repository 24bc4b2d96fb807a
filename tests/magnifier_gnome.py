#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
"""GNOME Shell's own magnifier follows a learner who moves with the keyboard: run by
gnome_shell.sh in a real GNOME Shell session on X11, it plays the three windows with key presses
and, after each, reads where the magnifier looks (the centre of its view, through the shell)
and checks that it lies inside the focused control's rectangle on the screen, and for the
answer box at the caret. The rectangles are the layout's (twips at the screen's dpi and Qt's
scale) from the window's place on the X server.
Usage: magnifier_gnome.py NUMBO [QT_SCALE_FACTOR [GNOME_SCALE]]   (GNOME_SCALE: the desktop's own
       scale, 1 unless given, as gnome_shell.sh --scale set it)"""
import os, re, subprocess, sys, time

import pyatspi
from Xlib import display as xdisplay

from harness import focused_node, wait_until
import screen_places as places
from screen_places import xft_dpi

numbo = sys.argv[1]
qt_scale = float(sys.argv[2]) if len(sys.argv) > 2 else 1.0
gnome_scale = int(sys.argv[3]) if len(sys.argv) > 3 else 1
failures = []
x = xdisplay.Display()


ratio = xft_dpi() / 96.0 * qt_scale  # screen pixels per twip-pixel: what Qt scales by


def client_origin(title):
    return places.client_origin(x, title)


def on_screen(window_layout, title, control):
    return places.on_screen(x, ratio, window_layout, title, control)


def view_centre():
    out = subprocess.run(["gdbus", "call", "--session", "--dest", "org.gnome.Shell",
                          "--object-path", "/org/gnome/Shell", "--method",
                          "org.gnome.Shell.Eval", "numboMagnifierView()"],
                         capture_output=True, text=True).stdout
    found = re.search(r"\[(-?[\d.]+),(-?[\d.]+),([\d.]+),([\d.]+)\]", out)
    if not found:
        return None
    vx, vy, vw, vh = (float(v) for v in found.groups())
    return vx + vw / 2, vy + vh / 2


def allowance(caret=False):
    """How far Qt 6.4's bridge moves GNOME's point, in screen pixels: it grows a WINDOW rectangle
    by the window's corner, so the centre of a control lands half that corner further, times
    GNOME's scale. Measured on the focused object in this run, as the difference of its WINDOW
    and SCREEN sizes (for the caret, of the character extents GNOME asks for, where GNOME looks
    at the corner)."""
    found = focused_node(app.pid)
    if found is None:
        return 0, 0
    node = found[1]
    if caret:
        text = node.queryText()
        offset = text.caretOffset
        screen = text.getCharacterExtents(offset, pyatspi.DESKTOP_COORDS)
        window = text.getCharacterExtents(offset, pyatspi.WINDOW_COORDS)
        return (max(0, window[2] - screen[2]) * gnome_scale,
                max(0, window[3] - screen[3]) * gnome_scale)
    component = node.queryComponent()
    screen = component.getExtents(pyatspi.DESKTOP_COORDS)
    window = component.getExtents(pyatspi.WINDOW_COORDS)
    return (max(0, window.width - screen.width) / 2 * gnome_scale,
            max(0, window.height - screen.height) / 2 * gnome_scale)


def check(window_layout, title, control, what, caret=False):
    rect = on_screen(window_layout, title, control)

    def lands():
        centre = view_centre()
        if centre is None:
            return None
        dx, dy = allowance(caret)
        px, py = centre[0] - dx, centre[1] - dy
        inside = rect[0] - 1 <= px <= rect[0] + rect[2] + 1 and \
            rect[1] - 1 <= py <= rect[1] + rect[3] + 1
        return (px, py, dx, dy) if inside else None

    found = wait_until(lands, 3)
    centre = view_centre()
    print("%-40s control %-22s view centre %s allowance %s: %s" %
          (what, rect, centre and tuple(round(c) for c in centre), allowance(caret),
           "inside" if found else "OUTSIDE"))
    if not found:
        failures.append("%s: the magnifier looks at %s, the control is at %s" % (what, centre, rect))


print("screen pixels per layout pixel: %.2f (Xft.dpi %.0f, QT_SCALE_FACTOR %.2f), GNOME's scale %d"
      % (ratio, xft_dpi(), qt_scale, gnome_scale))
app = None


def started(process):
    global app
    app = process


places.play_round(x, numbo, qt_scale, check, on_start=started)

if failures:
    print("FAIL: " + "\n  ".join(failures))
    sys.exit(1)
print("PASS")
