#!/bin/sh
# The terms agreement and the consent screen, played headless through the executable and checked
# through the key-value store file, the device settings file, the state dump and the exit code:
# a Korean player agrees to the terms once; a player in Germany is asked at every start until it
# agrees; closing the first consent ends the game with nothing recorded; a player in the US is
# not asked until the device reports a country where consent is needed.
set -u
tandrelle="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
store() { cat "$1/UserDefault.xml" 2>/dev/null | tr -d ' \t\n'; }

# Runs the game headless for N frames on data folder D with the given input, then checks the
# scene the state dump names: run N D INPUT SCENE [options...]
run() {
  frames="$1"; data="$2"; input="$3"; scene="$4"; shift 4
  "$tandrelle" --headless --frames "$frames" --data-dir "$work/$data" --input "$work/$input" \
    --dump-state "$work/state.json" "$@" 2>"$work/log"
  status=$?
  [ "$status" -eq 0 ] || fail "$data/$input exited with $status: $(tail -3 "$work/log")"
  grep -q "\"scene\": \"$scene\"" "$work/state.json" || fail "$data/$input: not on $scene: $(cat "$work/state.json")"
}

: >"$work/none.txt"
printf '10 down 360 690\n11 up 360 690\n20 down 360 50\n21 up 360 50\n' >"$work/terms.txt"
printf '10 down 354 420\n11 up 354 420\n' >"$work/agree.txt"
printf '10 down 626 900\n11 up 626 900\n' >"$work/close.txt"
printf '10 key back\n' >"$work/back.txt"

# Korean: the terms first; two taps record the agreement and reach the intro; then never again.
run 20 ko none.txt AgreeScene --lang ko --country us
run 60 ko terms.txt IntroScene --lang ko --country us
grep -q '"agree_kr":true' "$work/ko/hardwareInfo.json" || fail "no agree_kr: $(cat "$work/ko/hardwareInfo.json")"
run 5 ko none.txt IntroScene --lang ko --country us
# The back key on the terms ends the game at once, with its state dump written.
run 100 ko-back back.txt AgreeScene --lang ko --country us
grep -q '"frame": 11' "$work/state.json" || fail "the back key did not end the game: $(cat "$work/state.json")"

# Germany: asked at every start until agreeing, then never.
run 20 de none.txt GdprScene --lang en --country de
run 20 de none.txt GdprScene --lang en --country de
run 60 de agree.txt IntroScene --lang en --country de
store "$work/de" | grep -q '<key>GDPR_AGREE</key><true/><key>GDPR_CHECK_ON</key><false/>' ||
  fail "agreement not stored: $(store "$work/de")"
run 5 de none.txt IntroScene --lang en --country de

# From the main menu's options: the consent row, disagree, the notice's yes withdraws the consent
# and ends the game; the next start asks again.
run 400 de none.txt MainScene --lang en --country de
printf '300 down 673 1073\n301 up 673 1073\n360 down 474 140\n361 up 474 140\n420 down 512 422\n421 up 512 422\n480 down 196 422\n481 up 196 422\n' \
  >"$work/withdraw.txt"
run 2000 de withdraw.txt MainScene --lang en --country de
grep -q '"frame": 49[0-9]' "$work/state.json" || fail "the withdrawal did not end the game: $(cat "$work/state.json")"
store "$work/de" | grep -q '<key>GDPR_AGREE</key><false/><key>GDPR_CHECK_ON</key><true/>' ||
  fail "the withdrawal was not stored: $(store "$work/de")"
run 20 de none.txt GdprScene --lang en --country de
run 60 de agree.txt IntroScene --lang en --country de

# Closing the first consent ends the game at once; nothing but the country is stored.
run 100 de-close close.txt GdprScene --lang en --country de
grep -q '"frame": 12' "$work/state.json" || fail "closing did not end the game: $(cat "$work/state.json")"
store "$work/de-close" | grep -q 'GDPR_AGREE\|GDPR_CHECK_ON' && fail "an answer was stored: $(store "$work/de-close")"
run 20 de-close none.txt GdprScene --lang en --country de

# Korean and in Germany: the terms, then the consent.
run 60 ko-de terms.txt GdprScene --lang ko --country DE

# The US: never asked, and recorded as such.
run 5 us none.txt IntroScene --lang en --country us
store "$work/us" | grep -q '<key>GDPR_AGREE</key><false/><key>GDPR_CHECK_ON</key><false/>' ||
  fail "the US player should never be asked: $(store "$work/us")"
run 5 us none.txt IntroScene --lang en --country us
# The same device later in Germany: asked now.
run 5 us none.txt GdprScene --lang en --country de
echo "ok"
