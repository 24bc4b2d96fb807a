# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
"""The real program as a screen reader sees it, from another process, through the AT-SPI bus:
the window tree, the names of the controls, the problem read as a sentence, and a base box
toggled from outside. Run by run_on_atspi_bus.sh; the program is started and ended by its PID."""

import subprocess
import sys
import time

import pyatspi

from harness import answer_of


def wait_for(find, what, seconds=15.0, accept_none=False):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found or (accept_none and found is None):
            return found
        time.sleep(0.1)
    sys.exit(f"FAIL: {what} did not happen within {seconds} s")


def top_level(desktop, title):
    for app in desktop:
        if app is None:
            continue
        for window in app:
            if window is not None and window.name == title and \
                    window.getState().contains(pyatspi.STATE_SHOWING):
                return window
    return None


def do_action(node, wanted):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    actions.doAction(names.index(wanted) if wanted in names else 0)


def problem_numbers(sentence):
    words = sentence.removesuffix(" equals what?").split()
    return [int(w) for w in words[0::2]]


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def named(window, role, name):
    return next((n for n in descendants(window) if n.getRole() == role and n.name == name), None)


def is_checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


def main():
    program = subprocess.Popen([sys.argv[1]])
    try:
        desktop = pyatspi.Registry.getDesktop(0)

        def main_window():
            for app in desktop:
                if app is None:
                    continue
                for window in app:
                    if window is not None and window.name == "Numbo 1":
                        return window
            return None

        window = wait_for(main_window, 'the window "Numbo 1"')
        frame = wait_for(lambda: named(window, pyatspi.ROLE_PANEL, "Type I")
                         or named(window, pyatspi.ROLE_GROUPING, "Type I"), 'the frame "Type I"')
        sentence = frame.description
        if not (sentence.endswith(" equals what?") and " plus " in sentence):
            sys.exit(f"FAIL: the frame reads {sentence!r}")
        names = {n.name for n in descendants(window) if n.getRole() == pyatspi.ROLE_CHECK_BOX}
        expected = {"Addition ", "Multi Row Addition", "Addition / Subtraction Mix", "9", "15",
                    "30", "Cust."}
        if names != expected:
            sys.exit(f"FAIL: check boxes {sorted(names)}")
        for button in ("Solve", "New Problem"):
            if not named(window, pyatspi.ROLE_PUSH_BUTTON, button):
                sys.exit(f"FAIL: no button {button!r}")

        fifteen = named(window, pyatspi.ROLE_CHECK_BOX, "15")
        nine = named(window, pyatspi.ROLE_CHECK_BOX, "9")
        if not is_checked(nine) or is_checked(fifteen):
            sys.exit("FAIL: the base boxes do not start at 9")
        actions = fifteen.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        toggle = names.index("Toggle") if "Toggle" in names else names.index("Press")
        actions.doAction(toggle)
        wait_for(lambda: is_checked(fifteen) and not is_checked(nine),
                 '"15" checked and "9" cleared after the toggle')

        # The custom base, set as a screen reader sets text.
        cust = named(window, pyatspi.ROLE_CHECK_BOX, "Cust.")
        do_action(cust, "Toggle")
        entry = wait_for(lambda: named(window, pyatspi.ROLE_TEXT, "Custom base"),
                         'the "Custom base" box')
        entry.queryEditableText().setTextContents("3")
        wait_for(lambda: entry.queryText().getText(0, -1) == "3", 'the custom base "3"')
        for number in problem_numbers(frame.description):
            if not 1 <= number <= 3:
                sys.exit(f"FAIL: {frame.description!r} is not drawn from 1 to 3")

        # A whole round: "Solve", the answer, "Solve It", the verdict, "Click Me To Continue".
        answer = answer_of(frame.description)
        do_action(named(window, pyatspi.ROLE_PUSH_BUTTON, "Solve"), "Press")
        solve = wait_for(lambda: top_level(desktop, "Solve"), 'the window "Solve"')
        box = wait_for(lambda: named(solve, pyatspi.ROLE_TEXT,
                                     frame.description + " My answer is"), "the answer box")
        box.queryEditableText().setTextContents(str(answer))
        do_action(named(solve, pyatspi.ROLE_PUSH_BUTTON, "Solve It"), "Press")
        verdict = wait_for(lambda: top_level(desktop, "Correct"), 'the window "Correct"')
        said = [n.name for n in descendants(verdict) if n.getRole() == pyatspi.ROLE_LABEL]
        if not any(s.startswith("Your Correct! Next problem: ") for s in said):
            sys.exit(f"FAIL: the verdict window says {said}")
        do_action(named(verdict, pyatspi.ROLE_PUSH_BUTTON, "Click Me To Continue"), "Press")
        wait_for(lambda: top_level(desktop, "Correct") is None, "the verdict window to close",
                 accept_none=True)
        print(f"PASS: read {sentence!r}, toggled '15' through {names[toggle]!r}, "
              f"answered {answer} through the answer window and heard 'Your Correct!'")
    finally:
        program.terminate()
        program.wait(10)


if __name__ == "__main__":
    main()
