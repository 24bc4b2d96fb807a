#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
# Saves pictures of every window state into docs/screenshots (or $1), on a private Xvfb.
# Set QT_SCALE_FACTOR=2 for a high-DPI set.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshots}
cmake --build build --target numbo_screenshots >/dev/null
. "$(dirname "$0")/xvfb.sh"
start_xvfb || exit 1
DBUS_SESSION_BUS_ADDRESS=disabled: XDG_RUNTIME_DIR=$(mktemp -d) \
  build/tools/numbo_screenshots "$out"
