#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
# The release build's suite on another processor family that learners' computers have, in a
# fresh Debian 12 system of it made here with debootstrap: i386 (an old 32-bit laptop) natively,
# since the kernel runs 32-bit programs, and arm64 (a Raspberry Pi) under qemu-user emulation,
# which this script registers with the kernel when it is not yet. The source is set up from
# nothing as on a new machine: the packages the tests use installed as root, the build and its
# suite run by a user of that system, numbo, with no network (scripts/test.sh --release-only);
# then its Debian package is built there (scripts/package.sh) and checked with lintian. The
# system is removed at the end; nothing is ever mounted outside its namespaces
# (scripts/debian_root.sh). Needs root and the network.
# Usage: scripts/other_arch.sh i386|arm64
set -euo pipefail
cd "$(dirname "$0")/.."
arch=${1:?usage: scripts/other_arch.sh i386|arm64}
[ "$(id -u)" -eq 0 ] || { echo "scripts/other_arch.sh needs root (debootstrap, chroot)" >&2; exit 1; }
. scripts/packages.sh
. scripts/debian_root.sh
install_missing debootstrap
skip=""
case $arch in
  i386) debian_root_setarch=i686 ;;
  arm64)
    # GNOME Shell and KWin under emulation, their drawing emulated too, cannot follow a focus
    # change within the tests' time (GNOME's magnifier stayed where it started): those tests run
    # natively only.
    skip='^magnifier_|^osk_purpose$'

    install_missing qemu-user-static
    # The F flag: the kernel opens the emulator itself, so it runs inside a chroot too.
    binfmt=/proc/sys/fs/binfmt_misc
    mountpoint -q "$binfmt" || mount -t binfmt_misc binfmt_misc "$binfmt"
    [ -e "$binfmt/qemu-aarch64" ] || cat /usr/lib/binfmt.d/qemu-aarch64.conf >"$binfmt/register"
    grep -qx enabled "$binfmt/qemu-aarch64" || { echo "arm64 emulation is not enabled" >&2; exit 1; }
    ;;
  *) echo "unknown processor family $arch (i386 or arm64)" >&2; exit 2 ;;
esac

root=$(mktemp -d /var/tmp/numbo-bookworm-"$arch".XXXXXX)
trap 'remove_debian_root "$root"' EXIT
echo "== a fresh Debian bookworm for $arch (debootstrap, minbase), $(date +%T)"
make_debian_root bookworm "$root" ca-certificates "$arch"
in_debian_root "$root" useradd --create-home --shell /bin/bash numbo
copy_source "$root/home/numbo/numbo"
in_debian_root "$root" chown -R numbo:numbo /home/numbo/numbo
echo "== Debian bookworm on $arch: the packages the tests use (as root), $(date +%T)"
in_debian_root "$root" /home/numbo/numbo/scripts/setup.sh test --packages-only
echo "== Debian bookworm on $arch: the release build's suite (as the user numbo, no network)," \
  "$(date +%T)"
in_debian_root "$root" --offline --as numbo /bin/bash -c \
  "cd ~/numbo && NUMBO_SKIP_TESTS='$skip' scripts/test.sh --release-only"

# As root: under emulation the kernel starts setuid programs such as sudo without their rights
# (unless the emulator was registered with the C flag), and a user's build is tested on amd64.
echo "== Debian bookworm on $arch: the Debian package, $(date +%T)"
in_debian_root "$root" apt-get install -y -q --no-install-recommends lintian >"$root/tmp/apt.log" ||
  { tail -n 20 "$root/tmp/apt.log"; exit 1; }
copy_source "$root/root/numbo"
in_debian_root "$root" /bin/bash -c 'set -e; cd /root/numbo; mkdir -p build-package
  scripts/package.sh >build-package/package.log 2>&1 || { tail -n 30 build-package/package.log; exit 1; }
  { lintian --fail-on error,warning build-package/numbo_*.changes 2>&1 | grep -v "running with root" || true; }
  lintian --fail-on error,warning build-package/numbo_*.changes >/dev/null 2>&1
  echo "lintian: no error, no warning"
  ls build-package/numbo_*.deb'
