#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
# Draws the SVG icon at 48 x 48 into app/icon.png, the window icon the program carries.
# Needs librsvg2-bin.
set -euo pipefail
cd "$(dirname "$0")/.."
rsvg-convert -w 48 -h 48 packaging/numbo.svg -o app/icon.png
