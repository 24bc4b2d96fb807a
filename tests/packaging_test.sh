#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
# The install tree, as a distribution would check it: the validators on the installed desktop
# entry and metainfo, one application id for all three files, and one version everywhere (the
# Debian changelog's top entry, which the build reads). Everything is built and
# installed in a tree of its own: an install from the developer's build tree would replace that
# tree's record of an install (install_manifest.txt). The Debian package itself is built and
# checked by the package_install system test. Usage: packaging_test.sh VERSION APP_ID
set -u
version=$1
id=$2
source=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

build=$work/build
cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  >/dev/null || fail "configure"
cmake --build "$build" >/dev/null || fail "build"
DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null || fail "cmake --install"
root=$work/root/usr
for f in bin/numbo share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$id.svg; do
  [ -f "$root/$f" ] || fail "not installed: /usr/$f"
done
desktop-file-validate "$root/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
grep -qx "Icon=$id" "$root/share/applications/$id.desktop" || fail "the desktop entry names another icon"
grep -qx "Categories=Education;Math;" "$root/share/applications/$id.desktop" || fail "categories"
grep -q "<id>$id</id>" "$root/share/metainfo/$id.metainfo.xml" || fail "the metainfo has another id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
  "$root/share/metainfo/$id.metainfo.xml" || fail "the metainfo launches another entry"
grep -q "release version=\"$version\"" "$root/share/metainfo/$id.metainfo.xml" || fail "metainfo version"
zcat "$root/share/man/man1/numbo.1.gz" | grep -q "\"numbo $version\"" || fail "manual page version"
grep -q "<screenshot type=\"default\">" "$root/share/metainfo/$id.metainfo.xml" || fail "screenshot"

echo "PASS: the install tree of numbo $version"
