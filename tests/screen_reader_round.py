#!/usr/bin/python3
"""A whole round as a blind learner plays it: key presses only, with Orca speaking. Checks what
Orca says (its speech log, $ORCA_LOG), knowing the problem from the program's accessibility
tree. Run by screen_reader.sh; the program is started and ended by its PID here.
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
mark = 0


def spoken():
    with open(log, errors="replace") as f:
        return re.findall(r"SPEECH OUTPUT: '(.*)' ?\{'established", f.read())


def step(what):
    """Starts a new part of the transcript."""
    global mark
    mark = len(spoken())
    print("--", what)


def hears(*phrases, seconds=10):
    """Each phrase is spoken, in this order, since the step began."""
    deadline = time.monotonic() + seconds
    while True:
        said = "\n".join(spoken()[mark:])
        at, missing = 0, None
        for phrase in phrases:
            found = said.find(phrase, at)
            if found < 0:
                missing = phrase
                break
            at = found + len(phrase)
        if missing is None:
            return
        if time.monotonic() > deadline:
            failures.append("did not hear %r; heard %r" % (missing, said))
            print("   FAIL: did not hear %r" % missing)
            return
        time.sleep(0.2)


presses = []  # how many lines Orca had spoken at each key press


def keys(*names):
    for name in names:
        presses.append(len(spoken()))
        subprocess.run(["xdotool", "key", name], check=True)
        time.sleep(0.35)


def typed(text):
    presses.append(len(spoken()))
    subprocess.run(["xdotool", "type", "--delay", "120", "--", text], check=True)
    time.sleep(0.4)


def main_window():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        for window in app or []:
            if window is not None and window.name == "Numbo 1":
                return window
    return None


def problem():
    """The problem on display, as the program describes it to a screen reader."""
    return main_window().description


reason = "Type a whole number, with digits only, from -32768 to 32767"
app = subprocess.Popen([numbo])
try:
    step("start")
    deadline = time.monotonic() + 20
    while main_window() is None and time.monotonic() < deadline:
        time.sleep(0.2)
    if main_window() is None:
        sys.exit("FAIL: no window 'Numbo 1' on the accessibility bus")
    hears("Numbo 1", problem(), "Addition")

    step("New Problem")
    keys("Tab", "Tab", "Tab", "Tab", "Tab", "Tab")
    hears("New Problem")
    step("New Problem pressed")
    keys("space")
    time.sleep(0.5)
    hears(problem())

    step("the base boxes")
    keys("Tab")
    hears("15", "numbers from 1 to 15")
    keys("Tab")
    hears("9", "checked", "numbers from 1 to 9")

    step("a type box checked")
    keys("Tab", "Tab")
    hears("Multi Row Addition")
    keys("space")
    time.sleep(0.5)
    hears(problem())

    step("Cust.")
    keys("Tab", "Tab", "Tab")
    hears("Cust.", "now 1234")
    keys("space")
    time.sleep(0.5)
    hears(problem())

    step("a custom base refused, then typed")
    keys("shift+Tab")
    hears("Custom base")
    keys("ctrl+a")
    typed("abc")
    hears(reason)
    step("a custom base typed")
    keys("ctrl+a")
    typed("5")
    time.sleep(0.5)
    hears(problem())

    step("the answer window opens")
    keys("Tab", "Tab")
    hears("Solve")
    keys("space")
    hears("My answer is", problem())

    step("a refused answer")
    typed("abc")
    keys("Tab", "space")
    hears(reason)

    step("a wrong answer")
    typed(str(answer_of(problem()) + 1))
    keys("Tab", "space")
    hears("Sorry Try Again!", "Click Me To Continue")

    step("the result window closed with its button")
    keys("space")
    hears("Solve")

    step("a right answer")
    keys("space")
    hears("My answer is")
    typed(str(answer_of(problem())))
    keys("Tab", "space")
    time.sleep(0.5)
    hears("Your Correct!", problem())  # and the next problem, already drawn

    step("a second answer while the result window is open")
    keys("alt+Tab")
    hears("Numbo 1")
    keys("space")
    hears("My answer is")
    typed(str(answer_of(problem()) + 1))
    keys("Tab", "space")
    hears("Sorry Try Again!")

    step("the result window closed from its title bar")
    keys("alt+F4")
    hears("Solve")
finally:
    app.terminate()
    app.wait(10)

said = spoken()
raw = [s for s in said if re.search(r"\b(Label|Frame|Check|Command|Text|Line)\d+\b|Numbo[23]", s)]
if raw:
    failures.append("raw object names spoken: %s" % raw)
twice = [a for a, b in zip(said, said[1:]) if a == b and len(a) > 12]
if twice:
    failures.append("spoken twice in a row: %s" % twice)
print("transcript:")
for line in said:
    print("  " + line)
if failures:
    print("FAIL: " + "\n  ".join(failures))
    # Orca echoes every key it gets. Keys pressed after its last word with none of them echoed
    # mean Orca itself stopped (it does under a heavily loaded machine): 3 asks for a new round.
    silent = sum(1 for at in presses if at >= len(said))
    if silent >= 3:
        print("Orca stopped speaking altogether: %d key presses after its last word" % silent)
        sys.exit(3)
    sys.exit(1)
print("PASS")
