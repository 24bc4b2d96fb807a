#!/usr/bin/env bash
# Installs what is missing, builds Numbo with its tests and runs the whole suite headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
export DBUS_SESSION_BUS_ADDRESS=disabled:
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
