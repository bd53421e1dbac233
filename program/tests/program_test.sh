#!/usr/bin/env bash
# Runs the game program as a user would and checks what it leaves behind.
#   program_test.sh PROGRAM GAME_FOLDER screenshots   headless screenshots at the three display sizes
#   program_test.sh PROGRAM GAME_FOLDER window        a real window under Xvfb for 120 frames, the
#                                                      pointer placed by a script's mouse event
#   program_test.sh PROGRAM GAME_FOLDER match         a scripted four-seat match in turn rounds on
#                                                      the 48-row well, played to its top-out
#   program_test.sh PROGRAM GAME_FOLDER demo          a scripted match recorded into a demo file,
#                                                      then played back from it without the script
#   program_test.sh PROGRAM GAME_FOLDER checkers      checkers opened by --screen at the three display
#                                                      sizes, left for the main menu, from which a
#                                                      match plays on its own well to a top-out
#   program_test.sh PROGRAM GAME_FOLDER menu          the game menu: the options page changes the drop
#                                                      speed the match then plays with; the quit
#                                                      question answered no, then yes
#   program_test.sh PROGRAM GAME_FOLDER scores        a scripted game to its top-out, a name typed
#                                                      into its table over earlier entries, the
#                                                      files checked byte by byte; then a save
#                                                      that fails
#   program_test.sh PROGRAM GAME_FOLDER backdrops     every backdrop behind a match at the three
#                                                      display sizes, on the short and the tall well
#   program_test.sh PROGRAM GAME_FOLDER pace          an idle game tops out after the same game time
#                                                      in a window whose frames wait for no display
#                                                      as headless at 60 frames a second
#   program_test.sh PROGRAM GAME_FOLDER help          F1 opens the match's help, a click closes it;
#                                                      the game menu's help and its Manual button,
#                                                      the manual's pages and Escape; F5 from play;
#                                                      the match plays on after each
#   program_test.sh PROGRAM GAME_FOLDER cards         Klondike opened as the card-game chooser opens
#                                                      it, played by a pointer script at the three
#                                                      display sizes, then left for a falling-block game
#   program_test.sh PROGRAM GAME_FOLDER editor        the backdrop editor opened as the settings page
#                                                      opens it: the meadow's frame style and sky
#                                                      stepped, the harbour's slots moved with Shift,
#                                                      saved and built again, a save that fails, and
#                                                      Escape back to the match
#   program_test.sh PROGRAM GAME_FOLDER tour          the main menu without a key: a profile made and
#                                                      its game played to a top-out, back at the menu,
#                                                      the quit question answered yes
#   program_test.sh PROGRAM GAME_FOLDER controls      a key captured on the controls page steers the
#                                                      piece in the next game
#   program_test.sh PROGRAM GAME_FOLDER frontend      the main menu and the controls page at the three
#                                                      display sizes; --screen refuses what is not built
#   program_test.sh PROGRAM GAME_FOLDER choosers      the four choosers at the three display sizes; the
#                                                      main menu's high scores: a table opened from the
#                                                      browser and closed, back at the same place; the
#                                                      main menu's time trials: a trial started, played to
#                                                      its top-out and its table shown; the card-game
#                                                      chooser: a custom table played, its pause panel
#                                                      back to the chooser, then Golf; the table
#                                                      chooser's start playing its game; a best time
#                                                      named again from the time-trial chooser
#   program_test.sh PROGRAM GAME_FOLDER pages         the option pages, the dominoes set-up page and the
#                                                      information pages at the three display sizes; the
#                                                      settings' tile-set and play marks; a set-up started
#   program_test.sh PROGRAM GAME_FOLDER dominoes      dominoes opened as its set-up page opens it, at the
#                                                      three display sizes; rounds ended by W, a new
#                                                      game by R, the help key and Escape
#   program_test.sh PROGRAM GAME_FOLDER solitaires    the other one-player card games opened as the
#                                                      chooser opens them, at the three display sizes
#   program_test.sh PROGRAM GAME_FOLDER solitaire-games  each of them played by a script, to its end
#                                                      where it has one, twice with one seed
#   program_test.sh PROGRAM GAME_FOLDER blackjack     blackjack opened as the chooser opens it at the
#                                                      three display sizes; a hand bet, dealt, stood
#                                                      on and settled
#   program_test.sh PROGRAM GAME_FOLDER tricks        the trick-taking game: the selection and a
#                                                      whole game of 13 tricks against the computer
#   program_test.sh PROGRAM GAME_FOLDER pokerdrop     the falling-card poker game at the three
#                                                      display sizes, its cards dropped to the end
#   program_test.sh PROGRAM GAME_FOLDER tables        custom tables opened by --screen 125 as the
#                                                      chooser's layout list opens them: played, saved
#                                                      into a quick slot and dealt again; a turn of Gin
#                                                      Rummy; Gin without its table file, which leaves for the main menu
#   program_test.sh PROGRAM GAME_FOLDER designer      the table designer: a row of seven piles made,
#                                                      named, saved and played at once, opened again
#                                                      from the table; its settings panel at the three
#                                                      display sizes
set -euo pipefail
program=$1
assets=$2
mode=$3

work=$(mktemp -d /tmp/varnholt-program-XXXXXX)
# A run left in the background (the pace check's window) goes with the test.
trap 'if [ -n "${pid:-}" ]; then kill "$pid" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
# A game folder of its own, sharing the generated art, so parallel runs keep their logs apart.
make_game_folder() {
  mkdir -p "$1"
  for entry in "$assets"/*; do ln -s "$entry" "$1/"; done
  rm -f "$1/varnholt.log" "$1/hs" "$1/saves"
}
make_game_folder "$work/game"

bmp_size() {  # width x height of a BMP, from its header
  od -An -t d4 -j 18 -N 8 "$1" | awk '{ printf "%dx%d", $1, ($2 < 0 ? -$2 : $2) }'
}

fail() { echo "FAIL: $*"; exit 1; }

shots_at_sizes() {  # NAME SCREEN...: each screen opened by --screen at the three display sizes
  local name=$1 entry screen
  shift
  for entry in "0 640x480" "1 800x600" "2 1024x768"; do
    set -- $entry "${@}"
    local display=$1 size=$2
    shift 2
    for screen in "$@"; do
      "$program" --headless --frames 5 --display "$display" --screen "$screen" --game-dir "$work/game" \
        --screenshot "$work/$name$screen-$display.bmp" || fail "display $display: screen $screen failed"
      [ "$(bmp_size "$work/$name$screen-$display.bmp")" = "$size" ] || fail "display $display: screen $screen is not $size"
      if [ -n "${VARNHOLT_SHOTS:-}" ]; then cp "$work/$name$screen-$display.bmp" "$VARNHOLT_SHOTS/"; fi
    done
  done
}

# A pointer script in design units (800 x 600), scaled to the display like the screens.
scaled_script() {  # SCALE < script
  awk -v s="$1" '$3 == "mouse" && $4 == "at" { printf "frame %d mouse at %d %d\n", $2, $5 * s, $6 * s; next } { print }'
}
# A click at a design point: the pointer moves, then the left button goes down and up.
click_at() {  # FRAME X Y
  printf 'frame %d mouse at %d %d\nframe %d mouse button 0 down\nframe %d mouse button 0 up\n' "$1" "$2" "$3" \
    $(($1 + 2)) $(($1 + 3))
}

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
    # --screen opens a served screen, and refuses a code that nothing serves.
    "$program" --headless --frames 3 --screen 1 --game-dir "$work/game" || fail "--screen 1 was refused"
    if "$program" --headless --frames 3 --screen 9999 --game-dir "$work/game" 2>"$work/refusal"; then
      fail "--screen 9999 was accepted"
    fi
    grep -q "no screen is served" "$work/refusal" || fail "--screen 9999 gave no reason"
    ;;
  window)
    command -v xvfb-run >/dev/null || { echo "xvfb-run is missing: skipped"; exit 77; }
    # The X, GL and D-Bus libraries under SDL keep allocations to the end of the process; the leak
    # check belongs to the headless runs, which cover the program's own code.
    # A script's mouse event places the pointer in a window as it does headless, whatever the
    # system's cursor does.
    printf 'frame 5 mouse at 123 234\n' > "$work/mouse.script"
    ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" \
      "$program" --frames 120 --game-dir "$work/game" --script "$work/mouse.script" --screenshot "$work/window.bmp" \
      || fail "the windowed run failed"
    log="$work/game/varnholt.log"
    grep -q "no live surfaces" "$log" || fail "surfaces outlived the display: $(cat "$log")"
    grep -q "^input: the pointer rests at 123, 234$" "$log" || fail "the script did not move the pointer: $(grep input: "$log")"
    [ "$(bmp_size "$work/window.bmp")" = "800x600" ] || fail "window screenshot size"
    if [ -n "${VARNHOLT_KEEP_SHOTS:-}" ]; then cp "$work/window.bmp" "$VARNHOLT_KEEP_SHOTS/"; fi
    ;;
  match)
    # Variant 22: one player and three computers in turn rounds on the 48-row well, the camera on.
    # The player holds the down key, so its stack grows fast in its spawn column, and moves and
    # turns now and then; after the top-out (near frame 2500) the game's table takes the player's
    # name: Enter ends it, and a second Enter leaves the entry's details for a new game.
    cat > "$work/match.script" <<'EOF'
frame 5 key down 208
frame 300 key down 205
frame 330 key up 205
frame 600 key down 200
frame 603 key up 200
frame 900 key down 203
frame 930 key up 203
frame 3100 key down 28
frame 3102 key up 28
frame 3300 key down 28
frame 3302 key up 28
EOF
    "$program" --headless --frames 3600 --seed 5 --variant 22 --game-dir "$work/game" \
      --script "$work/match.script" --screenshot "$work/match.bmp" || fail "the match run failed"
    log="$work/game/varnholt.log"
    [ "$(bmp_size "$work/match.bmp")" = "800x600" ] || fail "match screenshot size"
    grep -q "match: started variant 22 " "$log" || fail "variant 22 did not start: $(cat "$log")"
    grep -q "match: 4 seats, 1 players, 3 computers" "$log" || fail "not four seats: $(grep match: "$log")"
    grep -q "match: 14 x 48 well, camera mode 1, spawn mode 1, free moves" "$log" \
      || fail "not the 48-row well in turn rounds with the camera: $(grep match: "$log")"
    grep -q "match: top-out in variant 22 after" "$log" || fail "no top-out: $(grep match: "$log")"
    rounds=$(sed -n 's/^match: 4 seats, 48 rows, camera mode [0-9], \([0-9]*\) turn rounds$/\1/p' "$log")
    [ -n "$rounds" ] && [ "$rounds" -ge 5 ] || fail "too few turn rounds: $(grep match: "$log")"
    # The camera moved the view and kept it within the well: never above row 0, never past
    # row 48 - 28.
    read -r top bottom limit < <(sed -n 's/^match: view \(-*[0-9]*\)\.\.\(-*[0-9]*\) px, within 0\.\.\([0-9]*\)$/\1 \2 \3/p' "$log")
    [ -n "$limit" ] || fail "no view record: $(grep match: "$log")"
    [ "$top" -ge 0 ] && [ "$bottom" -le "$limit" ] || fail "the view left the well: $top..$bottom of 0..$limit"
    [ "$bottom" -gt 0 ] || fail "the camera never moved"
    [ "$(grep -c '^match: seat [1-4] ' "$log")" = 4 ] || fail "not four final scores: $(grep match: "$log")"
    grep -q "^scores: seat 1 earns row 1 of table 55$" "$log" || fail "the player's game entered no table: $(grep scores: "$log")"
    [ "$(grep -c '^match: started variant 22 ' "$log")" = 2 ] || fail "the end of the game did not lead to a new one"
    grep -q "no live surfaces" "$log" || fail "surfaces outlived the display: $(cat "$log")"
    ;;
  demo)
    # The open match of one player, recorded with a script for 700 frames, then played back with
    # the same seed and no script: the last frames are the same picture.
    cat > "$work/demo.script" <<'EOF'
frame 5 key down 208
frame 60 key up 208
frame 80 key down 205
frame 95 key up 205
frame 120 key down 200
frame 122 key up 200
frame 130 key down 208
frame 300 key up 208
frame 310 key down 203
frame 330 key up 203
frame 340 key down 208
frame 600 key up 208
EOF
    log="$work/game/varnholt.log"
    "$program" --headless --frames 700 --seed 9 --variant 1 --game-dir "$work/game" --script "$work/demo.script" \
      --record-demo "$work/match.dem" --screenshot "$work/recorded.bmp" || fail "the recording run failed"
    grep -q "^demo: recorded 700 frames$" "$log" || fail "no recording: $(grep demo: "$log")"
    [ "$(stat -c %s "$work/match.dem")" = $((700 * 2340)) ] || fail "the demo file is $(stat -c %s "$work/match.dem") bytes"
    "$program" --headless --frames 700 --seed 9 --variant 1 --game-dir "$work/game" \
      --play-demo "$work/match.dem" --screenshot "$work/played.bmp" || fail "the playback run failed"
    grep -q "^demo: playback ended after 700 frames$" "$log" || fail "no playback: $(grep demo: "$log")"
    cmp -s "$work/recorded.bmp" "$work/played.bmp" || fail "the playback ended on another picture"
    # A demo file that is not there, or a recording and a playback at once, are refused.
    if "$program" --headless --frames 3 --game-dir "$work/game" --play-demo "$work/none.dem" 2>/dev/null; then
      fail "a missing demo file was accepted"
    fi
    if "$program" --headless --frames 3 --play-demo "$work/match.dem" --record-demo "$work/match.dem" 2>/dev/null; then
      fail "recording and playback at once were accepted"
    fi
    ;;
  checkers)
    log="$work/game/varnholt.log"
    for entry in "0 640x480" "1 800x600" "2 1024x768"; do
      set -- $entry
      "$program" --headless --frames 120 --seed 4 --display "$1" --screen 132 --game-dir "$work/game" \
        --screenshot "$work/checkers$1.bmp" || fail "display $1: checkers failed"
      [ "$(bmp_size "$work/checkers$1.bmp")" = "$2" ] || fail "display $1: checkers screenshot size"
    done
    grep -q "^checkers: new game, set-up 5 on the 8 x 8 board" "$log" || fail "no checkers game: $(cat "$log")"
    # The menu's last entry leaves checkers for the main menu, whose "Surprise me" starts a match;
    # the match starts on the standard well, not on the checkers board, and plays to a top-out with
    # the down key held.
    cat > "$work/checkers.script" <<'EOF'
frame 5 mouse at 600 400
frame 300 mouse button 0 down
frame 302 mouse button 0 up
frame 320 mouse at 530 255
frame 340 mouse button 0 down
frame 342 mouse button 0 up
frame 360 key down 208
EOF
    "$program" --headless --frames 3000 --seed 4 --screen 132 --game-dir "$work/game" \
      --script "$work/checkers.script" || fail "the checkers run failed"
    grep -q "^main menu: Surprise me$" "$log" || fail "checkers did not lead to the main menu: $(cat "$log")"
    grep -q "^match: 14 x 28 well" "$log" || fail "the match did not get its own well: $(grep match: "$log")"
    grep -q "^match: top-out in variant 0 after" "$log" || fail "the match after checkers did not play: $(grep match: "$log")"
    grep -q "no live surfaces" "$log" || fail "surfaces outlived the display: $(cat "$log")"
    ;;
  help)
    log="$work/game/varnholt.log"
    # At 800 x 600: the game menu's Help & manual entry at y 225; the help's Next and Manual buttons
    # under its box at y 561; the manual's next button at (145, 113).
    cat > "$work/help.script" <<'EOF'
frame 20 key down 59
frame 21 key up 59
frame 40 mouse button 0 down
frame 41 mouse button 0 up
frame 60 key down 1
frame 61 key up 1
frame 70 mouse at 100 225
frame 100 mouse button 0 down
frame 101 mouse button 0 up
frame 120 mouse at 338 561
frame 130 mouse button 0 down
frame 131 mouse button 0 up
frame 150 mouse at 668 561
frame 160 mouse button 0 down
frame 161 mouse button 0 up
frame 280 mouse at 145 113
frame 290 mouse button 0 down
frame 291 mouse button 0 up
frame 300 mouse button 0 down
frame 301 mouse button 0 up
frame 340 key down 1
frame 341 key up 1
frame 500 key down 63
frame 501 key up 63
frame 520 key down 1
frame 521 key up 1
EOF
    "$program" --headless --frames 600 --seed 3 --variant 30 --game-dir "$work/game" --script "$work/help.script" \
      || fail "the help run failed"
    grep -q "^help: topic 14 opened from screen 1$" "$log" || fail "F1 opened no help: $(grep help: "$log")"
    grep -q "^help: topic 120 opened from screen 1$" "$log" || fail "the menu opened no help: $(grep help: "$log")"
    [ "$(grep -c '^help: back to screen 1$' "$log")" = 3 ] || fail "the help did not close three times: $(grep help: "$log")"
    grep -q "^manual: open on page 1$" "$log" || fail "the Manual button opened no manual: $(grep -e help: -e manual: "$log")"
    grep -q "^manual: closed$" "$log" || fail "Escape did not close the manual: $(grep manual: "$log")"
    [ "$(grep -c '^menu: the match plays on$' "$log")" = 3 ] \
      || fail "the match did not go on after each: $(grep -e menu: -e help: -e manual: "$log")"
    ;;
  menu)
    log="$work/game/varnholt.log"
    # Escape opens the game menu (its entries 40 pixels apart from y 10 at 800 x 600); Back to game.
    cat > "$work/plain.script" <<'EOF'
frame 10 key down 1
frame 11 key up 1
frame 20 mouse at 100 345
frame 40 mouse button 0 down
frame 41 mouse button 0 up
frame 150 key down 208
EOF
    # The same by way of the options page: ten clicks on the drop speed's increase arrow.
    {
      printf 'frame 10 key down 1\nframe 11 key up 1\nframe 20 mouse at 100 105\n'
      printf 'frame 40 mouse button 0 down\nframe 41 mouse button 0 up\nframe 60 mouse at 230 275\n'
      for k in 0 1 2 3 4 5 6 7 8 9; do
        printf 'frame %d mouse button 0 down\nframe %d mouse button 0 up\n' $((70 + 4 * k)) $((71 + 4 * k))
      done
      printf 'frame 120 mouse at 80 340\nframe 130 mouse button 0 down\nframe 131 mouse button 0 up\n'
      printf 'frame 150 key down 208\n'
    } > "$work/options.script"
    frames_to_top_out() { sed -n 's/^match: top-out in variant 0 after \([0-9]*\) frames$/\1/p' "$log" | tail -1; }
    # The match of --variant plays at once, as the game menu's runs need.
    "$program" --headless --frames 3000 --seed 3 --variant 0 --game-dir "$work/game" --script "$work/plain.script" \
      || fail "the plain run failed"
    grep -q "^menu: the game menu opens$" "$log" || fail "Escape opened no menu: $(grep menu: "$log")"
    grep -q "^menu: the match plays on$" "$log" || fail "the match did not go on: $(grep menu: "$log")"
    plain=$(frames_to_top_out)
    "$program" --headless --frames 3000 --seed 3 --variant 0 --game-dir "$work/game" --script "$work/options.script" \
      || fail "the options run failed"
    grep -q "^options: turn speed 2.00, side speed 5.00, drop speed 15$" "$log" \
      || fail "the drop speed did not change: $(grep 'options:' "$log")"
    faster=$(frames_to_top_out)
    [ -n "$plain" ] && [ -n "$faster" ] || fail "no top-out: $(grep match: "$log")"
    # Dropping at speed 15 the stack tops out in well under the frames it takes at speed 5.
    [ $((faster * 3)) -lt $((plain * 2)) ] || fail "the match did not use the drop speed: $faster vs $plain frames"
    # The quit question from the menu's Quit entry answered no (the match plays on), then Ctrl+Q
    # answered yes: the program ends at once with status 0, long before its frame limit.
    cat > "$work/quit.script" <<'EOF'
frame 10 key down 1
frame 11 key up 1
frame 20 mouse at 100 305
frame 40 mouse button 0 down
frame 41 mouse button 0 up
frame 70 mouse at 160 300
frame 80 mouse button 0 down
frame 81 mouse button 0 up
frame 200 key down 29
frame 201 key down 16
frame 202 key up 16
frame 203 key up 29
frame 230 mouse at 60 295
frame 240 mouse button 0 down
frame 241 mouse button 0 up
EOF
    timeout 120 "$program" --headless --frames 1000000 --seed 3 --variant 0 --game-dir "$work/game" \
      --script "$work/quit.script" || fail "the quit run did not end with status 0"
    grep -q "^menu: Quit (Ctrl+Q): the quit question$" "$log" || fail "no quit question: $(grep menu: "$log")"
    grep -q "^menu: No (Esc): the match goes on$" "$log" || fail "no was not taken: $(grep menu: "$log")"
    [ "$(grep -c '^menu: the match plays on$' "$log")" = 1 ] || fail "the match did not go on after no"
    [ "$(grep -c '^menu: Quit (Ctrl+Q): the quit question$' "$log")" = 2 ] || fail "Ctrl+Q asked nothing"
    grep -q "^menu: Yes: the program ends$" "$log" || fail "yes did not end the program: $(grep menu: "$log")"
    grep -q "no live surfaces" "$log" || fail "surfaces outlived the display: $(cat "$log")"
    ;;
  scores)
    command -v python3 >/dev/null || { echo "python3 is missing: skipped"; exit 77; }
    log="$work/game/varnholt.log"
    mkdir -p "$work/game/hs"
    # Earlier entries: five rows of main table 34 (the open match, four players a row in
    # hs/StatsQ.vho) above the game's score, and rows in other tables and families.
    python3 - "$work/game/hs" <<'PY'
import struct, sys
folder = sys.argv[1]
def entry(name, score, time=0.0):
    stats = bytearray(448)
    struct.pack_into('<i', stats, 360, score)
    struct.pack_into('<f', stats, 436, time)
    return name.encode().ljust(256, b'\0') + bytes(stats)
main = bytearray(800 * 704)
for r in range(5):
    main[(340 + r) * 704:(341 + r) * 704] = entry('Earlier %d' % r, 900000 - r)
for r in range(3):
    main[(340 + 5 + r) * 704:(341 + 5 + r) * 704] = entry('Low %d' % r, 10 - r)
main[(7 * 10) * 704:(7 * 10 + 1) * 704] = entry('Other table', 5)
open(folder + '/HighScore.vho', 'wb').write(main)
open(folder + '/HighScoreNo.vho', 'wb').write(bytes(800 * 704))
trial = bytearray(600 * 704)
trial[0:704] = entry('Quick', 0, 12.5)
open(folder + '/HighScoreTr.vho', 'wb').write(trial)
open(folder + '/MiniHighScore.vho', 'wb').write(entry('Mini', 77) + bytes(599 * 704))
stats = bytearray(40 * 448)
for i in range(40):
    struct.pack_into('<i', stats, i * 448 + 360, 1000 + i)
open(folder + '/StatsQ.vho', 'wb').write(stats)
PY
    cp -r "$work/game/hs" "$work/before"
    # Down held to the top-out (near frame 760); once the table stands, 22 letters (19 are kept),
    # two Backspaces, Z and X, Enter; after the details, Enter again leads to a new game.
    {
      echo "frame 5 key down 208"
      echo "frame 770 key up 208"
      f=1000
      for code in 16 17 18 19 20 21 22 23 24 25 30 31 32 33 34 35 36 37 38 44 45 46 14 14 44 45; do
        echo "frame $f key down $code"; echo "frame $((f + 2)) key up $code"; f=$((f + 6))
      done
      echo "frame $((f + 10)) key down 28"; echo "frame $((f + 12)) key up 28"
      echo "frame $((f + 200)) key down 28"; echo "frame $((f + 202)) key up 28"
    } > "$work/scores.script"
    "$program" --headless --frames 1600 --seed 3 --variant 0 --game-dir "$work/game" \
      --script "$work/scores.script" || fail "the scripted game failed"
    row=$(sed -n 's/^scores: seat 1 earns row \([0-9]*\) of table 34$/\1/p' "$log")
    [ "$row" = 6 ] || fail "the game did not earn row 6 of table 34: $(grep -E 'scores:|match:' "$log")"
    [ "$(grep -c '^match: started variant 0 ' "$log")" = 2 ] || fail "the end of the game did not lead to a new one"
    python3 - "$work/before" "$work/game/hs" <<'PY' || fail "the score files are not as the entry leaves them"
import struct, sys
before, after = sys.argv[1], sys.argv[2]
def read(folder, name): return open(folder + '/' + name, 'rb').read()
old, new = read(before, 'HighScore.vho'), read(after, 'HighScore.vho')
assert len(new) == 563200, len(new)
rec = lambda data, i: data[i * 704:(i + 1) * 704]
row = 340 + 5
name = rec(new, row)[:256].split(b'\0')[0]
assert name == b'QWERTYUIOPASDFGHJZX', name
score = struct.unpack_from('<i', rec(new, row), 256 + 360)[0]
assert 10 < score < 900000 - 4, score
for i in range(800):
    if 340 + 5 < i < 350: expected = rec(old, i - 1)
    elif i == row: continue
    else: expected = rec(old, i)
    assert rec(new, i) == expected, 'record %d changed' % i
for other in ('HighScoreNo.vho', 'HighScoreTr.vho', 'MiniHighScore.vho'):
    assert read(before, other) == read(after, other), other
olds, news = read(before, 'StatsQ.vho'), read(after, 'StatsQ.vho')
assert len(news) == 40 * 448
st = lambda data, i: data[i * 448:(i + 1) * 448]
assert st(news, 5 * 4) == rec(new, row)[256:], 'the seat record is not in its row'
for i in range(40):
    if i < 20: assert st(news, i) == st(olds, i), i
    elif i < 24: assert i == 20 or st(news, i) == bytes(448), i
    else: assert st(news, i) == st(olds, i - 4), i
PY
    # A second run shows the entry in its table.
    "$program" --headless --frames 200 --screen 10 --variant 0 --game-dir "$work/game" \
      --screenshot "$work/table.bmp" || fail "the table screen did not open"
    [ "$(bmp_size "$work/table.bmp")" = "800x600" ] || fail "table screenshot size"
    if [ -n "${VARNHOLT_SHOTS:-}" ]; then cp "$work/table.bmp" "$VARNHOLT_SHOTS/"; fi
    # A save that fails (a folder stands where the replacing write's temporary file goes) keeps the
    # old files whole and says so.
    rm -rf "$work/game/hs" && cp -r "$work/before" "$work/game/hs"
    mkdir "$work/game/hs/HighScore.vho.tmp"
    "$program" --headless --frames 1320 --seed 3 --variant 0 --game-dir "$work/game" \
      --script "$work/scores.script" --screenshot "$work/failed.bmp" || fail "the run with a failing save failed"
    grep -q "score tables: the list of a finished game was not saved" "$log" || fail "the failed save was not logged"
    cmp -s "$work/before/HighScore.vho" "$work/game/hs/HighScore.vho" || fail "a failed save changed the list"
    cmp -s "$work/before/StatsQ.vho" "$work/game/hs/StatsQ.vho" || fail "a failed save changed the statistics"
    if [ -n "${VARNHOLT_SHOTS:-}" ]; then cp "$work/failed.bmp" "$VARNHOLT_SHOTS/"; fi
    ;;
  backdrops)
    # Every scene and theme is built, drawn behind a match and released again, on the standard well
    # at 800 x 600 and on the 48-row well of a four-computer match at the other two sizes.
    log="$work/game/varnholt.log"
    for backdrop in 0 1 2 3 4 5 6 7; do
      for entry in "1 0 800x600" "0 9 640x480" "2 9 1024x768"; do
        set -- $entry
        "$program" --headless --frames 40 --seed 4 --backdrop "$backdrop" --display "$1" --variant "$2" \
          --game-dir "$work/game" --screenshot "$work/backdrop.bmp" || fail "backdrop $backdrop at display $1 failed"
        [ "$(bmp_size "$work/backdrop.bmp")" = "$3" ] || fail "backdrop $backdrop: screenshot $(bmp_size "$work/backdrop.bmp")"
        grep -q "^backdrop: " "$log" || fail "backdrop $backdrop was not shown: $(cat "$log")"
        if grep -E "refused|picture missing|cannot open|not a 16" "$log"; then fail "backdrop $backdrop at display $1"; fi
        grep -q "no live surfaces" "$log" || fail "backdrop $backdrop: surfaces outlived the display"
      done
    done
    if "$program" --headless --frames 3 --backdrop 8 --game-dir "$work/game" 2>"$work/refusal"; then
      fail "--backdrop 8 was accepted"
    fi
    grep -q "there are 8 backdrops" "$work/refusal" || fail "--backdrop 8 gave no reason"
    ;;
  pace)
    # An idle one-player game on the narrow well, from the same seed: headless at a steady 60
    # frames a second, and in a window under SDL's dummy video driver, whose frames wait for no
    # display and so come as fast as the game can make them. Both top out after the same game time
    # (within 5 %): the clock keeps real time however quick the frames.
    make_game_folder "$work/window"
    ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
      "$program" --frames 10000000 --seed 2 --variant 10 --game-dir "$work/window" >/dev/null 2>&1 &
    pid=$!
    "$program" --headless --frames 3000 --seed 2 --variant 10 --game-dir "$work/game" >/dev/null \
      || fail "the headless run failed"
    for _ in $(seq 1800); do
      grep -q "^match: game time" "$work/window/varnholt.log" 2>/dev/null && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    seconds() { sed -n 's/^match: game time \([0-9.]*\) s$/\1/p' "$1/varnholt.log"; }
    headless=$(seconds "$work/game")
    window=$(seconds "$work/window")
    [ -n "$headless" ] || fail "no top-out headless: $(grep match: "$work/game/varnholt.log")"
    [ -n "$window" ] || fail "no top-out in the window: $(cat "$work/window/varnholt.log")"
    awk -v a="$window" -v b="$headless" 'BEGIN { d = a - b; if (d < 0) d = -d; exit !(d <= 0.05 * b) }' \
      || fail "the window's game topped out after $window s of game time, headless after $headless s"
    echo "game time to the top-out: $headless s headless, $window s in the window"
    ;;
  editor)
    command -v python3 >/dev/null || { echo "python3 is missing: skipped"; exit 77; }
    log="$work/game/varnholt.log"
    # The layout is the player's to change: a file of this run's own, not the shared one.
    rm "$work/game/harbour.bdl"
    cp "$assets/harbour.bdl" "$work/game/harbour.bdl"
    # The meadow: the frame style raised twice (row 4's raise button), the sky's drift once; Escape.
    { click_at 10 173 205; click_at 20 173 205; click_at 30 173 25; echo "frame 40 key down 1"; echo "frame 41 key up 1"; } \
      > "$work/meadow.script"
    "$program" --headless --frames 60 --seed 3 --backdrop 0 --screen 12 --game-dir "$work/game" \
      --script "$work/meadow.script" || fail "the meadow's editor failed"
    [ "$(grep -c 'the backdrop is built again' "$log")" = 2 ] || fail "a frame style change did not rebuild: $(cat "$log")"
    grep -q "back to screen 1; scene settings 0 0 2 2 " "$log" || fail "the scene settings are not as edited: $(grep editor "$log")"
    # The harbour: slot 1's y lowered by 11 four times (Shift held), then saved and built again.
    {
      echo "frame 5 key down Left Shift"
      for f in 10 20 30 40; do click_at $f 780 113; done
      echo "frame 50 key up Left Shift"
      click_at 60 600 220
    } > "$work/harbour.script"
    cp "$work/game/harbour.bdl" "$work/before.bdl"
    "$program" --headless --frames 90 --seed 3 --backdrop 5 --screen 12 --game-dir "$work/game" \
      --script "$work/harbour.script" --screenshot "$work/harbour.bmp" || fail "the harbour's editor failed"
    grep -q "backdrop editor: Saved to harbour.bdl" "$log" || fail "the layout was not saved: $(grep editor "$log")"
    [ "$(grep -c 'the backdrop is built again' "$log")" = 1 ] || fail "the save did not rebuild"
    python3 - "$work/before.bdl" "$work/game/harbour.bdl" <<'PY' || fail "the layout file is not as edited"
import struct, sys
old, new = open(sys.argv[1], 'rb').read(), open(sys.argv[2], 'rb').read()
assert len(new) == 60040, len(new)
changed = [i for i in range(0, 60040, 4) if old[i:i + 4] != new[i:i + 4]]
# One word: the y of slot 1 in the record the slot was built from (y is the array at 604).
assert len(changed) == 1 and changed[0] % 6004 == 604 + 4, changed
i = changed[0]
assert struct.unpack('<i', new[i:i + 4])[0] == struct.unpack('<i', old[i:i + 4])[0] - 44
PY
    ls "$work/game" | grep -q 'harbour.bdl.' && fail "a temporary file was left: $(ls "$work/game")"
    # A file that may not be written: the save says so and nothing is built again.
    cp "$work/game/harbour.bdl" "$work/saved.bdl"
    chmod a-w "$work/game/harbour.bdl"
    "$program" --headless --frames 90 --seed 3 --backdrop 5 --screen 12 --game-dir "$work/game" \
      --script "$work/harbour.script" || fail "the editor failed over a read-only layout"
    grep -q "backdrop editor: Not saved: cannot write harbour.bdl" "$log" || fail "the failed save was not reported"
    grep -q 'the backdrop is built again' "$log" && fail "a failed save rebuilt the backdrop"
    cmp -s "$work/game/harbour.bdl" "$work/saved.bdl" || fail "a failed save changed the file"
    ;;
  cards)
    # The rules' OK button, then the stock three times (nine cards turned, three showing on the waste).
    cat > "$work/klondike.script" <<'EOF2'
frame 4 mouse at 728 490
frame 6 mouse button 0 down
frame 8 mouse button 0 up
frame 14 mouse at 60 150
frame 16 mouse button 0 down
frame 18 mouse button 0 up
frame 22 mouse button 0 down
frame 24 mouse button 0 up
frame 28 mouse button 0 down
frame 30 mouse button 0 up
frame 34 mouse at 420 330
EOF2
    for entry in "0 0.8 640x480" "1 1.0 800x600" "2 1.28 1024x768"; do
      set -- $entry
      scaled_script "$2" < "$work/klondike.script" > "$work/klondike$1.script"
      "$program" --headless --frames 40 --seed 3 --display "$1" --screen 20 --game-dir "$work/game" \
        --script "$work/klondike$1.script" --screenshot "$work/klondike$1.bmp" || fail "Klondike at display $1 failed"
      [ "$(bmp_size "$work/klondike$1.bmp")" = "$3" ] || fail "Klondike at display $1: screenshot size"
    done
    # Played on: the stock turned to its end and the waste turned back under it; then F2 leaves for
    # the main menu, whose "Surprise me" starts a falling-block game that plays on its own well, not
    # on the card grid.
    {
      cat "$work/klondike.script"
      printf 'frame 38 mouse at 60 150\n'
      for f in 40 48 56 64 72; do
        printf 'frame %d mouse button 0 down\nframe %d mouse button 0 up\n' "$f" $((f + 2))
      done
      printf 'frame 78 mouse at 60 110\nframe 80 mouse button 0 down\nframe 82 mouse button 0 up\n'
      printf 'frame 100 key down 60\nframe 102 key up 60\n'
      printf 'frame 120 mouse at 530 255\nframe 140 mouse button 0 down\nframe 142 mouse button 0 up\n'
    } > "$work/played.script"
    log="$work/game/varnholt.log"
    "$program" --headless --frames 200 --seed 3 --screen 20 --game-dir "$work/game" --script "$work/played.script" \
      --screenshot "$work/after.bmp" || fail "the Klondike game failed"
    grep -q "^klondike: dealt$" "$log" || fail "Klondike did not deal: $(cat "$log")"
    grep -q "^klondike: 24 cards turned back into the stock$" "$log" || fail "no redeal: $(grep klondike: "$log")"
    grep -q "^main menu: Surprise me$" "$log" || fail "Klondike did not lead to the main menu: $(cat "$log")"
    grep -q "match: 14 x 28 well" "$log" || fail "the game after Klondike is not on its own well: $(grep match: "$log")"
    grep -q "no live surfaces" "$log" || fail "surfaces outlived the display: $(cat "$log")"
    ;;
  tour)
    log="$work/game/varnholt.log"
    # The program opens on the main menu. Profiles (item 2), the first profile's name: ANNA and
    # Enter make it and start its game; the down key held to the top-out, a name for the game's
    # table and Enter, Enter again after its details for the main menu, Quit and yes. At 800 x 600
    # the menu's items stand at their design places.
    cat > "$work/tour.script" <<'EOF'
frame 5 mouse at 110 193
frame 20 mouse button 0 down
frame 22 mouse button 0 up
frame 40 mouse at 600 335
frame 60 mouse button 0 down
frame 62 mouse button 0 up
frame 80 key down 30
frame 82 key up 30
frame 86 key down 49
frame 88 key up 49
frame 92 key down 49
frame 94 key up 49
frame 98 key down 30
frame 100 key up 30
frame 110 key down 28
frame 112 key up 28
frame 130 key down 208
frame 900 key up 208
frame 1000 key down 30
frame 1002 key up 30
frame 1010 key down 49
frame 1012 key up 49
frame 1040 key down 28
frame 1042 key up 28
frame 1240 key down 28
frame 1242 key up 28
frame 1260 mouse at 700 555
frame 1280 mouse button 0 down
frame 1282 mouse button 0 up
frame 1330 mouse at 340 310
frame 1350 mouse button 0 down
frame 1352 mouse button 0 up
EOF
    timeout 120 "$program" --headless --frames 1000000 --seed 3 --game-dir "$work/game" --script "$work/tour.script" \
      || fail "the tour did not end with status 0"
    grep -q "^main menu: Profiles$" "$log" || fail "the profile popup did not open: $(grep -v sprite "$log")"
    grep -q "^profiles: profile 1 made$" "$log" || fail "no profile was made: $(grep -v sprite "$log")"
    grep -q "^match: started variant 0 (Open Match)$" "$log" || fail "the profile's game did not start: $(grep match: "$log")"
    grep -q "^match: top-out in variant 0 after" "$log" || fail "no top-out: $(grep match: "$log")"
    grep -q "^scores: seat 1 earns row 1 of table 34$" "$log" || fail "the game entered no table: $(grep scores: "$log")"
    [ "$(grep -c '^match: started variant' "$log")" = 1 ] || fail "the game started again instead of the menu"
    grep -q "^main menu: Quit$" "$log" || fail "Quit was not taken from the menu: $(grep -v sprite "$log")"
    grep -q "^main menu: quit$" "$log" || fail "yes did not quit: $(grep -v sprite "$log")"
    grep -q "no live surfaces" "$log" || fail "surfaces outlived the display: $(cat "$log")"
    # The profile file: three records of 908 bytes, the first in use and named ANNA.
    profiles="$work/game/profiles.vhp"
    [ "$(stat -c %s "$profiles")" = 2724 ] || fail "the profile file is $(stat -c %s "$profiles") bytes"
    [ "$(od -An -t d4 -N 4 "$profiles" | tr -d ' ')" = 1 ] || fail "the first profile is not in use"
    [ "$(dd if="$profiles" bs=1 skip=644 count=4 status=none)" = ANNA ] || fail "the first profile is not ANNA"
    [ "$(od -An -t d4 -j 908 -N 4 "$profiles" | tr -d ' ')" = 0 ] || fail "the second profile is in use"
    ;;
  controls)
    log="$work/game/varnholt.log"
    # Options (item 8), player 1's Keys, the Left command, the A key (30), back twice; the mini
    # game; then A held: the piece goes left. The same run without the capture leaves A unbound,
    # so the two games end on different pictures.
    {
      printf 'frame 5 mouse at 110 385\nframe 20 mouse button 0 down\nframe 22 mouse button 0 up\n'
      printf 'frame 40 mouse at 330 442\nframe 60 mouse button 0 down\nframe 62 mouse button 0 up\n'
      printf 'frame 80 mouse at 595 250\nframe 100 mouse button 0 down\nframe 102 mouse button 0 up\n'
      printf 'frame 120 key down 30\nframe 122 key up 30\n'
      printf 'frame 140 mouse at 505 578\nframe 160 mouse button 0 down\nframe 162 mouse button 0 up\n'
      printf 'frame 180 mouse button 0 down\nframe 182 mouse button 0 up\n'
      printf 'frame 200 mouse at 110 257\nframe 220 mouse button 0 down\nframe 222 mouse button 0 up\n'
      printf 'frame 260 key down 30\n'
    } > "$work/captured.script"
    "$program" --headless --frames 400 --seed 6 --game-dir "$work/game" --script "$work/captured.script" \
      --screenshot "$work/captured.bmp" || fail "the controls run failed"
    grep -q "^match: player 1 steers left 30 right 205 up 200 down 208 action 57$" "$log" \
      || fail "the captured key did not reach the game: $(grep -E 'match:|main menu:' "$log")"
    grep -q "^match: started variant 27 (Fair Bag)$" "$log" || fail "the mini game did not start: $(grep match: "$log")"
    grep -v 'key down 30$' "$work/captured.script" | grep -v 'key up 30$' > "$work/plain.script"
    printf 'frame 260 key down 30\n' >> "$work/plain.script"
    "$program" --headless --frames 400 --seed 6 --game-dir "$work/game" --script "$work/plain.script" \
      --screenshot "$work/plain.bmp" || fail "the run without the capture failed"
    grep -q "^match: player 1 steers left 203 right 205 up 200 down 208 action 57$" "$log" \
      || fail "the default keys were not the game's: $(grep match: "$log")"
    if cmp -s "$work/captured.bmp" "$work/plain.bmp"; then fail "the captured key did not move the piece"; fi
    grep -q "no live surfaces" "$log" || fail "surfaces outlived the display: $(cat "$log")"
    ;;
  frontend)
    shots_at_sizes screen 2 5
    # A code that names no screen: --screen refuses it and names what is served.
    if "$program" --headless --frames 3 --screen 14 --game-dir "$work/game" 2>"$work/refusal"; then
      fail "--screen 14 was accepted"
    fi
    grep -q "no screen is served" "$work/refusal" || fail "--screen 14 gave no reason"
    grep -q "no live surfaces" "$work/game/varnholt.log" || fail "surfaces outlived the display"
    ;;
  choosers)
    log="$work/game/varnholt.log"
    shots_at_sizes chooser 42 29 36 28
    # High scores (item 7); page down (the list runs to entry 9), the title of table 12, its table
    # opened and closed with Enter; back at the browser, back to the menu. Then Time trials (item 0):
    # the second trial, the difficulty down twice, start, and the down key held to the end.
    {
      click_at 5 110 353
      click_at 40 283 551
      click_at 120 140 210
      click_at 150 440 440
      printf 'frame 260 key down 28\nframe 262 key up 28\n'
      click_at 400 690 570
      click_at 460 110 225
      click_at 500 145 75
      click_at 540 707 422
      click_at 556 707 422
      click_at 600 380 575
      printf 'frame 650 key down 208\n'
    } > "$work/choosers.script"
    "$program" --headless --frames 2500 --seed 3 --game-dir "$work/game" --script "$work/choosers.script" \
      --screenshot "$work/trial-table.bmp" || fail "the choosers' tour failed"
    grep -q "^main menu: High scores$" "$log" || fail "the browser did not open: $(grep -v sprite "$log")"
    grep -q "^high scores: table 12 opened from the browser$" "$log" || fail "no table opened: $(grep high "$log")"
    [ "$(grep -A1 '^high scores: table 12 opened' "$log" | grep -c '^high scores: the browser on table 12, its list at 9$')" = 1 ] \
      || fail "the browser did not come back to its place: $(grep high "$log")"
    grep -q "^main menu: Time trials$" "$log" || fail "the time-trial chooser did not open: $(grep -v sprite "$log")"
    grep -q "^time trial: Sprint 1, 10 rows to clear (difficulty 0)$" "$log" || fail "no trial: $(grep trial "$log")"
    grep -q "^match: started variant 6 (Classic Steps)$" "$log" || fail "the trial did not play: $(grep match: "$log")"
    grep -q "^scores: table screen 37 on table 0$" "$log" || fail "the trial's table was not shown: $(grep scores: "$log")"
    if [ -n "${VARNHOLT_SHOTS:-}" ]; then cp "$work/trial-table.bmp" "$VARNHOLT_SHOTS/"; fi
    # The card-game chooser: its own tables, the first of them, start; Escape and the pause panel's
    # card games entry lead back to the chooser, whose games view offers Golf.
    {
      click_at 10 520 565
      click_at 40 150 30
      click_at 70 638 565
      printf 'frame 400 key down 1\nframe 402 key up 1\n'
      click_at 430 400 255
      click_at 470 375 565
      click_at 500 150 250
      click_at 530 638 565
    } > "$work/cards.script"
    "$program" --headless --frames 600 --seed 3 --screen 42 --game-dir "$work/game" --script "$work/cards.script" \
      --screenshot "$work/golf.bmp" || fail "the card-game chooser's run failed"
    grep -q "^card games: screen 125 opened from the chooser$" "$log" || fail "no custom table: $(grep card "$log")"
    grep -q "^custom table: .* dealt$" "$log" || fail "the custom table did not deal: $(grep custom "$log")"
    grep -q "^card games: screen 17 opened from the chooser$" "$log" || fail "Golf was not opened: $(grep card "$log")"
    # A best time clicked on the time-trial chooser is named again on its table: the first row of
    # the first trial's table (Sprint 5, table 4) becomes CO; its time stays.
    make_game_folder "$work/edit"
    mkdir "$work/edit/hs"
    head -c $((600 * 704)) /dev/zero > "$work/edit/hs/HighScoreTr.vho"
    record=$((40 * 704))
    printf 'ANNA' | dd of="$work/edit/hs/HighScoreTr.vho" bs=1 seek=$record conv=notrunc status=none
    printf '\000\000\374\101' | dd of="$work/edit/hs/HighScoreTr.vho" bs=1 seek=$((record + 692)) conv=notrunc status=none
    {
      click_at 10 470 305
      printf 'frame 180 key down 46\nframe 182 key up 46\nframe 190 key down 24\nframe 192 key up 24\n'
      printf 'frame 200 key down 28\nframe 202 key up 28\n'
    } > "$work/edit.script"
    "$program" --headless --frames 260 --seed 3 --screen 29 --game-dir "$work/edit" --script "$work/edit.script" \
      || fail "the trial row's edit failed"
    [ "$(dd if="$work/edit/hs/HighScoreTr.vho" bs=1 skip=$record count=4 status=none | tr -d '\000')" = CO ] \
      || fail "the row was not named again: $(grep scores: "$work/edit/varnholt.log")"
    [ "$(od -An -t x1 -j $((record + 692)) -N 4 "$work/edit/hs/HighScoreTr.vho" | tr -d ' ')" = 0000fc41 ] \
      || fail "the row's time changed"
    # The table chooser: its start plays the game it opened on.
    click_at 10 420 280 > "$work/tables.script"
    "$program" --headless --frames 60 --seed 3 --screen 28 --game-dir "$work/game" --script "$work/tables.script" \
      || fail "the table chooser's run failed"
    grep -q "^match: started variant 0 (Open Match)$" "$log" || fail "the chosen game did not start: $(grep match: "$log")"
    grep -q "no live surfaces" "$log" || fail "surfaces outlived the display: $(cat "$log")"
    ;;
  pages)
    shots_at_sizes page 3 7 35 40 133
    log="$work/game/varnholt.log"
    # The settings: the next tile set twice, then the play mark starts the profile's game.
    {
      printf 'frame 5 mouse at 202 249\nframe 10 mouse button 0 down\nframe 12 mouse button 0 up\n'
      printf 'frame 20 mouse button 0 down\nframe 22 mouse button 0 up\n'
      printf 'frame 30 mouse at 426 203\nframe 40 mouse button 0 down\nframe 42 mouse button 0 up\n'
    } > "$work/settings.script"
    "$program" --headless --frames 80 --screen 3 --game-dir "$work/game" --script "$work/settings.script" \
      --screenshot "$work/played.bmp" || fail "the settings run failed"
    grep -q "^settings: tile set 2$" "$log" || fail "the tile-set mark: $(grep settings: "$log")"
    grep -q "^settings: play$" "$log" || fail "the play mark: $(grep settings: "$log")"
    # The dominoes set-up: the fourth table (three players, five tiles each), then start.
    {
      printf 'frame 5 mouse at 60 190\nframe 10 mouse button 0 down\nframe 12 mouse button 0 up\n'
      printf 'frame 20 mouse at 640 452\nframe 25 mouse button 0 down\nframe 27 mouse button 0 up\n'
    } > "$work/setup.script"
    "$program" --headless --frames 60 --seed 5 --screen 133 --game-dir "$work/game" --script "$work/setup.script" \
      --screenshot "$work/dealt.bmp" || fail "the set-up run failed"
    grep -q "^dominoes: rule set 0, 3 players x 5 tiles, 13 in the boneyard" "$log" \
      || fail "the set-up did not reach dominoes: $(grep dominoes: "$log")"
    ;;
  dominoes)
    # The human passes whenever it is to move (preset 0 offers the pass button only), so the
    # computer players lay a line.
    : > "$work/pass.script"
    for f in $(seq 20 20 380); do printf 'frame %d key down 25\nframe %d key up 25\n' "$f" $((f + 2)) >> "$work/pass.script"; done
    for entry in "0 640x480" "1 800x600" "2 1024x768"; do
      set -- $entry
      "$program" --headless --frames 400 --seed 5 --display "$1" --screen 131 --game-dir "$work/game" \
        --script "$work/pass.script" --screenshot "$work/dominoes$1.bmp" || fail "dominoes at display $1 failed"
      [ "$(bmp_size "$work/dominoes$1.bmp")" = "$2" ] || fail "dominoes at display $1: screenshot size"
    done
    log="$work/game/varnholt.log"
    grep -q "^dominoes: rule set 0, 4 players x 5 tiles, 8 in the boneyard, player [1-4] first$" "$log" \
      || fail "dominoes did not deal preset 0: $(grep dominoes: "$log")"
    # W ends the round by pip count, the next round is dealt after the pause; R starts a new game;
    # F1 leaves for the help box on the dominoes topic.
    {
      printf 'frame 30 key down 17\nframe 32 key up 17\n'
      printf 'frame 330 key down 19\nframe 332 key up 19\n'
      printf 'frame 360 key down 59\nframe 362 key up 59\n'
    } > "$work/keys.script"
    "$program" --headless --frames 420 --seed 5 --screen 131 --game-dir "$work/game" --script "$work/keys.script" \
      --screenshot "$work/after.bmp" || fail "the dominoes game failed"
    grep -q "^dominoes: player [0-9] takes the round by pip count" "$log" || fail "W ended no round: $(grep dominoes: "$log")"
    [ "$(grep -c "^dominoes: rule set 0" "$log")" -ge 3 ] || fail "no rounds after the pause and R: $(grep dominoes: "$log")"
    grep -q "^help: topic [0-9]* opened from screen 131$" "$log" || fail "F1 opened no help: $(cat "$log")"
    grep -q "no live surfaces" "$log" || fail "surfaces outlived the display: $(cat "$log")"
    ;;
  solitaires)
    # Each one-player card game opened as the card-game chooser opens it, at the three display
    # sizes: the rules' OK button (Golf's stands higher), then a first press on the table.
    log="$work/game/varnholt.log"
    for game in "16 490 four piles" "17 290 golf" "21 490 calculation" "22 490 black hole" "23 490 pyramid"; do
      set -- $game
      code=$1 ok=$2
      shift 2
      name="$*"
      {
        click_at 4 728 $((ok + 6))
        case $code in
          16) click_at 60 470 200 ;;
          17) click_at 60 510 530 ;;
          21) printf 'frame 60 mouse at 90 170\nframe 62 mouse button 0 down\nframe 63 mouse at 170 240\nframe 65 mouse button 0 up\n' ;;
          22) click_at 60 190 158 ;;
          23) click_at 60 700 180 ;;
        esac
      } > "$work/open$code.script"
      for entry in "0 0.8 640x480" "1 1.0 800x600" "2 1.28 1024x768"; do
        set -- $entry
        scaled_script "$2" < "$work/open$code.script" > "$work/open$code-$1.script"
        rm -f "$log"
        "$program" --headless --frames 80 --seed 3 --display "$1" --screen "$code" --game-dir "$work/game" \
          --script "$work/open$code-$1.script" --screenshot "$work/open$code-$1.bmp" || fail "screen $code at display $1 failed"
        [ "$(bmp_size "$work/open$code-$1.bmp")" = "$3" ] || fail "screen $code at display $1: screenshot size"
        grep -q "^$name: dealt$" "$log" || fail "screen $code at display $1 did not deal: $(cat "$log")"
        grep -q "no live surfaces" "$log" || fail "screen $code: surfaces outlived the display"
      done
    done
    ;;
  solitaire-games)
    # Each one-player card game played by a script: Golf, the four-pile game and Calculation to
    # their end, Black Hole and Pyramid for a number of moves. Two runs with one seed end alike, and
    # differently from the deal the script started on.
    {  # Golf: the foundation turns the whole stock; the click after the last card ends the game.
      click_at 4 728 296
      for i in $(seq 0 23); do click_at $((60 + 4 * i)) 510 530; done
    } > "$work/golf.script"
    {  # The four-pile game: the stock, then each pile's top card at two heights, round after round.
      click_at 4 728 496
      f=60
      for round in $(seq 1 27); do
        click_at $f 470 200
        f=$((f + 4))
        for x in 90 170 250 330; do
          for y in 215 330; do click_at $f $x $y; f=$((f + 4)); done
        done
      done
    } > "$work/four.script"
    {  # Calculation: every stock card carried to the waste piles in turn.
      click_at 4 728 496
      for i in $(seq 0 47); do
        f=$((60 + 7 * i))
        printf 'frame %d mouse at 90 170\nframe %d mouse button 0 down\n' $f $((f + 2))
        printf 'frame %d mouse at %d 240\nframe %d mouse button 0 up\n' $((f + 3)) $((170 + 80 * (i % 4))) $((f + 5))
      done
    } > "$work/calculation.script"
    {  # Black Hole: the top card of every fan in turn, twice round.
      click_at 4 728 496
      fans="140,108 250,108 360,108 470,108 580,108 140,228 250,228 470,228 580,228"
      fans="$fans 140,348 250,348 470,348 580,348 195,468 305,468 415,468 525,468"
      f=60
      for round in 1 2; do
        for fan in $fans; do click_at $f $((${fan%,*} + 50)) $((${fan#*,} + 50)); f=$((f + 8)); done
      done
    } > "$work/blackhole.script"
    {  # Pyramid: the whole stock turned and taken back, then the cards of the lowest row.
      click_at 4 728 496
      for i in $(seq 0 25); do click_at $((60 + 4 * i)) 700 180; done
      for i in $(seq 0 6); do click_at $((170 + 8 * i)) $((185 + 70 * i)) 440; done
    } > "$work/pyramid.script"
    log="$work/game/varnholt.log"
    for game in "17 golf 170 5" "16 four 500 3" "21 calculation 400 1" "22 blackhole 340 3" "23 pyramid 240 3"; do
      set -- $game
      for run in 1 2; do
        rm -f "$log"
        "$program" --headless --frames "$3" --seed "$4" --screen "$1" --game-dir "$work/game" --script "$work/$2.script" \
          --screenshot "$work/$2-$run.bmp" || fail "$2 run $run failed"
        cp "$log" "$work/$2-$run.log"
      done
      cmp -s "$work/$2-1.bmp" "$work/$2-2.bmp" || fail "$2: one seed played twice ended differently"
      head -n 3 "$work/$2.script" > "$work/$2-deal.script"
      "$program" --headless --frames "$3" --seed "$4" --screen "$1" --game-dir "$work/game" \
        --script "$work/$2-deal.script" --screenshot "$work/$2-deal.bmp" || fail "$2: the deal alone failed"
      if cmp -s "$work/$2-1.bmp" "$work/$2-deal.bmp"; then fail "$2: the script played nothing"; fi
    done
    grep -q "^golf: lost with 28 cards on the columns, score 28$" "$work/golf-1.log" || fail "Golf: $(grep golf: "$work/golf-1.log")"
    grep -Eq "^four piles: (won|lost)$" "$work/four-1.log" || fail "four piles: $(grep 'four piles:' "$work/four-1.log")"
    grep -Eq "^calculation: (won|lost)," "$work/calculation-1.log" || fail "Calculation: $(grep calculation: "$work/calculation-1.log")"
    grep -q "^pyramid: 24 cards turned back into the stock$" "$work/pyramid-1.log" || fail "Pyramid: $(grep pyramid: "$work/pyramid-1.log")"
    grep -q "no live surfaces" "$work/blackhole-1.log" || fail "Black Hole: surfaces outlived the display"
    ;;
  blackjack|tricks)
    log="$work/game/varnholt.log"
    if [ "$mode" = blackjack ]; then
      screen=19
      # The rules' OK, a hand dealt with Enter, the statistics panel, Stand clicked.
      cat > "$work/design.script" <<'EOF2'
frame 4 mouse at 728 490
frame 6 mouse button 0 down
frame 8 mouse button 0 up
frame 16 key down 28
frame 18 key up 28
frame 22 key down 46
frame 24 key up 46
frame 26 mouse at 212 530
frame 30 mouse button 0 down
frame 32 mouse button 0 up
EOF2
      frames=600
    else
      screen=15
      # The rules' OK, Keep pressed for every choice, then a card of the hand clicked, one after
      # another, until the game is over.
      {
        printf 'frame 4 mouse at 728 490\nframe 6 mouse button 0 down\nframe 8 mouse button 0 up\n'
        printf 'frame 10 mouse at 540 380\n'
        for f in $(seq 12 4 70); do printf 'frame %d mouse button 0 down\nframe %d mouse button 0 up\n' "$f" $((f + 2)); done
        f=90
        for round in $(seq 1 20); do
          for x in 50 80 110 140 170 200 230 260 290 320 350 380 420; do
            printf 'frame %d mouse at %d 420\nframe %d mouse button 0 down\nframe %d mouse button 0 up\n' \
              "$f" "$x" $((f + 1)) $((f + 3))
            f=$((f + 5))
          done
        done
      } > "$work/design.script"
      frames=1400
    fi
    for entry in "0 0.8 640x480" "1 1.0 800x600" "2 1.28 1024x768"; do
      set -- $entry
      scaled_script "$2" < "$work/design.script" > "$work/scaled$1.script"
      "$program" --headless --frames 40 --seed 3 --display "$1" --screen "$screen" --game-dir "$work/game" \
        --script "$work/scaled$1.script" --screenshot "$work/shot$1.bmp" || fail "screen $screen at display $1 failed"
      [ "$(bmp_size "$work/shot$1.bmp")" = "$3" ] || fail "screen $screen at display $1: screenshot size"
    done
    rm -f "$log"
    "$program" --headless --frames "$frames" --seed 3 --screen "$screen" --game-dir "$work/game" \
      --script "$work/scaled1.script" --screenshot "$work/after.bmp" || fail "the game on screen $screen failed"
    if [ "$mode" = blackjack ]; then
      grep -q "^blackjack: a new table, 2 decks in the shoe$" "$log" || fail "no table: $(cat "$log")"
      grep -q "^blackjack: dealt .*, bet 25$" "$log" || fail "no hand dealt: $(grep blackjack: "$log")"
      grep -q "^blackjack: settled" "$log" || fail "the hand was not settled: $(grep blackjack: "$log")"
    else
      line=$(grep "^trick game: .* wins" "$log" | head -1)
      [ -n "$line" ] || fail "no game played out: $(grep "trick game:" "$log")"
      echo "$line" | awk '{ exit !($(NF - 3) + $NF == 13) }' || fail "not 13 tricks: $line"
    fi
    grep -q "no live surfaces" "$log" || fail "surfaces outlived the display: $(cat "$log")"
    ;;
  pokerdrop)
    log="$work/game/varnholt.log"
    # The rules' OK stands in the middle of the screen, in display pixels; then Down pressed for
    # each card, so the middle column fills and the game ends.
    for entry in "0 368 404 640x480" "1 448 464 800x600" "2 560 548 1024x768"; do
      set -- $entry
      {
        printf 'frame 4 mouse at %d %d\nframe 6 mouse button 0 down\nframe 8 mouse button 0 up\n' "$2" "$3"
        for f in $(seq 20 30 1400); do printf 'frame %d key down 208\nframe %d key up 208\n' "$f" $((f + 20)); done
      } > "$work/drop$1.script"
      "$program" --headless --frames 90 --seed 3 --display "$1" --screen 24 --game-dir "$work/game" \
        --script "$work/drop$1.script" --screenshot "$work/drop$1.bmp" || fail "Rovir Orav at display $1 failed"
      [ "$(bmp_size "$work/drop$1.bmp")" = "$4" ] || fail "Rovir Orav at display $1: screenshot size"
    done
    rm -f "$log"
    "$program" --headless --frames 1500 --seed 3 --screen 24 --game-dir "$work/game" --script "$work/drop1.script" \
      --screenshot "$work/over.bmp" || fail "the Rovir Orav game failed"
    grep -q "^poker drop: dealt$" "$log" || fail "Rovir Orav did not deal: $(cat "$log")"
    grep -q "^poker drop: game over, score [0-9]*$" "$log" || fail "the game did not end: $(grep "poker drop:" "$log")"
    ;;
  tables)
    # FreeCell: the first column's top card carried over the second column, at the three sizes.
    cat > "$work/freecell.script" <<'EOF2'
frame 10 mouse at 60 300
frame 12 mouse button 0 down
frame 14 mouse at 100 310
frame 16 mouse at 160 320
frame 30 mouse at 160 320
EOF2
    for entry in "0 0.8 640x480" "1 1.0 800x600" "2 1.28 1024x768"; do
      set -- $entry
      scaled_script "$2" < "$work/freecell.script" > "$work/freecell$1.script"
      "$program" --headless --frames 32 --seed 5 --display "$1" --screen 125 --layout FreeCell --game-dir "$work/game" \
        --script "$work/freecell$1.script" --screenshot "$work/freecell$1.bmp" || fail "FreeCell at display $1 failed"
      [ "$(bmp_size "$work/freecell$1.bmp")" = "$3" ] || fail "FreeCell at display $1: screenshot size"
    done
    log="$work/game/varnholt.log"
    grep -q "^custom table: FreeCell dealt$" "$log" || fail "FreeCell was not dealt: $(cat "$log")"
    # The pause panel's "Main menu" leaves the table for the main menu, whose "Surprise me" starts a match.
    printf 'frame 40 key down 1\nframe 42 key up 1\nframe 50 mouse at 400 221\nframe 52 mouse button 0 down\nframe 54 mouse button 0 up\nframe 200 mouse at 530 255\nframe 220 mouse button 0 down\nframe 222 mouse button 0 up\n' \
      > "$work/leave.script"
    "$program" --headless --frames 260 --seed 5 --screen 125 --layout FreeCell --game-dir "$work/game" \
      --script "$work/leave.script" || fail "leaving FreeCell failed"
    grep -q "^main menu: Surprise me$" "$log" || fail "FreeCell did not leave for the main menu: $(grep -v sprite "$log")"
    # Pyramid: dealt through the air, three cards turned from the stock, the game saved in slot 1,
    # then Shift+R deals again.
    {
      printf 'frame 300 mouse at 100 500\n'
      for f in 302 310 318; do printf 'frame %d mouse button 0 down\nframe %d mouse button 0 up\n' "$f" $((f + 2)); done
      printf 'frame 330 key down 2\nframe 332 key up 2\n'
      printf 'frame 340 key down 42\nframe 340 key down 19\nframe 342 key up 19\nframe 342 key up 42\n'
    } > "$work/pyramid.script"
    "$program" --headless --frames 360 --seed 5 --screen 125 --layout Pyramid --game-dir "$work/game" \
      --script "$work/pyramid.script" --screenshot "$work/pyramid.bmp" || fail "the Pyramid game failed"
    [ "$(stat -c %s "$work/game/saves/quick1.qsv")" = 980928 ] || fail "no quick save of 980,928 bytes: $(grep 'custom table' "$log")"
    grep -q "^custom table: Game saved in slot 1$" "$log" || fail "the save was not reported: $(grep 'custom table' "$log")"
    [ "$(grep -c "^custom table: Pyramid dealt$" "$log")" = 2 ] || fail "Shift+R did not deal again: $(grep 'custom table' "$log")"
    # Gin Rummy: the player draws, discards and ends the turn; the computer plays.
    cat > "$work/gin.script" <<'EOF2'
frame 200 mouse at 290 240
frame 202 mouse button 0 down
frame 204 mouse button 0 up
frame 210 mouse at 140 450
frame 212 mouse button 0 down
frame 214 mouse at 300 300
frame 216 mouse at 400 215
frame 218 mouse at 400 215
frame 220 mouse button 0 up
frame 240 mouse at 270 550
frame 242 mouse button 0 down
frame 244 mouse button 0 up
EOF2
    "$program" --headless --frames 420 --seed 5 --screen 124 --game-dir "$work/game" --script "$work/gin.script" \
      --screenshot "$work/gin.bmp" || fail "the Gin Rummy game failed"
    grep -q "^gin rummy: dealt$" "$log" || fail "Gin Rummy was not dealt: $(cat "$log")"
    # Without its table file, Gin Rummy says so and leaves for the main menu.
    make_game_folder "$work/nogin"
    rm "$work/nogin/ginrummy.tbl"
    printf 'frame 5 mouse at 600 400\nframe 450 mouse at 530 255\nframe 470 mouse button 0 down\nframe 472 mouse button 0 up\n' \
      > "$work/nogin.script"
    "$program" --headless --frames 520 --screen 124 --game-dir "$work/nogin" --script "$work/nogin.script" \
      || fail "Gin Rummy without its table failed"
    grep -q "^gin rummy: Gin Rummy's table is missing$" "$work/nogin/varnholt.log" || fail "no message: $(cat "$work/nogin/varnholt.log")"
    grep -q "^main menu: Surprise me$" "$work/nogin/varnholt.log" || fail "Gin Rummy did not leave for the main menu: $(cat "$work/nogin/varnholt.log")"
    grep -q "no live surfaces" "$log" || fail "surfaces outlived the display: $(cat "$log")"
    ;;
  designer)
    # A row of seven piles made in the table designer, named, saved and played at once; the custom
    # table's "Edit this table" opens it again, and Escape goes back to the table.
    # The tables folder is the run's own, so the saved table stays out of the build's.
    rm "$work/game/tables"
    cp -r "$assets/tables" "$work/game/tables"
    {
      click_at 5 40 15
      for f in 10 16 22 28 34 40; do click_at "$f" 95 377; done
      click_at 50 40 15
      click_at 60 420 15
      click_at 70 100 100
      printf 'frame 80 key down 19\nframe 81 key up 19\nframe 84 key down 24\nframe 85 key up 24\nframe 88 key down 17\nframe 89 key up 17\n' 
      printf 'frame 110 key down 28\nframe 111 key up 28\n'
      click_at 120 625 370
      click_at 130 255 15
      printf 'frame 200 key down 1\nframe 201 key up 1\n'
      click_at 210 400 425
      printf 'frame 260 key down 1\nframe 262 key up 1\n'
    } > "$work/designer.script"
    "$program" --headless --frames 300 --seed 5 --screen 126 --game-dir "$work/game" --script "$work/designer.script" \
      --screenshot "$work/designer.bmp" || fail "the designer run failed"
    log="$work/game/varnholt.log"
    grep -q "^table designer: 7 piles saved in tables/ROW.tbl$" "$log" || fail "the design was not saved: $(grep -v sprite "$log")"
    [ "$(stat -c %s "$work/game/tables/ROW.tbl")" = 527096 ] || fail "the saved table is not 527,096 bytes"
    grep -q "^game flow: the saved table tables/ROW.tbl is played$" "$log" || fail "the saved table was not played"
    grep -q "^table designer: tables/ROW.tbl loaded$" "$log" || fail "Edit this table did not load it: $(grep -v sprite "$log")"
    [ "$(grep -c "^custom table: ROW dealt$" "$log")" = 2 ] || fail "Escape did not go back to the table: $(grep 'custom table' "$log")"
    grep -q "no live surfaces" "$log" || fail "surfaces outlived the display: $(cat "$log")"
    # The settings panel at the three sizes.
    click_at 5 420 15 > "$work/panels.script"
    for entry in "0 0.8 640x480" "1 1.0 800x600" "2 1.28 1024x768"; do
      set -- $entry
      scaled_script "$2" < "$work/panels.script" > "$work/panels$1.script"
      "$program" --headless --frames 40 --display "$1" --screen 126 --game-dir "$work/game" --script "$work/panels$1.script" \
        --screenshot "$work/panels$1.bmp" || fail "the designer at display $1 failed"
      [ "$(bmp_size "$work/panels$1.bmp")" = "$3" ] || fail "the designer at display $1: screenshot size"
    done
    ;;
  *) fail "unknown mode $mode" ;;
esac
echo "ok"
