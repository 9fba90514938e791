#!/bin/sh
# Path options end to end: relative paths are taken from the working folder (the same run as
# with absolute paths), and folders that cannot serve stop the program at once with one line
# and exit code 2.
set -u
tandrelle="$1"
assets="$2"
work="$(mktemp -d)"
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$work/rel" "$work/abs"
cp -r "$assets" "$work/rel/assets"
printf '30 down 360 300\n40 move 200 500\n50 up 200 500\n' >"$work/taps.txt"
cp "$work/taps.txt" "$work/rel/taps.txt"
common="--headless --frames 200 --seed 3 --start stage:1"

(cd "$work/rel" && "$tandrelle" $common --assets assets --data-dir data --cloud-dir cloud --input taps.txt \
  --screenshot shots/last.png --screenshot-at 100:shots/f100.png --dump-state out/state.json 2>/dev/null) \
  || fail "the relative run failed"
"$tandrelle" $common --assets "$work/rel/assets" --data-dir "$work/abs/data" --cloud-dir "$work/abs/cloud" \
  --input "$work/taps.txt" --screenshot "$work/abs/last.png" --dump-state "$work/abs/state.json" 2>/dev/null \
  || fail "the absolute run failed"
for f in out/state.json shots/last.png shots/f100.png data/UUID; do
  [ -s "$work/rel/$f" ] || fail "the relative run wrote no $f"
done
cmp -s "$work/rel/out/state.json" "$work/abs/state.json" || fail "relative and absolute runs differ"
grep -q '"scene": "GameScene"' "$work/rel/out/state.json" || fail "not on the play scene"

refuse() {  # refuse WHAT ARGS...: exit code 2 with one line naming the folder, nothing written
  what="$1"; shift
  "$tandrelle" --headless --frames 5 "$@" >/dev/null 2>"$work/err"
  status=$?
  [ "$status" -eq 2 ] || fail "$what exited with $status, not 2"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$what printed more than one line: $(cat "$work/err")"
  grep -q "tandrelle: " "$work/err" || fail "$what printed no message"
}
touch "$work/a-file"
mkdir -p "$work/empty" "$work/partial/pList"
cp "$assets/pList/block.plist" "$work/partial/pList/"
refuse "a missing --assets" --data-dir "$work/d" --assets "$work/nowhere"
grep -q "no such folder $work/nowhere" "$work/err" || fail "missing folder not named: $(cat "$work/err")"
refuse "a file as --assets" --data-dir "$work/d" --assets "$work/a-file"
grep -q "is not a folder" "$work/err" || fail "file not named: $(cat "$work/err")"
refuse "an empty --assets" --data-dir "$work/d" --assets "$work/empty"
grep -q "GameData/text.json" "$work/err" || fail "the missing text table is not named: $(cat "$work/err")"
refuse "a partial --assets" --data-dir "$work/d" --assets "$work/partial"
grep -q "is not a generated asset folder" "$work/err" || fail "partial folder: $(cat "$work/err")"
refuse "a --data-dir under a file" --data-dir "$work/a-file/data"
grep -q "cannot create the folder" "$work/err" || fail "data folder: $(cat "$work/err")"
echo "ok"
