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
#
# The tests never meet the desktop this runs on: the desktop's variables (display, buses, theme,
# scale) are cleared, temporary files and runtime sockets go to a private folder removed at the
# end, and each ctest run has namespaces of its own (root's, or through sudo): a process tree
# whose every process ends with it, and a network with nothing in it, so that no X server, D-Bus
# or speech server of the desktop can be reached even through an abstract socket. Only the
# system tests, which download Debian systems, use the network; they make their systems in
# namespaces of their own (scripts/debian_root.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-all}
. scripts/packages.sh
scratch=$(mktemp -d "${TMPDIR:-/tmp}/numbo-test.XXXXXX")
finish() {
  stop_asking_for_root
  rm -rf "$scratch"
}
trap finish EXIT
# The system tests and the other release's pass need root at the end of a long run: sudo's
# password is asked once, now.
[ "$mode" = all ] && ask_for_root_once
scripts/setup.sh test

unset DISPLAY WAYLAND_DISPLAY XAUTHORITY AT_SPI_BUS_ADDRESS DBUS_SYSTEM_BUS_ADDRESS \
  XDG_SESSION_TYPE XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION \
  GNOME_SETUP_DISPLAY SPEECHD_ADDRESS QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE \
  QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_IM_MODULE GTK_MODULES XMODIFIERS
mkdir -m 700 "$scratch/tmp" "$scratch/runtime" "$scratch/home"
export DBUS_SESSION_BUS_ADDRESS=disabled:
test_env=(env TMPDIR="$scratch/tmp" XDG_RUNTIME_DIR="$scratch/runtime" HOME="$scratch/home")

# COMMAND in a process tree and an empty network of its own (see above). Inside a Debian root
# made by scripts/debian_root.sh it is in them already.
isolated() {
  if [ -n "${NUMBO_ISOLATED:-}" ]; then
    "${test_env[@]}" "$@"
  elif [ "$(id -u)" -eq 0 ]; then
    "${test_env[@]}" NUMBO_ISOLATED=1 unshare --pid --fork --kill-child --mount-proc --ipc --net -- "$@"
  elif sudo -n true 2>/dev/null; then
    # The namespaces are made as root; the tests run as this user, with this environment.
    export -p >"$scratch/environment"
    sudo unshare --pid --fork --kill-child --mount-proc --ipc --net -- \
      setpriv --reuid="$(id -u)" --regid="$(id -g)" --init-groups -- \
      /bin/bash -c '. "$1" && cd "$2" && shift 2 && exec "$@"' bash "$scratch/environment" "$PWD" \
      "${test_env[@]}" NUMBO_ISOLATED=1 "$@"
  else
    echo "(without sudo the tests share this machine's processes and network; nothing of the" \
      "desktop is passed to them)"
    "${test_env[@]}" "$@"
  fi
}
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
    isolated ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs"

  echo "== fuzz targets (libFuzzer), $(date +%T)"
  cmake --preset fuzz >/dev/null
  cmake --build build-fuzz --parallel
  isolated ctest --test-dir build-fuzz --output-on-failure --parallel "$jobs"
fi

echo "== release build, $(date +%T)"
skip=()
[ -z "${NUMBO_SKIP_TESTS:-}" ] || skip=(--exclude-regex "$NUMBO_SKIP_TESTS")
isolated ctest --test-dir build --output-on-failure --parallel "$jobs" --no-label-summary \
  --label-exclude system "${skip[@]}"
if [ "$mode" = all ]; then
  echo "== release build: the system tests (a parent's install in fresh roots), $(date +%T)"
  "${test_env[@]}" ctest --test-dir build --output-on-failure --parallel "$jobs" \
    --no-label-summary --label-regex system "${skip[@]}"
fi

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
