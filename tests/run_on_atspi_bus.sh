#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
# Runs a command as a desktop with a screen reader would: on a private Xvfb and a private D-Bus
# session with the accessibility bus, and Qt's AT-SPI bridge switched on. Everything started
# here is ended by its PID.
set -u
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
. "$(dirname "$0")/../scripts/xvfb.sh"
start_xvfb || exit 1
mkdir -m 700 "$scratch/runtime" "$scratch/home"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
export XDG_RUNTIME_DIR=$scratch/runtime HOME=$scratch/home
dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  launcher=$!
  for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
      >/dev/null 2>&1 && break
    sleep 0.1
  done
  "$@"
  status=$?
  kill $launcher 2>/dev/null
  wait $launcher 2>/dev/null
  exit $status' bash "$@"
