#!/bin/sh
# The level lab end to end: the strong bot wins stages the plain bot loses, and an interrupted
# validation resumes without playing a game twice.
set -u
lab="$1"
tandrelle="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

for stage in 200 400; do
  "$tandrelle" --headless --mute --stop-at-result --frames 200000 --seed 7 --start "stage:$stage" --autoplay \
    --data-dir "$work/plain$stage" --dump-state "$work/plain$stage.json" 2>/dev/null || fail "plain run of $stage failed"
  grep -q '"outcome": 1' "$work/plain$stage.json" && fail "the plain bot won stage $stage: pick a harder one"
done

"$lab" validate --stages 200 --seeds 1 --jobs 2 --game "$tandrelle" --out "$work/lab" 2>/dev/null \
  || fail "the strong bot did not win stage 200"
[ "$(wc -l <"$work/lab/stages.csv")" -eq 2 ] || fail "expected one game: $(cat "$work/lab/stages.csv")"
"$lab" validate --stages 200,400 --seeds 1 --jobs 2 --game "$tandrelle" --out "$work/lab" 2>/dev/null \
  || fail "the strong bot did not win stage 400"
[ "$(wc -l <"$work/lab/stages.csv")" -eq 3 ] || fail "the rerun did not resume: $(cat "$work/lab/stages.csv")"
[ "$(grep -c '^200,' "$work/lab/stages.csv")" -eq 1 ] || fail "stage 200 was played twice"
for f in report.html summary.csv win_rate.png stars.png shots.png kinds.png; do
  [ -s "$work/lab/$f" ] || fail "the report has no $f"
done
echo "ok"
