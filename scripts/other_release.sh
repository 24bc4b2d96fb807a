#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
# The release build's whole suite on the other supported Debian release: Debian 13 on a Debian
# 12 machine and Debian 12 on a Debian 13 one, in a fresh minimal system made here with
# debootstrap, where the source is set up from nothing as on a new machine (scripts/test.sh
# --release-only, as root). Everything mounted is unmounted and the system removed at the end.
# Needs root and the network. Set NUMBO_KEEP_ROOT=DIR to keep (or reuse) the system in DIR.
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
else
  for fs in proc sys dev dev/pts dev/shm; do
    mountpoint -q "$root/$fs" || mount --bind "/$fs" "$root/$fs"
  done
fi

# The source as it stands here, without build trees or git's own files.
rm -rf "$root/root/numbo"
copy_source "$root/root/numbo"
echo "== Debian $suite: the release build's suite (set up from nothing), $(date +%T)"
in_debian_root "$root" /bin/bash -c 'cd /root/numbo && scripts/test.sh --release-only'
