#!/bin/sh
# The lab's shards and tuning: two shards and their merge give the rows of one unsharded run
# (timings aside), a rerun replays nothing, and a run with a tuning file compares its stars and
# shots with a baseline run.
set -u
lab="$1"
tandrelle="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
stages="1-40:13"  # stages 1, 14, 27 and 40: quick to win
run() { "$lab" validate --stages "$stages" --jobs 1 --game "$tandrelle" "$@" 2>/dev/null; }
# The rows in stage order without the seconds column, which no two runs share.
rows() { cut -d, -f1-7,9 "$1" | sort -t, -k1,1n -k2,2n; }

run --out "$work/whole" || fail "the unsharded run failed"
for k in 1 2; do run --shard "$k/2" --out "$work/shards" || fail "shard $k/2 failed"; done
[ "$(grep -c '^[0-9]' "$work/shards/stages.1-of-2.csv")" -eq 2 ] || fail "shard 1/2 did not play two stages"
[ ! -e "$work/shards/report.html" ] || fail "a shard wrote the report"
"$lab" merge --out "$work/shards" 2>/dev/null || fail "the merge failed"
[ "$(rows "$work/shards/stages.csv")" = "$(rows "$work/whole/stages.csv")" ] \
  || fail "merged rows differ: $(cat "$work/shards/stages.csv") against $(cat "$work/whole/stages.csv")"
[ -s "$work/shards/report.html" ] || fail "the merge wrote no report"
before="$(cat "$work/shards/stages.1-of-2.csv")"
run --shard 1/2 --out "$work/shards" || fail "the rerun of shard 1/2 failed"
[ "$(cat "$work/shards/stages.1-of-2.csv")" = "$before" ] || fail "the rerun played a stage again"

# Every block in the first score group and two stars only at the full star score: fewer stars
# than the plain run, which the comparison shows.
printf '{"ScoreFirstRate": 1, "starRates": [0, 1, 1]}' >"$work/tuning.json"
run --tuning "$work/tuning.json" --baseline "$work/whole" --out "$work/tuned" || fail "the tuned run failed"
[ -s "$work/tuned/comparison.csv" ] || fail "no comparison with the baseline"
head -1 "$work/tuned/comparison.csv" | grep -q "mean stars,baseline mean stars" || fail "the comparison lacks the stars"
grep -q "^all,4," "$work/tuned/comparison.csv" || fail "no line over all four stages: $(cat "$work/tuned/comparison.csv")"
awk -F, '$1 == "all" && !($5 < $6) { exit 1 }' "$work/tuned/comparison.csv" \
  || fail "the tuning did not lower the stars: $(cat "$work/tuned/comparison.csv")"
grep -q "Against the baseline" "$work/tuned/report.html" || fail "the report does not show the comparison"
"$lab" validate --stages 1 --tuning "$work/missing.json" --game "$tandrelle" --out "$work/x" 2>/dev/null
[ $? -eq 2 ] || fail "a missing tuning file was not refused"
echo "ok"
