# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
# Sourced by the scripts that set up a machine.
#   as_root COMMAND...        COMMAND as root: through sudo when not root, with DEBIAN_FRONTEND
#                             given to apt on the far side of sudo (sudo drops the caller's)
#   ask_for_root_once         sudo's password asked now, and kept until stop_asking_for_root
#   is_installed PACKAGE      whether the Debian package is installed
#   install_missing PACKAGE...
#                             installs only the Debian packages that are not installed yet, with
#                             apt's own output (its download size first, then its progress)
#   numbo_version             the version of debian/changelog's top entry
#   installed_packages        the names of the installed packages, sorted, one a line
#   record_new_packages BEFORE
#                             adds the packages installed since BEFORE (a list as above) to
#                             build-package/installed-for-numbo.txt, for scripts/remove.sh
#   copy_source DIR           the source tree as it stands, without build trees or git's files,
#                             from a clone or from an unpacked archive alike

# What building the program needs, for every script that builds it outside the Debian package.
build_packages=(cmake ninja-build g++ pkg-config qt6-base-dev libfontconfig-dev libxkbcommon-x11-dev
                libxcb1-dev
                fonts-liberation2
                fonts-dejavu-core)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    env DEBIAN_FRONTEND=noninteractive "$@"
  else
    sudo env DEBIAN_FRONTEND=noninteractive "$@"
  fi
}

sudo_keeper=""
ask_for_root_once() {
  [ "$(id -u)" -ne 0 ] || return 0
  [ -z "$sudo_keeper" ] || return 0
  if ! sudo -n true 2>/dev/null; then
    echo "Installing needs root: sudo asks for your password once."
    sudo -v || return 1
  fi
  # sudo forgets the password after 15 minutes; a long build or test run must not ask again.
  ( while sleep 60; do sudo -n -v 2>/dev/null || exit 0; done ) &
  sudo_keeper=$!
}
stop_asking_for_root() {
  [ -z "$sudo_keeper" ] || { kill "$sudo_keeper" 2>/dev/null; wait "$sudo_keeper" 2>/dev/null || true; }
  sudo_keeper=""
}

apt_quiet() {
  # On a terminal apt shows its progress bars; in a log only its lines.
  [ -t 1 ] || echo -q
}

is_installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

install_missing() {
  local missing=() p
  for p in "$@"; do
    is_installed "$p" || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing with apt-get: ${missing[*]}"
  as_root apt-get update $(apt_quiet) || return 1
  as_root apt-get install -y $(apt_quiet) --no-install-recommends "${missing[@]}"
}

copy_source() {
  local dir=$1 top
  top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  mkdir -p "$dir"
  tar -C "$top" -c -f - --exclude-vcs --exclude='./build*' --exclude='./obj-*' \
    --exclude='./debian/.debhelper' --exclude='./debian/numbo' --exclude='./debian/tmp' \
    --exclude='./debian/files' --exclude='./debian/*.substvars' --exclude='./debian/*debhelper*' \
    --exclude='./.cache' . | tar -x -f - -C "$dir"
}

numbo_version() {
  local top
  top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  sed -n '1s/^numbo (\([^)]*\)).*/\1/p' "$top/debian/changelog"
}

installed_packages() {
  dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '$1 == "ii" { print $2 }' | sort
}

record_new_packages() {
  local top record
  top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  record=$top/build-package/installed-for-numbo.txt
  mkdir -p "$top/build-package"
  {
    if [ -f "$record" ]; then cat "$record"; fi
    comm -13 <(echo "$1") <(installed_packages)
  } | sort -u >"$record.new"
  mv "$record.new" "$record"
}
