#!/usr/bin/env bash
# The game's window on a real X server (its own Xvfb), under openbox and with no window manager:
# the window tests of app_tests (letter-boxed clicks, full screen on and off), sharing through
# the clipboard (game_tests, read back with xclip), and the saved place coming back exactly over
# several starts, with no creep by the title bar.
# Usage: tandrelle_window.sh TANDRELLE APP_TESTS GAME_TESTS
set -euo pipefail
game="$1"
app_tests="$2"
game_tests="$3"
for tool in Xvfb openbox wmctrl xclip; do
  command -v "$tool" >/dev/null || { echo "window check: $tool is not installed; skipped"; exit 77; }
done
# In a sanitized build the display stack's own libraries (D-Bus, and Xlib's locale modules that
# are unloaded again before exit) leave blocks LeakSanitizer cannot attribute to a module; leak
# checks stay with the headless suites, every other sanitizer check stays on here.
[ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"
scratch="$(mktemp -d)"
xvfb="" wm=""
stop() { [ -n "$1" ] && kill "$1" 2>/dev/null && wait "$1" 2>/dev/null || true; }
trap 'stop "$wm"; stop "$xvfb"; rm -rf "$scratch"' EXIT
fail() { echo "window check: $*" >&2; exit 1; }

# Waits up to 20 s for a condition (a command), checking every 50 ms.
wait_for() {
  local deadline=$((SECONDS + 20))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# -noreset: the server would otherwise reset each time its last client leaves, and a client that
# connects during the reset (openbox after the last game, on a loaded machine) is refused.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
wait_for test -s "$scratch/display" || fail "Xvfb did not start: $(tail -3 "$scratch/xvfb.log")"
export DISPLAY=":$(head -1 "$scratch/display")"
unset WAYLAND_DISPLAY

# Three starts of the game from one data folder; the saved place must stay as it was written.
check_placement() {
  local data="$scratch/data-$1" expected="120 140 405 720"
  mkdir -p "$data"
  echo "$expected" >"$data/window.txt"
  for start in 1 2 3; do
    "$game" --frames 120 --mute --lang en --country us --start stage:1 --data-dir "$data" \
      2>"$scratch/game.log" || fail "$1: the game failed: $(tail -3 "$scratch/game.log")"
    [ "$(cat "$data/window.txt")" = "$expected" ] ||
      fail "$1, start $start: the window moved to $(cat "$data/window.txt") from $expected"
  done
}

for manager in none openbox; do
  if [ "$manager" = openbox ]; then
    openbox --sm-disable 2>"$scratch/openbox.log" &
    wm=$!
    wait_for wmctrl -m >/dev/null 2>&1 ||
      fail "openbox did not start: $(tail -3 "$scratch/openbox.log"); X server $(kill -0 "$xvfb" 2>/dev/null &&
        echo running || echo gone): $(tail -3 "$scratch/xvfb.log")"
  fi
  for tests in "$app_tests WindowOnDisplayTest.*" "$game_tests HostClipboardTest.*"; do
    set -- $tests
    "$1" --gtest_filter="$2" >"$scratch/tests.log" 2>&1 ||
      fail "$manager: $(grep -E 'Failure|Expected|Which|FAILED' "$scratch/tests.log" | head -8)"
    grep -q "SKIPPED" "$scratch/tests.log" && fail "$manager: $2 did not see the display"
  done
  check_placement "$manager"
done
echo "window check: clicks, full screen, the clipboard and the saved place hold with and without openbox"
