"""The walk grid: where feet may be, and how far it is from one place to another."""

import heapq
import math
from collections.abc import Iterable

from content.maps.geometry import Point, Rect

CELL = 0.25
_STEPS = [(x, y, math.hypot(x, y) * CELL) for x in (-1, 0, 1) for y in (-1, 0, 1) if x or y]

Cell = tuple[int, int]


def _cells_in(area: Rect) -> set[Cell]:
    """The cells whose centres lie in the area."""
    def between(low: float, high: float) -> range:
        return range(math.ceil(low / CELL - 0.5), math.floor(high / CELL - 0.5) + 1)

    return {(x, y) for x in between(area.left, area.right) for y in between(area.bottom, area.top)}


def _centre(cell: Cell) -> Point:
    return (cell[0] + 0.5) * CELL, (cell[1] + 0.5) * CELL


class Grid:
    def __init__(self, floors: Iterable[Rect], obstacles: Iterable[Rect]):
        self._open = set().union(*map(_cells_in, floors)).difference(*map(_cells_in, obstacles))

    def attributes(self) -> dict:
        """What the map's WalkGrid element says."""
        columns, rows = (range(min(axis), max(axis) + 1) for axis in zip(*self._open))
        words = ("".join("." if (x, y) in self._open else "#" for x in columns) for y in reversed(rows))
        return {"origin": (columns[0] * CELL, rows[0] * CELL), "cell": CELL, "rows": " ".join(words)}

    def nearest(self, point: Point, reach: float) -> Cell | None:
        """The open cell from which a walker steps to the point."""
        near = sorted(_cells_in(Rect(*point, *point).grown(reach, reach)) & self._open)
        return min(near, key=lambda cell: math.dist(_centre(cell), point), default=None)

    def distances(self, start: Cell) -> dict[Cell, float]:
        """The length of the walk to each cell that can be reached without cutting a corner."""
        found: dict[Cell, float] = {}
        frontier = [(0.0, start)]
        while frontier:
            walked, (x, y) = heapq.heappop(frontier)
            if (x, y) in found:
                continue
            found[x, y] = walked
            for dx, dy, length in _STEPS:
                step = x + dx, y + dy
                if step not in found and {step, (x + dx, y), (x, y + dy)} <= self._open:
                    heapq.heappush(frontier, (walked + length, step))
        return found
