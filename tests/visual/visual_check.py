"""The visual checks of the gallery's screens against the committed references.

  visual_check.py --game G --screen pause --failures DIR
      draws the screen in every checked language and compares each with its reference
      (references/pause-<lang>.png); on a difference writes DIR/<name>.new.png and
      DIR/<name>.diff.png, names them and exits 1. A screen placed after the game's end finds that
      end once for all its languages.
  visual_check.py --game G --reference references/pause-en.png --failures DIR
      the same for one reference
  visual_check.py --game G --complete
      fails when a screen of the table lacks a reference in a checked language, or a reference
      belongs to no screen
  visual_check.py --game G --update [--screens NAME,...]
      draws the references anew (scripts/update-references.sh)
"""

import argparse
import os
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image

sys.dont_write_bytecode = True  # keep the source tree clean
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[1] / "scripts" / "gallery"))

import render  # noqa: E402
from picture_compare import Comparison, shrink  # noqa: E402
from screens import CHECKED_LANGUAGES, screens_named  # noqa: E402

REFERENCES = HERE / "references"


def _draw_small(game, screen, language, known_end=None):
    with tempfile.TemporaryDirectory(prefix="visual-") as folder:
        picture = Path(folder) / "screen.png"
        render.render(game, screen, language, picture, known_end)
        with Image.open(picture) as full:
            return shrink(full)


def _screen_and_language(reference):
    stem = Path(reference).stem
    for language in CHECKED_LANGUAGES:
        if stem.endswith("-" + language):
            return screens_named([stem[:-len(language) - 1]])[0], language
    raise ValueError(f"{reference}: no language of the game ends its name")


def check(game, reference, failures, known_end=None):
    screen, language = _screen_and_language(reference)
    candidate = _draw_small(game, screen, language, known_end)
    with Image.open(reference) as stored:
        comparison = Comparison(stored.convert("RGB"), candidate)
    stem = Path(reference).stem
    new_picture, difference = Path(failures) / f"{stem}.new.png", Path(failures) / f"{stem}.diff.png"
    if comparison.matches:
        print(f"{Path(reference).name}: matches ({comparison.changed_pixels} changed pixels)")
        for stale in (new_picture, difference):
            stale.unlink(missing_ok=True)
        return 0
    new_picture.parent.mkdir(parents=True, exist_ok=True)
    candidate.save(new_picture)
    comparison.difference_picture().save(difference)
    print(f"{Path(reference).name}: {comparison.changed_pixels} pixels changed ({screen.caption}, {language})\n"
          f"  reference:  {reference}\n  new:        {new_picture}\n  difference: {difference}\n"
          f"  if the change is intended: scripts/update-references.sh --screens {screen.name}")
    return 1


# Languages of one screen drawn at once: several of the screens wait on real time (downloads, a relay
# that does not answer), and the rest keep a loaded machine's queue full anyway.
LANGUAGES_AT_ONCE = 4


def check_screen(game, name, failures):
    screen = screens_named([name])[0]
    known_end = render.end_frame(game, screen)

    def check_language(language):
        reference = REFERENCES / f"{screen.name}-{language}.png"
        if not reference.exists():
            print(f"no reference {reference.name}: run scripts/update-references.sh --screens {screen.name}")
            return 1
        return check(game, reference, failures, known_end)

    with ThreadPoolExecutor(max_workers=LANGUAGES_AT_ONCE) as pool:
        results = list(pool.map(check_language, [language for _, language in _checked([screen])]))
    return int(any(results))


def _expected_references():
    return {f"{screen.name}-{language}.png" for screen, language in _checked(screens_named([]))}


def _checked(screens):
    return [(screen, language) for screen in screens for language in CHECKED_LANGUAGES if screen.shown_in(language)]


def complete():
    present = {path.name for path in REFERENCES.glob("*.png")}
    missing, stray = sorted(_expected_references() - present), sorted(present - _expected_references())
    for name in missing:
        print(f"no reference {name}: run scripts/update-references.sh")
    for name in stray:
        print(f"reference {name} belongs to no screen: run scripts/update-references.sh")
    return 1 if missing or stray else 0


def update(game, names, jobs):
    screens = screens_named(names)
    REFERENCES.mkdir(exist_ok=True)
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        ends = dict(zip([screen.name for screen in screens], pool.map(lambda s: render.end_frame(game, s), screens)))

        def draw(job):
            screen, language = job
            picture = _draw_small(game, screen, language, ends[screen.name])
            picture.save(REFERENCES / f"{screen.name}-{language}.png", optimize=True)

        list(pool.map(draw, _checked(screens)))
    for stale in set(path.name for path in REFERENCES.glob("*.png")) - _expected_references():
        (REFERENCES / stale).unlink()
    print(f"{len(_checked(screens))} references drawn in {REFERENCES}")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", required=True)
    parser.add_argument("--reference")
    parser.add_argument("--screen")
    parser.add_argument("--failures", default=str(HERE.parents[1] / "build" / "visual-failures"))
    parser.add_argument("--complete", action="store_true")
    parser.add_argument("--update", action="store_true")
    parser.add_argument("--screens", default="")
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("TANDRELLE_JOBS", os.cpu_count() or 2)))
    options = parser.parse_args()
    try:
        if options.update:
            return update(options.game, [name for name in options.screens.split(",") if name], options.jobs)
        if options.complete:
            return complete()
        if options.screen:
            return check_screen(options.game, options.screen, options.failures)
        if options.reference:
            return check(options.game, options.reference, options.failures)
    except (render.NotReached, ValueError) as error:
        print(error)
        return 1
    parser.error("one of --screen, --reference, --complete or --update")


if __name__ == "__main__":
    sys.exit(main())
