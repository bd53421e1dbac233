#!/usr/bin/env bash
# Runs the game program as a user would and checks what it leaves behind.
#   program_test.sh PROGRAM GAME_FOLDER screenshots   headless screenshots at the three display sizes
#   program_test.sh PROGRAM GAME_FOLDER window        a real window under Xvfb for 120 frames
set -euo pipefail
program=$1
assets=$2
mode=$3

work=$(mktemp -d /tmp/varnholt-program-XXXXXX)
trap 'rm -rf "$work"' EXIT
# A game folder of its own, sharing the generated art, so parallel runs keep their logs apart.
mkdir -p "$work/game"
for entry in "$assets"/*; do ln -s "$entry" "$work/game/"; done
rm -f "$work/game/varnholt.log" "$work/game/hs"

bmp_size() {  # width x height of a BMP, from its header
  od -An -t d4 -j 18 -N 8 "$1" | awk '{ printf "%dx%d", $1, ($2 < 0 ? -$2 : $2) }'
}

fail() { echo "FAIL: $*"; exit 1; }

case "$mode" in
  screenshots)
    for entry in "0 640x480" "1 800x600" "2 1024x768"; do
      set -- $entry
      "$program" --headless --frames 3 --display "$1" --game-dir "$work/game" --screenshot "$work/shot$1.bmp" \
        || fail "display $1: the program failed"
      [ "$(bmp_size "$work/shot$1.bmp")" = "$2" ] || fail "display $1: screenshot is $(bmp_size "$work/shot$1.bmp"), not $2"
    done
    # The default display is 800 x 600, and the score folder is made.
    "$program" --headless --frames 3 --game-dir "$work/game" --screenshot "$work/default.bmp" || fail "default run"
    [ "$(bmp_size "$work/default.bmp")" = "800x600" ] || fail "default screenshot size"
    [ -d "$work/game/hs" ] || fail "hs/ was not made"
    grep -q "no live surfaces" "$work/game/varnholt.log" || fail "surfaces outlived the display: $(cat "$work/game/varnholt.log")"
    # A bad option is refused with a reason.
    if "$program" --display 5 2>/dev/null; then fail "--display 5 was accepted"; fi
    ;;
  window)
    command -v xvfb-run >/dev/null || { echo "xvfb-run is missing: skipped"; exit 77; }
    # The X, GL and D-Bus libraries under SDL keep allocations to the end of the process; the leak
    # check belongs to the headless runs, which cover the program's own code.
    ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" \
      "$program" --frames 120 --game-dir "$work/game" || fail "the windowed run failed"
    grep -q "no live surfaces" "$work/game/varnholt.log" || fail "surfaces outlived the display: $(cat "$work/game/varnholt.log")"
    ;;
  *) fail "unknown mode $mode" ;;
esac
echo "ok"
