#!/usr/bin/env bash
# The memory figure of the window build against headless over one scripted stage (stage 1 with
# the autoplay bot, 900 frames), in one run: the peak resident memory of each, the decoded
# texture pixels each holds (pictures are decoded when first drawn, and the window frees a
# picture's pixels once it is uploaded), and the window's split: headless, plus the graphics
# stack's own share (a window drawing one tiny picture, bench_WindowStackBench), plus the
# pixels of the pictures drawn, and what is left over; and how many pictures the window decoded.
# The window runs under Xvfb. Needs a build (scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${TANDRELLE_BUILD_DIR:-build}"
game="$build/app/tandrelle"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
play=(--frames 900 --seed 3 --start stage:1 --autoplay --mute --stats)
in_window() { xvfb-run -a -s "-screen 0 1280x1024x24" "$@"; }

"$game" --headless "${play[@]}" --data-dir "$scratch/headless" >"$scratch/headless.txt" 2>/dev/null
in_window "$game" "${play[@]}" --verbose --data-dir "$scratch/window" >"$scratch/window.txt" 2>"$scratch/window-log.txt"
in_window "$build/bench/bench_WindowStackBench" >"$scratch/stack.txt" 2>/dev/null

figure() { grep -o "$2 [0-9.]* MB" "$1" | head -1 | awk '{print $(NF-1)}'; }
headless_rss=$(figure "$scratch/headless.txt" "peak resident")
window_rss=$(figure "$scratch/window.txt" "peak resident")
drawn_pixels=$(grep -o "[0-9.]* MB decoded when drawn" "$scratch/window.txt" | awk '{print $1}')
stack=$(grep -o "graphics_stack_MiB=[0-9.]*" "$scratch/stack.txt" | cut -d= -f2)
echo "headless: $(grep 'peak resident' "$scratch/headless.txt" | sed 's/^stats: //')"
echo "window:   $(grep 'peak resident' "$scratch/window.txt" | sed 's/^stats: //')"
decoded=$(grep -c "decoded .* ([0-9]*x[0-9]*)" "$scratch/window-log.txt" || true)
decoded_pages=$(grep -c "decoded pList/.* ([0-9]*x[0-9]*)" "$scratch/window-log.txt" || true)
echo "window decoded ${decoded} pictures when first drawn, ${decoded_pages} of them sprite-sheet pages"
echo "graphics stack alone (a window drawing one 16 x 16 picture): ${stack} MB"
awk -v h="$headless_rss" -v w="$window_rss" -v p="$drawn_pixels" -v g="$stack" 'BEGIN {
  printf "window %.1f MB = headless %.1f + graphics stack %.1f + pictures drawn %.1f + the rest %+.1f MB\n",
         w, h, g, p, w - (h + g + p) }'
