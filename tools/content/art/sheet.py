"""Draws a contact sheet: python3 -m content.art.sheet SHEET.png 'icons/*' 'ui/button:sky'"""

import argparse
import fnmatch
import subprocess
from pathlib import Path

from .expand import Drawing
from .library import Library

WIDTH = 1400
GAP = 14
CAPTION_HEIGHT = 18
LETTER_WIDTH = 7
BACKGROUND = "#D8E8D0"


def matching(library, patterns):
    for pattern in patterns:
        glob, colon, tints = pattern.partition(":")
        yield from (name + colon + tints for name in fnmatch.filter(library.names(), glob))


def sheet(library, sprites, zoom):
    cells = []
    x = y = GAP
    row_height = 0
    for index, sprite in enumerate(sprites):
        drawing = Drawing(library, sprite)
        caption = sprite.rpartition("/")[2]
        width = max(drawing.box[2] * zoom, len(caption) * LETTER_WIDTH)
        if x + width > WIDTH and row_height:
            x, y, row_height = GAP, y + row_height + GAP, 0
        svg = drawing.svg().replace('id="', f'id="s{index}').replace("url(#", f"url(#s{index}")
        cells.append(f'<text x="{x}" y="{y + 10}" font-family="sans-serif" font-size="12">{caption}</text>'
                     f'<g transform="translate({x} {y + CAPTION_HEIGHT}) scale({zoom})">{svg}</g>')
        x += width + GAP
        row_height = max(row_height, drawing.box[3] * zoom + CAPTION_HEIGHT)
    size = f'width="{WIDTH}" height="{y + row_height + GAP}"'
    return f'<svg xmlns="http://www.w3.org/2000/svg" {size}>{"".join(cells)}</svg>'


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("picture")
    parser.add_argument("patterns", nargs="+")
    parser.add_argument("--zoom", type=float, default=1)
    options = parser.parse_args()
    library = Library(Path(__file__).parents[3] / "assets/art")
    svg = sheet(library, matching(library, options.patterns), options.zoom)
    subprocess.run(["rsvg-convert", "-b", BACKGROUND, "-o", options.picture], input=svg.encode(), check=True)


if __name__ == "__main__":
    main()
