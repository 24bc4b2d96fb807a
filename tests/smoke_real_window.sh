#!/usr/bin/env bash
# The real program: without a display it says so in one line; on a private X server its main
# window "Numbo 1" is mapped with the layout's client size. Everything is ended by its PID.
set -u
program=$1

message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1)
status=$?
if [ $status -eq 0 ] || [ "$(printf '%s\n' "$message" | wc -l)" -ne 1 ] ||
   ! printf '%s' "$message" | grep -q xvfb-run; then
  echo "FAIL: without a display: status $status, said: $message"
  exit 1
fi

. "$(dirname "$0")/../scripts/xvfb.sh"
start_xvfb || exit 1
export XDG_RUNTIME_DIR=$(mktemp -d)
"$program" &
app=$!
trap 'kill $app 2>/dev/null; wait $app 2>/dev/null; kill $XVFB_PID 2>/dev/null; wait $XVFB_PID 2>/dev/null' EXIT
if ! window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Numbo 1$' | head -n 1) ||
   [ -z "$window" ]; then
  echo "FAIL: no mapped window 'Numbo 1' within 20 s"
  exit 1
fi
kill -0 "$app" || { echo "FAIL: the program ended by itself"; exit 1; }
geometry=$(xdotool getwindowgeometry "$window")
echo "$geometry"
echo "$geometry" | grep -q "Geometry: 412x229" || { echo "FAIL: client area is not 412x229"; exit 1; }
echo "PASS: 'Numbo 1' mapped; without a display: $message"
