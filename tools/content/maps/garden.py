"""Fills what the plan leaves open with the city's houses and plants."""

from content.maps.geometry import Point, Rect
from content.maps.site import Site

_TRIES_PER_SQUARE_UNIT = 4


def skyline(site: Site, y: float) -> None:
    """The neighbours, in a row that stands on `y`, with the city's landmark among them."""
    theme = site.theme
    at = site.random.uniform(0.25, 0.5) * site.view.right * (1 if site.restaurant.scene % 2 else -1)
    landmark = _build(site, theme.landmark, (at, y + 0.1))
    turn = site.restaurant.scene
    for side, edge in ((-1, landmark.left), (1, landmark.right)):
        while abs(edge) < site.view.right:
            turn += 1
            house = theme.houses[turn % len(theme.houses)]
            width = site.sprites.bounds(house).width
            _build(site, house, (edge + side * width / 2, y + site.random.uniform(0, 0.25)))
            edge += side * width


def _build(site: Site, sprite: str, at: Point) -> Rect:
    site.put(sprite, at)
    bounds = site.sprites.bounds(sprite).moved(*at)
    site.built.append(bounds._replace(top=bounds.bottom + bounds.height * 0.6))
    return bounds


def plant(site: Site) -> None:
    """Large things first, each wherever there is still room; then what lies flat between them."""
    theme = site.theme
    taken: list[Rect] = []
    for sprites, room, most in ((theme.features, 0.1, 2), (theme.trees, 0.05, 40), (theme.shrubs, 0.14, 60)):
        _scatter(site, sprites, taken, room, most, flat=False)
    _scatter(site, theme.litter, taken, 0.2, 60, flat=True)


def _scatter(site: Site, sprites: list[str], taken: list[Rect], room: float, most: int, *, flat: bool) -> None:
    field = site.view.grown(0.1, 0.3)
    planted = 0
    for _ in range(int(field.width * field.height * _TRIES_PER_SQUARE_UNIT)):
        sprite = sprites[(planted + site.restaurant.scene) % len(sprites)]
        at = site.random.uniform(field.left, field.right), site.random.uniform(field.bottom, field.top)
        bounds = site.sprites.bounds(sprite).moved(*at)
        # A crown may hide a little of what is behind it.
        body = bounds.grown(-0.08 * bounds.width, 0)._replace(top=bounds.bottom + 0.75 * bounds.height)
        if any(map(body.meets, site.built)) or any(map(body.grown(room, room).meets, taken)):
            continue
        site.put(sprite, at, flat=flat)
        taken.append(body)
        planted += 1
        if planted == most:
            return
