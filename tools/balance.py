#!/usr/bin/env python3
"""Has `autoplay` play every restaurant, cities side by side, then checks and plots how long each took."""

import argparse
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

sys.dont_write_bytecode = True

from content.tables.calibrate import calibrate
from content.world import load_world

ROOT = Path(__file__).resolve().parent.parent

# In minutes.
FIRST_RESTAURANT = (2, 5)
FIRST_CITY = (60, 120)
LATER_RESTAURANT = (15, 90)
LONGEST_WAIT = 5

_FINISHED = re.compile(r"finished (\d+)-(\d+) in (\d+) s, longest wait (\d+) s")


@dataclass(frozen=True)
class Played:
    city: int  # counted from 1, as the player sees them
    scene: int
    minutes: float
    longest_wait: float

    @property
    def level(self) -> str:
        return f"{self.city}-{self.scene}"


def play_city(playtest: Path, seed: int, group: int, is_last: bool) -> subprocess.CompletedProcess:
    goal = "endless" if is_last else f"{group + 2}-1"
    script = f"set int CurrCity {group}\nautoplay {goal}\n"
    return subprocess.run([playtest, "--seed", str(seed)], input=script, capture_output=True, text=True)


def read_log(log: str) -> list[Played]:
    return [Played(int(city), int(scene), int(seconds) / 60, int(wait) / 60)
            for city, scene, seconds, wait in _FINISHED.findall(log)]


def broken_bounds(played: list[Played], levels: list[str]) -> list[str]:
    finished = {each.level for each in played}
    faults = [f"{level} was not finished" for level in levels if level not in finished]

    def check(what: str, minutes: float, low: float, high: float) -> None:
        if not low <= minutes <= high:
            faults.append(f"{what} took {minutes:.1f} minutes, not {low} to {high}")

    for each in played:
        check(f"the longest wait in {each.level}", each.longest_wait, 0, LONGEST_WAIT)
        if each.city > 1:
            check(each.level, each.minutes, *LATER_RESTAURANT)
        elif each.scene == 1:
            check(each.level, each.minutes, *FIRST_RESTAURANT)
    check("the first city", sum(each.minutes for each in played if each.city == 1), *FIRST_CITY)
    return faults


def plot(played: list[Played]) -> str:
    """One bar a restaurant, with its longest wait at its foot, over the band that later ones keep to."""
    left, ground, pitch, minute = 44, 340, 11, 3
    cities = sorted({each.city for each in played})
    width = pitch * (len(played) + len(cities))
    low, high = LATER_RESTAURANT

    def bar(x: float, wide: float, bottom: float, top: float, colour: str) -> str:
        return (f'<rect x="{x}" y="{ground - top * minute:.1f}" width="{wide}" '
                f'height="{(top - bottom) * minute:.1f}" fill="{colour}"/>')

    def text(x: float, y: float, anchor: str, words: object) -> str:
        return f'<text x="{x}" y="{y}" text-anchor="{anchor}">{words}</text>'

    hours = sum(each.minutes for each in played) / 60
    shapes = [text(left, 34, "start", f"Minutes to finish each of {len(played)} restaurants, {hours:.0f} "
                   "hours in all. The dark foot of a bar is its longest wait between purchases."),
              bar(left, width, low, high, "#FFF3D9")]
    for tick in range(0, high + 1, 15):
        shapes += [bar(left, width, tick - 0.3, tick, "#EED5A8"),
                   text(left - 8, ground - tick * minute + 4, "end", tick)]
    x = left + pitch // 2
    for city in cities:
        houses = [each for each in played if each.city == city]
        shapes.append(text(x + pitch * len(houses) / 2, ground + 20, "middle", f"city {city}"))
        for each in houses:
            shapes += [bar(x, pitch - 2, 0, each.minutes, "#FF9A3C" if city % 2 else "#3DB8A9"),
                       bar(x, pitch - 2, 0, each.longest_wait, "#4A2B20")]
            x += pitch
        x += pitch
    return "\n".join([f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {left + width + 16} {ground + 36}" '
                      'font-family="sans-serif" font-size="13" fill="#4A2B20">',
                      '<rect width="100%" height="100%" fill="#FFFDF6"/>', *shapes, "</svg>\n"])


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--playtest", type=Path, default=ROOT / "build/bin/playtest")
    parser.add_argument("--plot", type=Path, default=ROOT / "docs/balance.svg")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--calibrate", action="store_true", help="also rewrite each recipe's correction")
    options = parser.parse_args()

    cities = load_world(ROOT / "assets").cities
    log = ""
    faults = []
    with ThreadPoolExecutor(options.jobs) as pool:
        # The long cities start first, so that the short ones fill the gaps.
        runs = [pool.submit(play_city, options.playtest, options.seed, city.group, city is cities[-1])
                for city in reversed(cities)]
        for run in (each.result() for each in reversed(runs)):
            print(run.stdout, end="", flush=True)
            log += run.stdout
            if run.returncode:
                faults.append(f"playtest ended with status {run.returncode}: {run.stderr[-500:].strip()}")

    played = read_log(log)
    options.plot.write_text(plot(played), encoding="utf-8")
    if options.calibrate:
        calibrate(ROOT / "assets", log)
    faults += broken_bounds(played, [f"{city.group + 1}-{house.scene + 1}"
                                     for city in cities for house in city.restaurants])
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
