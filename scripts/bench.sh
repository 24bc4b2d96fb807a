#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
# Installs what is missing, builds Numbo and the benchmarks in Release, and runs them: start-up
# against the floor program (on a private Xvfb) in both start modes, back to back and after
# 100 ms of idle, each with a small font set and with the machine's own fonts, and on a machine
# whose every processor is busy; memory over 1,000
# "New Problem" clicks; input to frame for eight actions of a round, against a bare Qt program
# doing the same; and the micro-benchmarks.
# Usage: scripts/bench.sh [PAIRS]    (PAIRS per start mode and font set, 150 unless given)
set -euo pipefail
cd "$(dirname "$0")/.."
pairs=${1:-150}
. scripts/packages.sh
install_missing "${build_packages[@]}" xvfb xauth libbenchmark-dev libxcb1-dev \
  libxcb-damage0-dev libxcb-xtest0-dev python3 openbox xdotool
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DNUMBO_BUILD_BENCH=ON >/dev/null
cmake --build build-bench --parallel >/dev/null

for fonts in --small-fonts ""; do
  for idle in 0 100; do
    echo "== start-up to first frame, numbo against the floor"
    /usr/bin/python3 bench/startup_compare.py build-bench --pairs "$pairs" --idle "$idle" $fonts
  done
done
echo "== start-up to first frame on a busy machine (3 busy programs per processor)"
/usr/bin/python3 bench/startup_compare.py build-bench --pairs "$pairs" --idle 100 --busy 3
echo "== input to frame, numbo against a bare Qt program doing the same"
/usr/bin/python3 bench/input_frames.py build-bench --sessions 10
echo "== memory"
DBUS_SESSION_BUS_ADDRESS=disabled: build-bench/bench/click_memory
echo "== engine"
build-bench/bench/engine_bench --benchmark_min_time=0.2
echo "== windows (offscreen)"
DBUS_SESSION_BUS_ADDRESS=disabled: build-bench/bench/windows_bench --benchmark_min_time=0.5
