#!/usr/bin/env bash
# Saves pictures of every window state into docs/screenshots (or $1), on a private Xvfb.
# Set QT_SCALE_FACTOR=2 for a high-DPI set.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshots}
cmake --build build --target numbo_screenshots >/dev/null
n=140
while [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ]; do n=$((n + 1)); done
Xvfb :$n -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null' EXIT
for _ in $(seq 100); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.05; done
DISPLAY=:$n DBUS_SESSION_BUS_ADDRESS=disabled: XDG_RUNTIME_DIR=$(mktemp -d) \
  build/tools/numbo_screenshots "$out"
