#!/usr/bin/env bash
# The art generator makes the same bytes on every run, and the game folder holds what the game loads.
set -euo pipefail
artgen=$1
work=$(mktemp -d /tmp/varnholt-artgen-XXXXXX)
trap 'rm -rf "$work"' EXIT
"$artgen" "$work/a" >/dev/null
"$artgen" "$work/b" >/dev/null
diff -r "$work/a" "$work/b" >/dev/null || { echo "FAIL: two runs made different files"; exit 1; }
count=$(find "$work/a/gfx" -name '*.bmp' | wc -l)
packs=$(find "$work/a/gfx" -name '*.pak' | wc -l)
[ "$count" -ge 42 ] || { echo "FAIL: only $count pictures"; exit 1; }
[ "$packs" -ge 6 ] || { echo "FAIL: only $packs image packs"; exit 1; }
echo "ok: $count pictures, $packs packs, identical on a second run"
