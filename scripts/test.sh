#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole suite headless, three times over:
# under AddressSanitizer and UndefinedBehaviorSanitizer, the libFuzzer targets for a short
# bounded time, and the release build last, whose ctest summary closes the output. The release
# pass also builds the .deb and installs it into a fresh Debian 12 (the test labelled chroot).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test

export DBUS_SESSION_BUS_ADDRESS=disabled:
jobs=$(nproc)

echo "== sanitizers (AddressSanitizer, UndefinedBehaviorSanitizer)"
cmake --preset sanitize >/dev/null
cmake --build build-sanitize --parallel
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs" --label-exclude chroot

echo "== fuzz targets (libFuzzer)"
cmake --preset fuzz >/dev/null
cmake --build build-fuzz --parallel
ctest --test-dir build-fuzz --output-on-failure --parallel "$jobs"

echo "== release build"
ctest --test-dir build --output-on-failure --parallel "$jobs" --no-label-summary
