#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
"""Start-up of Numbo against the floor, side by side in one run: on a private Xvfb (started and
ended by its PID), with no session bus, no desktop platform theme, a private HOME and the same
fonts, the two programs start alternately (A B A B, after warm-ups) and startup_probe measures
each from just before exec to the map of its window and to its first paint, and reads VmHWM.

Two start modes: back to back (each start about 20 ms after the last program ended), or after
--idle MS of idle before each start, as a learner starts it. Two font sets: the machine's own,
or --small-fonts, a private fontconfig file with the Liberation and DejaVu faces only (about 30).
With --busy N, every processor the run may use is kept busy by N programs of normal priority
while both programs start, as on a machine that is building something.

Usage: startup_compare.py BUILD_DIR [--pairs N] [--warmups N] [--idle MS] [--small-fonts] [--busy N]
                          [--env NAME=VALUE ...]"""

import argparse
import atexit
import glob
import os
import random
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time


# Ended by a signal, the run still ends its X server (the finally below) and removes its folders.
signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))


def scratch(prefix):
    """A private folder, removed when the run ends."""
    folder = tempfile.mkdtemp(prefix=prefix)
    atexit.register(shutil.rmtree, folder, True)
    return folder


def start_xvfb():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        xvfb.kill()
        sys.exit("Xvfb did not start")
    return xvfb, ":" + number


def clean_environment(display, extra):
    env = {key: value for key, value in os.environ.items()
           if not key.startswith(("XDG_", "QT_", "DBUS_", "GTK_", "KDE_", "GNOME_"))}
    home = scratch("numbo-bench-home-")
    runtime = scratch("numbo-bench-run-")
    os.chmod(runtime, 0o700)
    env.update({
        "DISPLAY": display,
        "HOME": home,
        "XDG_RUNTIME_DIR": runtime,
        "DBUS_SESSION_BUS_ADDRESS": "disabled:",  # nothing to autolaunch
        "QT_QPA_PLATFORMTHEME": "",               # no desktop platform theme
        "LANG": "C.UTF-8",
    })
    for item in extra:
        name, _, value = item.partition("=")
        if value == "" and item.endswith("="):
            env[name] = ""
        elif "=" in item:
            env[name] = value
        else:
            env.pop(name, None)
    return env


def small_font_config():
    """A fontconfig file with only the Liberation and DejaVu faces; its own cache folder."""
    folder = scratch("numbo-bench-fonts-")
    dirs = [d for d in ("/usr/share/fonts/truetype/liberation2", "/usr/share/fonts/truetype/dejavu")
            if os.path.isdir(d)]
    faces = sum(len(glob.glob(os.path.join(d, "*.ttf"))) for d in dirs)
    path = os.path.join(folder, "fonts.conf")
    with open(path, "w") as f:
        f.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig>'
                + "".join(f"<dir>{d}</dir>" for d in dirs)
                + f"<cachedir>{folder}/cache</cachedir></fontconfig>\n")
    return path, faces


def bootstrap_interval(ratios, rounds=4000, seed=1):
    """The 95 % interval of the median of the ratios, by resampling the pairs."""
    rng = random.Random(seed)
    medians = sorted(statistics.median(rng.choices(ratios, k=len(ratios))) for _ in range(rounds))
    return medians[int(0.025 * rounds)], medians[int(0.975 * rounds) - 1]


def measure(probe, title, program, env):
    out = subprocess.run([probe, title, program], env=env, capture_output=True, text=True,
                         timeout=60)
    if out.returncode != 0:
        sys.exit(f"startup_probe failed for {program}: {out.stderr.strip()}")
    fields = dict(part.split("=") for part in out.stdout.split())
    return float(fields["map_ms"]), float(fields["paint_ms"]), int(fields["hwm_kb"])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--pairs", type=int, default=30)
    parser.add_argument("--warmups", type=int, default=5)
    parser.add_argument("--idle", type=float, default=0, help="milliseconds before each start")
    parser.add_argument("--small-fonts", action="store_true")
    parser.add_argument("--busy", type=int, default=0,
                        help="busy programs per processor while the programs start")
    parser.add_argument("--env", action="append", default=[],
                        help="NAME=VALUE to set, NAME to unset, for both programs")
    args = parser.parse_args()
    probe = os.path.join(args.build, "bench", "startup_probe")
    numbo = os.path.join(args.build, "app", "numbo")
    floor = os.path.join(args.build, "bench", "startup_floor")

    xvfb, display = start_xvfb()
    busy = []
    try:
        if args.busy:
            busy = [subprocess.Popen([sys.executable, "-c", "while True: pass"])
                    for _ in range(args.busy * len(os.sched_getaffinity(0)))]
        env = clean_environment(display, args.env)
        fonts = "the machine's fonts"
        if args.small_fonts:
            env["FONTCONFIG_FILE"], faces = small_font_config()
            fonts = f"{faces} font files"
        idle = args.idle / 1000 if args.idle else 0.02

        def start(title, program):
            time.sleep(idle)
            return measure(probe, title, program, env)

        for _ in range(args.warmups):
            start("Numbo 1", numbo)
            start("Floor", floor)
        a, b = [], []
        for _ in range(args.pairs):
            a.append(start("Numbo 1", numbo))
            b.append(start("Floor", floor))
    finally:
        for process in busy:
            process.kill()
            process.wait()
        xvfb.terminate()
        xvfb.wait(10)

    def median(rows, i):
        return statistics.median(row[i] for row in rows)

    def median_ratio(i):
        return statistics.median(x[i] / y[i] for x, y in zip(a, b))

    mode = f"{args.idle:g} ms idle before each start" if args.idle else "back to back"
    if args.busy:
        mode += f", {args.busy} busy programs per processor"
    print(f"{args.pairs} pairs after {args.warmups} warm-ups, {mode}, {fonts}"
          + (f", with {' '.join(args.env)}" if args.env else ""))
    print(f"{'':22}{'numbo':>10}{'floor':>10}{'ratio':>10}  (median of per-pair ratios)")
    print(f"{'map of window (ms)':22}{median(a, 0):10.2f}{median(b, 0):10.2f}{median_ratio(0):10.3f}")
    print(f"{'first paint (ms)':22}{median(a, 1):10.2f}{median(b, 1):10.2f}{median_ratio(1):10.3f}")
    print(f"{'VmHWM at paint (KiB)':22}{median(a, 2):10.0f}{median(b, 2):10.0f}{median_ratio(2):10.3f}")
    paint = [x[1] / y[1] for x, y in zip(a, b)]
    low, high = bootstrap_interval(paint)
    won = sum(1 for x, y in zip(a, b) if x[1] < y[1]) / len(a)
    print(f"first paint ratio {statistics.median(paint):.3f}, 95 % interval {low:.3f} to {high:.3f};"
          f" numbo first in {100 * won:.0f} % of pairs")
    paint_met = statistics.median(paint) <= 1.10
    memory_met = median_ratio(2) <= 1.08
    print(f"targets: first paint at most 1.10: "
          f"{'met' if paint_met else 'not met'}; VmHWM at most 1.08: "
          f"{'met' if memory_met else 'not met'}")


if __name__ == "__main__":
    main()
