# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
"""Where the program's windows and controls are on the screen, worked out from outside: the
layout tables (twips), the screen's dpi (Xft.dpi) and Qt's scale, and each window's place as the
display server has it (an X server, or GNOME Shell on Wayland: magnifier_gnome.py). What the
magnifier tests compare a magnifier's point with, and the round of key presses they play."""
import os, re, subprocess, sys, time

from Xlib import X

from harness import Processes, wait_until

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


def window_size(name):
    """(width, height) of a window's client area in twips, from windows/NAME_layout.h."""
    text = open(os.path.join(here, "..", "windows", name + "_layout.h")).read()
    found = re.search(r"kWindow\{[^,]+,[^,]+,\s*\d+,\s*\d+,\s*(\d+),\s*(\d+)\}", text)
    return int(found.group(1)), int(found.group(2))


def twips_to_pixels(twips, ratio):
    """A layout edge on the screen: whole pixels at 96 dpi (15 twips each), then Qt's scale."""
    return round(round(twips / 15.0) * ratio)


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


def on_screen(desktop, ratio, window_layout, title, control):
    """The control's rectangle (left, top, width, height) on the screen, in its pixels; ratio is
    screen pixels per layout pixel (Xft.dpi / 96 times Qt's scale)."""
    # A window just shown may be mapped again by the window manager a moment later.
    origin = wait_until(lambda: desktop.client_origin(title), 5)
    if origin is None:
        sys.exit("FAIL: no window '%s' on the screen" % title)
    left, top, width, height, parent = window_layout[control]
    while parent:
        p_left, p_top, _, _, parent = window_layout[parent]
        left, top = left + p_left, top + p_top
    edge = lambda twips: twips_to_pixels(twips, ratio)
    return (origin[0] + edge(left), origin[1] + edge(top),
            edge(left + width) - edge(left), edge(top + height) - edge(top))


class X11Desktop:
    """The program's windows on an X server: found there, activated and typed to with xdotool."""
    env = {}

    def __init__(self, x):
        self.x = x

    def client_origin(self, title):
        return client_origin(self.x, title)

    def activate(self, title):
        subprocess.run(["xdotool", "search", "--name", "^%s$" % title, "windowactivate",
                        "--sync"], capture_output=True, timeout=20)

    def keys(self, *names):
        keys(*names)


def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", name], check=True)
        time.sleep(0.15)


def play_round(desktop, numbo, qt_scale, check, on_start=None):
    """The round both magnifier tests play with keys: Tab through the main window, "Solve", three
    digits typed into the answer box, Tab through the answer window, a wrong answer and its
    verdict. After each step check(layout, window title, control, what, caret) is called with the
    control that should have the focus; on_start, if given, runs once the main window is active.
    Returns the program's process; everything started is ended before it returns."""
    main, answer, result = layout("main_window"), layout("answer_window"), layout("result_window")
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **desktop.env)
    if qt_scale != 1.0:
        env["QT_SCALE_FACTOR"] = str(qt_scale)
    procs = Processes()
    app = procs.start([numbo], env=env)
    try:
        if not wait_until(lambda: desktop.client_origin("Numbo 1"), 20):
            sys.exit("FAIL: no window 'Numbo 1'")
        desktop.activate("Numbo 1")
        time.sleep(1)
        if on_start:
            on_start(app)
        check(main, "Numbo 1", "Check1", "main window, at start", False)
        for control in ["Check2", "Check3", "Check6", "Check7", "Command1", "Command2", "Check5",
                        "Check4", "Check1"]:
            desktop.keys("Tab")
            check(main, "Numbo 1", control, "main window, Tab", False)
        desktop.keys("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab")  # back to "Solve"
        check(main, "Numbo 1", "Command1", "main window, Shift+Tab", False)
        desktop.keys("space")
        if not wait_until(lambda: desktop.client_origin("Solve"), 10):
            sys.exit("FAIL: no answer window")
        time.sleep(0.5)
        check(answer, "Solve", "Text1", "answer window, the box", False)
        for digits in ("1", "12", "123"):
            desktop.keys(digits[-1])
            check(answer, "Solve", "Text1", "answer window, caret after %s" % digits, True)
        desktop.keys("Tab")
        check(answer, "Solve", "Command1", "answer window, Tab", False)
        desktop.keys("Tab")
        check(answer, "Solve", "Command2", "answer window, Tab", False)
        desktop.keys("shift+Tab", "space")
        if not wait_until(lambda: desktop.client_origin("Incorrect"), 10):
            sys.exit("FAIL: no result window")
        time.sleep(0.5)
        check(result, "Incorrect", "Command1", "result window", False)
    finally:
        procs.stop()
    return app
