#!/bin/sh
# The developer tuning screen through the executable: scripted taps change values (one refused
# at its range's end), save them and play a stage that shows them; the saved file is applied at
# the next start; --tuning with a damaged file starts with the defaults and a warning.
set -u
tandrelle="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
tap() { printf '%s down %s %s\n%s up %s %s\n' "$1" "$2" "$3" "$(($1 + 1))" "$2" "$3"; }
# Rows are centred on y = 1110 - 84 * row; "+" at x 505; save at (360, 190), play at (590, 190).
{
  tap 10 505 1026   # TopEmptySize (row 1) 1 -> 2
  tap 20 505 522    # BlockColorType (row 7) 1 -> 2
  tap 30 505 522    # ... -> 3: refused
  tap 40 505 354    # stage to play (row 9) 1 -> 2
  tap 50 505 354    # ... -> 3
  tap 60 360 190    # save
  tap 70 590 190    # play
} >"$work/taps.txt"

"$tandrelle" --headless --frames 130 --lang en --start tuning --input "$work/taps.txt" --data-dir "$work/data" \
  --screenshot-at 65:"$work/tuning.png" --dump-state "$work/play.json" 2>"$work/err" || fail "the tuning run failed"
grep -q '"scene": "GameScene"' "$work/play.json" || fail "play did not start a stage: $(cat "$work/play.json")"
grep -q '"stage": 3' "$work/play.json" || fail "not the chosen stage 3"
tr -d ' \n' <"$work/play.json" | grep -q '"gridCorner":\[9,127\]' || fail "two empty top rows did not move the grid corner"
grep -q '"TopEmptySize":2' "$work/data/tuning.json" || fail "the saved file lacks TopEmptySize 2: $(cat "$work/data/tuning.json")"
grep -q '"BlockColorType":2' "$work/data/tuning.json" || fail "the refused step changed the colour scheme"
[ -s "$work/tuning.png" ] || fail "no picture of the screen"

# The data folder's file is read at the next start.
"$tandrelle" --headless --frames 20 --start stage:1 --data-dir "$work/data" --dump-state "$work/next.json" 2>/dev/null \
  || fail "the second start failed"
tr -d ' \n' <"$work/next.json" | grep -q '"gridCorner":\[9,127\]' || fail "the saved tuning was not applied at start-up"

# A damaged file given with --tuning: the defaults, and one warning naming it.
printf '{"TopEmptySize": 2,' >"$work/damaged.json"
"$tandrelle" --headless --frames 20 --start stage:1 --tuning "$work/damaged.json" --data-dir "$work/fresh" \
  --dump-state "$work/damaged-state.json" 2>"$work/err" || fail "a damaged tuning file stopped the game"
tr -d ' \n' <"$work/damaged-state.json" | grep -q '"gridCorner":\[9,181\]' || fail "the damaged file was not ignored"
grep -q "W/Tuning: .*damaged.json" "$work/err" || fail "no warning for the damaged file: $(cat "$work/err")"

# A replay keeps the tuning it was recorded with, without --tuning.
printf '{"TopEmptySize": 2}' >"$work/two-rows.json"
"$tandrelle" --headless --frames 200 --seed 4 --start stage:3 --autoplay --tuning "$work/two-rows.json" \
  --data-dir "$work/recorded" --record "$work/run.replay" 2>/dev/null || fail "the recorded run failed"
"$tandrelle" --headless --replay "$work/run.replay" --dump-state "$work/replayed.json" 2>/dev/null \
  || fail "the replay did not end in the recorded state"
tr -d ' \n' <"$work/replayed.json" | grep -q '"gridCorner":\[9,127\]' || fail "the replay lost the tuning"

"$tandrelle" --headless --frames 5 --colour-scheme 3 --data-dir "$work/fresh" 2>/dev/null
[ $? -eq 2 ] || fail "--colour-scheme 3 was not refused"
echo "ok"
