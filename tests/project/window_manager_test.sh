#!/usr/bin/env bash
# The game under a real window manager (openbox on a virtual X screen): the stage
# is a normal window, in the task bar (no skip-taskbar state, transient for no
# window), at its fixed size, with the game's icon. At each zoom every window is
# that many times its size, a click lands on the button drawn under it, and F11
# shows the stage full screen, every window at the largest zoom that fits, and
# gives the window back.
set -euo pipefail
game=$1
. "$(dirname "$0")/x_server.sh"
logs=(game.log openbox.log xvfb.log)

start_x_server 2800x1900x24
export XDG_CONFIG_HOME=$work/config
start_openbox() {
  openbox >> "$work/openbox.log" 2>&1 &
  openbox_pid=$!
  pids+=($openbox_pid)
}
# The property set, "...(WINDOW): window id # 0x...": before openbox makes the
# atom, xprop says "no such atom on any window", which is no window manager yet.
# Read whole, not piped into grep -q: under pipefail a reader that stops early
# can fail the pipe.
wm_up() { [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *"window id #"* ]]; }
start_openbox
for _ in $(seq 200); do
  wm_up && break
  kill -0 "$openbox_pid" 2> /dev/null || start_openbox  # it gave up: once more
  sleep 0.2
done
wm_up || fail "openbox did not take the screen within 40 s: $(xprop -root _NET_SUPPORTING_WM_CHECK 2>&1)"

size() { xdotool getwindowgeometry "$1" | awk '/Geometry/ { print $2 }'; }

# Whether the window comes to the size given within 20 s (a slow build, a busy
# machine, a window manager still at work).
comes_to_size() {
  for _ in $(seq 100); do
    [ "$(size "$1" 2>/dev/null)" = "$2" ] && return 0
    sleep 0.2
  done
  return 1
}

# Clicks at (x, y) of the window given, where "Options" is drawn; prints the size
# of the dialog that opens, and closes it with Escape. Fails with 1 when no dialog
# opens, 2 when it does not close.
open_options() {
  local X Y WINDOW SCREEN options dialog_size
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove $((X + $2)) $((Y + $3)) click 1
  find_window --name 'Options/Rules' > /dev/null || return 1
  # Looked up again once it has settled: the size is its own, and the key goes to
  # it as a player's would, the dialog having the focus.
  sleep 0.5
  options=$(find_window --name 'Options/Rules') || return 1
  dialog_size=$(size "$options")
  xdotool windowactivate --sync "$options" > /dev/null 2>&1 || true
  xdotool key Escape
  for _ in $(seq 100); do
    if ! xdotool search --onlyvisible --name 'Options/Rules' > /dev/null 2>&1; then
      echo "$dialog_size"
      return 0
    fi
    sleep 0.2
  done
  return 2
}
# A key pressed on the window given, made active first: a dialog that just closed
# may have left no window with the focus.
press_on() {
  xdotool windowactivate --sync "$1" > /dev/null 2>&1 || true
  xdotool key "$2"
}
options_failure() {
  if [ "$1" = 1 ]; then echo "the click did not press it"; else echo "Escape did not close it"; fi
}
times() { awk -F x -v n="$2" '{ print $1 * n "x" $2 * n }' <<< "$1"; }

for zoom in 1 2 3 4; do
  SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb "$game" --zoom "$zoom" > "$work/game.log" 2>&1 &
  game_pid=$!
  pids+=($game_pid)
  splash=$(find_window --class jonglara) || fail "no splash window at ${zoom}x"
  sleep 0.5
  [ "$(size "$splash")" = "$((300 * zoom))x$((297 * zoom))" ] \
    || fail "the splash at ${zoom}x is $(size "$splash")"
  # "Begin" is drawn at (148, 236) of the splash, times the zoom.
  eval "$(xdotool getwindowgeometry --shell "$splash")"
  xdotool mousemove $((X + 148 * zoom)) $((Y + 236 * zoom)) click 1
  stage=$(find_window --name 'Stage Edition') || fail "the click at ${zoom}x did not press Begin"
  [ "$(size "$stage")" = "$((678 * zoom))x$((450 * zoom))" ] \
    || fail "the stage at ${zoom}x is $(size "$stage")"
  if [ "$zoom" = 1 ]; then
    props=$(xprop -id "$stage")
    grep -q '_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_NORMAL$' <<< "$props" \
      || fail "the stage's type: $(grep _NET_WM_WINDOW_TYPE <<< "$props")"
    grep -q 'WM_TRANSIENT_FOR' <<< "$props" && fail "the stage is transient for another window"
    grep '_NET_WM_STATE(ATOM)' <<< "$props" | grep -q 'SKIP_TASKBAR\|SKIP_PAGER\|HIDDEN' \
      && fail "the stage is left out of the task bar: $(grep _NET_WM_STATE <<< "$props")"
    grep -q '_NET_WM_ICON(CARDINAL)' <<< "$props" || fail "the stage has no icon"
    grep -q 'program specified maximum size: 678 by 450' <<< "$props" || fail "the stage's size"
    [[ $(xprop -root _NET_CLIENT_LIST) == *"$(printf '0x%x' "$stage")"* ]] \
      || fail "the window manager does not list the stage"
    # "Options" is drawn at (534, 230) of the stage: its dialog's size at 1x.
    status=0
    options_size=$(open_options "$stage" 534 230) || status=$?
    [ $status = 0 ] || fail "Options at 1x: $(options_failure $status)"
    press_on "$stage" F11
    comes_to_size "$stage" 2800x1900 || fail "F11 did not fill the screen: $(size "$stage")"
    [[ $(xprop -id "$stage" _NET_WM_STATE) == *FULLSCREEN* ]] || fail "F11: no full-screen state"
    # Full screen is 4x here, the largest zoom that fits, centred: the stage
    # 2712 x 1800 at (44, 50), and the dialog 4 times its size.
    status=0
    full_size=$(open_options "$stage" $((44 + 534 * 4)) $((50 + 230 * 4))) || status=$?
    [ $status = 0 ] || fail "Options in full screen: $(options_failure $status)"
    [ "$full_size" = "$(times "$options_size" 4)" ] \
      || fail "the dialog in full screen is $full_size, at 1x $options_size"
    press_on "$stage" F11
    comes_to_size "$stage" 678x450 || fail "F11 again did not give the window back: $(size "$stage")"
  fi
  kill "$game_pid"
  wait "$game_pid" 2>/dev/null || true
done
grep -qx 'zoom=4' "$XDG_CONFIG_HOME/jonglara/jonglara.ini" || fail "the zoom given is not kept"
echo ok
