"""Draws one gallery screen in one language by running the game headless, and checks through the
state dump that the run reached the screen the table names."""

import json
import re
import shutil
import subprocess
import tempfile
from pathlib import Path

import promotion_server

HERE = Path(__file__).resolve().parent
SEED = 20
# The Korean terms agreed to and the consent given, as after a first start.
AGREED_FIXTURES = ["terms-agreed", "consent-given"]
LONGEST_GAME = 60000  # frames the first run of an `after_end` screen may take to reach the end


class NotReached(Exception):
    """The run ended on another screen than the table names, or the game failed."""


def _dump_value(dump, path):
    value = dump
    for key in path.split("."):
        if not isinstance(value, dict) or key not in value:
            return "<missing>"
        value = value[key]
    return value


def _mismatches(dump, expect):
    return [f"{path} is {_dump_value(dump, path)!r}, expected {wanted!r}"
            for path, wanted in expect.items() if _dump_value(dump, path) != wanted]


def _fresh_data(screen, work):
    """The data folder: the agreed terms and consent (unless the screen asks for a new player),
    then the screen's own fixture over it."""
    data = work / "data"
    if data.exists():
        shutil.rmtree(data)
    data.mkdir()
    fixtures = (AGREED_FIXTURES if screen.agreed else []) + ([screen.fixture] if screen.fixture else [])
    for fixture in fixtures:
        shutil.copytree(HERE / "fixtures" / fixture, data, dirs_exist_ok=True)
    return data


def _input_file(screen, work, end_frame):
    """The screen's input script; lines starting "E+N" or "E-N" happen N frames after or before
    the game's end and are written out with the frame the first run found (while it is still
    being found, after any frame the run can reach)."""
    base = 2 * LONGEST_GAME if end_frame is None else end_frame
    resolved = work / "input.txt"
    text = (HERE / "inputs" / screen.input).read_text()
    resolved.write_text(re.sub(r"^E([+-]\d+)", lambda m: str(base + int(m.group(1))), text, flags=re.MULTILINE))
    return resolved


def _run(game, screen, language, work, frames, extra, end_frame=None):
    """One run on the data folder as the previous run of this screen left it."""
    dump_file = work / "state.json"
    promotion = ["--promo-url", promotion_server.url(game)] if screen.promotion else []
    command = [str(game), "--headless", "--mute", "--seed", str(screen.seed or SEED), "--lang", language,
               "--data-dir", str(work / "data"), "--frames", str(frames), "--dump-state", str(dump_file),
               *promotion, *screen.args, *extra]
    if screen.input:
        command += ["--input", str(_input_file(screen, work, end_frame))]
    finished = subprocess.run(command, capture_output=True, text=True)
    if finished.returncode != 0:
        raise NotReached(f"{screen.name}-{language}: the game exited with {finished.returncode}:\n"
                         + finished.stderr[-2000:])
    return json.loads(dump_file.read_text())


def _end_frame(game, screen, language, work):
    """The frame the game ends in, for a screen placed relative to the end; else None."""
    if screen.after_end is None:
        return None
    _fresh_data(screen, work)
    dump = _run(game, screen, language, work, LONGEST_GAME, ["--stop-at-result"])
    if dump.get("result") is None:
        raise NotReached(f"{screen.name}-{language}: the game did not end within {LONGEST_GAME} frames")
    return dump["frame"]


def end_frame(game, screen, language="en"):
    """The frame the screen's game ends in (None for a screen not placed relative to the end). The
    words shown change nothing the game does, so one language's end serves every language."""
    with tempfile.TemporaryDirectory(prefix=f"gallery-{screen.name}-end-") as folder:
        return _end_frame(game, screen, language, Path(folder))


def render(game, screen, language, picture, known_end=None):
    """Writes the screen's 720 x 1280 picture to `picture` and returns the state dump. `known_end`:
    the end frame found before (end_frame), else it is found here."""
    picture = Path(picture)
    picture.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix=f"gallery-{screen.name}-{language}-") as folder:
        work = Path(folder)
        end_frame = known_end if known_end is not None else _end_frame(game, screen, language, work)
        frames = screen.frames if end_frame is None else end_frame + screen.after_end
        _fresh_data(screen, work)
        # Later attempts keep what the earlier ones left in the data folder (downloaded pictures).
        for _ in range(screen.attempts):
            dump = _run(game, screen, language, work, frames, ["--screenshot", str(picture)], end_frame)
            problems = _mismatches(dump, screen.expect)
            if not problems:
                return dump
    raise NotReached(f"{screen.name}-{language}: the run did not reach the screen: " + "; ".join(problems))
