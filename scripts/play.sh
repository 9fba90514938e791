#!/usr/bin/env bash
# Sets everything up and starts the game: in a window where there is a display, else headless
# for 120 frames with a screenshot of the last one. Extra arguments go to the game
# (see `build/app/tandrelle --help`). The build folder is as in scripts/build.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
build_dir="${TANDRELLE_BUILD_DIR:-build}"
game="$build_dir/app/tandrelle"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$game" "$@"
fi
screenshot="$(cd "$build_dir" && pwd)/screenshot.png"
"$game" --headless --frames 120 --screenshot "$screenshot" "$@"
echo "No display: ran 120 frames headless. Screenshot: $screenshot"
