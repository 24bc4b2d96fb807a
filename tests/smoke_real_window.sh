#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
# The real program starts or says why, never aborts: without a display it says in one line that
# it needs a graphical desktop; with a display where nothing listens, with a Wayland socket where
# no compositor is, with Wayland asked for and not there (also when X11 is: a platform the user
# names is used as named), and with no platform plugin at all, that line comes first and Qt's
# own account of the plugins follows; each time it ends with status 1. On a private X server its
# main window "Numbo 1" is mapped with the layout's client size, also when only a Wayland socket
# with no compositor is there besides X11, or the user names Wayland then X11, and in GNOME and
# KDE sessions, whose platform themes start with the program.
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0

# No platform plugin: a copy of the program whose qt.conf names an empty plugin folder.
mkdir -p "$scratch/copy" "$scratch/no-plugins" "$scratch/run" && chmod 700 "$scratch/run"
cp "$program" "$scratch/copy/numbo"
printf '[Paths]\nPlugins=%s\n' "$scratch/no-plugins" >"$scratch/copy/qt.conf"

# NAME alone|with-qt COMMAND...: status 1, the need said in the first line, and after it nothing
# (Qt was never asked) or Qt's own message about its platform plugins.
says_why() {
  local name=$1 rest=$2 message status first more
  shift 2
  message=$("$@" 2>&1)
  status=$?
  first=$(printf '%s\n' "$message" | head -n 1)
  more=$(printf '%s\n' "$message" | tail -n +2)
  if [ $status -ne 1 ] || ! printf '%s' "$first" | grep -q '^numbo needs a graphical desktop: ' ||
     { [ "$rest" = alone ] && [ -n "$more" ]; } ||
     { [ "$rest" = with-qt ] && ! printf '%s' "$more" | grep -q 'Qt platform plugin'; } ||
     printf '%s' "$message" | grep -qi 'abort\|core dumped'; then
    echo "FAIL: $name: status $status, said: $message"
    failed=1
  else
    echo "ok: $name: $first (then $(printf '%s\n' "$more" | grep -c .) lines of Qt's)"
  fi
}

clean=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u QT_QPA_PLATFORM_PLUGIN_PATH
       XDG_RUNTIME_DIR="$scratch/run" DBUS_SESSION_BUS_ADDRESS=disabled:)
says_why "no display" alone "${clean[@]}" "$program"
says_why "a display where nothing listens" with-qt "${clean[@]}" DISPLAY=:4711 "$program"
says_why "a Wayland socket with no compositor" with-qt "${clean[@]}" WAYLAND_DISPLAY=numbo-none \
  "$program"
says_why "Wayland asked for, none there" with-qt "${clean[@]}" QT_QPA_PLATFORM=wayland "$program"
says_why "no platform plugin" with-qt "${clean[@]}" DISPLAY=:4711 "$scratch/copy/numbo"

. "$here/../scripts/xvfb.sh"
start_xvfb || exit 1
maps_its_window() {  # NAME ENV...: the program shows "Numbo 1" at the layout's size
  local name=$1 app window geometry
  shift
  "${clean[@]}" DISPLAY="$DISPLAY" "$@" "$program" &
  app=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Numbo 1$' | head -n 1)
  geometry=$([ -n "$window" ] && xdotool getwindowgeometry "$window")
  if ! kill -0 $app 2>/dev/null; then
    echo "FAIL: $name: the program ended by itself"
    failed=1
  elif ! printf '%s' "$geometry" | grep -q "Geometry: 412x229"; then
    echo "FAIL: $name: no 412x229 window 'Numbo 1' within 20 s: $geometry"
    failed=1
  else
    echo "ok: $name: mapped, $(printf '%s' "$geometry" | grep Geometry)"
  fi
  kill $app 2>/dev/null
  wait $app 2>/dev/null
}
maps_its_window "X11"
says_why "Wayland asked for, X11 there" with-qt "${clean[@]}" DISPLAY="$DISPLAY" \
  QT_QPA_PLATFORM=wayland "$program"
maps_its_window "Wayland then X11 asked for, X11 there" "QT_QPA_PLATFORM=wayland;xcb"
maps_its_window "a Wayland socket with no compositor, X11 there" WAYLAND_DISPLAY=numbo-none
maps_its_window "a GNOME session with GTK's theme" XDG_CURRENT_DESKTOP=GNOME \
  QT_QPA_PLATFORMTHEME=gtk3 HOME="$scratch"
maps_its_window "a KDE session" XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true HOME="$scratch"
[ $failed -eq 0 ] && echo PASS
exit $failed
