#!/usr/bin/env bash
# Kills headless games with SIGKILL while they play and save, then checks what they left: every
# file of the data folder that the game reads parses, no progress went back (save count and
# stars never drop), and after one more start no temporary file is left.
#   scripts/kill-soak.sh [KILLS] [BUILD_DIR]      (defaults: 200, build)
# Every game starts where saves come at once (a stage or classic, played by the bot). Half the
# kills come at a random moment, half the moment a save's temporary file appears, so writes are
# really cut short; the soak fails when no kill cut a write or no save went forward. Bounded:
# each game runs at most two seconds before it is killed. Needs python3.
set -euo pipefail
cd "$(dirname "$0")/.."
kills="${1:-200}"
game="${2:-build}/app/tandrelle"
[ -x "$game" ] || { echo "no $game: run scripts/build.sh first" >&2; exit 1; }
data="$(mktemp -d /tmp/tandrelle-soak-XXXXXX)"
trap 'rm -rf "$data"' EXIT

python3 - "$game" "$data" "$kills" <<'PY'
import json, os, pathlib, random, subprocess, sys, time

game, folder, kills = sys.argv[1], pathlib.Path(sys.argv[2]), int(sys.argv[3])
random.seed(kills)
READ_BY_THE_GAME = ("userInfo.json", "userInfo.json.bak", "hardwareInfo.json", "hardwareInfo.json.bak",
                    "gameServices.json", "gameServices.json.bak")
LONGEST_RUN = 2.0


def fail(text):
    sys.exit(f"kill-soak: {text}")


def progress(round_number):
    """(saveCount, stars) of the save; fails naming a file that does not parse or was damaged."""
    for name in READ_BY_THE_GAME:
        path = folder / name
        if path.exists():
            try:
                assert isinstance(json.loads(path.read_bytes()), dict)
            except Exception as error:
                fail(f"round {round_number}: {name} does not parse: {error}")
        if list(folder.glob(name + ".damaged*")):
            fail(f"round {round_number}: {name} was found damaged")
    save = folder / "userInfo.json"
    record = json.loads(save.read_bytes()) if save.exists() else {}
    return record.get("saveCount", 0), sum(record.get("starList", []))


def temporary_files():
    return [name for name in os.listdir(folder) if ".tmp" in name]


def play_and_kill(round_number, on_a_save):
    start = "classic" if round_number % 5 == 0 else f"stage:{random.randint(1, 30)}"
    game_process = subprocess.Popen(
        [game, "--headless", "--autoplay", "--mute", "--seed", str(round_number), "--start", start,
         "--frames", "200000", "--data-dir", str(folder)], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + (LONGEST_RUN if on_a_save else random.uniform(0.02, 0.5))
    while time.monotonic() < deadline and game_process.poll() is None:
        if on_a_save and any(name.startswith("userInfo.json") for name in temporary_files()):
            break
    game_process.kill()
    game_process.wait()


last = (0, 0)
interrupted = 0  # kills that caught a write half done (its temporary file stayed)
for round_number in range(1, kills + 1):
    play_and_kill(round_number, on_a_save=round_number % 2 == 0)
    interrupted += 1 if temporary_files() else 0
    now = progress(round_number)
    if now[0] < last[0] or now[1] < last[1]:
        fail(f"round {round_number}: progress went back (save {last[0]} -> {now[0]}, stars {last[1]} -> {now[1]})")
    last = now

# A clean start removes what the killed writers left.
subprocess.run([game, "--headless", "--frames", "2", "--mute", "--data-dir", str(folder)],
               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
if temporary_files():
    fail(f"temporary files left: {temporary_files()}")
if interrupted == 0:
    fail(f"no kill of {kills} interrupted a write")
if last[0] == 0:
    fail("no save went forward")
print(f"kill-soak: {kills} kills ({interrupted} interrupted writes), {last[0]} saves, {last[1]} stars, "
      "every file parses, no progress lost, no temporary file left")
PY
