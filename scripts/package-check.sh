#!/usr/bin/env bash
# Builds the two Debian packages of an existing build (scripts/build.sh), tandrelle and
# tandrelle-relay, and checks them as a packager would: lintian with no error and no warning,
# the game not depending on the relay, the relay's service accepted by systemd-analyze verify;
# then installs both into a scratch root and runs them from there: the game headless for 300
# frames with a screenshot (using the assets installed beside it), the relay until it listens
# and stops cleanly on SIGTERM.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${TANDRELLE_BUILD_DIR:-build}"
scratch="$(mktemp -d)"
relay=""
trap '[ -n "$relay" ] && kill "$relay" 2>/dev/null; rm -rf "$scratch"' EXIT
fail() { echo "package check: $*" >&2; exit 1; }

(cd "$build_dir" && cpack -G DEB -B "$scratch/package" >"$scratch/cpack.log") ||
  fail "cpack failed: $(tail -5 "$scratch/cpack.log")"
game_deb="$(ls "$scratch"/package/tandrelle_*.deb)"
relay_deb="$(ls "$scratch"/package/tandrelle-relay_*.deb)"

# lintian prints one line per finding (E: errors, W: warnings; informational tags are off).
lintian --fail-on error,warning "$game_deb" "$relay_deb" >"$scratch/lintian.log" 2>&1 ||
  fail "lintian: $(grep -E '^[EW]:' "$scratch/lintian.log" || tail -5 "$scratch/lintian.log")"
dpkg-deb -f "$game_deb" Depends | grep -q "fonts-noto-core" || fail "the game lacks its font dependencies"
dpkg-deb -f "$game_deb" Depends | grep -q "tandrelle-relay" && fail "the game must not depend on the relay"

root="$scratch/root"
dpkg-deb -x "$game_deb" "$root"
dpkg-deb -x "$relay_deb" "$root"
for file in usr/games/tandrelle usr/share/applications/tandrelle.desktop usr/share/man/man6/tandrelle.6.gz \
            usr/share/icons/hicolor/256x256/apps/tandrelle.png usr/share/tandrelle/assets/image/bg_game.webp \
            usr/share/doc/tandrelle/copyright usr/share/doc/tandrelle/changelog.gz \
            usr/sbin/tandrelle-relay usr/share/man/man8/tandrelle-relay.8.gz etc/default/tandrelle-relay \
            lib/systemd/system/tandrelle-relay.service; do
  [ -s "$root/$file" ] || fail "$file is not in the packages"
done

# The unit is verified inside the scratch root (its ExecStart names the installed relay), with
# the system's own units beside it for the targets it refers to.
service=/lib/systemd/system/tandrelle-relay.service
cp -rn /lib/systemd/system/. "$root/lib/systemd/system/"
systemd-analyze verify --man=no --root="$root" "$service" >"$scratch/verify.log" 2>&1 ||
  fail "systemd-analyze verify: $(cat "$scratch/verify.log")"
[ -s "$scratch/verify.log" ] && fail "systemd-analyze verify: $(cat "$scratch/verify.log")"

# Run from elsewhere, as a player would, with the build tree out of reach of relative paths.
(cd "$scratch" && TANDRELLE_LOG=debug root/usr/games/tandrelle --headless --frames 300 --seed 1 \
    --data-dir "$scratch/data" --screenshot "$scratch/installed.png" 2>"$scratch/log") ||
  fail "the installed game failed: $(tail -5 "$scratch/log")"
grep -q "assets installed beside the executable: $root/usr/share/tandrelle/assets" "$scratch/log" ||
  fail "the installed game did not use its installed assets"
[ -s "$scratch/installed.png" ] || fail "no screenshot from the installed game"
[ -n "${TANDRELLE_PACKAGE_SHOT:-}" ] && cp "$scratch/installed.png" "$TANDRELLE_PACKAGE_SHOT"

# The installed relay on a free loopback port: it says where it listens, then stops on SIGTERM.
"$root/usr/sbin/tandrelle-relay" --port 0 --max-clients 10 >"$scratch/relay.log" 2>&1 &
relay=$!
deadline=$((SECONDS + 20))
until grep -q "listening on 127.0.0.1:" "$scratch/relay.log"; do
  kill -0 "$relay" 2>/dev/null || fail "the installed relay ended: $(tail -3 "$scratch/relay.log")"
  [ "$SECONDS" -lt "$deadline" ] || fail "the installed relay did not start listening"
  sleep 0.05
done
kill -TERM "$relay"
wait "$relay" || fail "the installed relay did not stop cleanly: $(tail -3 "$scratch/relay.log")"
relay=""

echo "package check: $(basename "$game_deb") ($(du -k "$game_deb" | cut -f1) KiB) and $(basename "$relay_deb")" \
  "are lintian-clean, install and run"
