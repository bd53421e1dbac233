#!/usr/bin/env bash
# The art generator makes the same bytes on every run, and the game folder holds what the game loads.
set -euo pipefail
artgen=$1
work=$(mktemp -d /tmp/varnholt-artgen-XXXXXX)
trap 'rm -rf "$work"' EXIT
"$artgen" "$work/a" >/dev/null
# The second run finds a level file the player already has (its score tables are the player's):
# it must leave that one alone and make all the others exactly as the first run did.
mkdir -p "$work/b"
cp "$work/a/bo_level5.bol" "$work/played.bol"
printf 'played' | dd of="$work/played.bol" bs=1 seek=801148 conv=notrunc status=none
cp "$work/played.bol" "$work/b/bo_level5.bol"
# Likewise a theme's layout that the backdrop editor saved.
cp "$work/a/forest.bdl" "$work/edited.bdl"
printf 'edit' | dd of="$work/edited.bdl" bs=1 seek=500 conv=notrunc status=none
cp "$work/edited.bdl" "$work/b/forest.bdl"
# And a custom table that the designer saved under a shipped table's name.
mkdir -p "$work/b/tables"
cp "$work/a/tables/Spider.tbl" "$work/edited.tbl"
printf 'edit' | dd of="$work/edited.tbl" bs=1 seek=276 conv=notrunc status=none
cp "$work/edited.tbl" "$work/b/tables/Spider.tbl"
"$artgen" "$work/b" >/dev/null
diff -r -x bo_level5.bol -x forest.bdl -x Spider.tbl "$work/a" "$work/b" >/dev/null || { echo "FAIL: two runs made different files"; exit 1; }
cmp -s "$work/b/bo_level5.bol" "$work/played.bol" || { echo "FAIL: a player's level file was replaced"; exit 1; }
cmp -s "$work/b/forest.bdl" "$work/edited.bdl" || { echo "FAIL: an edited layout file was replaced"; exit 1; }
cmp -s "$work/b/tables/Spider.tbl" "$work/edited.tbl" || { echo "FAIL: an edited card table was replaced"; exit 1; }
tables=0
for table in "$work/a/ginrummy.tbl" "$work/a"/tables/*.tbl; do
  [ "$(stat -c %s "$table")" = 527096 ] || { echo "FAIL: $table is not 527096 bytes"; exit 1; }
  tables=$((tables + 1))
done
[ "$tables" -ge 7 ] || { echo "FAIL: only $tables card tables"; exit 1; }
for theme in harbour forest cavern; do
  [ "$(stat -c %s "$work/a/$theme.bdl")" = 60040 ] || { echo "FAIL: $theme.bdl is not 60040 bytes"; exit 1; }
done
count=$(find "$work/a/gfx" -name '*.bmp' | wc -l)
packs=$(find "$work/a/gfx" -name '*.pak' | wc -l)
[ "$count" -ge 42 ] || { echo "FAIL: only $count pictures"; exit 1; }
[ "$packs" -ge 6 ] || { echo "FAIL: only $packs image packs"; exit 1; }
# The numbered level files 0 to 81, each of the level file's size.
for n in $(seq 0 81); do
  size=$(stat -c %s "$work/a/bo_level$n.bol" 2>/dev/null || echo missing)
  [ "$size" = 1006508 ] || { echo "FAIL: bo_level$n.bol is $size bytes"; exit 1; }
done
[ ! -e "$work/a/bo_level82.bol" ] || { echo "FAIL: a level file past the last"; exit 1; }
echo "ok: $count pictures, $packs packs, 82 levels, 3 layouts, $tables card tables, identical on a second run, players' levels and layouts kept"
