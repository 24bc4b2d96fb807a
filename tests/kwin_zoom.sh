#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
# Runs COMMAND in a KWin session on a private Xvfb, as a learner with low vision has it on KDE:
# KWin on X11 with its zoom effect on (twice, following the focus and the text caret at once),
# a private session bus with the accessibility bus, through which KWin hears where the focus
# is, and the screen's dpi in Xft.dpi. Everything started here is ended by its PID, and the
# private folders removed.
# Usage: kwin_zoom.sh DPI COMMAND...   (DPI: 96, 120 or 192, given to X clients as Xft.dpi)
set -u
dpi=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/run" "$work/home/.config" && chmod 700 "$work/run"
unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR WAYLAND_DISPLAY XDG_CURRENT_DESKTOP
export HOME=$work/home XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/home/.config \
  QT_QPA_PLATFORM=xcb
cat >"$XDG_CONFIG_HOME/kwinrc" <<'RC'
[Plugins]
zoomEnabled=true

[Effect-zoom]
InitialZoom=2
EnableFocusTracking=true
EnableTextCaretTracking=true
FocusDelay=0
MousePointer=2
MouseTracking=3

[Compositing]
Enabled=true
Backend=OpenGL
RC

. "$(dirname "$0")/../scripts/xvfb.sh"
# Room for a window at twice its size, zoomed twice again.
XVFB_SCREEN=2048x1536x24 start_xvfb +extension GLX || exit 1
echo "Xft.dpi: $dpi" | xrdb -merge

bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 | tr '\n' ' ')
bus=${bus% }
export DBUS_SESSION_BUS_ADDRESS=${bus%% *}
bus_pid=${bus##* }
started=""
cleanup() {
  for pid in $started; do kill "$pid" 2>/dev/null; done
  for pid in $started; do wait "$pid" 2>/dev/null; done
  kill "$bus_pid" 2>/dev/null
  kill $XVFB_PID 2>/dev/null; wait $XVFB_PID 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
. "$(dirname "$0")/atspi_bus.sh"
start_atspi_bus
LIBGL_ALWAYS_SOFTWARE=1 kwin_x11 --replace >"$work/kwin.log" 2>&1 & started="$started $!"
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.kde.KWin /KWin org.kde.KWin.currentDesktop \
    >/dev/null 2>&1 && break
  sleep 0.1
done
sleep 2
"$@"
status=$?
[ $status -eq 0 ] || tail -n 20 "$work/kwin.log"
exit $status
