"""Where an element is drawn: its position, turn, size and mirroring, and the copies that it asks for."""

import cmath
import math
from dataclasses import dataclass

from .shapes import numbers, spell


@dataclass(frozen=True)
class Placement:
    """An affine map, given by where it sends the two axes and the origin."""

    x_axis: complex = 1
    y_axis: complex = 1j
    origin: complex = 0j

    def direction(self, vector):
        return vector.real * self.x_axis + vector.imag * self.y_axis

    def point(self, point):
        return self.origin + self.direction(point)

    def within(self, outer):
        return Placement(outer.direction(self.x_axis), outer.direction(self.y_axis), outer.point(self.origin))

    @property
    def determinant(self):
        return (self.x_axis.conjugate() * self.y_axis).imag

    @property
    def scale(self):
        return math.sqrt(abs(self.determinant))

    def attribute(self):
        if self == Placement():
            return ""
        axes = " ".join(f"{round(n, 4) + 0:g}" for v in (self.x_axis, self.y_axis) for n in (v.real, v.imag))
        return f' transform="matrix({axes} {spell(self.origin.real, self.origin.imag)})"'

    def wrap(self, markup):
        return markup if self == Placement() else f"<g{self.attribute()}>{markup}</g>"


def turned(degrees):
    turn = cmath.rect(1, math.radians(degrees))
    return Placement(turn, turn * 1j)


def placements(element):
    """One placement for each copy of the element, relative to its parent."""
    scale = numbers(element.get("scale", "1"))
    place = Placement(scale[0], scale[-1] * 1j).within(turned(float(element.get("rotate", 0))))
    spots = numbers(element.get("at", "0 0"))
    copies = [place.within(Placement(origin=complex(x, y))) for x, y in zip(spots[::2], spots[1::2], strict=True)]
    if "repeat" in element.attrib:
        count, dx, dy = numbers(element.get("repeat"))
        copies = [c.within(Placement(origin=complex(dx, dy) * i)) for c in copies for i in range(int(count))]
    if "spin" in element.attrib:
        count = int(element.get("spin"))
        copies = [c.within(turned(360 * i / count)) for c in copies for i in range(count)]
    if "mirror" in element.attrib:
        copies += [c.within(Placement(x_axis=-1)) for c in copies]
    return copies
