#!/usr/bin/env bash
# `cpack -G DEB` makes a Debian package of the game: the game's folder under
# /usr/lib with its sound files, the link in /usr/bin, the menu entry, the icons
# at every size and the documents; no runner; its dependencies worked out from
# the libraries the game links, and the fonts it reads.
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
expect "./usr/bin/jonglara -> ../lib/jonglara/jonglara"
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
grep -qx 'Exec=/usr/bin/jonglara' <<< "$entry" || fail "the entry's Exec: $entry"
echo ok
