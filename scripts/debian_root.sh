# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
# Sourced by the scripts that make a fresh Debian system in a folder (debootstrap; needs root).
#   debian_suite            the codename of the release this machine runs (bookworm, trixie)
#   other_debian_suite      the other supported release
#   debian_mirror           the Debian mirror this machine's apt uses, in either sources format
#   make_debian_root SUITE DIR [PACKAGE,...] [ARCH]
#                           a minimal SUITE in DIR (of this machine's processor family, or ARCH),
#                           with /proc, /sys and /dev mounted; unmounted and removed again by
#                           remove_debian_root DIR (call it from a trap)
#   in_debian_root DIR COMMAND...
#                           COMMAND as root in DIR, with a clean environment as a new machine has
#                           (and, with debian_root_setarch=i686, with a 32-bit machine's uname)

debian_suite() {
  (. /etc/os-release && echo "${VERSION_CODENAME:-}")
}

other_debian_suite() {
  case $(debian_suite) in
    bookworm) echo trixie ;;
    trixie) echo bookworm ;;
    *) echo "this machine runs neither Debian 12 nor Debian 13" >&2; return 1 ;;
  esac
}

debian_mirror() {
  local mirror=""
  # deb822 (Debian 12 and 13 both write it): the first URIs line of the Debian sources.
  [ -f /etc/apt/sources.list.d/debian.sources ] &&
    mirror=$(awk '/^URIs:/ { print $2; exit }' /etc/apt/sources.list.d/debian.sources)
  # one-line format: the first "deb URL SUITE ..." line whose URL is not a security archive.
  [ -n "$mirror" ] || mirror=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
    awk '$1 == "deb" { url = ($2 ~ /^\[/) ? $3 : $2; if (url !~ /security/) { print url; exit } }')
  [ -n "$mirror" ] || { echo "no Debian mirror in this machine's apt sources" >&2; return 1; }
  echo "$mirror"
}

make_debian_root() {
  local suite=$1 dir=$2 include=${3:-} arch=${4:-} mirror fs
  mirror=$(debian_mirror) || return 1
  mkdir -p "$dir" && chmod 755 "$dir"  # apt in the new system drops to its own user to download
  debootstrap --variant=minbase ${arch:+--arch=$arch} ${include:+--include=$include} "$suite" \
    "$dir" "$mirror" \
    >"$dir.debootstrap.log" 2>&1 || { tail -n 20 "$dir.debootstrap.log" >&2; return 1; }
  rm -f "$dir.debootstrap.log"
  for fs in proc sys dev dev/pts dev/shm; do
    mkdir -p "$dir/$fs"
    mount --bind "/$fs" "$dir/$fs" || return 1
  done
  cp /etc/resolv.conf "$dir/etc/resolv.conf" 2>/dev/null || true
  grep -qw "$(hostname)" "$dir/etc/hosts" 2>/dev/null || echo "127.0.1.1 $(hostname)" >>"$dir/etc/hosts"
}

remove_debian_root() {
  local dir=$1 fs
  [ -n "$dir" ] && [ -d "$dir" ] || return 0
  for fs in dev/shm dev/pts dev sys proc; do
    mountpoint -q "$dir/$fs" && umount -l "$dir/$fs"
  done
  # Nothing is removed while anything is still mounted inside.
  if ! awk -v d="$dir/" 'index($2, d) == 1 { found = 1 } END { exit !found }' /proc/mounts; then
    rm -rf "$dir"
  fi
}

debian_root_setarch=""
in_debian_root() {
  local dir=$1
  shift
  ${debian_root_setarch:+setarch "$debian_root_setarch"} chroot "$dir" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}
