#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
"""A touch-screen learner's on-screen keyboard: run by gnome_shell.sh --wayland in a real GNOME
Shell session on Wayland, the program on Qt's Wayland platform, keys pressed on the shell's
virtual keyboard. In the custom-base box and in the answer box the shell's input method is told
that the field takes a number (the content purpose GNOME's on-screen keyboard picks its number
layout by); before any box has the focus it is not.
Qt's Wayland platform before Qt 6.8 (Debian 12's 6.4) speaks no text-input protocol that GNOME
Shell offers, so there the shell's input method hears nothing of any field (content purpose 0,
measured): the test is skipped (status 77) and the box's hint is checked on every release by
answer_result_tests.
Usage: osk_purpose.py NUMBO QT_VERSION"""
import os, sys, time

from harness import Processes, gnome_shell_eval as shell, wait_until

numbo = sys.argv[1]
if tuple(int(part) for part in sys.argv[2].split(".")[:2]) < (6, 8):
    print("SKIP: Qt %s's Wayland platform tells GNOME Shell's input method nothing" % sys.argv[2])
    sys.exit(77)
TAB, BACK_TAB, SPACE = 0xff09, 0xfe20, 0x20
failures = []


def focused_window():
    return shell("global.display.focus_window ? global.display.focus_window.title : ''")


def keys(*keyvals):
    for keyval in keyvals:
        shell("numboKey(%d)" % keyval)
        time.sleep(0.2)


def expect(what, number):
    got = wait_until(lambda: (shell("numboPurpose()") == "number") == number, 5)
    purpose = shell("numboPurpose()")
    print("%-32s window %-8s content purpose %s" % (what, focused_window(), purpose))
    if not got:
        failures.append("%s: content purpose %s" % (what, purpose))


procs = Processes()
env = dict(os.environ, QT_QPA_PLATFORM="wayland")
procs.start([numbo], env=env)
try:
    if not wait_until(lambda: focused_window() == "Numbo 1", 20):
        sys.exit("FAIL: 'Numbo 1' never had the focus (%s)" % focused_window())
    time.sleep(0.5)
    expect("main window, a check box", False)
    keys(*[TAB] * 13, SPACE, BACK_TAB)  # "Cust." ticked, then its box
    expect("main window, the custom base", True)
    keys(TAB, TAB, SPACE)  # "Solve"
    if not wait_until(lambda: focused_window() == "Solve", 10):
        sys.exit("FAIL: no answer window (%s)" % focused_window())
    expect("answer window, the answer box", True)
finally:
    procs.stop()

if failures:
    print("FAIL: " + "; ".join(failures))
    sys.exit(1)
print("PASS")
