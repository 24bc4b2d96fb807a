#!/usr/bin/env bash
# Builds the .deb and checks it: installs what packaging needs (only what is missing), builds a
# release without tests in build-package/, packs it with CPack and checks the package with
# lintian (no error, no warning), for its copyright file and for a program without RUNPATH.
# Prints the package's path last.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
install_missing "${build_packages[@]}" dpkg-dev file lintian binutils

cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DNUMBO_BUILD_TESTS=OFF >/dev/null
cmake --build build-package --parallel >/dev/null
rm -f build-package/numbo_*.deb
(cd build-package && cpack -G DEB >/dev/null)
deb=$(ls build-package/numbo_*.deb)

# lintian refuses nothing when run as root, but says so; only its findings matter here.
lintian --fail-on error,warning "$deb" 2>&1 | grep -v 'running with root privileges' || true
lintian --fail-on error,warning "$deb" >/dev/null 2>&1 || { echo "lintian found problems in $deb" >&2; exit 1; }
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
# The listing is read whole: grep -q stops at the first match, and under pipefail dpkg-deb's
# broken pipe would fail the check now and then.
dpkg-deb -c "$deb" >"$unpacked.list"
grep -q ' ./usr/share/doc/numbo/copyright$' "$unpacked.list" || { echo "no copyright file" >&2; exit 1; }
rm -f "$unpacked.list"
dpkg-deb -x "$deb" "$unpacked"
if readelf -d "$unpacked/usr/bin/numbo" | grep -E 'RPATH|RUNPATH' >/dev/null; then
  echo "the packaged program carries a RUNPATH" >&2
  exit 1
fi
echo "$deb"
