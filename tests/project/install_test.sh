#!/usr/bin/env bash
# `cmake --install --strip` into a clean prefix (and through DESTDIR, as a packager
# does) gives a program the desktop menu can start: its entry names the installed
# program by full path, its icon is in the hicolor theme, its sound files are next
# to it, and both programs run from there.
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
  real=$(readlink -f "$root$program")
  for sound in intro theme1 theme2 theme3 theme4 lose cintro cwin win; do
    [ -f "$(dirname "$real")/$sound.wav" ] || fail "$sound.wav is not next to the program"
  done
  [ -x "$root$prefix/bin/jonglara-sim" ] || fail "no jonglara-sim"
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
# The installed runner runs a show.
last=$(printf '0 click Form2.Command1\n300 end\n' | "$work/prefix/bin/jonglara-sim" - | tail -1)
[ "$last" = '{"t":300,"event":"end","reason":"script"}' ] || fail "the installed runner: $last"

# A packager's staged install: files under DESTDIR, paths without it.
DESTDIR="$work/stage" cmake --install "$build" --prefix /usr > /dev/null
check_prefix "$work/stage" /usr
echo ok
