#!/usr/bin/env bash
# The game under a real window manager (openbox on a virtual X screen): the stage
# is a normal window, in the task bar (no skip-taskbar state, transient for no
# window), at its fixed size, with the game's icon.
set -euo pipefail
game=$1
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 10 -u "$fd" display || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$display
openbox > "$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done

SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb "$game" > "$work/game.log" 2>&1 &
pids+=($!)
# Enter presses "Begin" on the splash window.
timeout 20 xdotool search --sync --onlyvisible --class jonglara > /dev/null || fail "no splash window"
sleep 0.5
xdotool key Return
stage=$(timeout 20 xdotool search --sync --onlyvisible --name 'Stage Edition' | head -1) \
  || fail "no stage window"
props=$(xprop -id "$stage")
grep -q '_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_NORMAL$' <<< "$props" \
  || fail "the stage's type: $(grep _NET_WM_WINDOW_TYPE <<< "$props")"
grep -q 'WM_TRANSIENT_FOR' <<< "$props" && fail "the stage is transient for another window"
grep '_NET_WM_STATE(ATOM)' <<< "$props" | grep -q 'SKIP_TASKBAR\|SKIP_PAGER\|HIDDEN' \
  && fail "the stage is left out of the task bar: $(grep _NET_WM_STATE <<< "$props")"
grep -q '_NET_WM_ICON(CARDINAL)' <<< "$props" || fail "the stage has no icon"
grep -q 'program specified maximum size: 678 by 450' <<< "$props" || fail "the stage's size"
xprop -root _NET_CLIENT_LIST | grep -qi "$(printf '0x%x' "$stage")" \
  || fail "the window manager does not list the stage"
echo ok
