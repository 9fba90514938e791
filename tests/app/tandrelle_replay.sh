#!/bin/sh
# Replays end to end: a recorded stage, classic and hundred-balls game played back headless ends
# in the same state dump; a damaged replay, one from another build or one claiming what no
# recording holds is refused with exit code 2, and no refused replay leaves a temporary folder.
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

# edit NAME PYTHON: a copy of the stage replay with the record `r` changed by the statement.
edit() {
  python3 - "$replay" "$work/$1.replay" "$2" <<'PY'
import base64, json, sys
r = json.load(open(sys.argv[1]))
exec(sys.argv[3])
json.dump(r, open(sys.argv[2], "w"))
PY
}
mkdir "$work/tmp"
deep="$(python3 -c "print('{\"a\":' * 1001 + '1' + '}' * 1001)" | base64 -w0)"
edit endless 'r["frames"] = 4294967295'
edit late-clock 'r["clockStart"] = 9223372036854775807'
edit early-clock 'r["clockStart"] = -9223372036854775808'
edit input-after-end 'r["frames"] = 100'
edit clashing-files 'r["dataFiles"]["x"] = "AA=="; r["dataFiles"]["x/y"] = "AA=="'
edit deep-services "r['dataFiles']['gameServices.json'] = '$deep'"
for name in endless late-clock early-clock input-after-end clashing-files; do
  TMPDIR="$work/tmp" refuse "the $name replay" "$work/$name.replay"
done
TMPDIR="$work/tmp" "$tandrelle" --headless --replay "$replay" --assets "$work/nowhere" >/dev/null 2>&1
[ $? -eq 2 ] || fail "a replay with a missing --assets was not refused"
TMPDIR="$work/tmp" "$tandrelle" --headless --replay "$work/deep-services.replay" >/dev/null 2>&1
status=$?
[ "$status" -le 1 ] || fail "a replay carrying a deep gameServices.json ended with $status"
[ -z "$(ls -A "$work/tmp")" ] || fail "refused replays left $(ls "$work/tmp")"
echo "ok"
