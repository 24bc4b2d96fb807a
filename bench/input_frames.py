#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
"""Input to frame: for each action a learner takes, the time from the key to the first frame that
shows it, for Numbo and for a bare Qt program doing the same thing (bench/bare_drill.cpp),
sessions of the two alternating on one private Xvfb with openbox. Keys are sent by
bench/input_probe (XTest), which also watches the drawing (DAMAGE). Prints, per action, the
medians and 95th percentiles and their ratios, Numbo over the bare program.
Usage: input_frames.py BUILD [--sessions N] [--type-boxes-only]
(BUILD: a build with -DNUMBO_BUILD_BENCH=ON)"""
import argparse, atexit, os, shutil, statistics, subprocess, sys, tempfile, time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))
from harness import Processes, wait_until  # noqa: E402

TAB, SPACE, BACKSPACE, ONE, TWO, THREE = 23, 65, 22, 10, 11, 12

parser = argparse.ArgumentParser()
parser.add_argument("build")
parser.add_argument("--sessions", type=int, default=10)
parser.add_argument("--type-boxes-only", action="store_true",
                    help="each session ticks the type boxes 40 times and does nothing else")
args = parser.parse_args()
programs = {"numbo": (os.path.join(args.build, "app", "numbo"), "Numbo 1"),
            "bare": (os.path.join(args.build, "bench", "bare_drill"), "Bare 1")}
probe_path = os.path.join(args.build, "bench", "input_probe")

# One session: (action measured or None for a setting-up key, keycode). Focus starts on
# "Addition "; the tab order is "Addition ", "Multi Row Addition", "Addition / Subtraction Mix",
# "30", (the custom base box), "Cust.", "Solve", "New Problem", "15", "9".
script = []
for _ in range(5):
    script += [(None, TAB), ("a type box", SPACE), (None, "shift+Tab"), ("a type box", SPACE)]
script += [(None, TAB)] * 7  # to "15"
for _ in range(5):
    script += [("a base box", SPACE), (None, TAB), ("a base box", SPACE), (None, "shift+Tab")]
script += [(None, "shift+Tab")]  # from "15" to "New Problem"
script += [("New Problem", SPACE)] * 10
# A custom base of 1, so that every problem is 1 + 1: "Cust.", then its box.
script += [(None, "shift+Tab"), (None, "shift+Tab"), (None, SPACE), (None, "shift+Tab")]
script += [(None, BACKSPACE)] * 4 + [(None, ONE), (None, TAB), (None, TAB)]  # to "Solve"
# Eight rounds of each: with four, the p95 ratio of "Solve It" moved by a third between runs.
for _ in range(8):
    script += [("Solve", SPACE), ("a typed digit", TWO), (None, TAB), ("Solve It, right", SPACE),
               ("Click Me To Continue", SPACE)]
    script += [("Solve", SPACE), ("a typed digit", THREE), (None, TAB),
               ("Solve It, wrong", SPACE), ("Click Me To Continue", SPACE)]
if args.type_boxes_only:
    script = [(None, TAB), ("a type box", SPACE), (None, "shift+Tab"), ("a type box", SPACE)] * 20


def session(name, env):
    program, title = programs[name]
    procs = Processes()
    app = procs.start([program], env=env)
    found = wait_until(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                                               "^%s$" % title], env=env, capture_output=True,
                                              text=True).stdout.split(), 20)
    if not found:
        sys.exit("no window %r" % title)
    subprocess.run(["xdotool", "windowactivate", "--sync", found[0]], env=env)
    probe = subprocess.Popen([probe_path], env=env, stdin=subprocess.PIPE,
                             stdout=subprocess.PIPE, text=True)

    def ask(line):
        probe.stdin.write(line + "\n")
        probe.stdin.flush()
        return probe.stdout.readline().strip()

    ask("keys")  # the window's own first drawing
    times = {}
    for step, (action, key) in enumerate(script):
        if key == "shift+Tab":
            subprocess.run(["xdotool", "key", "shift+Tab"], env=env)
            ask("keys")
        elif action is None:
            ask("keys %d" % key)
        else:
            # Buttons and boxes act when Space goes up; a typed digit shows when its key goes down;
            # "Solve" and "Solve It" show in a window they open, "Click Me To Continue" where its
            # window was.
            verb = {"a typed digit": "key", "Solve": "opens", "Solve It, right": "opens",
                    "Solve It, wrong": "opens", "Click Me To Continue": "closes"}.get(action,
                                                                                       "release")
            ms = float(ask("%s %d" % (verb, key)))
            if ms < 0:
                ask("quit")
                procs.stop()
                raise RuntimeError("%s: %r (step %d of the script) drew nothing" %
                                   (name, action, step))
            times.setdefault(action, []).append(ms)
    ask("quit")
    procs.stop()
    return times


procs = Processes()
_, display = procs.start_xvfb()
runtime = tempfile.mkdtemp(prefix="numbo-input-")
atexit.register(shutil.rmtree, runtime, True)
os.chmod(runtime, 0o700)
env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime, HOME=runtime,
           DBUS_SESSION_BUS_ADDRESS="disabled:", QT_QPA_PLATFORMTHEME="")
for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "QT_SCALE_FACTOR"):
    env.pop(name, None)
procs.start(["openbox"], env=env)
time.sleep(0.5)  # a benchmark may wait; openbox needs a moment to take the screen

results = {"numbo": {}, "bare": {}}
for n in range(args.sessions):
    for name in (("numbo", "bare") if n % 2 == 0 else ("bare", "numbo")):
        # A session where a step drew nothing (the probe saw no frame in its time) is dropped and
        # run again, at most twice.
        for attempt in range(3):
            try:
                times = session(name, env)
                break
            except RuntimeError as failure:
                print("session dropped: %s" % failure, file=sys.stderr)
        else:
            procs.stop()  # the X server and window manager end with the run
            sys.exit("%s: three sessions in a row drew nothing at some step" % name)
        for action, values in times.items():
            results[name].setdefault(action, []).extend(values)
procs.stop()


def p95(values):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(0.95 * (len(ordered) - 1))))]


print("%d sessions each, alternating; milliseconds from the key to the first frame" % args.sessions)
print("%-22s %8s %8s %7s   %8s %8s %7s" % ("action", "numbo", "bare", "median", "numbo", "bare",
                                           "p95"))
worst = 0.0
for action in dict.fromkeys(a for a, _ in script if a):
    a, b = results["numbo"][action], results["bare"][action]
    median_ratio = statistics.median(a) / statistics.median(b)
    p95_ratio = p95(a) / p95(b)
    worst = max(worst, median_ratio, p95_ratio)
    print("%-22s %8.2f %8.2f %7.2f   %8.2f %8.2f %7.2f" % (action, statistics.median(a),
                                                        statistics.median(b), median_ratio,
                                                        p95(a), p95(b), p95_ratio))
print("target: every action within 1.10 of the bare program at the median and at p95: %s"
      % ("met" if worst <= 1.10 else "not met (worst %.2f)" % worst))
