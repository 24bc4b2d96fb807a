#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
# Runs COMMAND in a GNOME Shell session, as a learner with low vision or a touch screen has it:
# on X11 on a private Xvfb, or (--wayland) headless on Wayland with a virtual monitor. The
# magnifier is on (twice, following the focus and the caret, centred, not the mouse), GNOME's
# settings daemon publishes the screen's dpi on X11, and the session has a private session bus
# and a private system bus (the shell needs one). A small extension gives the test, through
# org.gnome.Shell.Eval: numboMagnifierView(), where the magnifier looks; numboPurpose(), the
# content purpose the focused text field gave the shell's input method (what the on-screen
# keyboard follows); numboKey(KEYVAL), a key pressed on a virtual keyboard. The shell starts in
# its overview, which is closed before COMMAND runs. Everything started here is ended by its
# PID, and the private folders removed.
# Usage: gnome_shell.sh [--wayland] [--scale N] TEXT_SCALING COMMAND...
#        (--scale: GNOME's own scale, 1 unless given, 2 for a desktop at twice the size (Xft.dpi
#        192 on X11); TEXT_SCALING: 1, or 1.25 for Xft.dpi 120; on Wayland, WAYLAND_DISPLAY and
#        VIRTUAL_MONITOR (the monitor's size in its pixels, 2048x1536) are set for COMMAND)
set -u
here=$(cd "$(dirname "$0")" && pwd)
session=x11
if [ "$1" = --wayland ]; then
  session=wayland
  shift
fi
scale=1
if [ "$1" = --scale ]; then
  scale=$2
  shift 2
fi
scaling=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/run" "$work/home" && chmod 700 "$work/run"
unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR WAYLAND_DISPLAY
# The desktop named as GNOME's login names it.
export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_DESKTOP=gnome HOME=$work/home XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/home/.config \
  XDG_DATA_HOME=$work/home/.local/share GSETTINGS_BACKEND=dconf QT_QPA_PLATFORM=xcb

# The extension: GNOME 45 and later load extensions as modules.
extension=$XDG_DATA_HOME/gnome-shell/extensions/view@numbo
mkdir -p "$extension"
version=$(gnome-shell --version | grep -o '[0-9]*' | head -n 1)
echo "{\"uuid\": \"view@numbo\", \"name\": \"view\", \"description\": \"the magnifier's view, for a test\", \"shell-version\": [\"$version\"]}" \
  >"$extension/metadata.json"
functions='
    global.context.unsafe_mode = true;
    globalThis.numboMagnifierView = () => JSON.stringify(Main.magnifier.getZoomRegions()[0].getROI());
    globalThis.numboHideOverview = () => { Main.overview.hide(); return !Main.overview.visible; };
    globalThis.numboPurpose = () => Main.inputMethod.content_purpose ===
        Clutter.InputContentPurpose.NUMBER ? "number" : String(Main.inputMethod.content_purpose);
    const keyboard = Clutter.get_default_backend().get_default_seat()
        .create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE);
    globalThis.numboKey = (keyval) => {
      const time = global.get_current_time() * 1000;
      keyboard.notify_keyval(time, keyval, Clutter.KeyState.PRESSED);
      keyboard.notify_keyval(time + 1, keyval, Clutter.KeyState.RELEASED);
      return true;
    };'
if [ "$version" -ge 45 ]; then
  cat >"$extension/extension.js" <<JS
import Clutter from 'gi://Clutter';
import * as Main from 'resource:///org/gnome/shell/ui/main.js';
import {Extension} from 'resource:///org/gnome/shell/extensions/extension.js';
export default class View extends Extension {
  enable() {$functions
  }
  disable() {}
}
JS
else
  cat >"$extension/extension.js" <<JS
const Clutter = imports.gi.Clutter;
const Main = imports.ui.main;
function init() {
  return {
    enable() {$functions
    },
    disable() {},
  };
}
JS
fi

cat >"$work/system.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$work/system_bus_socket</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
  </policy>
</busconfig>
CONF
dbus-daemon --config-file="$work/system.conf" --nofork --nopidfile >/dev/null 2>&1 &
system_bus=$!
export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$work/system_bus_socket

if [ "$session" = x11 ]; then
  . "$here/../scripts/xvfb.sh"
  # Room for the windows at twice their size, and for the magnifier to centre on any of them.
  XVFB_SCREEN=2048x1536x24 start_xvfb +extension GLX || exit 1
  shell_options=(--x11 --replace)
else
  unset DISPLAY
  export WAYLAND_DISPLAY=numbo-shell-$$ VIRTUAL_MONITOR=2048x1536
  shell_options=(--headless --wayland --no-x11 --virtual-monitor "$VIRTUAL_MONITOR"
                 --wayland-display="$WAYLAND_DISPLAY")
fi
export SCALE=$scale TEXT_SCALING=$scaling SESSION=$session SHELL_OPTIONS="${shell_options[*]}"
dbus-run-session -- bash -c '
  gsettings set org.gnome.desktop.interface toolkit-accessibility true
  gsettings set org.gnome.desktop.interface scaling-factor "$SCALE"
  gsettings set org.gnome.desktop.interface text-scaling-factor "$TEXT_SCALING"
  gsettings set org.gnome.desktop.a11y.magnifier mag-factor 2.0
  gsettings set org.gnome.desktop.a11y.magnifier focus-tracking centered
  gsettings set org.gnome.desktop.a11y.magnifier caret-tracking centered
  gsettings set org.gnome.desktop.a11y.magnifier mouse-tracking none
  gsettings set org.gnome.desktop.a11y.magnifier scroll-at-edges true
  gsettings set org.gnome.desktop.a11y.applications screen-magnifier-enabled true
  gsettings set org.gnome.shell disable-user-extensions false
  gsettings set org.gnome.shell enabled-extensions "[\"view@numbo\"]"
  gsettings set org.gnome.shell welcome-dialog-last-shown-version "\"999\""
  gnome-shell $SHELL_OPTIONS >"$HOME/shell.log" 2>&1 &
  shell=$!
  xsettings=""
  ready=""
  sleep 3
  for _ in $(seq 200); do
    gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
      --method org.gnome.Shell.Eval "numboMagnifierView()" 2>/dev/null | grep -q "^(true" &&
      { ready=yes; break; }
    sleep 0.1
  done
  if [ -z "$ready" ]; then
    echo "GNOME Shell did not start with its magnifier" >&2
    tail -n 30 "$HOME/shell.log" >&2
    status=1
  else
    # The desktop'"'"'s dpi (text scaling) as GNOME'"'"'s settings daemon publishes it, once the shell runs.
    if [ "$SESSION" = x11 ]; then
      /usr/libexec/gsd-xsettings >"$HOME/xsettings.log" 2>&1 &
      xsettings=$!
      for _ in $(seq 100); do xrdb -query | grep -q "^Xft.dpi" && break; sleep 0.1; done
    fi
    for _ in $(seq 100); do
      gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.gnome.Shell.Eval "numboHideOverview()" | grep -q "true" && break
      sleep 0.1
    done
    "$@"
    status=$?
  fi
  kill $shell $xsettings 2>/dev/null
  wait $shell $xsettings 2>/dev/null
  exit $status' bash "$@"
status=$?
kill "$system_bus" 2>/dev/null
wait "$system_bus" 2>/dev/null
exit $status
