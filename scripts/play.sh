#!/usr/bin/env bash
# Sets everything up and starts the game: in a window where there is a display, else headless
# for 120 frames in a temporary data folder with a screenshot of the last one. Extra arguments go to the game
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
# A headless look must not use up the player's first launch: it plays in a temporary data folder
# unless the arguments name one.
data_args=()
case " $* " in
  *" --data-dir"*) ;;
  *) data_dir="$(mktemp -d)"; trap 'rm -rf "$data_dir"' EXIT; data_args=(--data-dir "$data_dir") ;;
esac
screenshot="$(cd "$build_dir" && pwd)/screenshot.png"
"$game" --headless --frames 120 --screenshot "$screenshot" "${data_args[@]}" "$@"
echo "No display: ran 120 frames headless in a temporary data folder. Screenshot: $screenshot"
