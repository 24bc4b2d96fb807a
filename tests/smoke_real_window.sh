#!/usr/bin/env bash
# Starts the real program on a private X server and waits for its main window to be mapped.
set -u
program=$1
n=120
while [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ]; do n=$((n + 1)); done
Xvfb :$n -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() {
  [ -n "${app:-}" ] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
}
trap cleanup EXIT
for _ in $(seq 100); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.05; done
export DISPLAY=:$n XDG_RUNTIME_DIR=$(mktemp -d)
"$program" &
app=$!
if ! window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Numbo 1$' | head -n 1) || [ -z "$window" ]; then
  echo "FAIL: no mapped window 'Numbo 1' within 20 s"
  exit 1
fi
kill -0 "$app" || { echo "FAIL: the program ended by itself"; exit 1; }
geometry=$(xdotool getwindowgeometry "$window")
echo "$geometry"
echo "$geometry" | grep -q "Geometry: 412x229" || { echo "FAIL: client area is not 412x229"; exit 1; }
echo "PASS: 'Numbo 1' mapped"
