#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
# Builds Numbo's Debian packages the way Debian builds every program (dpkg-buildpackage, with
# debhelper and CMake), as whoever runs it. What building needs comes in as one package,
# numbo-build-deps (made here from debian/control's Build-Depends, with build-essential), so
# that scripts/remove.sh can take it all away again. Builds in a clean copy of the source in
# build-package/ and prints the path of the program's .deb last; installs and starts nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
version=$(numbo_version)
out=$PWD/build-package

# The dependency package: Build-Depends as its Depends.
build_depends=$(awk '/^Build-Depends:/ { on = 1; sub(/^Build-Depends:/, ""); printf "%s", $0; next }
                     on && /^[ \t]/ { printf "%s", $0; next } { on = 0 }' debian/control |
                tr -s ' \t' ' ' | sed 's/^ //; s/,* *$//')
wanted="build-essential, $build_depends"
installed=$(dpkg-query -W -f='${Status} ${Version} ${Depends}' numbo-build-deps 2>/dev/null || true)
if [ "$installed" != "install ok installed $version $wanted" ]; then
  rm -rf "$out/build-deps" && mkdir -p "$out/build-deps/DEBIAN"
  chmod 755 "$out/build-deps" "$out/build-deps/DEBIAN"
  cat >"$out/build-deps/DEBIAN/control" <<CONTROL
Package: numbo-build-deps
Version: $version
Architecture: all
Maintainer: The Numbo developers <numbo@users.noreply.github.com>
Depends: $wanted
Section: devel
Priority: optional
Description: what building Numbo's Debian package needs
 Remove it with Numbo's scripts/remove.sh --build-tools, which also removes
 every package that was installed only for it.
CONTROL
  deps_deb=$out/numbo-build-deps_${version}_all.deb
  dpkg-deb --root-owner-group --build "$out/build-deps" "$deps_deb" >/dev/null
  rm -rf "$out/build-deps"
  echo "Installing the build tools as one package, numbo-build-deps:"
  echo "  $wanted"
  ask_for_root_once
  trap stop_asking_for_root EXIT
  as_root apt-get update $(apt_quiet)
  before=$(installed_packages)
  as_root apt-get install -y $(apt_quiet) --no-install-recommends "$deps_deb"
  record_new_packages "$before"
fi

echo "Building the package numbo $version (dpkg-buildpackage), $(date +%T)"
src=$out/numbo-$version
rm -rf "$src" "$out"/numbo_"$version"[._]*
copy_source "$src"
log=$out/build.log
if ! (cd "$src" && dpkg-buildpackage -us -uc -j"$(nproc)") >"$log" 2>&1; then
  tail -n 40 "$log" >&2
  echo "dpkg-buildpackage failed; all of its output is in $log" >&2
  exit 1
fi
rm -rf "$src"
deb=$(ls "$out"/numbo_"$version"_*.deb)
echo "Built $deb ($(du -k "$deb" | cut -f1) kB); the build's output is in $log"
echo "$deb"
