# What the tests that run the game on a real X server share; sourced. It makes
# the work folder `work`, ends every process in `pids` on the way out, and
# `fail` shows the logs named in `logs` (files in the work folder).
work=$(mktemp -d)
pids=()
logs=(xvfb.log)
# Each one ended and waited for: a server still going away keeps its display
# number's sockets, which the next run's server may be given.
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  for log in "${logs[@]}"; do
    [ -s "$work/$log" ] && sed "s/^/  ${log%.log}: /" "$work/$log"
  done
  exit 1
}

# A virtual screen of the size and depth given (WIDTHxHEIGHTxDEPTH), on DISPLAY.
# -noreset: while a test's probe is the server's only client, a server that
# resets as each one leaves can drop the window manager's or the game's
# connection while it is being made.
start_x_server() {
  exec {fd}<> <(:)
  Xvfb -displayfd "$fd" -screen 0 "$1" -nolisten tcp -noreset > "$work/xvfb.log" 2>&1 &
  pids+=($!)
  read -r -t 10 -u "$fd" display || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=:$display
}

# The first visible window that matches, waited for up to 40 s, for a machine
# busy with other tests (a search may meet a window going away: it is tried again).
find_window() {
  local found
  for _ in $(seq 200); do
    found=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -1) || true
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.2
  done
  return 1
}
