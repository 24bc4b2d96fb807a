# Sourced by the scripts that set up a machine. install_missing PACKAGE... installs with apt-get
# (through sudo when not root) only the Debian packages that are not installed yet.

# What building the program needs, for every script that builds it.
build_packages=(cmake ninja-build g++ pkg-config qt6-base-dev libfontconfig-dev libxkbcommon-x11-dev
                fonts-liberation2
                fonts-dejavu-core)

install_missing() {
  local missing=() p sudo=""
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing: ${missing[*]}"
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
}
