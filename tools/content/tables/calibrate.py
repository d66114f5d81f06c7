"""Corrects the recipes by what the real game measured.

`python3 -m content.tables.calibrate ASSETS < LOG` reads the lines "finished 1-3 in 540 s" that
`autoplay` prints and sets each of those recipes' `correction`. Play time is nearly proportional to
the prices, so one round is usually enough.
"""

import re
import sys
from pathlib import Path

from content.world import load_world

_FINISHED = re.compile(r"finished (\d+)-(\d+) in (\d+) s")
_CORRECTION = re.compile(r"^correction = .*\n?", re.MULTILINE)


def calibrate(assets: Path, log: str) -> None:
    cities = load_world(assets).cities
    measured = {(int(city) - 1, int(scene) - 1): int(seconds)
                for city, scene, seconds in _FINISHED.findall(log)}
    for (city, scene), seconds in measured.items():
        house = cities[city].restaurants[scene]
        correction = house.correction * house.minutes * 60 / seconds
        recipe = _CORRECTION.sub("", house.source.read_text(encoding="utf-8")).rstrip()
        house.source.write_text(f"{recipe}\ncorrection = {correction:.2f}\n", encoding="utf-8")


if __name__ == "__main__":
    calibrate(Path(sys.argv[1]), sys.stdin.read())
