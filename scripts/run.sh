#!/usr/bin/env bash
# Installs what is missing, builds Numbo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run
exec build/app/numbo
