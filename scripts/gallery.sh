#!/usr/bin/env bash
# Renders every screen and popup of the game in every language (or the chosen ones) through the
# game's own command line: build/gallery/<screen>-<lang>.png, a contact sheet per language and
# an index.html with the captions. The screens are listed in scripts/gallery/screens.py.
#   scripts/gallery.sh [--lang ko,en,...] [--out DIR] [--screens NAME,...] [--jobs N]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
(cd "$root" && scripts/build.sh)
game="$root/${TANDRELLE_BUILD_DIR:-build}/app/tandrelle"
exec /usr/bin/python3 "$root/scripts/gallery/gallery.py" --game "$game" "$@"
