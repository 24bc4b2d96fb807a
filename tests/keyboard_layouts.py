#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
"""Keyboards whose number row needs Shift for digits (French AZERTY, Czech) and two that do not
(US, Persian), as the X server has them (setxkbmap), with the number row's "2" key pressed by its
keycode: without Shift the answer box refuses at once with the reason "Hold Shift ..." where the
layout's shifted level of that key is a digit, and takes the digit where it is not; with Shift the
answer is taken and judged. The box's reason is read from the accessibility tree, as a screen
reader and a braille display get it. Run by run_on_atspi_bus.sh. Usage: keyboard_layouts.py NUMBO"""
import os, subprocess, sys, time

import pyatspi
from Xlib import X, display as xdisplay
from Xlib.ext import xtest

from harness import Processes, focused, wait_until

numbo = sys.argv[1]
KEY_2, SHIFT = 11, 50  # evdev keycodes of the number row's "2" key and of the left Shift
REASON = "Hold Shift to type digits on this keyboard."
x = xdisplay.Display(os.environ["DISPLAY"])
failures = []


def press(keycode, shift=False):
    if shift:
        xtest.fake_input(x, X.KeyPress, SHIFT)
    xtest.fake_input(x, X.KeyPress, keycode)
    xtest.fake_input(x, X.KeyRelease, keycode)
    if shift:
        xtest.fake_input(x, X.KeyRelease, SHIFT)
    x.sync()


def keys(*names):
    subprocess.run(["xdotool", "key", *names], check=True)


for layout, needs_shift in (("fr", True), ("cz", True), ("us", False), ("ir", False)):
    subprocess.run(["setxkbmap", "-layout", layout], check=True)
    procs = Processes()
    app = procs.start([numbo])
    try:
        at = lambda title, name: wait_until(lambda: (f := focused(app.pid)) and f[0] == title and
                                            f[2].endswith(name) and f, 20)
        if not at("Numbo 1", "Addition "):
            sys.exit("FAIL: %s: the main window has no focus: %s" % (layout, focused(app.pid)))
        keys("Tab", "Tab", "Tab", "Tab", "Tab")
        at("Numbo 1", "Solve")
        keys("space")
        if not at("Solve", "My answer is"):
            sys.exit("FAIL: %s: no answer box: %s" % (layout, focused(app.pid)))
        press(KEY_2)
        _, _, name, text = wait_until(lambda: (f := focused(app.pid)) and f[3] and f, 10)
        refused = name.startswith(REASON)
        print("%s, the \"2\" key alone: %r, %s" % (layout, text, "refused: " + name if refused
                                                   else "taken"))
        if refused != needs_shift:
            failures.append("%s: %r was %s" % (layout, text, "refused" if refused else "taken"))
        keys("ctrl+a", "BackSpace")
        wait_until(lambda: (f := focused(app.pid)) and f[3] == "", 10)
        press(KEY_2, shift=needs_shift)
        _, _, name, text = wait_until(lambda: (f := focused(app.pid)) and f[3] and f, 10)
        print("%s, the \"2\" key%s: %r, %s" % (layout, " with Shift" if needs_shift else "",
                                               text, "refused: " + name if REASON in name
                                               else "taken"))
        if REASON in name:
            failures.append("%s: %r with Shift still refused" % (layout, text))
        keys("Tab", "space")
        verdict = wait_until(lambda: (f := focused(app.pid)) and f[0] in ("Correct", "Incorrect")
                             and f, 10)
        if not verdict:
            failures.append("%s: %r was not judged: %s" % (layout, text, focused(app.pid)))
        else:
            print("%s: %r judged, %s" % (layout, text, verdict[0]))
    finally:
        procs.stop()

if failures:
    print("FAIL: " + "; ".join(failures))
    sys.exit(1)
print("PASS")
