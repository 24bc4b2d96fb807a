#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
# Runs COMMAND in a private D-Bus session with GNOME's settings (dconf) served by the real XDG
# desktop portal and its GTK backend, as on a GNOME desktop; High Contrast starts off. Both are
# started here and ended by their PIDs. Usage (inside dbus-run-session): with_portal.sh COMMAND...
set -u
export XDG_CURRENT_DESKTOP=GNOME GSETTINGS_BACKEND=dconf
mkdir -p "$XDG_CONFIG_HOME/xdg-desktop-portal"
printf '[preferred]\ndefault=gtk\n' >"$XDG_CONFIG_HOME/xdg-desktop-portal/portals.conf"
gsettings set org.gnome.desktop.a11y.interface high-contrast false
/usr/libexec/xdg-desktop-portal-gtk >"$HOME/portal-gtk.log" 2>&1 &
backend=$!
/usr/libexec/xdg-desktop-portal >"$HOME/portal.log" 2>&1 &
portal=$!
ready=""
for _ in $(seq 100); do
  gdbus call --session --dest org.freedesktop.portal.Desktop \
    --object-path /org/freedesktop/portal/desktop \
    --method org.freedesktop.portal.Settings.ReadAll '["org.gnome.desktop.a11y.interface"]' \
    2>/dev/null | grep -q high-contrast && { ready=yes; break; }
  sleep 0.1
done
if [ -z "$ready" ]; then
  echo "the XDG desktop portal served no GNOME settings" >&2
  cat "$HOME/portal.log" "$HOME/portal-gtk.log" >&2
  status=1
else
  "$@"
  status=$?
fi
kill "$portal" "$backend" 2>/dev/null
wait "$portal" "$backend" 2>/dev/null
exit $status
