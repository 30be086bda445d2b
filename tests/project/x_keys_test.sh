#!/usr/bin/env bash
# The player's keys through a real X server (a virtual screen, no window manager):
# each key reaches the game while its frames wait, though a frame's wait lets the
# arms' ticks come due and holds the keys back until they are through; a burst of
# throws is recorded in order among those ticks, so the runner's replay of the
# recording writes exactly the desktop's own trace.
set -euo pipefail
game=$1
sim=$2
. "$(dirname "$0")/x_server.sh"
logs=(game.log xvfb.log replay.err)

start_x_server 1024x768x16
export XDG_CONFIG_HOME=$work/config

SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb "$game" --record "$work/run.txt" \
  --trace "$work/trace.txt" > "$work/game.log" 2>&1 &
game_pid=$!
pids+=($game_pid)

# The recording is written out at every yield: a key the game has taken is there.
keys_taken() { grep -c '^[0-9]* key ' "$work/run.txt" 2>/dev/null || true; }
# Waits up to 20 s (a busy machine) for the game to have taken `$1` keys.
comes_to_keys() {
  for _ in $(seq 100); do
    [ "$(keys_taken)" -ge "$1" ] && return 0
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended"
    sleep 0.2
  done
  return 1
}

find_window --class jonglara > /dev/null || fail "no splash window"
sleep 0.5
# No window manager: the key goes to the window under the pointer. Every window of
# the game is centred on the screen.
xdotool mousemove 512 384
xdotool key Return
comes_to_keys 1 || fail "Return did not reach the splash"
find_window --name 'Stage Edition' > /dev/null || fail "Return did not begin"
sleep 1

# One key at a time, each waited for: the stage is still, and nothing else comes
# from the window system to take a held key along.
taken=1
for key in Escape Escape space space z m; do
  xdotool key "$key"
  taken=$((taken + 1))
  comes_to_keys "$taken" || fail "$key did not reach the game (keys taken: $(keys_taken))"
  sleep 0.3
done

# Throws as fast as a player's, among the arms' ticks.
for _ in $(seq 30); do
  xdotool key z m
  sleep 0.02
done
taken=$((taken + 60))
comes_to_keys "$taken" || fail "the throws did not all reach the game (keys taken: $(keys_taken))"
sleep 0.5
kill -TERM "$game_pid"
wait "$game_pid" 2>/dev/null || true

grep -q '"event":"show","window":"frmPaused"' "$work/trace.txt" || fail "Escape showed no pause"
grep -q '"event":"close","window":"frmPaused"' "$work/trace.txt" || fail "Escape did not go on"
"$sim" --replay "$work/run.txt" > "$work/replay.txt" 2> "$work/replay.err" \
  || fail "the replay failed"
# The replay plays to the recording's last yield and says so; the stopped desktop
# may have written a little more after it.
[[ $(tail -n 1 "$work/replay.txt") == *'"reason":"recording"'* ]] || fail "the replay did not end"
sed '$d' "$work/replay.txt" > "$work/shown.txt"
grep -q '"event":"close","window":"frmPaused"' "$work/shown.txt" || fail "the replay is short"
lines=$(wc -l < "$work/shown.txt")
head -n "$lines" "$work/trace.txt" | cmp -s - "$work/shown.txt" \
  || fail "the replay differs from the desktop's trace: $(head -n "$lines" "$work/trace.txt" \
    | diff - "$work/shown.txt" | head -5)"
echo ok
