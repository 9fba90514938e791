#!/bin/sh
# Replays end to end: a recorded stage, classic and hundred-balls game played back headless ends
# in the same state dump; a damaged replay or one from another build is refused with exit code 2.
set -u
tandrelle="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cat >"$work/taps.txt" <<'TAPS'
150 down 360 400
160 move 250 520
175 up 250 520
520 down 360 400
530 move 480 500
540 up 480 500
700 key back
760 key back
TAPS

# Scripted taps and keys in all three modes, and the autoplay bot's shots on a stage.
for start in stage:3 classic hundred autoplay; do
  run="$work/$start"
  mkdir -p "$run"
  how="--start $start --input $work/taps.txt"
  [ "$start" = autoplay ] && how="--start stage:12 --autoplay"
  "$tandrelle" --headless --frames 1500 $how --data-dir "$run/data" \
    --record "$run/game.replay" --dump-state "$run/recorded.json" 2>/dev/null || fail "$start: the recorded run failed"
  grep -q '"score": 0,' "$run/recorded.json" && [ "$start" != hundred ] && fail "$start: nothing was hit"
  "$tandrelle" --headless --replay "$run/game.replay" --dump-state "$run/replayed.json" 2>/dev/null \
    || fail "$start: the replay failed or ended differently"
  cmp -s "$run/recorded.json" "$run/replayed.json" || fail "$start: the replay ended in another state"
done

replay="$work/stage:3/game.replay"
refuse() {  # refuse WHAT FILE: exit code 2 with a message
  "$tandrelle" --headless --replay "$2" >/dev/null 2>"$work/err"
  status=$?
  [ "$status" -eq 2 ] || fail "$1 exited with $status, not 2"
  grep -q "tandrelle: --replay" "$work/err" || fail "$1 printed no message: $(cat "$work/err")"
}
head -c 200 "$replay" >"$work/truncated.replay"
refuse "a truncated replay" "$work/truncated.replay"
sed 's/"build": "[0-9a-f]*"/"build": "0000000000000000"/' "$replay" >"$work/foreign.replay"
refuse "another build's replay" "$work/foreign.replay"
grep -q "another build" "$work/err" || fail "the foreign build is not named: $(cat "$work/err")"
sed 's/"format": 1/"format": 9/' "$replay" >"$work/future.replay"
refuse "a replay of another format" "$work/future.replay"
refuse "a missing replay" "$work/none.replay"
echo "ok"
