#!/usr/bin/env bash
# Installs what is missing, builds Numbo and the benchmarks in Release, and runs them: start-up
# against the floor program (side by side, on a private Xvfb) and the micro-benchmarks.
# Usage: scripts/bench.sh [PAIRS]
set -euo pipefail
cd "$(dirname "$0")/.."
pairs=${1:-30}
packages=(cmake ninja-build g++ qt6-base-dev libfontconfig-dev fonts-liberation2 fonts-dejavu-core
          xvfb xauth
          libbenchmark-dev libxcb1-dev libxcb-damage0-dev pkg-config python3)
. scripts/packages.sh
install_missing "${packages[@]}"
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DNUMBO_BUILD_TESTS=OFF \
  -DNUMBO_BUILD_BENCH=ON >/dev/null
cmake --build build-bench --parallel

echo "== start-up to first frame, numbo against the floor"
/usr/bin/python3 bench/startup_compare.py build-bench --pairs "$pairs"
echo "== engine"
build-bench/bench/engine_bench --benchmark_min_time=0.2
echo "== windows (offscreen)"
DBUS_SESSION_BUS_ADDRESS=disabled: build-bench/bench/windows_bench --benchmark_min_time=0.5
