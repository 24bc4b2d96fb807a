#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
# Installs what is missing, then builds and runs the whole suite headless: under
# AddressSanitizer and UndefinedBehaviorSanitizer, the libFuzzer targets for a short bounded
# time, and the release build with the system tests (a parent's install in fresh roots of both
# releases); then, through sudo unless run as root, the release build's suite in Debian 12 roots
# of i386 and arm64 (scripts/other_arch.sh), and once more on the other supported Debian release
# (scripts/other_release.sh), whose ctest summary closes the output.
# Usage: scripts/test.sh [--release-only]   (--release-only: the release build's suite alone)
# NUMBO_SKIP_TESTS=REGEX leaves out the release build's tests whose names match (the arm64 pass
# under emulation does so for those that run GNOME Shell).
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-all}
. scripts/packages.sh
# The system tests and the other release's pass need root at the end of a long run: sudo's
# password is asked once, now.
if [ "$mode" = all ]; then
  ask_for_root_once
  trap stop_asking_for_root EXIT
fi
scripts/setup.sh test

export DBUS_SESSION_BUS_ADDRESS=disabled:
jobs=$(nproc)
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
system=OFF
[ "$mode" = all ] && system=ON
cmake -S . -B build -DNUMBO_SYSTEM_TESTS=$system >/dev/null

if [ "$mode" = all ]; then
  echo "== sanitizers (AddressSanitizer, UndefinedBehaviorSanitizer), $(date +%T)"
  cmake --preset sanitize >/dev/null
  cmake --build build-sanitize --parallel
  ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0 \
    ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs"

  echo "== fuzz targets (libFuzzer), $(date +%T)"
  cmake --preset fuzz >/dev/null
  cmake --build build-fuzz --parallel
  ctest --test-dir build-fuzz --output-on-failure --parallel "$jobs"
fi

echo "== release build, $(date +%T)"
skip=()
[ -z "${NUMBO_SKIP_TESTS:-}" ] || skip=(--exclude-regex "$NUMBO_SKIP_TESTS")
ctest --test-dir build --output-on-failure --parallel "$jobs" --no-label-summary "${skip[@]}"

if [ "$mode" = all ]; then
  # Learners' other processor families, each in a Debian 12 root of its own: from an amd64
  # machine, i386 runs natively and arm64 under emulation.
  if [ "$(dpkg --print-architecture)" = amd64 ]; then
    for arch in i386 arm64; do
      $sudo scripts/other_arch.sh "$arch"
    done
  else
    echo "== the i386 and arm64 passes run from an amd64 machine only; skipped here"
  fi
  $sudo scripts/other_release.sh
fi
