#!/usr/bin/env bash
# ./play builds the game and nothing else (the tests and the bench are ./test's),
# then starts it with its arguments. CMake is replaced by a stand-in that records
# what it is asked to do and leaves a stand-in game behind.
set -euo pipefail
tree=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
cat > "$work/bin/cmake" <<'FAKE'
#!/usr/bin/env bash
echo "cmake $*" >> "$WORK/calls"
if [ "$1" = --build ]; then
  mkdir -p "$2/app"
  printf '#!/bin/sh\necho "game started: $*" >> "$WORK/calls"\n' > "$2/app/jonglara"
  chmod +x "$2/app/jonglara"
fi
FAKE
chmod +x "$work/bin/cmake"
WORK=$work PATH="$work/bin:$PATH" BUILD_DIR="$work/build" "$tree/play" nosound
cat "$work/calls"
builds=$(grep -c '^cmake --build' "$work/calls")
[ "$builds" -eq 1 ] || { echo "FAIL: $builds build steps"; exit 1; }
grep -qx "cmake --build $work/build --target jonglara" "$work/calls" \
  || { echo "FAIL: ./play does not build the game alone"; exit 1; }
grep -qx 'game started: nosound' "$work/calls" || { echo "FAIL: the game did not start"; exit 1; }
echo "ok"
