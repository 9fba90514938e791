#!/bin/sh
# One game per data folder: a second copy started on the folder of a running one (or a replay
# played there) exits with code 2 and one line naming the folder, and leaves every file of the
# first copy as it was; once the first copy is killed, the next start plays as usual.
set -u
tandrelle="$1"
work="$(mktemp -d)"
first=""
trap '[ -n "$first" ] && kill -9 "$first" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
data="$work/data"

# A player with progress: the next start goes to the main menu, where an idle game writes nothing.
"$tandrelle" --headless --frames 20000 --seed 5 --start stage:1 --autoplay --stop-at-result --data-dir "$data" 2>/dev/null \
  || fail "the set-up run failed"
[ -s "$data/userInfo.json" ] || fail "the set-up run saved nothing"
# A replay whose data files would be laid out in the folder.
"$tandrelle" --headless --frames 60 --seed 8 --start stage:3 --data-dir "$work/other" --record "$work/game.replay" \
  2>/dev/null || fail "the recording failed"

"$tandrelle" --headless --realtime --frames 36000 --seed 5 --data-dir "$data" 2>/dev/null &
first=$!
# Waits (bounded) until the first copy holds the folder's lock. It is read from /proc/locks: a
# probe that takes the lock itself, even for a moment, could make the starting copy find the
# folder locked and leave.
inode="$(stat -c %i "$data")"
holds_lock() { grep -q "^[0-9]*: FLOCK .* $first [0-9a-f]*:[0-9a-f]*:$inode " /proc/locks; }
tries=0
while ! holds_lock; do
  tries=$((tries + 1))
  [ "$tries" -lt 600 ] || fail "the first copy never locked its data folder"
  kill -0 "$first" 2>/dev/null || fail "the first copy ended early"
  sleep 0.05
done
fingerprint() { (cd "$data" && find . -type f | sort | xargs sha256sum); }
# ... and until its start-up writes are done: two looks a moment apart see the same files.
fingerprint >"$work/before"
tries=0
while sleep 0.3 && fingerprint >"$work/now" && ! cmp -s "$work/before" "$work/now"; do
  tries=$((tries + 1))
  [ "$tries" -lt 100 ] || fail "the first copy's files never settled"
  mv "$work/now" "$work/before"
done

"$tandrelle" --headless --frames 20000 --seed 6 --start stage:2 --autoplay --stop-at-result --data-dir "$data" >/dev/null 2>"$work/err"
status=$?
[ "$status" -eq 2 ] || fail "the second copy exited with $status, not 2"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "the second copy printed more than one line: $(cat "$work/err")"
grep -q "another copy of the game is running on the data folder $data" "$work/err" \
  || fail "the folder is not named: $(cat "$work/err")"
"$tandrelle" --headless --replay "$work/game.replay" --data-dir "$data" >/dev/null 2>"$work/err"
[ $? -eq 2 ] || fail "a replay into the running copy's folder was not refused"
fingerprint >"$work/after"
cmp -s "$work/before" "$work/after" || fail "the second copy changed the first copy's files"

kill -9 "$first"
wait "$first" 2>/dev/null
first=""
"$tandrelle" --headless --frames 60 --seed 7 --start stage:2 --data-dir "$data" 2>"$work/err" \
  || fail "a start after the killed copy failed: $(cat "$work/err")"
echo "ok"
