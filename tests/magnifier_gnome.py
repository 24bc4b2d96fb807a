#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
"""GNOME Shell's own magnifier follows a learner who moves with the keyboard: run by
gnome_shell.sh in a real GNOME Shell session, on X11 or (--wayland) on Wayland with the program on
Qt's Wayland platform, it plays the three windows with key presses and, after each, reads where
the magnifier looks (the centre of its view, through the shell) and checks that it lies inside
the focused control's rectangle on the screen, and for the answer box at the caret. The
rectangles are the layout's (twips at the screen's dpi and the scales) from the window's place:
on X11 its client area on the X server; on Wayland the window's frame as the shell has it, the
client area of the layout's size at its bottom, as far from the frame's bottom edge as from its
sides (the title bar a client draws is above it; a decoration whose bottom border is wider than
its sides, as Qt 6.8's Adwaita one, puts the client area up to 2 pixels higher, so on Wayland a
point within 3 pixels of the rectangle counts).
Usage: magnifier_gnome.py [--wayland] NUMBO [QT_SCALE_FACTOR [GNOME_SCALE]]   (GNOME_SCALE: the
       desktop's own scale, 1 unless given, as gnome_shell.sh --scale set it)"""
import json, os, re, sys, time

import pyatspi

from harness import focused_node, gnome_shell_eval as shell, wait_until
import screen_places as places
from screen_places import xft_dpi

arguments = sys.argv[1:]
wayland = arguments[:1] == ["--wayland"]
if wayland:
    arguments = arguments[1:]
numbo = arguments[0]
qt_scale = float(arguments[1]) if len(arguments) > 1 else 1.0
gnome_scale = int(arguments[2]) if len(arguments) > 2 else 1
failures = []


class WaylandDesktop:
    """The program's windows in GNOME Shell on Wayland: found, activated and typed to through
    the shell (its virtual keyboard)."""
    env = {"QT_QPA_PLATFORM": "wayland"}
    KEYVALS = {"Tab": 0xff09, "shift+Tab": 0xfe20, "space": 0x20}  # ISO_Left_Tab: Shift+Tab

    def __init__(self, scale):
        self.scale = scale

    def window(self, title, what):
        return shell("(() => { const w = global.get_window_actors().map(a => a.meta_window)"
                     ".find(w => w.title === %s && !w.minimized); return w ? %s : ''; })()"
                     % (json.dumps(title), what))

    def client_origin(self, title):
        frame = self.window(title, "JSON.stringify((r => [r.x, r.y, r.width, r.height])"
                            "(w.get_frame_rect()))")
        if not frame:
            return None
        fx, fy, fw, fh = json.loads(frame)
        size = places.window_size({"Numbo 1": "main_window", "Solve": "answer_window"}
                                  .get(title, "result_window"))
        width, height = (places.twips_to_pixels(t, self.scale) for t in size)
        border = (fw - width) / 2
        return round(fx + border), round(fy + fh - border - height)

    def shadow(self, title):
        """How far the window's frame lies inside the surface the client draws, shadows
        included: (left, top) in the shell's pixels."""
        rects = self.window(title, "JSON.stringify([w.get_frame_rect(), w.get_buffer_rect()]"
                            ".map(r => [r.x, r.y]))")
        if not rects:
            return 0, 0
        (fx, fy), (bx, by) = json.loads(rects)
        return fx - bx, fy - by

    def activate(self, title):
        self.window(title, "(w.activate(global.get_current_time()), 'yes')")

    def keys(self, *names):
        for name in names:
            shell("numboKey(%d)" % self.KEYVALS.get(name, ord(name[0])))
            time.sleep(0.2)


if wayland:
    # The session must be at the scale asked for, or the test proves nothing.
    monitor_scale = shell("String(global.display.get_monitor_scale(0))")
    if monitor_scale != str(gnome_scale):
        sys.exit("FAIL: GNOME Shell's monitor is at scale %s, not %d" % (monitor_scale, gnome_scale))
    # The shell's pixels: the monitor's own (GNOME 43), or logical ones (GNOME 48 lays monitors
    # out in logical pixels), found from the width it gives the monitor.
    monitor_width = int(os.environ["VIRTUAL_MONITOR"].split("x")[0])
    laid_out = int(shell("String(global.display.get_monitor_geometry(0).width)"))
    shell_scale = gnome_scale * laid_out / monitor_width
    desktop = WaylandDesktop(shell_scale * qt_scale)
    ratio = shell_scale * qt_scale  # Qt's pixels are logical ones
    tolerance = 3
else:
    from Xlib import display as xdisplay
    desktop = places.X11Desktop(xdisplay.Display())
    ratio = xft_dpi() / 96.0 * qt_scale  # screen pixels per twip-pixel: what Qt scales by
    shell_scale = gnome_scale
    tolerance = 1


def on_screen(window_layout, title, control):
    return places.on_screen(desktop, ratio, window_layout, title, control)


def view_centre():
    out = shell("numboMagnifierView()") or ""  # "[x,y,width,height]"
    found = re.search(r"\[(-?[\d.]+),(-?[\d.]+),([\d.]+),([\d.]+)\]", out)
    if not found:
        return None
    vx, vy, vw, vh = (float(v) for v in found.groups())
    return vx + vw / 2, vy + vh / 2


def allowance(title, caret=False):
    """How far the program's places move GNOME's point, in the shell's pixels, where no
    documented means avoids it. On Wayland, a decoration's shadow: Qt tells places from the
    corner of the surface it draws (QWindow::frameMargins holds the shadow too), the shell adds
    them to the frame's corner inside the shadow (Qt 6.8's Adwaita decoration: 10 pixels).
    On X11, Qt 6.4's bridge grows a WINDOW rectangle by the window's corner, so the centre of a
    control lands half that corner further, times GNOME's scale: measured on the focused object
    in this run, as the difference of its WINDOW and SCREEN sizes (for the caret, of the
    character extents GNOME asks for, where GNOME looks at the corner)."""
    if wayland:
        return desktop.shadow(title)
    found = focused_node(app.pid)
    if found is None:
        return 0, 0
    node = found[1]
    if caret:
        text = node.queryText()
        offset = text.caretOffset
        screen = text.getCharacterExtents(offset, pyatspi.DESKTOP_COORDS)
        window = text.getCharacterExtents(offset, pyatspi.WINDOW_COORDS)
        return (max(0, window[2] - screen[2]) * shell_scale,
                max(0, window[3] - screen[3]) * shell_scale)
    component = node.queryComponent()
    screen = component.getExtents(pyatspi.DESKTOP_COORDS)
    window = component.getExtents(pyatspi.WINDOW_COORDS)
    return (max(0, window.width - screen.width) / 2 * shell_scale,
            max(0, window.height - screen.height) / 2 * shell_scale)


def check(window_layout, title, control, what, caret=False):
    rect = on_screen(window_layout, title, control)

    def lands():
        centre = view_centre()
        if centre is None:
            return None
        dx, dy = allowance(title, caret)
        px, py = centre[0] - dx, centre[1] - dy
        inside = rect[0] - tolerance <= px <= rect[0] + rect[2] + tolerance and \
            rect[1] - tolerance <= py <= rect[1] + rect[3] + tolerance
        return (px, py, dx, dy) if inside else None

    found = wait_until(lands, 3)
    centre = view_centre()
    print("%-40s control %-22s view centre %s allowance %s: %s" %
          (what, rect, centre and tuple(round(c) for c in centre), allowance(title, caret),
           "inside" if found else "OUTSIDE"))
    if not found:
        failures.append("%s: the magnifier looks at %s, the control is at %s" % (what, centre, rect))


print("%s: the shell's pixels per layout pixel: %.2f (%s, QT_SCALE_FACTOR %.2f), GNOME's scale %d"
      % ("Wayland" if wayland else "X11", ratio, "no Xft.dpi" if wayland else
         "Xft.dpi %.0f" % xft_dpi(), qt_scale, gnome_scale))
app = None


def started(process):
    global app
    app = process


places.play_round(desktop, numbo, qt_scale, check, on_start=started)

if failures:
    print("FAIL: " + "\n  ".join(failures))
    sys.exit(1)
print("PASS")
