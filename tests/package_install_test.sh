#!/usr/bin/env bash
# A new user's path with the .deb: built and checked by scripts/package.sh on this Debian
# release, installed with apt into a fresh minimal root of the same release made here with
# debootstrap (from the mirror this machine's apt uses), started there until "Numbo 1" is mapped
# on a private Xvfb, removed with apt, and nothing of it left. Everything mounted here is
# unmounted, everything started ended by its PID. Needs root and the network: it is registered
# only with -DNUMBO_SYSTEM_TESTS=ON.
set -u
source=$(cd "$(dirname "$0")/.." && pwd)
fail() { echo "FAIL: $*"; exit 1; }
# The package is built as whoever runs the test, so that its build tree stays theirs; only what
# follows (debootstrap, chroot) runs as root, through sudo. Usage: package_install_test.sh [DEB]
deb=${1:-}
if [ -z "$deb" ]; then
  deb=$("$source/scripts/package.sh" | tail -n 1)
  [ -f "$source/$deb" ] || fail "scripts/package.sh built no package"
  deb=$source/$deb
fi
[ "$(id -u)" -eq 0 ] || exec sudo "$0" "$deb"

. "$source/scripts/debian_root.sh"
suite=$(debian_suite)
root=$(mktemp -d /var/tmp/numbo-package.XXXXXX)
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null
  remove_debian_root "$root"
}
trap cleanup EXIT

echo "a fresh Debian $suite (debootstrap, minbase)"
make_debian_root "$suite" "$root" || fail "debootstrap $suite"
cp "$deb" "$root/tmp/"
in_root() { in_debian_root "$root" "$@"; }
in_root apt-get update -qq >/dev/null || fail "apt-get update in the new system"
name=$(basename "$deb")
in_root apt-get install -y -qq --no-install-recommends "./tmp/$name" >/dev/null 2>"$root/tmp/apt.err" ||
  { cat "$root/tmp/apt.err"; fail "apt-get install ./$name"; }
echo "installed: $(in_root dpkg-query -W -f='${Package} ${Version} ${Status}' numbo)"

. "$source/scripts/xvfb.sh"
start_xvfb || fail "Xvfb"
mkdir -p "$root/tmp/run" && chmod 700 "$root/tmp/run"
# X clients reach Xvfb through its abstract socket, which a chroot shares.
chroot "$root" env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" XDG_RUNTIME_DIR=/tmp/run \
  DBUS_SESSION_BUS_ADDRESS=disabled: /usr/bin/numbo >"$root/tmp/numbo.log" 2>&1 &
app=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Numbo 1$' 2>/dev/null | head -n 1)
[ -n "$window" ] || { cat "$root/tmp/numbo.log"; fail "the installed program showed no 'Numbo 1'"; }
kill -0 "$app" 2>/dev/null || fail "the installed program ended by itself"
echo "the installed program mapped 'Numbo 1': $(xdotool getwindowgeometry "$window" | grep Geometry)"
kill "$app"; wait "$app" 2>/dev/null; app=""

in_root apt-get remove -y -qq numbo >/dev/null || fail "apt-get remove numbo"
status=$(in_root dpkg-query -W -f='${Status}' numbo 2>/dev/null)
case $status in ""|"deinstall ok config-files"|"unknown ok not-installed") ;;
  *) fail "numbo is still installed after apt remove: $status" ;; esac
left=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' |
       while read -r f; do [ -e "$root$f" ] && echo "$f"; done)
[ -z "$left" ] || fail "left after apt remove: $left"
echo "PASS: installed, started and removed $name in a fresh Debian $suite"
