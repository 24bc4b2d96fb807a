#!/usr/bin/env bash
# A new user's path with the .deb: built and checked by scripts/package.sh, installed with apt
# into a fresh minimal Debian 12 made here with debootstrap (from the mirror this machine's apt
# uses), started there until "Numbo 1" is mapped on a private Xvfb, removed with apt, and nothing
# of it left. Everything mounted here is unmounted, everything started ended by its PID.
# Needs root (debootstrap, chroot), as CI has it.
set -u
source=$(cd "$(dirname "$0")/.." && pwd)
fail() { echo "FAIL: $*"; exit 1; }
[ "$(id -u)" -eq 0 ] || fail "needs root for debootstrap and chroot"

deb=$("$source/scripts/package.sh" | tail -n 1)
[ -f "$source/$deb" ] || fail "scripts/package.sh built no package"
deb=$source/$deb

mirror=$(awk '/^URIs:/ { print $2; exit }' /etc/apt/sources.list.d/debian.sources 2>/dev/null)
[ -n "$mirror" ] || mirror=$(awk '$1 == "deb" && $3 ~ /^bookworm$/ { print $2; exit }' \
                                /etc/apt/sources.list 2>/dev/null)
[ -n "$mirror" ] || fail "no Debian mirror in this machine's apt sources"

root=$(mktemp -d /var/tmp/numbo-chroot.XXXXXX)
chmod 755 "$root"  # apt in the new system drops to its own user to download
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null
  mountpoint -q "$root/proc" && umount "$root/proc"
  rm -rf "$root"
}
trap cleanup EXIT

echo "debootstrap bookworm (minbase) from $mirror"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.log" 2>&1 ||
  { tail -n 20 "$root.log"; rm -f "$root.log"; fail "debootstrap"; }
rm -f "$root.log"
mount -t proc proc "$root/proc" || fail "mount proc"
cp "$deb" "$root/tmp/" && cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }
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
echo "PASS: installed, started and removed $name in a fresh Debian 12"
