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
# whose every process ends with it, a network with nothing in it, so that no X server, D-Bus or
# speech server of the desktop can be reached even through an abstract socket, and a /tmp of its
# own: an X server started there would take the display number of one of the desktop's (its lock
# file names a process the namespace cannot see, so it counts as stale) and remove that server's
# socket in /tmp/.X11-unix. Only the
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
# The namespaced runs see $private as their /tmp; the runs outside them use it where it is.
private=$scratch/private
mkdir -m 1777 "$private" "$private/.X11-unix" "$private/.ICE-unix"
mkdir -m 700 "$private/tmp" "$private/runtime" "$private/home"
export DBUS_SESSION_BUS_ADDRESS=disabled:
test_env=(env TMPDIR="$private/tmp" XDG_RUNTIME_DIR="$private/runtime" HOME="$private/home")
inside_env=(env TMPDIR=/tmp/tmp XDG_RUNTIME_DIR=/tmp/runtime HOME=/tmp/home NUMBO_ISOLATED=1)

# Run by root inside the new namespaces: $private becomes /tmp, the source tree staying where it
# is should it be under /tmp itself; then COMMAND, as the user named, if one is.
private_tmp='
  private=$1 tree=$2 user=$3
  shift 3
  case $tree/ in
    /tmp/*) mkdir -p "$private${tree#/tmp}" && mount --bind "$tree" "$private${tree#/tmp}" ||
              exit 125 ;;
  esac
  mount --rbind "$private" /tmp || { echo "could not give the tests a /tmp of their own" >&2; exit 125; }
  chown 0:0 /tmp/.X11-unix /tmp/.ICE-unix  # as X servers expect
  cd "$tree" || exit 125
  if [ -n "$user" ]; then
    exec setpriv --reuid="${user%:*}" --regid="${user#*:}" --init-groups -- "$@"
  fi
  exec "$@"'

# COMMAND in a process tree, an empty network and a /tmp of its own (see above). Inside a Debian
# root made by scripts/debian_root.sh it is in them already.
isolated() {
  if [ -n "${NUMBO_ISOLATED:-}" ]; then
    "${test_env[@]}" "$@"
  elif [ "$(id -u)" -eq 0 ]; then
    unshare --pid --fork --kill-child --mount-proc --ipc --net -- \
      /bin/bash -c "$private_tmp" bash "$private" "$PWD" "" "${inside_env[@]}" "$@"
  elif sudo -n true 2>/dev/null; then
    # The namespaces are made as root; the tests run as this user, with this environment.
    export -p >"$private/environment"
    sudo unshare --pid --fork --kill-child --mount-proc --ipc --net -- \
      /bin/bash -c "$private_tmp" bash "$private" "$PWD" "$(id -u):$(id -g)" \
      /bin/bash -c '. /tmp/environment && exec "$@"' bash "${inside_env[@]}" "$@"
  else
    echo "(without sudo the tests share this machine's processes, network and /tmp; nothing of" \
      "the desktop is passed to them)"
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
