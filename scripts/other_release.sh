#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
# The release build's whole suite on the other supported Debian release: Debian 13 on a Debian
# 12 machine and Debian 12 on a Debian 13 one, in a fresh minimal system made here with
# debootstrap, where the source is set up from nothing as on a new machine: the packages the
# tests use installed as root, then the build and its suite run by a user of that system,
# numbo, with no network (scripts/test.sh --release-only). The system is removed at the end;
# nothing is ever mounted outside its namespaces (scripts/debian_root.sh). Needs root and the
# network. Set NUMBO_KEEP_ROOT=DIR to keep (or reuse) the system in DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "scripts/other_release.sh needs root (debootstrap, chroot)" >&2; exit 1; }
. scripts/packages.sh
install_missing debootstrap
. scripts/debian_root.sh
suite=$(other_debian_suite)

root=${NUMBO_KEEP_ROOT:-}
if [ -z "$root" ]; then
  root=$(mktemp -d /var/tmp/numbo-"$suite".XXXXXX)
  trap 'remove_debian_root "$root"' EXIT
fi
if [ ! -x "$root/usr/bin/apt-get" ]; then
  echo "== a fresh Debian $suite (debootstrap, minbase), $(date +%T)"
  make_debian_root "$suite" "$root" ca-certificates
fi
in_debian_root "$root" id -u numbo >/dev/null 2>&1 ||
  in_debian_root "$root" useradd --create-home --shell /bin/bash numbo

# The source as it stands here, without build trees or git's own files.
rm -rf "$root/home/numbo/numbo"
copy_source "$root/home/numbo/numbo"
in_debian_root "$root" chown -R numbo:numbo /home/numbo/numbo
echo "== Debian $suite: the packages the tests use (as root), $(date +%T)"
in_debian_root "$root" /home/numbo/numbo/scripts/setup.sh test --packages-only
echo "== Debian $suite: the release build's suite (as the user numbo, no network), $(date +%T)"
in_debian_root "$root" --offline --as numbo /bin/bash -c 'cd ~/numbo && scripts/test.sh --release-only'
