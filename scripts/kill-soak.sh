#!/usr/bin/env bash
# Kills headless games with SIGKILL at random moments while they play and save, then checks what
# they left: every file of the data folder that the game reads parses, no progress went back
# (save count and stars never drop), and after one more start no temporary file is left.
#   scripts/kill-soak.sh [KILLS] [BUILD_DIR]      (defaults: 200, build)
# Bounded: each game runs at most a fraction of a second before it is killed. Needs python3.
set -euo pipefail
cd "$(dirname "$0")/.."
kills="${1:-200}"
game="${2:-build}/app/tandrelle"
[ -x "$game" ] || { echo "no $game: run scripts/build.sh first" >&2; exit 1; }
data="$(mktemp -d /tmp/tandrelle-soak-XXXXXX)"
trap 'rm -rf "$data"' EXIT

# Prints "saveCount stars" of the save, or fails naming the file that does not parse.
check_files() {
    python3 - "$data" <<'PY'
import json, sys, pathlib
folder = pathlib.Path(sys.argv[1])
for name in ("userInfo.json", "userInfo.json.bak", "hardwareInfo.json", "hardwareInfo.json.bak"):
    path = folder / name
    if path.exists():
        try:
            record = json.loads(path.read_bytes())
            assert isinstance(record, dict)
        except Exception as error:
            sys.exit(f"{name} does not parse: {error}")
    if (folder / (name + ".damaged")).exists():
        sys.exit(f"{name} was found damaged")
save = folder / "userInfo.json"
record = json.loads(save.read_bytes()) if save.exists() else {}
print(record.get("saveCount", 0), sum(record.get("starList", [])))
PY
}

last_count=0
last_stars=0
interrupted=0  # kills that caught a write half done (its temporary file stayed)
for round in $(seq 1 "$kills"); do
    "$game" --headless --autoplay --mute --seed "$round" --data-dir "$data" >/dev/null 2>&1 &
    pid=$!
    sleep "0.$(printf '%03d' $((RANDOM % 400 + 20)))"
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    interrupted=$((interrupted + $(find "$data" -maxdepth 1 -name '*.tmp*' | wc -l)))
    read -r count stars < <(check_files) || { echo "round $round: $(check_files 2>&1)"; exit 1; }
    if [ "$count" -lt "$last_count" ] || [ "$stars" -lt "$last_stars" ]; then
        echo "round $round: progress went back (save $last_count -> $count, stars $last_stars -> $stars)"
        exit 1
    fi
    last_count=$count
    last_stars=$stars
done

# A clean start removes what the killed writers left.
"$game" --headless --frames 2 --mute --data-dir "$data" >/dev/null 2>&1
left="$(find "$data" -maxdepth 1 -name '*.tmp*' | wc -l)"
[ "$left" -eq 0 ] || { echo "temporary files left: $(ls "$data")"; exit 1; }
echo "kill-soak: $kills kills ($interrupted temporary files of interrupted writes seen), $last_count saves, $last_stars stars, every file parses, no progress lost, no temporary file left"
