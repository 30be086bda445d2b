#!/usr/bin/env bash
# `cmake --install --strip` into a clean prefix (and through DESTDIR, as a packager
# does) gives a program the desktop menu can start: its entry names the installed
# program by full path, its icons are in the hicolor theme, bin/jonglara links to
# the game's own folder under lib/ where its sound files lie, the player's documents
# are in share/doc, and the runner is left to developers.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

check_prefix() {  # ROOT PREFIX: the files installed under ROOT for PREFIX
  local root=$1 prefix=$2
  local entry=$root$prefix/share/applications/jonglara.desktop
  [ -f "$entry" ] || fail "no desktop entry"
  grep -qx 'Type=Application' "$entry" || fail "the entry is not an application"
  grep -qx 'Name=Jonglara' "$entry" || fail "the entry has no name"
  grep -qx 'Icon=jonglara' "$entry" || fail "the entry has no icon"
  exec_line=$(grep '^Exec=' "$entry") || fail "the entry has no Exec"
  program=${exec_line#Exec=}
  program=${program%% *}
  [ "$program" = "$prefix/bin/jonglara" ] || fail "Exec names $program, not $prefix/bin/jonglara"
  [ -x "$root$program" ] || fail "Exec's program is not installed"
  head -c 8 "$root$prefix/share/icons/hicolor/48x48/apps/jonglara.png" | od -An -c | grep -q 'P   N   G' \
    || fail "no icon in the hicolor theme"
  [ -L "$root$program" ] || fail "bin/jonglara is not a link"
  real=$(readlink -f "$root$program")
  [ "$real" = "$(readlink -f "$root$prefix/lib/jonglara")/jonglara" ] \
    || fail "bin/jonglara leads to $real, not lib/jonglara/jonglara"
  for sound in intro theme1 theme2 theme3 theme4 lose cintro cwin win; do
    [ -f "$(dirname "$real")/$sound.wav" ] || fail "$sound.wav is not next to the program"
  done
  for doc in README.md copyright; do
    [ -f "$root$prefix/share/doc/jonglara/$doc" ] || fail "no $doc in share/doc/jonglara"
  done
  [ ! -e "$root$prefix/bin/jonglara-sim" ] || fail "the runner is installed for players"
}

# A user's prefix.
cmake --install "$build" --prefix "$work/prefix" --strip > /dev/null
check_prefix "" "$work/prefix"
readelf -S "$(readlink -f "$work/prefix/bin/jonglara")" | grep -q '\.symtab' \
  && fail "--strip left the program's symbols"
# The installed game starts: with no display it says so and ends with 1.
status=0
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
  "$work/prefix/bin/jonglara" 2>&1) || status=$?
[ "$status" -eq 1 ] && [[ $output == "jonglara: "* ]] || fail "the installed game: $status $output"
# Started through the link, from elsewhere, the game finds its folder and its sound
# files: the intro reaches SDL's disk driver. It waits at the splash; it is ended
# as soon as the sound is there, or after ten seconds.
audio="$work/audio.raw"
(cd / && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$audio" \
  exec "$work/prefix/bin/jonglara" > "$work/game.out" 2>&1) &
game=$!
heard=no
for _ in $(seq 100); do
  # Any byte that is not zero is sound (a pipe whose reader stops early would fail
  # under pipefail, so the test looks at what comes out, not at its status).
  if [ -s "$audio" ] && [ -n "$(tr -d '\000' < "$audio" | head -c 1)" ]; then heard=yes; break; fi
  sleep 0.1
done
kill "$game" 2> /dev/null || true
wait "$game" 2> /dev/null || true
[ "$heard" = yes ] || fail "the installed game played no intro: $(cat "$work/game.out")"
grep -q 'DirectSound' "$work/game.out" && fail "the installed game did not find its sound files"

# A packager's staged install: files under DESTDIR, paths without it.
DESTDIR="$work/stage" cmake --install "$build" --prefix /usr > /dev/null
check_prefix "$work/stage" /usr
echo ok
