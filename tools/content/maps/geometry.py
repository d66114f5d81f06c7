"""Points and rectangles in floor units, y up."""

from typing import NamedTuple

PIXELS_PER_UNIT = 1920 / 21

Point = tuple[float, float]


class Rect(NamedTuple):
    left: float
    bottom: float
    right: float
    top: float

    @staticmethod
    def standing(feet: Point, width: float, height: float) -> "Rect":
        x, y = feet
        return Rect(x - width / 2, y, x + width / 2, y + height)

    @property
    def width(self) -> float:
        return self.right - self.left

    @property
    def height(self) -> float:
        return self.top - self.bottom

    @property
    def middle(self) -> float:
        """Half way between its sides."""
        return (self.left + self.right) / 2

    def moved(self, x: float, y: float) -> "Rect":
        return Rect(self.left + x, self.bottom + y, self.right + x, self.top + y)

    def grown(self, x: float, y: float) -> "Rect":
        return Rect(self.left - x, self.bottom - y, self.right + x, self.top + y)

    def holds(self, point: Point) -> bool:
        return self.left <= point[0] <= self.right and self.bottom <= point[1] <= self.top

    def meets(self, other: "Rect") -> bool:
        return (self.left < other.right and other.left < self.right
                and self.bottom < other.top and other.bottom < self.top)


def spread(left: float, right: float, count: int) -> list[float]:
    """The middles of `count` equal shares of a stretch."""
    return [left + (right - left) * (index + 0.5) / count for index in range(count)]
