#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
# Runs a command on a desktop with a real screen reader: a private Xvfb, a private D-Bus session
# with the accessibility bus on, openbox, speech-dispatcher with espeak-ng (speaking to a null
# sound device) and Orca with braille on, whose speech and braille are logged to $ORCA_LOG (the
# braille lines are written with or without a display). Everything started here is ended by its
# PID; the command's status is the script's. Usage: screen_reader.sh COMMAND...
set -u
here=$(cd "$(dirname "$0")" && pwd)
home=$(mktemp -d)
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home/run XDG_DATA_HOME=$home/data
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/speech-dispatcher" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME WAYLAND_DISPLAY QT_LINUX_ACCESSIBILITY_ALWAYS_ON \
  NO_AT_BRIDGE QT_SCALE_FACTOR
export ORCA_LOG=$home/orca.log

# No sound card here: speech goes to ALSA's null device, or speech-dispatcher blocks Orca after
# its first sentence.
conf=$XDG_CONFIG_HOME/speech-dispatcher
cp /etc/speech-dispatcher/speechd.conf "$conf/speechd.conf"
printf 'AudioOutputMethod "alsa"\nAudioALSADevice "null"\nDefaultModule espeak-ng\nDisableAutoSpawn\n' \
  >>"$conf/speechd.conf"
ln -s /etc/speech-dispatcher/modules "$conf/modules"
ln -s /etc/speech-dispatcher/clients "$conf/clients"

. "$here/../scripts/xvfb.sh"
start_xvfb || exit 1
cleanup() {
  for pid in ${started:-}; do kill "$pid" 2>/dev/null; done
  # A stuck Orca does not answer the polite end: it gets five seconds.
  for _ in $(seq 50); do
    alive=""
    for pid in ${started:-}; do kill -0 "$pid" 2>/dev/null && alive="$alive $pid"; done
    [ -z "$alive" ] && break
    sleep 0.1
  done
  for pid in ${alive:-}; do kill -KILL "$pid" 2>/dev/null; done
  for pid in ${started:-}; do wait "$pid" 2>/dev/null; done
  [ -n "${SPEECHD_PID:-}" ] && kill "$SPEECHD_PID" 2>/dev/null && wait "$SPEECHD_PID" 2>/dev/null
  [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null
  kill $XVFB_PID 2>/dev/null; wait $XVFB_PID 2>/dev/null
  rm -rf "$home"
}
trap cleanup EXIT

bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 | tr '\n' ' ')
bus=${bus% }
export DBUS_SESSION_BUS_ADDRESS=${bus%% *} DBUS_SESSION_BUS_PID=${bus##* }
started=""
. "$here/atspi_bus.sh"
start_atspi_bus
openbox >/dev/null 2>&1 & started="$started $!"
# In the foreground, so that its PID is known for certain (a spawned daemon's pid file may not be
# written yet when read), and ready before Orca connects: otherwise Orca spawns one of its own.
speech-dispatcher --run-single --timeout 0 >/dev/null 2>&1 &
SPEECHD_PID=$!
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && break
  sleep 0.05
done
/usr/bin/python3 "$here/orca_launcher.py" "$ORCA_LOG" >/dev/null 2>&1 &
started="$started $!"
for _ in $(seq 300); do grep -q "Screen reader on" "$ORCA_LOG" 2>/dev/null && break; sleep 0.1; done
grep -q "Screen reader on" "$ORCA_LOG" 2>/dev/null || { echo "FAIL: Orca did not start"; tail -5 "$ORCA_LOG"; exit 1; }
"$@"
