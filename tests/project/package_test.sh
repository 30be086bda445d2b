#!/usr/bin/env bash
# `cpack -G DEB` makes a Debian package of the game: the game's folder under
# /usr/lib with its sound files, the link in /usr/games, the menu entry, the icons
# at every size and the documents; no runner; its dependencies worked out from
# the libraries the game links, and the fonts it reads; its description as
# written, its version the title's, a manual page, an AppStream entry that
# appstreamcli accepts, and nothing lintian calls an error.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" > "$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/jonglara_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6gui6 libsdl2-mixer-2.0-0 fonts-dejavu-core; do
  [[ $depends == *"$package"* ]] || fail "Depends lacks $package: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = jonglara ] || fail "the package's name"
contents=$(dpkg-deb -c "$deb" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }')
expect() { grep -qxF -- "$1" <<< "$contents" || fail "the package lacks $1"; }
expect "./usr/games/jonglara -> ../lib/jonglara/jonglara"
expect "./usr/lib/jonglara/jonglara"
for sound in intro theme1 theme2 theme3 theme4 lose cintro cwin win; do
  expect "./usr/lib/jonglara/$sound.wav"
done
for size in 16 22 24 32 48 64 128 256; do
  expect "./usr/share/icons/hicolor/${size}x${size}/apps/jonglara.png"
done
expect "./usr/share/applications/jonglara.desktop"
expect "./usr/share/doc/jonglara/copyright"
grep -q jonglara-sim <<< "$contents" && fail "the package holds the runner"
entry=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/jonglara.desktop)
grep -qx 'Exec=/usr/games/jonglara' <<< "$entry" || fail "the entry's Exec: $entry"

description=$(dpkg-deb -f "$deb" Description)
grep -q '^ *;' <<< "$description" && fail "a line of the description starts with ';': $description"
[[ $(tr -s ' \n' ' ' <<< "$description") == *"balls on a spotlit stage; the player throws from his left"* ]] \
  || fail "the description: $description"
version=$(dpkg-deb -f "$deb" Version)
grep -q "Stage Edition v$version " "$(dirname "$0")/../../assets/layout.h" \
  || fail "the version $version is not the title's"
homepage=$(dpkg-deb -f "$deb" Homepage)
[[ -z $homepage || $homepage != *.example* ]] || fail "a placeholder homepage: $homepage"
expect "./usr/share/man/man6/jonglara.6.gz"
expect "./usr/share/doc/jonglara/changelog.gz"
metainfo=$(grep -o '^\./usr/share/metainfo/[^ ]*\.metainfo\.xml$' <<< "$contents") \
  || fail "no AppStream entry in usr/share/metainfo"
mkdir "$work/root" && dpkg-deb -x "$deb" "$work/root"
appstreamcli validate --no-net "$work/root/$metainfo" > "$work/appstream.log" 2>&1 \
  || { cat "$work/appstream.log"; fail "appstreamcli does not accept $metainfo"; }
grep -q '<launchable type="desktop-id">jonglara.desktop</launchable>' "$work/root/$metainfo" \
  || fail "the AppStream entry does not launch the menu entry"
lintian "$deb" > "$work/lintian.log" 2>&1 || { cat "$work/lintian.log"; fail "lintian finds errors"; }
echo ok
