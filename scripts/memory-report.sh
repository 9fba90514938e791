#!/usr/bin/env bash
# The memory figure of the window build against headless over one scripted stage (stage 1 with
# the autoplay bot, 900 frames), in one run: the peak resident memory of each, the decoded
# texture pixels each holds (the window frees a picture's pixels once it is uploaded), and the
# window's excess over headless plus the decoded pixels once (in the window's renderer).
# The window runs under Xvfb. Needs a build (scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
game="${TANDRELLE_BUILD_DIR:-build}/app/tandrelle"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
play=(--frames 900 --seed 3 --start stage:1 --autoplay --mute --stats)

"$game" --headless "${play[@]}" --data-dir "$scratch/headless" >"$scratch/headless.txt" 2>/dev/null
xvfb-run -a -s "-screen 0 1280x1024x24" "$game" "${play[@]}" --data-dir "$scratch/window" >"$scratch/window.txt" 2>/dev/null

figure() { grep -o "$2 [0-9.]* MB" "$1" | head -1 | awk '{print $(NF-1)}'; }
headless_rss=$(figure "$scratch/headless.txt" "peak resident")
window_rss=$(figure "$scratch/window.txt" "peak resident")
decoded_pixels=$(figure "$scratch/headless.txt" "texture pixels")
echo "headless: $(grep 'peak resident' "$scratch/headless.txt" | sed 's/^stats: //')"
echo "window:   $(grep 'peak resident' "$scratch/window.txt" | sed 's/^stats: //')"
awk -v h="$headless_rss" -v w="$window_rss" -v p="$decoded_pixels" 'BEGIN {
  printf "window / headless peak: %.2f; window - (headless + decoded pixels once): %+.1f MB\n", w / h, w - (h + p) }'
