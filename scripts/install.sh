#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
# Installs Numbo as a Debian package: builds it (scripts/package.sh, which installs the build
# tools as one removable package) and installs it with apt. Starts nothing; says how to start
# Numbo and how to remove the build tools, or everything, again.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
ask_for_root_once
trap stop_asking_for_root EXIT
scripts/package.sh
deb=$(ls "$PWD"/build-package/numbo_"$(numbo_version)"_*.deb)
echo "Installing $(basename "$deb") with apt-get"
before=$(installed_packages)
as_root apt-get install -y $(apt_quiet) --no-install-recommends "$deb"
record_new_packages "$before"
cat <<DONE

Numbo is installed: start it from the desktop's menu ("Numbo") or with the command numbo.
The build tools are still installed. To remove them and keep Numbo:
    scripts/remove.sh --build-tools
To remove Numbo and the build tools:
    scripts/remove.sh
DONE
