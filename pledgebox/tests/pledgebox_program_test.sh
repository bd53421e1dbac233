#!/usr/bin/env bash
# Runs the donation launcher as a player would.
#   pledgebox_program_test.sh PROGRAM GAME_FOLDER headless   the screenshot and the three buttons
#   pledgebox_program_test.sh PROGRAM GAME_FOLDER window     a real window under Xvfb
set -euo pipefail
program=$1
assets=$2
mode=$3
beside=$(dirname "$program")

work=$(mktemp -d /tmp/varnholt-pledgebox-XXXXXX)
trap 'rm -rf "$work"' EXIT

bmp_size() {  # width x height of a BMP, from its header
  od -An -t d4 -j 18 -N 8 "$1" | awk '{ printf "%dx%d", $1, ($2 < 0 ? -$2 : $2) }'
}
fail() { echo "FAIL: $*"; exit 1; }
click() {  # an input script clicking at x, y in frame 1
  printf 'frame 1 mouse at %d %d\nframe 1 mouse button 0 down\nframe 2 mouse button 0 up\n' "$1" "$2"
}

case "$mode" in
  headless)
    grep -q "^URL=https://www.varnholt.invalid/" "$beside/Varnholt.url" || fail "the build made no product shortcut"
    grep -q "^URL=https://www.varnholt.invalid/donate" "$beside/donate.url" || fail "the build made no donation shortcut"
    "$program" --headless --frames 3 --game-dir "$assets" --screenshot "$work/shot.bmp" > "$work/out" || fail "run failed"
    [ "$(bmp_size "$work/shot.bmp")" = "570x408" ] || fail "screenshot is $(bmp_size "$work/shot.bmp")"
    [ ! -s "$work/out" ] || fail "a run that ended at its frame limit did something: $(cat "$work/out")"

    # Started from a folder with a game and a shortcut of its own, it still uses its own.
    mkdir -p "$work/planted"
    printf '#!/bin/sh\n' > "$work/planted/varnholt"
    chmod +x "$work/planted/varnholt"
    printf '[InternetShortcut]\nURL=https://elsewhere.invalid/\n' > "$work/planted/Varnholt.url"
    cd "$work/planted"
    click 286 348 > "$work/play.script"   # Just Play
    "$program" --headless --frames 20 --game-dir "$assets" --script "$work/play.script" > "$work/out"
    grep -qx "pledgebox: would start $beside/varnholt" "$work/out" || fail "Just Play: $(cat "$work/out")"
    printf 'frame 1 key down 1\nframe 2 key up 1\n' > "$work/escape.script"
    "$program" --headless --frames 20 --game-dir "$assets" --script "$work/escape.script" > "$work/out"
    grep -qx "pledgebox: would open https://www.varnholt.invalid/" "$work/out" || fail "Esc: $(cat "$work/out")"
    # OK opens the donation page and stays; Later then ends it.
    { click 82 350; printf 'frame 5 mouse at 490 350\nframe 5 mouse button 0 down\nframe 6 mouse button 0 up\n'; } > "$work/both.script"
    "$program" --headless --frames 20 --game-dir "$assets" --script "$work/both.script" > "$work/out"
    [ "$(cat "$work/out")" = "pledgebox: would open https://www.varnholt.invalid/donate
pledgebox: would open https://www.varnholt.invalid/" ] || fail "OK then Later: $(cat "$work/out")"
    ;;
  window)
    command -v xvfb-run >/dev/null || { echo "xvfb-run is missing: skipped"; exit 77; }
    ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1024x768x24" \
      "$program" --frames 60 --game-dir "$assets" || fail "the windowed run failed"
    ;;
esac
echo "ok: $mode"
