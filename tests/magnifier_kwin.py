#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
"""KWin's zoom follows a learner who moves with the keyboard: run by kwin_zoom.sh in a real KWin
session on X11, it plays the three windows with key presses and, after each, works out where the
zoom is centred and checks that this point lies inside the focused control's rectangle on the
screen, and for the answer box in the box while the caret moves. KWin has no state to read: at
zoom 2 about its focus point f, a point p of the desktop is drawn at 2p - f, so f is found from
where an edge of the main window (the face colour, which every window of the program shares,
and the answer and result windows lie within the main window) lands in a screenshot.
Usage: magnifier_kwin.py NUMBO [QT_SCALE_FACTOR]"""
import sys, time

from Xlib import X, display as xdisplay

from harness import wait_until
import screen_places as places
from screen_places import xft_dpi

numbo = sys.argv[1]
qt_scale = float(sys.argv[2]) if len(sys.argv) > 2 else 1.0
failures = []
x = xdisplay.Display()
root = x.screen().root
width, height = x.screen().width_in_pixels, x.screen().height_in_pixels
ratio = xft_dpi() / 96.0 * qt_scale
FACE = b"\xef\xef\xef"  # the program's window face, #efefef, as the X server stores it (BGRX)


def face_box():
    """The smallest rectangle around every pixel of the window face on the screen, or None."""
    image = root.get_image(0, 0, width, height, X.ZPixmap, 0xFFFFFFFF).data
    stride = len(image) // height
    left, right, top, bottom = width, -1, height, -1
    for y in range(height):
        row = image[y * stride:(y + 1) * stride]
        first = row.find(FACE)
        while first >= 0 and first % 4:
            first = row.find(FACE, first + 1)
        if first < 0:
            continue
        last = row.rfind(FACE)
        while last >= 0 and last % 4:
            last = row.rfind(FACE, 0, last)
        left, right = min(left, first // 4), max(right, last // 4)
        top, bottom = min(top, y), max(bottom, y)
    return (left, top, right, bottom) if right >= 0 else None


def focus_point():
    """KWin's focus point from the main window's edges in a screenshot, or None."""
    origin = places.client_origin(x, "Numbo 1")
    box = face_box()
    if origin is None or box is None:
        return None
    geometry = main_window.get_geometry()
    content = (origin[0], origin[1], origin[0] + geometry.width - 1, origin[1] + geometry.height - 1)
    point = []
    for near, far, size in ((0, 2, width), (1, 3, height)):
        # An edge drawn inside the screen: s = 2p - f, so f = 2p - s.
        if 0 < box[near] and box[near] < size - 1:
            point.append(2 * content[near] - box[near])
        elif box[far] < size - 1:
            point.append(2 * content[far] - box[far])
        else:
            return None
    return tuple(point)


def settled_point():
    """The focus point once two screenshots a moment apart agree (KWin may glide to it)."""
    last = None
    for _ in range(20):
        point = focus_point()
        if point is not None and point == last:
            return point
        last = point
        time.sleep(0.15)
    return last


def check(window_layout, title, control, what, caret):  # the box is the place for the caret too
    rect = places.on_screen(desktop, ratio, window_layout, title, control)

    def lands():
        point = settled_point()
        if point is None:
            return None
        inside = rect[0] - 3 <= point[0] <= rect[0] + rect[2] + 3 and \
            rect[1] - 3 <= point[1] <= rect[1] + rect[3] + 3
        return point if inside else None

    found = wait_until(lands, 4)
    point = found or settled_point()
    print("%-40s control %-22s zoom point %s: %s" %
          (what, rect, point, "inside" if found else "OUTSIDE"))
    if not found:
        failures.append("%s: KWin zooms about %s, the control is at %s" % (what, point, rect))


def find_window(title):
    stack = [root]
    while stack:
        w = stack.pop()
        try:
            if w.get_wm_name() == title and "numbo" in (w.get_wm_class() or ()):
                return w
            stack.extend(w.query_tree().children)
        except Exception:
            pass
    return None


print("screen pixels per layout pixel: %.2f (Xft.dpi %.0f, QT_SCALE_FACTOR %.2f)" %
      (ratio, xft_dpi(), qt_scale))
main_window = None


def started(_):
    global main_window
    main_window = find_window("Numbo 1")
    desktop.keys("Tab", "shift+Tab")  # KWin hears of the focus when it moves


desktop = places.X11Desktop(x)
places.play_round(desktop, numbo, qt_scale, check, on_start=started)

if failures:
    print("FAIL: " + "\n  ".join(failures))
    sys.exit(1)
print("PASS")
