"""A map under construction: its elements, and what is known of the room that they take."""

import random
import xml.etree.ElementTree as ET
from typing import NamedTuple

from content.maps.geometry import Point, Rect, spread
from content.maps.grid import Grid
from content.maps.theme import Sprites, Theme
from content.world import Restaurant

ASPECT = 9 / 16
DEFAULT_CAMERA = 10.5
_BLEED = 4  # Ground runs this far beyond the view, for windows of another shape.
_OFF_SCREEN = 0.8
_ELBOW_ROOM = (0.22, 0.12)  # Feet keep this far from furniture, sideways and in depth.


class Solid(NamedTuple):
    """The floor that something stands on."""

    name: str
    base: Rect


def _text(value: object) -> str:
    """A value as templates write it."""
    if isinstance(value, bool):
        return str(value).lower()
    if isinstance(value, float):
        return f"{round(value, 3) + 0:g}"
    if isinstance(value, tuple):
        return " ".join(map(_text, value))
    if isinstance(value, list):
        return " ".join(_text(item).replace(" ", ",") for item in value)
    return str(value)


class Site:
    def __init__(self, restaurant: Restaurant, theme: Theme, sprites: Sprites):
        self.restaurant = restaurant
        self.theme = theme
        self.sprites = sprites
        self.name = f"Map_{restaurant.key}"
        self.random = random.Random(self.name)
        self.root = ET.Element("MapMgr", name=self.name)
        self.camera = DEFAULT_CAMERA
        self.view = Rect(0, 0, 0, 0)  # All that scrolling can show.
        self.entries: list[Point] = []  # Where guests come from and go to.
        self.floors: list[Rect] = []  # Where people walk.
        self.solids: list[Solid] = []
        self.built: list[Rect] = []  # What plants must not stand on or hide.
        self._origins: dict[ET.Element, Point] = {self.root: (0, 0)}

    def frame(self, camera: float = DEFAULT_CAMERA, bottom: float | None = None) -> None:
        """Sets what the camera sees and covers it with land. With a `bottom` the map scrolls down to it."""
        self.camera = camera
        self.view = Rect(-camera * ASPECT, bottom or -camera, camera * ASPECT, camera)
        self.set(cameraOrthoSize=camera, cameraBoundaryHeight=(self.view.bottom, self.view.top))
        self.cover(self.view.grown(_BLEED, _BLEED), self.theme.land)

    @property
    def wings(self) -> float:
        """How far from the middle a person is out of sight."""
        return self.view.right + _OFF_SCREEN

    def across(self, bottom: float, top: float) -> Rect:
        """A band from edge to edge."""
        return Rect(self.view.left - _BLEED, bottom, self.view.right + _BLEED, top)

    def set(self, **attributes: object) -> None:
        self.root.attrib.update({key: _text(value) for key, value in attributes.items()})

    def add(self, tag: str, at: Point | None = None, parent: ET.Element | None = None,
            **attributes: object) -> ET.Element:
        """Adds an element. `at` is in map coordinates, whatever its parent; None leaves an attribute out."""
        parent = self.root if parent is None else parent
        origin = self._origins[parent]
        if at:
            attributes = {"pos": (at[0] - origin[0], at[1] - origin[1])} | attributes
        element = ET.SubElement(parent, tag, {key: _text(value) for key, value in attributes.items()
                                              if value is not None})
        self._origins[element] = at or origin
        return element

    def position(self, element: ET.Element) -> Point:
        return self._origins[element]

    def cover(self, area: Rect, sprite: str, mode: str | None = None) -> None:
        """Lays a tiled or sliced picture flat on the ground."""
        self.sprites.bounds(sprite)
        self.add("Ground", area=area, sprite=sprite, mode=mode)

    def shade(self, area: Rect) -> None:
        self.add("Ground", area=area, color="#4A2B2022")

    def pave(self, area: Rect, sprite: str) -> None:
        """Lays ground that is walked on."""
        self.cover(area, sprite)
        self.floors.append(area)
        self.built.append(area)

    def put(self, sprite: str, at: Point, parent: ET.Element | None = None, *, flip: bool = False,
            scale: float | None = None, sway: float | None = None, flat: bool = False) -> None:
        """Adds a drawing that nobody bumps into."""
        self.sprites.bounds(sprite)
        self.add("Scenery", at, parent, sprite=sprite, flip=flip or None, scale=scale, sway=sway,
                 layer="ground" if flat else None)

    def stand(self, sprite: str, at: Point, width: float = 0.5, depth: float = 0.25) -> None:
        """Adds a drawing that people walk round."""
        self.put(sprite, at)
        self.block(sprite, Rect.standing(at, width, depth))
        self.built.append(self.sprites.bounds(sprite).moved(*at))

    def block(self, name: str, base: Rect) -> None:
        self.solids.append(Solid(name, base))

    def panel(self, sprite: str, area: Rect, feet: float, mode: str = "sliced", stretch: float = 1) -> None:
        """Stands a picture that fills an area among the things, as if its feet were at that height."""
        self.add("Ground", (area.middle, feet), area=area, sprite=sprite, mode=mode, layer="things",
                 scale=None if stretch == 1 else (stretch, 1))

    def strip(self, sprite: str, left: float, right: float, bottom: float, feet: float) -> float:
        """Stands a row of tiles, stretched a little to a whole number of them. Returns its top."""
        tile = self.sprites.bounds(sprite)
        width = max(1, round((right - left) / tile.width)) * tile.width
        area = Rect.standing(((left + right) / 2, bottom), width, tile.height)
        self.panel(sprite, area, feet, "tiled", (right - left) / width)
        return bottom + tile.height

    def staff(self, waiting: Rect, chefs: Rect | None = None) -> None:
        """The player and the waiters start along the middle of `waiting`, the chefs along that of theirs."""
        def line(area: Rect, count: int) -> list[Point]:
            points = [(x, (area.bottom + area.top) / 2) for x in spread(area.left, area.right, count)]
            return sorted(points, key=lambda point: round(abs(point[0] - area.middle), 3))

        player, *waiters, helper, special = line(waiting, self.restaurant.waiters + 3)
        self.set(playerPos=player, helperPos=helper, specialWorkerPos=special, randomRegion=waiting)
        if waiters:
            self.set(waiterInitPos=waiters)
        if self.restaurant.chefs:
            self.set(chefInitPos=line(chefs, self.restaurant.chefs))

    def grid(self) -> Grid:
        reach = Rect(-self.wings, self.view.bottom, self.wings, self.view.top).grown(0.5, 0)
        floors = (floor._replace(left=max(floor.left, reach.left), right=min(floor.right, reach.right))
                  for floor in self.floors)
        return Grid(floors, (solid.base.grown(*_ELBOW_ROOM) for solid in self.solids))

    def close(self) -> None:
        """Writes down what is only known once everything stands."""
        self.set(spawnsPos=self.entries, leavesPos=self.entries, guestSkins=self.theme.guests,
                 isShowSnow=self.restaurant.snow)
        self.add("WalkGrid", **self.grid().attributes())

    def xml(self) -> bytes:
        ET.indent(self.root)
        return ET.tostring(self.root, encoding="unicode").encode() + b"\n"
