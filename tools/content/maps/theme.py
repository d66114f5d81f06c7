"""How a city looks: its scenery.toml, and the sizes of the drawings that it names."""

from dataclasses import dataclass
from pathlib import Path
from string import Template

from content.art import ArtError
from content.art.expand import Drawing
from content.art.library import Library
from content.maps.geometry import PIXELS_PER_UNIT, Rect
from content.step import ContentError, require
from content.toml_source import read_toml, with_defaults
from content.world import City

THEME_FILE = "scenery.toml"
_GUEST_SKINS = 8
_DRY = {"water": "", "shore": "", "boats": []}
_EMOJI = Rect(-0.7, -0.7, 0.7, 0.7)


class Sprites:
    """Measures drawings, so that the layout follows the art."""

    def __init__(self, art: Path):
        self._library = Library(art)
        self._bounds: dict[str, Rect] = {}

    def bounds(self, sprite: str) -> Rect:
        """Round the sprite's origin, in floor units."""
        if sprite.startswith("emoji:"):
            return _EMOJI
        if sprite not in self._bounds:
            x, y, width, height = (side / PIXELS_PER_UNIT for side in Drawing(self._library, sprite).box)
            self._bounds[sprite] = Rect(x, -y - height, x + width, -y)
        return self._bounds[sprite]


@dataclass(frozen=True)
class Theme:
    """Sprite names, in one restaurant's colours. docs/maps.md says where each is used."""

    main: str
    trim: str
    timber: str
    guests: list[str]
    road_markings: bool

    land: str
    pavement: str
    road: str
    yard: str
    kitchen: str
    dining: str
    water: str  # Where there is none, it is empty, as are the next two.
    shore: str
    boats: list[str]

    wall: str
    roof: str
    roof_end: str
    fence: str
    gatepost: str
    planter: str
    facing: str
    hangings: list[str]

    table: str
    chair: str
    lamp: str
    pot: str

    landmark: str
    houses: list[str]
    features: list[str]
    trees: list[str]
    shrubs: list[str]
    litter: list[str]
    animals: list[str]


def load_theme(city: City, scene: int, sprites: Sprites) -> Theme:
    """The restaurants of a city take its colour schemes in turn."""
    path = city.source.with_name(THEME_FILE)
    require(path.exists(), path, city.id, "the city has no scenery")
    pictures = set(Theme.__annotations__) - {"main", "trim", "timber", "guests", "road_markings"}
    given = with_defaults(read_toml(path), path, pictures - set(_DRY) | {"schemes", "timber"},
                          _DRY | {"guests": city.id, "road_markings": True})
    main, trim = given["schemes"][scene % len(given["schemes"])]
    colours = {"main": main, "trim": trim, "timber": given["timber"]}

    def painted(key: str, value: str | list[str]) -> str | list[str]:
        if isinstance(value, list):
            return [painted(key, each) for each in value]
        sprite = Template(value).safe_substitute(colours)
        try:
            if sprite or key not in _DRY:
                sprites.bounds(sprite)
        except ArtError as error:
            raise ContentError(path, key, str(error)) from error
        return sprite

    guests = [f"guest_{given['guests']}_{index}" for index in range(_GUEST_SKINS)]
    return Theme(guests=guests, road_markings=given["road_markings"], **colours,
                 **{key: painted(key, given[key]) for key in sorted(pictures)})
