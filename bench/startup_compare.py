#!/usr/bin/env python3
"""Start-up of Numbo against the floor, side by side in one run: on a private Xvfb (started and
ended by its PID), with no session bus, no desktop platform theme, a private HOME and the same
fonts, the two programs start alternately (A B A B, after warm-ups) and startup_probe measures
each from just before exec to the map of its window and to its first paint, and reads VmHWM.

Usage: startup_compare.py BUILD_DIR [--pairs N] [--warmups N] [--env NAME=VALUE ...]"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time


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
    home = tempfile.mkdtemp(prefix="numbo-bench-home-")
    runtime = tempfile.mkdtemp(prefix="numbo-bench-run-")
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
    parser.add_argument("--env", action="append", default=[],
                        help="NAME=VALUE to set, NAME to unset, for both programs")
    args = parser.parse_args()
    probe = os.path.join(args.build, "bench", "startup_probe")
    numbo = os.path.join(args.build, "app", "numbo")
    floor = os.path.join(args.build, "bench", "startup_floor")

    xvfb, display = start_xvfb()
    try:
        env = clean_environment(display, args.env)
        for _ in range(args.warmups):
            measure(probe, "Numbo 1", numbo, env)
            measure(probe, "Floor", floor, env)
        a, b = [], []
        for _ in range(args.pairs):
            a.append(measure(probe, "Numbo 1", numbo, env))
            b.append(measure(probe, "Floor", floor, env))
            time.sleep(0.02)
    finally:
        xvfb.terminate()
        xvfb.wait(10)

    def median(rows, i):
        return statistics.median(row[i] for row in rows)

    def median_ratio(i):
        return statistics.median(x[i] / y[i] for x, y in zip(a, b))

    print(f"{args.pairs} pairs after {args.warmups} warm-ups"
          + (f", with {' '.join(args.env)}" if args.env else ""))
    print(f"{'':22}{'numbo':>10}{'floor':>10}{'ratio':>10}  (median of per-pair ratios)")
    print(f"{'map of window (ms)':22}{median(a, 0):10.2f}{median(b, 0):10.2f}{median_ratio(0):10.3f}")
    print(f"{'first paint (ms)':22}{median(a, 1):10.2f}{median(b, 1):10.2f}{median_ratio(1):10.3f}")
    print(f"{'VmHWM at paint (KiB)':22}{median(a, 2):10.0f}{median(b, 2):10.0f}{median_ratio(2):10.3f}")


if __name__ == "__main__":
    main()
