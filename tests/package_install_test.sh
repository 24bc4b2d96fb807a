#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
# A parent's path, on a fresh minimal Debian made here with debootstrap (this machine's release,
# or the one named): a user with sudo, logged in through PAM as on a desktop (so with Debian
# 13's umask 0002), runs scripts/install.sh from a copy of the source. That builds the package
# with dpkg-buildpackage, with the build tools as one package, and installs it with apt. Then:
# lintian on the source and binary packages (no error, no warning), the package's fields and
# contents, "Numbo" in the menu, the installed program mapping "Numbo 1" on a private Xvfb, and
# scripts/remove.sh leaving the package set exactly as it was before the install. Needs root and
# the network: registered only with -DNUMBO_SYSTEM_TESTS=ON.
# Usage: package_install_test.sh APP_ID [SUITE]
set -u
source=$(cd "$(dirname "$0")/.." && pwd)
fail() { echo "FAIL: $*"; exit 1; }
[ "$(id -u)" -eq 0 ] || exec sudo "$0" "$@"

. "$source/scripts/debian_root.sh"
. "$source/scripts/packages.sh"
id=$1
suite=${2:-$(debian_suite)}
version=$(numbo_version)
root=$(mktemp -d /var/tmp/numbo-package-"$suite".XXXXXX)
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null
  remove_debian_root "$root"
}
trap cleanup EXIT

echo "a fresh Debian $suite (debootstrap, minbase), $(date +%T)"
make_debian_root "$suite" "$root" || fail "debootstrap $suite"
in_root() { in_debian_root "$root" "$@"; }
# What a desktop machine has before a parent starts: sudo, and here lintian for the checks.
in_root apt-get update -qq >/dev/null || fail "apt-get update in the new system"
in_root apt-get install -y -qq --no-install-recommends sudo lintian >"$root/tmp/base.log" 2>&1 ||
  { tail -n 20 "$root/tmp/base.log"; fail "sudo and lintian in the new system"; }
in_root useradd --create-home --shell /bin/bash --groups sudo parent || fail "useradd"
echo "parent ALL=(ALL) NOPASSWD: ALL" >"$root/etc/sudoers.d/parent"
chmod 440 "$root/etc/sudoers.d/parent"
copy_source "$root/home/parent/numbo"
in_root chown -R parent:parent /home/parent/numbo
as_parent() { in_root /bin/su - parent -c "$1"; }  # a PAM login, as on a desktop

packages() { in_root dpkg-query -W -f='${Package}:${Architecture} ${Version} ${Status}\n' | sort; }
packages >"$root/tmp/before"
echo "the parent's umask: $(as_parent umask)"
if [ "$suite" = trixie ] && [ "$(as_parent umask)" != 0002 ]; then
  fail "a login on Debian 13 should have umask 0002 (pam_umask), not $(as_parent umask)"
fi

echo "scripts/install.sh as the parent, $(date +%T)"
started=$SECONDS
as_parent 'cd numbo && scripts/install.sh' >"$root/tmp/install.log" 2>&1 ||
  { tail -n 40 "$root/tmp/install.log"; fail "scripts/install.sh"; }
grep -q "Need to get" "$root/tmp/install.log" || fail "apt did not say its download size"
echo "scripts/install.sh took $((SECONDS - started)) s; what apt said of its sizes:"
grep -E "^(Need to get|After this operation)" "$root/tmp/install.log" | sed 's/^/  /'
tail -n 6 "$root/tmp/install.log"
out=/home/parent/numbo/build-package
deb=$(ls "$root$out"/numbo_"$version"_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no numbo_${version}_*.deb in $out"
[ "$(stat -c %u "$deb")" = "$(in_root id -u parent)" ] || fail "the package was not built as the parent"

echo "lintian on the source and binary packages"
lint=$(as_parent "lintian --fail-on error,warning $out/numbo_${version}_*.changes" 2>&1) ||
  { echo "$lint"; fail "lintian found errors or warnings"; }
echo "${lint:-lintian: nothing to report}"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = numbo ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$(in_root dpkg --print-architecture)" ] || fail "Architecture"
depends=$(field Depends)
for wanted in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 fonts-liberation2 \
              qt6-qpa-plugins qt6-wayland; do
  echo "$depends" | grep -q "$wanted" || fail "Depends lacks $wanted: $depends"
done
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/numbo ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
         ./usr/share/icons/hicolor/scalable/apps/$id.svg ./usr/share/man/man1/numbo.1.gz \
         ./usr/share/doc/numbo/copyright ./usr/share/doc/numbo/changelog.gz; do
  echo "$contents" | grep -q " $f\$" || fail "the .deb lacks $f"
done
echo "$contents" | awk '$1 ~ /^d/ && $1 != "drwxr-xr-x" { bad = 1; print } END { exit bad }' ||
  fail "folders in the .deb that are not 0755"
if echo "$contents" | grep -qE "tests|bench|\.a$"; then fail "the .deb holds more than the program"; fi
echo "installed: $(in_root dpkg-query -W -f='${Package} ${Version} ${Status}' numbo)"
grep -qx "Name=Numbo" "$root/usr/share/applications/$id.desktop" || fail "no Numbo in the menu"

. "$source/scripts/xvfb.sh"
start_xvfb || fail "Xvfb"
# With no network, the program reaches only the socket of this Xvfb, passed in.
in_debian_root "$root" --offline --display "$DISPLAY" /bin/su - parent -c \
  "DISPLAY=$DISPLAY DBUS_SESSION_BUS_ADDRESS=disabled: numbo" >"$root/tmp/numbo.log" 2>&1 &
app=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Numbo 1$' 2>/dev/null | head -n 1)
[ -n "$window" ] || { cat "$root/tmp/numbo.log"; fail "the installed program showed no 'Numbo 1'"; }
echo "the installed program mapped 'Numbo 1': $(xdotool getwindowgeometry "$window" | grep Geometry)"
kill "$app"; wait "$app" 2>/dev/null; app=""  # everything in its namespace ends with it

echo "scripts/remove.sh as the parent, $(date +%T)"
as_parent 'cd numbo && scripts/remove.sh' >"$root/tmp/remove.log" 2>&1 ||
  { tail -n 40 "$root/tmp/remove.log"; fail "scripts/remove.sh"; }
packages >"$root/tmp/after"
changed=$(diff "$root/tmp/before" "$root/tmp/after")
[ -z "$changed" ] || fail "the package set differs after scripts/remove.sh: $changed"
left=$(echo "$contents" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' |
       while read -r f; do [ -e "$root$f" ] && echo "$f"; done)
[ -z "$left" ] || fail "left after scripts/remove.sh: $left"
echo "PASS: Debian $suite: built as a user with umask $(as_parent umask), lintian clean, installed," \
  "started and removed; $(wc -l <"$root/tmp/before") packages before and after"
