#!/bin/sh
# The routes through the main menu, headless with scripted taps and checked through the state
# dumps (a run is replayed with more frames to look further along the same route):
#  1. a fresh player: intro, stage 1 won by the bot, home from the result popup, the menu at
#     stage 2's row, a tap on stage 2, the play scene at stage 2;
#  2. a returning player: menu, classic, pause, main menu (confirmed), hundred balls;
#  3. the back key on the menu, yes: the run stops by itself with code 0 and the dump written;
#  4. versus with no relay: the matchmaking popup, then a recorded opponent after its wait;
#     --start versus with a relay that does not answer: cancel or the back key on the popup
#     lead to the menu.
set -u
tandrelle="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# run NAME FRAMES DATA INPUT [extra options]: one headless run from a copy of DATA's state.
run() {
  name="$1"; frames="$2"; data="$3"; input="$4"; shift 4
  rm -rf "$work/run"; cp -r "$data" "$work/run"
  "$tandrelle" --headless --frames "$frames" --seed 3 --data-dir "$work/run" --input "$input" \
    --dump-state "$work/$name.json" "$@" 2>/dev/null || fail "$name: the run exited with $?"
}
expect() { grep -q "$2" "$work/$1.json" || fail "$1: no $2 in $(cat "$work/$1.json")"; }

mkdir -p "$work/fresh"
cat > "$work/route1.txt" <<'ROUTE'
# the result popup's close button (home), then stage 2 (lower line, second column)
1000 down 644 872
1001 up 644 872
1150 down 236 250
1151 up 236 250
ROUTE
run home 1100 "$work/fresh" "$work/route1.txt" --autoplay
expect home '"scene": "MainScene"'
expect home '"stars": 3'
expect home '"listOffset": 0,'
expect home '"visibleRows": \[0, 1, 2\]'
run stage2 1300 "$work/fresh" "$work/route1.txt" --autoplay
expect stage2 '"scene": "GameScene"'
expect stage2 '"mode": "Stage"'
expect stage2 '"stage": 2,'

# A returning player: the first run only leaves the player's files behind.
"$tandrelle" --headless --frames 5 --data-dir "$work/returning" 2>/dev/null || fail "the first launch failed"
cat > "$work/route2.txt" <<'ROUTE'
# classic, the pause button, its main-menu button, yes, then hundred balls
150 down 360 65
151 up 360 65
400 down 664 1072
401 up 664 1072
450 down 363 208
451 up 363 208
480 down 513 278
481 up 513 278
600 down 636 65
601 up 636 65
ROUTE
run paused 430 "$work/returning" "$work/route2.txt"
expect paused '"mode": "Classic"'
expect paused '"popups": \[\s*"GamePausePopup"'
run menu 590 "$work/returning" "$work/route2.txt"
expect menu '"scene": "MainScene"'
expect menu '"paused": false'
run hundred 700 "$work/returning" "$work/route2.txt"
expect hundred '"mode": "HundredBall"'
expect hundred '"ballCount": 100'

cat > "$work/exit.txt" <<'ROUTE'
# the back key, then the exit dialog's yes
150 key back
180 down 562 262
181 up 562 262
ROUTE
run exit 10000 "$work/returning" "$work/exit.txt"
expect exit '"scene": "MainScene"'
expect exit '"frame": 18[0-9],'
cat > "$work/versus.txt" <<'ROUTE'
# the versus button
150 down 500 65
151 up 500 65
ROUTE
run matchmaking 300 "$work/returning" "$work/versus.txt"
expect matchmaking '"popups": \[\s*"MultiMatchPopup"'
run recorded 2300 "$work/returning" "$work/versus.txt"
expect recorded '"mode": "Multi"'
expect recorded '"opponent": "recorded"'

printf '90 down 336 143\n91 up 336 143\n' > "$work/cancel.txt"
printf '90 key back\n' > "$work/back.txt"
for way in cancel back; do
  run "start-versus-$way" 200 "$work/returning" "$work/$way.txt" --start versus --versus-server 127.0.0.1:9
  expect "start-versus-$way" '"scene": "MainScene"'
  expect "start-versus-$way" '"popups": \[\]'
done
echo "ok"
