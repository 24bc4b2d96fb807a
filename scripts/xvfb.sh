# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
# Sourced by the scripts that need a private X server: start_xvfb starts one on a display number
# it picks itself (so parallel tests never collide), exports DISPLAY and sets XVFB_PID, and ends
# it by that PID when the calling shell exits, before the caller's own exit trap runs. Further
# arguments go to Xvfb; XVFB_SCREEN sets the screen's size and depth (1024x768x24).
#
# The server never resets: by default Xvfb resets whenever its last client leaves, and a client
# that connects during that reset is dropped ("Can't open display"), which is what a test that
# starts one client after another would see now and then.
start_xvfb() {
  local numberfile previous=()
  numberfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1024x768x24}" -nolisten tcp -noreset "$@" 3>"$numberfile" \
    >/dev/null 2>&1 &
  XVFB_PID=$!
  eval "previous=($(trap -p EXIT))"  # ( trap -- 'COMMAND' EXIT ), or empty
  trap "kill \$XVFB_PID 2>/dev/null; wait \$XVFB_PID 2>/dev/null; ${previous[2]:-}" EXIT
  for _ in $(seq 200); do [ -s "$numberfile" ] && break; sleep 0.05; done
  [ -s "$numberfile" ] || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=":$(head -n 1 "$numberfile")"
  rm -f "$numberfile"
}
