#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
# Installs what Numbo needs on Debian 12 or 13 (only what is missing), then configures and builds it.
# Usage: scripts/setup.sh [run|test] [--packages-only]
#   run: + the packages to run it; test: + those the tests use; --packages-only: no build
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-run}
. scripts/packages.sh
packages=("${build_packages[@]}" qt6-wayland)  # qt6-wayland: native on a Wayland desktop
if [ "$mode" = test ]; then
  packages+=(libgtest-dev libgmock-dev xvfb xauth xdotool clang clang-format libclang-rt-dev
             dbus dbus-bin at-spi2-core python3-pyatspi gir1.2-atspi-2.0
             desktop-file-utils appstream
             qt6-gtk-platformtheme gnome-themes-extra qt6ct fonts-noto-core x11-xserver-utils
             x11-utils imagemagick openbox weston qt6-wayland python3-xlib
             orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
             xdg-desktop-portal xdg-desktop-portal-gtk dconf-service gsettings-desktop-schemas
             libglib2.0-bin gnome-shell gnome-settings-daemon kwin-x11
             debootstrap)
fi

install_missing "${packages[@]}"
[ "${2:-}" = --packages-only ] && exit 0

tests=OFF
[ "$mode" = test ] && tests=ON
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=$tests -DNUMBO_WERROR=ON >/dev/null
cmake --build build --parallel
