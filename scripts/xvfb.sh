# Sourced by the scripts that need a private X server: start_xvfb starts one on a display number
# it picks itself (so parallel tests never collide), exports DISPLAY and sets XVFB_PID, and ends
# it by that PID when the calling shell exits. Arguments go to Xvfb (for example -noreset).
start_xvfb() {
  local numberfile
  numberfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp "$@" 3>"$numberfile" >/dev/null 2>&1 &
  XVFB_PID=$!
  trap 'kill $XVFB_PID 2>/dev/null; wait $XVFB_PID 2>/dev/null' EXIT
  for _ in $(seq 200); do [ -s "$numberfile" ] && break; sleep 0.05; done
  [ -s "$numberfile" ] || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=":$(head -n 1 "$numberfile")"
  rm -f "$numberfile"
}
