#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole suite headless: under
# AddressSanitizer and UndefinedBehaviorSanitizer, the libFuzzer targets for a short bounded
# time, and the release build with the system tests (the .deb installed into a fresh root of
# this release); then, through sudo unless run as root, the release build's suite once more on
# the other supported Debian release (scripts/other_release.sh), whose ctest summary closes the
# output.
# Usage: scripts/test.sh [--release-only]   (--release-only: the release build's suite alone)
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
ctest --test-dir build --output-on-failure --parallel "$jobs" --no-label-summary

if [ "$mode" = all ]; then
  $sudo scripts/other_release.sh
fi
