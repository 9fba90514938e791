#!/bin/sh
# The built executable end to end, headless: bad command lines exit with code 2 and one line;
# -h is --help; on a first
# launch the intro leads on to the play scene at stage 1, which the state dump shows, and the
# screenshot is written; a headless stage decodes no picture and its save lands; --start
# versus:MAP opens a versus game whose fields the dump shows.
set -u
tandrelle="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

for bad in "--frames 0" "--no-such-flag" "--seed -1" "--start versus:50" "--input $work/missing.txt" \
    "--start stage:99999" "--start stage:1 --start classic"; do
  "$tandrelle" --headless $bad >/dev/null 2>"$work/err"
  status=$?
  [ "$status" -eq 2 ] || fail "'$bad' exited with $status, not 2"
  grep -q "tandrelle:" "$work/err" || fail "'$bad' printed no message"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "'$bad' printed more than one line: $(cat "$work/err")"
done
"$tandrelle" --start stage:99999 2>&1 | grep -q "N from 1 to 4000" || fail "stage:99999 does not name the range"
"$tandrelle" -h >"$work/help" || fail "-h failed"
grep -q -- "--start MODE" "$work/help" || fail "-h printed no help: $(cat "$work/help")"

"$tandrelle" --headless --frames 180 --seed 1 --data-dir "$work/data" \
  --dump-state "$work/state.json" --screenshot "$work/shot.png" 2>/dev/null || fail "the headless run failed"
grep -q '"scene": "GameScene"' "$work/state.json" || fail "not on the play scene: $(cat "$work/state.json")"
grep -q '"stage": 1,' "$work/state.json" || fail "not at stage 1: $(cat "$work/state.json")"
grep -q '"result": null' "$work/state.json" || fail "the game should still run: $(cat "$work/state.json")"
grep -q '"frame": 180' "$work/state.json" || fail "wrong frame count: $(cat "$work/state.json")"
[ -s "$work/shot.png" ] || fail "no screenshot"
[ -d "$work/data" ] || fail "the data folder was not made"

# Headless without a screenshot decodes no picture; its save is on the disk when the process
# has ended (written off the frame, drained at exit).
"$tandrelle" --headless --frames 900 --seed 3 --start stage:1 --autoplay --stats --data-dir "$work/lean" \
  >"$work/lean.txt" 2>/dev/null || fail "the lean run failed"
grep -q "0.0 MB at most, 0.0 MB decoded when drawn" "$work/lean.txt" || fail "pictures decoded headless: $(cat "$work/lean.txt")"
grep -q '"starList":\[3\]' "$work/lean/userInfo.json" || fail "the won stage is not saved: $(cat "$work/lean/userInfo.json")"

"$tandrelle" --headless --frames 120 --seed 1 --start versus:60 --data-dir "$work/versus" \
  --dump-state "$work/versus.json" 2>/dev/null || fail "the versus run failed"
grep -q '"mode": "Multi"' "$work/versus.json" || fail "not a versus game: $(cat "$work/versus.json")"
grep -q '"stage": 60,' "$work/versus.json" || fail "not on map 60: $(cat "$work/versus.json")"
grep -q '"opponentRemaining"' "$work/versus.json" || fail "no versus fields: $(cat "$work/versus.json")"
echo "ok"
