#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
# Removes what scripts/install.sh put on the machine: the package numbo, and numbo-build-deps
# with every package that was installed for them (build-package/installed-for-numbo.txt lists
# them; without that list, those that become unneeded here). A package that was on the machine
# before stays, and so does one that something installed since needs.
# Usage: scripts/remove.sh [--build-tools]   (--build-tools: keep Numbo, remove the build tools)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
# What apt would remove as no longer needed, one name a line: installed for another package
# that is gone, and not depended on by any installed package. A package that an installed one
# only recommends or suggests counts as unneeded too (apt's autoremove would keep it): one that
# was on the machine before is in the first list already and stays.
unneeded() {
  apt-get -s -o APT::AutoRemove::RecommendsImportant=false \
    -o APT::AutoRemove::SuggestsImportant=false autoremove 2>/dev/null |
    awk '$1 == "Remv" { print $2 }' | sort
}

ask_for_root_once
trap stop_asking_for_root EXIT
before=$(unneeded)
if [ "${1:-}" != --build-tools ] && is_installed numbo; then
  echo "Removing Numbo"
  as_root apt-get purge -y $(apt_quiet) numbo
fi
if is_installed numbo-build-deps; then
  echo "Removing the build tools (numbo-build-deps)"
  as_root apt-get purge -y $(apt_quiet) numbo-build-deps
fi
record=build-package/installed-for-numbo.txt
if [ -f "$record" ]; then
  only_for_them=$(comm -12 "$record" <(unneeded))
else
  only_for_them=$(comm -13 <(echo "$before") <(unneeded))
fi
only_for_them=$(echo "$only_for_them" | tr '\n' ' ')
if [ -n "${only_for_them// /}" ]; then
  echo "Removing what was installed only for them: $only_for_them"
  as_root apt-get purge -y $(apt_quiet) $only_for_them
fi
[ "${1:-}" = --build-tools ] || rm -f "$record"
echo "Done."
