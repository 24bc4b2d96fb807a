# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
# Sourced by the scripts that make a fresh Debian system in a folder (debootstrap; needs root).
#   debian_suite            the codename of the release this machine runs (bookworm, trixie)
#   other_debian_suite      the other supported release
#   debian_mirror           the Debian mirror this machine's apt uses, in either sources format
#   make_debian_root SUITE DIR [PACKAGE,...] [ARCH]
#                           a minimal SUITE in DIR (of this machine's processor family, or ARCH);
#                           removed again by remove_debian_root DIR (call it from a trap)
#   in_debian_root DIR [--offline] [--as USER] [--display :N] COMMAND...
#                           COMMAND in DIR as root (or USER), with a clean environment as a new
#                           machine has (and, with debian_root_setarch=i686, a 32-bit machine's
#                           uname). It runs in namespaces of its own: its mounts (/proc, /sys,
#                           /dev) exist only for it and go when it ends, however it ends; its
#                           processes are ended with it; with --offline it has a network of its
#                           own with nothing in it, so no display server, D-Bus or speech server
#                           of this machine can be reached through an abstract socket or the
#                           network, and --display passes in only that one X server's socket.
#
# Nothing is ever mounted in this machine's own mount namespace: a root left behind (kept with
# NUMBO_KEEP_ROOT, or after a crash) is a plain folder that rm -rf removes.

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
  local suite=$1 dir=$2 include=${3:-} arch=${4:-} mirror
  mirror=$(debian_mirror) || return 1
  mkdir -p "$dir" && chmod 755 "$dir"  # apt in the new system drops to its own user to download
  # debootstrap mounts /proc and /sys in the new system while it works: in a mount namespace of
  # its own, so that they go with it even if it fails half way.
  unshare --mount --propagation private -- \
    debootstrap --variant=minbase ${arch:+--arch=$arch} ${include:+--include=$include} "$suite" \
    "$dir" "$mirror" \
    >"$dir.debootstrap.log" 2>&1 || { tail -n 20 "$dir.debootstrap.log" >&2; return 1; }
  rm -f "$dir.debootstrap.log"
  cp /etc/resolv.conf "$dir/etc/resolv.conf" 2>/dev/null || true
  grep -qw "$(hostname)" "$dir/etc/hosts" 2>/dev/null || echo "127.0.1.1 $(hostname)" >>"$dir/etc/hosts"
}

remove_debian_root() {
  local dir=$1
  [ -n "$dir" ] && [ -d "$dir" ] || return 0
  # Never through a mount: should anything be mounted inside after all, nothing is removed.
  if awk -v d="$dir/" 'index($2, d) == 1 { found = 1 } END { exit !found }' /proc/mounts; then
    echo "not removed, something is mounted inside: $dir" >&2
    return 1
  fi
  rm -rf --one-file-system "$dir"
}

debian_root_setarch=""
in_debian_root() {
  local dir=$1 net=() user="" display=""
  shift
  while :; do
    case ${1:-} in
      --offline) net=(--net); shift ;;
      --as) user=$2; shift 2 ;;
      --display) display=${2#:}; shift 2 ;;
      *) break ;;
    esac
  done
  # A process tree, mounts, System V IPC and (offline) a network of its own; the first process
  # inside mounts what the system needs, runs COMMAND and stays as its parent, so that every
  # process COMMAND leaves behind ends with it.
  unshare --mount --propagation private --pid --fork --kill-child --ipc "${net[@]}" -- \
    /bin/bash -c '
      dir=$1 user=$2 display=$3 arch=$4
      shift 4
      mount -t proc proc "$dir/proc" && mount --rbind /sys "$dir/sys" &&
        mount --rbind /dev "$dir/dev" && mount -t tmpfs -o mode=1777 shm "$dir/dev/shm" ||
        { echo "could not mount /proc, /sys and /dev in $dir" >&2; exit 125; }
      if [ -n "$display" ]; then
        # On a tmpfs of this namespace, so that nothing of it stays in the system.
        mkdir -p "$dir/tmp/.X11-unix" && mount -t tmpfs -o mode=1777 x11 "$dir/tmp/.X11-unix" &&
          touch "$dir/tmp/.X11-unix/X$display" &&
          mount --bind "/tmp/.X11-unix/X$display" "$dir/tmp/.X11-unix/X$display" || exit 125
      fi
      home=/root
      as=()
      if [ -n "$user" ]; then
        home=/home/$user
        as=(setpriv --reuid="$user" --regid="$user" --init-groups --)
      fi
      ${arch:+setarch "$arch"} chroot "$dir" "${as[@]}" env -i \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME="$home" \
        ${user:+USER="$user" LOGNAME="$user"} LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive \
        NUMBO_ISOLATED=1 "$@"' \
    bash "$dir" "$user" "$display" "$debian_root_setarch" "$@"
}
