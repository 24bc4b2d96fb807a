# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
# Sourced by the scripts that give a test a desktop with assistive technologies: start_atspi_bus
# starts the accessibility bus on the session bus in DBUS_SESSION_BUS_ADDRESS, switches
# accessibility on as a desktop's setting does, and starts the registry; their PIDs are added to
# $started, which the caller ends.
start_atspi_bus() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 >/dev/null 2>&1 &
  started="${started:-} $!"
  for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
      >/dev/null 2>&1 && break
    sleep 0.1
  done
  dbus-send --session --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true
  /usr/libexec/at-spi2-registryd >/dev/null 2>&1 &
  started="$started $!"
}
