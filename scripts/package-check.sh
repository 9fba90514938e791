#!/usr/bin/env bash
# Builds the Debian package of an existing build (scripts/build.sh), unpacks it into a scratch
# root and plays the installed game headless for 300 frames with a screenshot, checking that it
# found the assets installed beside its executable.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${TANDRELLE_BUILD_DIR:-build}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "package check: $*" >&2; exit 1; }

(cd "$build_dir" && cpack -G DEB -B "$scratch/package" >/dev/null) || fail "cpack failed"
deb="$(ls "$scratch"/package/tandrelle_*.deb)"
dpkg-deb -I "$deb" | grep -q "Depends:.*fonts-noto-core" || fail "the package lacks its font dependencies"
dpkg-deb -x "$deb" "$scratch/root"
for file in usr/bin/tandrelle usr/share/applications/tandrelle.desktop \
            usr/share/icons/hicolor/256x256/apps/tandrelle.png usr/share/tandrelle/assets/image/bg_game.webp; do
  [ -s "$scratch/root/$file" ] || fail "$file is not in the package"
done

# Run from elsewhere, as a player would, with the build tree out of reach of relative paths.
(cd "$scratch" && TANDRELLE_LOG=debug root/usr/bin/tandrelle --headless --frames 300 --seed 1 \
    --data-dir "$scratch/data" --screenshot "$scratch/installed.png" 2>"$scratch/log") ||
  fail "the installed game failed: $(tail -5 "$scratch/log")"
grep -q "assets installed beside the executable: $scratch/root/usr/share/tandrelle/assets" "$scratch/log" ||
  fail "the installed game did not use its installed assets"
[ -s "$scratch/installed.png" ] || fail "no screenshot from the installed game"
[ -n "${TANDRELLE_PACKAGE_SHOT:-}" ] && cp "$scratch/installed.png" "$TANDRELLE_PACKAGE_SHOT"
echo "package check: $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB) installs and runs"
