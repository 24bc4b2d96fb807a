# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
"""Where the program's windows and controls are on an X screen, worked out from outside: the
layout tables (twips), the screen's dpi (Xft.dpi) and Qt's scale, and each window's place on
the X server. What the magnifier tests compare a magnifier's point with."""
import os, re, subprocess

from Xlib import X

here = os.path.dirname(os.path.abspath(__file__))


def layout(name):
    """{control: (left, top, width, height, parent)} in twips, from windows/NAME_layout.h."""
    text = open(os.path.join(here, "..", "windows", name + "_layout.h")).read()
    controls = {}
    for row in re.findall(r"\{\.kind = K::\w+,.*?\}", text):
        field = lambda key: re.search(r"\." + key + r" = ([^,}]+)", row)
        number = lambda key: int(eval(field(key).group(1)))  # "1680 - 240" in a line's row
        if not field("height"):
            continue
        parent = field("parent")
        controls[field("name").group(1).strip('"')] = (
            number("left"), number("top"), number("width"), number("height"),
            parent.group(1).strip('"') if parent else None)
    return controls


def xft_dpi():
    out = subprocess.run(["xrdb", "-query"], capture_output=True, text=True).stdout
    found = re.search(r"Xft\.dpi:\s*([\d.]+)", out)
    return float(found.group(1)) if found else 96.0


def client_origin(x, title):
    """Where the program's window of that title has its client area; not the window manager's
    frame around it, which may carry the same title (GNOME 48 draws frames in a client of its
    own)."""
    stack = [x.screen().root]
    while stack:
        w = stack.pop()
        try:
            if w.get_wm_name() == title and w.get_attributes().map_state == X.IsViewable and \
                    "numbo" in (w.get_wm_class() or ()):
                place = w.translate_coords(x.screen().root, 0, 0)
                return -place.x, -place.y
            stack.extend(w.query_tree().children)
        except Exception:
            pass
    return None


def on_screen(x, ratio, window_layout, title, control):
    """The control's rectangle (left, top, width, height) on the screen, in its pixels; ratio is
    screen pixels per layout pixel (Xft.dpi / 96 times Qt's scale)."""
    origin = client_origin(x, title)
    left, top, width, height, parent = window_layout[control]
    while parent:
        p_left, p_top, _, _, parent = window_layout[parent]
        left, top = left + p_left, top + p_top
    edge = lambda twips: round(round(twips / 15.0) * ratio)
    return (origin[0] + edge(left), origin[1] + edge(top),
            edge(left + width) - edge(left), edge(top + height) - edge(top))
