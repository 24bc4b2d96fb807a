#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
"""A whole round as a blind learner plays it: key presses only, with Orca speaking and
brailling. Checks what Orca says and what it puts on the braille line (its debug log, $ORCA_LOG:
SPEECH OUTPUT and BRAILLE LINE entries), knowing the problem from the program's accessibility
tree. Every wait is for something Orca does, with a deadline; nothing is played twice. Run by
screen_reader.sh; the program is started and ended by its PID here.
Usage: screen_reader_round.py NUMBO"""
import os
import re
import subprocess
import sys
import time

import pyatspi

from harness import answer_of

numbo, log = sys.argv[1], os.environ["ORCA_LOG"]
failures = []
mark = {"speech": 0, "braille": 0}
KEY_DONE = "KEYBOARD_EVENT:  type=ATSPI_KEY_RELEASED_EVENT"


def read_log():
    with open(log, errors="replace") as f:
        return f.read()


def spoken(text=None):
    return re.findall(r"SPEECH OUTPUT: '(.*)' ?\{'established", text or read_log())


def brailled(text=None):
    return re.findall(r"BRAILLE LINE:  '(.*)'", text or read_log())


def step(what):
    """Starts a new part of the transcript."""
    text = read_log()
    mark["speech"], mark["braille"] = len(spoken(text)), len(brailled(text))
    print("--", what)


def in_order(lines, phrases):
    """The first phrase not found in the lines, each after the one before; None when all are."""
    said = "\n".join(lines)
    at = 0
    for phrase in phrases:
        found = said.find(phrase, at)
        if found < 0:
            return phrase
        at = found + len(phrase)
    return None


def expect(kind, phrases, seconds):
    deadline = time.monotonic() + seconds
    while True:
        lines = (spoken if kind == "speech" else brailled)()[mark[kind]:]
        missing = in_order(lines, phrases)
        if missing is None:
            return
        if time.monotonic() > deadline:
            failures.append("%s lacks %r; it had %r" % (kind, missing, lines))
            print("   FAIL: %s lacks %r" % (kind, missing))
            return
        time.sleep(0.05)


def hears(*phrases, seconds=10):
    """Each phrase is spoken, in this order, since the step began."""
    expect("speech", phrases, seconds)


def shows(*phrases, seconds=10):
    """Each phrase is on the braille line, in this order, since the step began."""
    expect("braille", phrases, seconds)


def wait_for_keys(count, seconds=10):
    """Until Orca has taken `count` more key releases than it had."""
    deadline = time.monotonic() + seconds
    while read_log().count(KEY_DONE) < count and time.monotonic() < deadline:
        time.sleep(0.02)


def keys(*names):
    for name in names:
        done = read_log().count(KEY_DONE)
        subprocess.run(["xdotool", "key", name], check=True)
        wait_for_keys(done + len(name.split("+")))


def typed(text):
    for character in text:
        done = read_log().count(KEY_DONE)
        subprocess.run(["xdotool", "type", "--", character], check=True)
        wait_for_keys(done + 1)


def main_window():
    for app in pyatspi.Registry.getDesktop(0):
        for window in app or []:
            if window is not None and window.name == "Numbo 1":
                return window
    return None


def problem():
    """The problem on display: the description of the one problem frame that is showing."""
    window = main_window()
    for child in window or []:
        if child.getRole() == pyatspi.ROLE_PANEL and child.description and \
                child.getState().contains(pyatspi.STATE_SHOWING):
            return child.description
    sys.exit("FAIL: no problem frame showing in 'Numbo 1'")


reason = "Type a whole number, with digits only, from -32768 to 32767"
app = subprocess.Popen([numbo])
try:
    step("start")
    deadline = time.monotonic() + 20
    while main_window() is None and time.monotonic() < deadline:
        time.sleep(0.1)
    if main_window() is None:
        sys.exit("FAIL: no window 'Numbo 1' on the accessibility bus")
    hears("Numbo 1", "Addition", problem())
    shows("Numbo 1", problem())

    step("New Problem")
    keys("Tab", "Tab", "Tab", "Tab", "Tab", "Tab")
    hears("New Problem")
    step("New Problem pressed")
    keys("space")
    hears(problem())
    shows(problem())

    step("the base boxes")
    keys("Tab")
    hears("15", "numbers from 1 to 15")
    keys("Tab")
    hears("9", "checked", "numbers from 1 to 9")

    step("a type box checked")
    keys("Tab", "Tab")
    hears("Multi Row Addition")
    keys("space")
    hears(problem())
    shows(problem())

    step("Cust.")
    keys("Tab", "Tab", "Tab")
    hears("Cust.", "now 1234")
    keys("space")
    hears(problem())

    step("a custom base refused, then typed")
    keys("shift+Tab")
    hears("Custom base")
    keys("ctrl+a")
    typed("abc")
    hears(reason)
    shows(reason + ". Custom base abc")
    step("a custom base typed")
    keys("ctrl+a")
    typed("5")
    hears(problem())
    shows(problem())

    step("the answer window opens")
    keys("Tab", "Tab")
    hears("Solve")
    keys("space")
    hears(problem() + " My answer is")
    shows(problem() + " My answer is")

    step("a refused answer")
    typed("abc")
    keys("Tab")
    hears("Solve It")
    keys("space")
    hears(reason)
    shows(reason + ". " + problem() + " My answer is abc")

    step("a wrong answer")
    typed(str(answer_of(problem()) + 1))
    keys("Tab")
    hears("Solve It")
    keys("space")
    hears("Sorry Try Again!", "Try it again: " + problem(), "Click Me To Continue")
    shows("Sorry Try Again!", "Try it again: " + problem(), "Click Me To Continue")

    step("the result window closed with its button")
    keys("space")
    # Orca names the window again only when its activation reaches it before the focus does.
    hears("Solve", problem())
    shows("Solve", problem())

    step("a right answer")
    keys("space")
    hears("My answer is")
    typed(str(answer_of(problem())))
    keys("Tab")
    hears("Solve It")
    keys("space")
    hears("Your Correct!", "Next problem: " + problem())  # the next problem, already drawn
    shows("Your Correct!", "Next problem: " + problem())

    step("a second answer while the result window is open")
    keys("alt+Tab")
    hears("Numbo 1", problem())
    keys("space")
    hears("My answer is")
    typed(str(answer_of(problem()) + 1))
    keys("Tab")
    hears("Solve It")
    keys("space")
    hears("Sorry Try Again!")
    shows("Sorry Try Again!", "Try it again: " + problem())

    step("the result window closed from its title bar")
    keys("alt+F4")
    hears("Solve", problem())
finally:
    app.terminate()
    app.wait(10)

text = read_log()
said = spoken(text)
raw = [s for s in said if re.search(r"\b(Label|Frame|Check|Command|Text|Line)\d+\b|Numbo[23]", s)]
if raw:
    failures.append("raw object names spoken: %s" % raw)
# Orca 48 has announcements, which the program sends there (Qt 6.8): no role word before news.
orca = subprocess.run(["orca", "--version"], capture_output=True, text=True).stdout
if int(re.search(r"(\d+)\.\d+", orca).group(1)) >= 48:
    roles = [s for s in said if re.match(r"\s*notification\b", s, re.I)]
    if roles:
        failures.append("a role word before the news: %s" % roles)
words = [s.strip() for s in said if len(s.strip()) > 12]
twice = [a for a, b in zip(words, words[1:]) if a == b]
if twice:
    failures.append("spoken twice in a row: %s" % twice)
print("transcript (speech and braille, in order):")
for kind, line in re.findall(r"(SPEECH OUTPUT|BRAILLE LINE): +'(.*?)' ?(?:\{'established.*)?$", text,
                             re.M):
    print("  %s %s" % ("said:   " if kind == "SPEECH OUTPUT" else "braille:", line))
if failures:
    print("FAIL: " + "\n  ".join(failures))
    sys.exit(1)
print("PASS")
