#!/usr/bin/env bash
# Draws the visual checks' reference pictures anew (tests/visual/references/<screen>-<lang>.png
# in each of the game's 16 languages) from the current build; review their diff like code before committing.
#   scripts/update-references.sh [--screens NAME,...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
(cd "$root" && scripts/build.sh)
exec /usr/bin/python3 "$root/tests/visual/visual_check.py" \
  --game "$root/${TANDRELLE_BUILD_DIR:-build}/app/tandrelle" --update "$@"
