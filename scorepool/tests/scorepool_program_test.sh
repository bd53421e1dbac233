#!/usr/bin/env bash
# Runs the score merge tool as a player would and checks what it leaves behind.
#   scorepool_program_test.sh PROGRAM GAME_FOLDER headless   screenshots, settings and a stopped run
#   scorepool_program_test.sh PROGRAM GAME_FOLDER window     a real window under Xvfb
set -euo pipefail
program=$1
assets=$2
mode=$3

work=$(mktemp -d /tmp/varnholt-scorepool-XXXXXX)
trap 'rm -rf "$work"' EXIT
# A game folder of its own with the generated pictures, so the tool's log and files stay apart.
mkdir -p "$work/game"
ln -s "$assets/gfx" "$work/game/gfx"
log="$work/game/scorepool.log"

bmp_size() {  # width x height of a BMP, from its header
  od -An -t d4 -j 18 -N 8 "$1" | awk '{ printf "%dx%d", $1, ($2 < 0 ? -$2 : $2) }'
}
fail() { echo "FAIL: $*"; exit 1; }

case "$mode" in
  headless)
    # The window at the dialog's size, with the settings the build writes.
    cp "$assets/scorepool.cfg" "$work/game/"
    grep -q "^download = http://varnholt.invalid/" "$work/game/scorepool.cfg" || fail "the build's settings hold no placeholder"
    "$program" --headless --frames 3 --game-dir "$work/game" --screenshot "$work/shot.bmp" || fail "the tool failed"
    [ "$(bmp_size "$work/shot.bmp")" = "386x205" ] || fail "screenshot is $(bmp_size "$work/shot.bmp")"
    grep -q "scorepool: site www.varnholt.invalid" "$log" || fail "the settings were not read: $(cat "$log")"
    grep -q "no live surfaces" "$log" || fail "surfaces outlived the window: $(cat "$log")"

    # A refused line is logged and the command line stands over the file.
    printf 'site = From the file\nupload = file:///etc/passwd\n' > "$work/game/scorepool.cfg"
    "$program" --headless --frames 2 --game-dir "$work/game" --site "From the command line" || fail "second run"
    grep -q "line 2: upload must be an http" "$log" || fail "the bad line was not refused: $(cat "$log")"
    grep -q "scorepool: site From the command line" "$log" || fail "the command line did not stand: $(cat "$log")"
    if "$program" --download "file:///etc/passwd" 2>"$work/refusal"; then fail "a file address was taken"; fi
    grep -q "must be an http" "$work/refusal" || fail "no reason for the refusal"

    # Start clicked against a server that is down; the run ends at the frame limit, the worker is
    # waited for, and nothing is left in the game folder but the log.
    cat > "$work/start.script" <<'SCRIPT'
frame 1 mouse at 156 182
frame 1 mouse button 0 down
frame 2 mouse button 0 up
SCRIPT
    rm "$work/game/scorepool.cfg"
    "$program" --headless --frames 6 --game-dir "$work/game" --script "$work/start.script" \
      --download "http://127.0.0.1:1/highscores/mainhs.hs.gz" || fail "the stopped run failed"
    grep -q "scorepool: downloading http://127.0.0.1:1/" "$log" || fail "Start did not start: $(cat "$log")"
    leftover=$(ls "$work/game" | grep -v -e '^gfx$' -e '^scorepool.log$' || true)
    [ -z "$leftover" ] || fail "left behind: $leftover"
    ;;
  window)
    command -v xvfb-run >/dev/null || { echo "xvfb-run is missing: skipped"; exit 77; }
    ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1024x768x24" \
      "$program" --frames 60 --game-dir "$work/game" || fail "the windowed run failed"
    grep -q "display: 386 x 205" "$log" || fail "no window: $(cat "$log")"
    ;;
esac
echo "ok: $mode"
