#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
# Runs the look test in a desktop made here, on a private Xvfb, as a learner's family has it.
# Usage: desktop_look.sh DESKTOP TEST_PROGRAM
#   default              no platform theme, the machine's fonts, 96 dpi
#   gtk3-adwaita-dark    GNOME's dark theme through Qt's GTK platform theme
#   kde-breeze-dark      Breeze Dark colours through Qt's KDE platform theme
#   qt6ct-darker         qt6ct with its "darker" colour scheme and its own application font
#   fonts-dejavu-only    no fonts but DejaVu: the layout face resolves to DejaVu Sans
#   fonts-noto-only      no fonts but Noto
#   scale-2              QT_SCALE_FACTOR=2
#   dpi-144-unscaled     Xft.dpi 144 with Qt's scaling off: 144 logical dpi
#   gnome-portal         GNOME's settings through the real XDG desktop portal (GTK backend), in
#                        a private D-Bus session; the test turns High Contrast on and off there
set -u
desktop=$1 program=$2
here=$(cd "$(dirname "$0")" && pwd)

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/.config" "$home/run" && chmod 700 "$home/run"
# Nothing of the caller's desktop leaks in.
unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING \
  QT_FONT_DPI XDG_CURRENT_DESKTOP KDE_SESSION_VERSION GTK_THEME FONTCONFIG_FILE WAYLAND_DISPLAY
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home/run \
  QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: NO_AT_BRIDGE=1 NUMBO_DESKTOP=$desktop

only_fonts() {
  cat >"$home/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>$1</dir><cachedir>$home/fontconfig</cachedir></fontconfig>
CONF
  export FONTCONFIG_FILE=$home/fonts.conf
}

case $desktop in
  default) ;;
  gtk3-adwaita-dark) export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark ;;
  kde-breeze-dark)
    export XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5
    cat >"$home/.config/kdeglobals" <<'CONF'
[Colors:Window]
BackgroundNormal=32,35,38
BackgroundAlternate=49,54,59
ForegroundNormal=252,252,252
ForegroundInactive=161,169,177
[Colors:View]
BackgroundNormal=27,30,32
ForegroundNormal=252,252,252
[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=252,252,252
[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=252,252,252
[Colors:Tooltip]
BackgroundNormal=49,54,59
ForegroundNormal=252,252,252
CONF
    ;;
  qt6ct-darker)
    export QT_QPA_PLATFORMTHEME=qt6ct
    mkdir -p "$home/.config/qt6ct"
    cat >"$home/.config/qt6ct/qt6ct.conf" <<'CONF'
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion
CONF
    ;;
  fonts-dejavu-only) only_fonts /usr/share/fonts/truetype/dejavu ;;
  fonts-noto-only) only_fonts /usr/share/fonts/truetype/noto ;;
  scale-2) export QT_SCALE_FACTOR=2 ;;
  dpi-144-unscaled) export QT_ENABLE_HIGHDPI_SCALING=0 ;;
  gnome-portal) ;;
  *) echo "unknown desktop $desktop" >&2; exit 2 ;;
esac

. "$here/../scripts/xvfb.sh"
start_xvfb || exit 1
if [ "$desktop" = dpi-144-unscaled ]; then
  echo "Xft.dpi: 144" | xrdb -merge
fi
if [ "$desktop" = gnome-portal ]; then
  dbus-run-session -- "$here/with_portal.sh" "$program"
else
  "$program"
fi
