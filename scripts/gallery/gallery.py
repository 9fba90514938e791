"""Renders the gallery: every screen of the table in each chosen language into OUT/<screen>-<lang>.png,
one contact sheet per language (OUT/sheet-<lang>.png) and OUT/index.html with the captions."""

import argparse
import html
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

sys.dont_write_bytecode = True  # keep the source tree clean
import render  # noqa: E402
from screens import LANGUAGES, screens_named  # noqa: E402

THUMB_WIDTH, THUMB_HEIGHT = 180, 320
SHEET_COLUMNS = 6
CAPTION_HEIGHT = 34
CAPTION_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def picture_name(screen, language):
    return f"{screen.name}-{language}.png"


def contact_sheet(screens, language, out):
    screens = [screen for screen in screens if screen.shown_in(language)]
    rows = (len(screens) + SHEET_COLUMNS - 1) // SHEET_COLUMNS
    cell_height = THUMB_HEIGHT + CAPTION_HEIGHT
    sheet = Image.new("RGB", (SHEET_COLUMNS * THUMB_WIDTH, rows * cell_height), "white")
    draw = ImageDraw.Draw(sheet)
    font = ImageFont.truetype(CAPTION_FONT, 12)
    for index, screen in enumerate(screens):
        x, y = index % SHEET_COLUMNS * THUMB_WIDTH, index // SHEET_COLUMNS * cell_height
        with Image.open(out / picture_name(screen, language)) as picture:
            sheet.paste(picture.convert("RGB").resize((THUMB_WIDTH, THUMB_HEIGHT), Image.BOX), (x, y))
        draw.text((x + 4, y + THUMB_HEIGHT + 4), f"{screen.name} ({language})", fill="black", font=font)
    sheet.save(out / f"sheet-{language}.png")


def index_page(screens, languages, out):
    head = "".join(f"<th>{html.escape(language)}</th>" for language in languages)
    rows = []
    for screen in screens:
        cells = "".join(_index_cell(screen, language) for language in languages)
        rows.append(f'<tr><th class="caption">{html.escape(screen.caption)}<br><code>{screen.name}</code></th>'
                    f"{cells}</tr>")
    sheets = " ".join(f'<a href="sheet-{language}.png">{language}</a>' for language in languages)
    (out / "index.html").write_text(
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Tandrelle screens</title>\n"
        "<style>body{font-family:sans-serif} td,th{padding:4px;vertical-align:top} "
        "th.caption{text-align:left;width:14em;font-weight:normal}</style></head><body>\n"
        f"<h1>Tandrelle screens</h1><p>Contact sheets: {sheets}</p>\n"
        f"<table><tr><th></th>{head}</tr>\n" + "\n".join(rows) + "\n</table></body></html>\n",
        encoding="utf-8")


def _index_cell(screen, language):
    if not screen.shown_in(language):
        return "<td></td>"
    name = picture_name(screen, language)
    return (f'<td><a href="{name}"><img src="{name}" width="{THUMB_WIDTH}" height="{THUMB_HEIGHT}" '
            f'alt="{screen.name} {language}"></a></td>')


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--game", required=True, help="the tandrelle executable")
    parser.add_argument("--lang", default=",".join(LANGUAGES), help="comma-separated language codes")
    parser.add_argument("--out", default=str(Path(__file__).resolve().parents[2] / "build" / "gallery"),
                        help="the folder the pictures go to (default: build/gallery)")
    parser.add_argument("--screens", default="", help="comma-separated screen names (default: all)")
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("TANDRELLE_JOBS", os.cpu_count() or 2)))
    options = parser.parse_args()

    # The game's codes in any case ("zh-tw", "EN"), and "zh" for Simplified Chinese, as --lang takes them.
    by_lower = {code.lower(): code for code in LANGUAGES}
    by_lower["zh"] = "zh-CN"
    asked = [code for code in options.lang.split(",") if code]
    unknown = [code for code in asked if code.lower() not in by_lower]
    languages = [by_lower[code.lower()] for code in asked if code.lower() in by_lower]
    if unknown:
        parser.error("unknown language(s): " + ", ".join(unknown))
    try:
        screens = screens_named([name for name in options.screens.split(",") if name])
    except ValueError as error:
        parser.error(str(error))
    out = Path(options.out)
    out.mkdir(parents=True, exist_ok=True)

    jobs = [(screen, language) for language in languages for screen in screens if screen.shown_in(language)]
    with ThreadPoolExecutor(max_workers=max(1, options.jobs)) as pool:
        outcomes = list(pool.map(lambda job: _render_one(options.game, out, *job), jobs))
    failures = [message for message in outcomes if message]
    if failures:
        print("\n".join(failures), file=sys.stderr)
        return 1
    for language in languages:
        contact_sheet(screens, language, out)
    index_page(screens, languages, out)
    print(f"{len(jobs)} pictures, {len(languages)} contact sheets: {out.resolve() / 'index.html'}")
    return 0


def _render_one(game, out, screen, language):
    try:
        render.render(game, screen, language, out / picture_name(screen, language))
        return None
    except render.NotReached as error:
        return str(error)


if __name__ == "__main__":
    sys.exit(main())
