"""Draws a contact sheet of the restaurants, filled or as entered: python3 -m content.maps.sheet SHEET.png ['2-*' ...]"""

import argparse
import fnmatch
import subprocess
import tempfile
from pathlib import Path

from content.maps.theme import THEME_FILE
from content.world import City, load_world

ROOT = Path(__file__).parents[3]
GAP = 6
BACKGROUND = "#4A2B20"
SECONDS_TO_GET_BUSY = 14
SECONDS_TO_SETTLE = 3
# A Saturday, when a weekly event's restaurant is open to visit.
WEEKEND = "2027-01-09T10:00:00"
# The adventures' cities, whose restaurants are won once full, and then covered by the win.
ADVENTURES = ("-5-", "-6-")


def level(city: City, scene: int) -> str:
    """As the player reads it, "1-1"; an event's city as it is, "-6-2"."""
    return f"{city.group if city.group < 0 else city.group + 1}-{scene + 1}"


def levels(patterns: list[str]) -> list[list[str]]:
    """The matching levels, city by city, the events' that have maps last."""
    world = load_world(ROOT / "assets")
    shown = world.cities + tuple(city for city in world.event_cities if city.source.with_name(THEME_FILE).exists())
    cities = ([level(city, place.scene) for place in city.restaurants] for city in shown)
    rows = ([level for level in city if any(fnmatch.fnmatch(level, each) for each in patterns)] for city in cities)
    return [row for row in rows if row]


def settle(level: str, filled: bool) -> str:
    """What is done in a restaurant before its picture is taken."""
    if filled and not level.startswith(ADVENTURES):
        return f"fill\nwait {SECONDS_TO_GET_BUSY}"
    return f"wait {SECONDS_TO_SETTLE}"


def photograph(playtest: Path, chosen: list[str], size: tuple[int, int], folder: Path, filled: bool) -> None:
    script = "".join(f"goto {level}\n{settle(level, filled)}\nshot {folder / level}.png\n" for level in chosen)
    subprocess.run([playtest, "--now", WEEKEND, "--size", "{}x{}".format(*size)], input=script, text=True, check=True,
                   stdout=subprocess.DEVNULL)


def sheet(rows: list[list[str]], size: tuple[int, int]) -> str:
    """An SVG of the photographs that lie beside it."""
    width, height = size
    cells = "".join(f'<image href="{level}.png" x="{GAP + x * (width + GAP)}" y="{GAP + y * (height + GAP)}" '
                    f'width="{width}" height="{height}"/>' for y, row in enumerate(rows) for x, level in enumerate(row))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{GAP + max(map(len, rows)) * (width + GAP)}" '
            f'height="{GAP + len(rows) * (height + GAP)}">{cells}</svg>')


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("picture")
    parser.add_argument("levels", nargs="*", default=["*"])
    parser.add_argument("--width", type=int, default=360, help="of one restaurant, in pixels")
    parser.add_argument("--columns", type=int, help="instead of a row for each city")
    parser.add_argument("--playtest", type=Path, default=ROOT / "build/bin/playtest")
    parser.add_argument("--entered", action="store_true", help="as the player first sees them, before buying")
    options = parser.parse_args()

    rows = levels(options.levels)
    chosen = [level for row in rows for level in row]
    if options.columns:
        rows = [chosen[start:start + options.columns] for start in range(0, len(chosen), options.columns)]
    size = options.width, options.width * 16 // 9
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        photograph(options.playtest, chosen, size, folder, not options.entered)
        (folder / "sheet.svg").write_text(sheet(rows, size), encoding="utf-8")
        subprocess.run(["rsvg-convert", "-b", BACKGROUND, "-o", options.picture, folder / "sheet.svg"], check=True)


if __name__ == "__main__":
    main()
