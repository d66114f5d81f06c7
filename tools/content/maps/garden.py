"""Fills what the plan leaves open with the city's houses and plants."""

from collections.abc import Iterator

from content.maps.geometry import Point, Rect
from content.maps.site import Site

_TRIES_PER_SQUARE_UNIT = 4
_BELOW_TOP_BAR = 0.72
_ANIMAL_SCALE = 0.5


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
    site.built.append(bounds)
    return bounds


def plant(site: Site) -> None:
    """Large things first, each wherever there is still room; then what lies flat between them."""
    theme = site.theme
    taken: list[Rect] = []
    in_sight = site.view._replace(top=site.view.top * _BELOW_TOP_BAR)
    if not site.restaurant.places:  # Where features are for sale, none stands about for nothing.
        for sprite, at in _sow(site, theme.features, in_sight.grown(-0.6, -1), taken, most=2):
            site.put(sprite, at)
    for side in (site.view.left - 0.2, site.view.right + 0.2):
        edge = Rect(side - 0.3, in_sight.bottom, side + 0.3, in_sight.top)
        for sprite, at in _sow(site, theme.houses, edge, taken, most=1 + int(edge.height > 25)):
            site.put(sprite, at)
    for sprite, at in _sow(site, theme.animals, in_sight.grown(-0.4, -1), taken, most=len(theme.animals),
                           scale=_ANIMAL_SCALE):
        site.put(sprite, at, scale=_ANIMAL_SCALE, flip=at[0] < 0, sway=0.12)
    everywhere = site.view.grown(0.1, 0.3)
    for sprite, at in _sow(site, theme.trees, everywhere, taken, most=16, gap=0.25):
        site.put(sprite, at, sway=0.02)
    for sprite, at in _sow(site, theme.shrubs, everywhere, taken, most=40):
        site.put(sprite, at)
    for sprite, at in _sow(site, theme.litter, everywhere, taken, most=50):
        site.put(sprite, at, flat=True)


def _sow(site: Site, sprites: list[str], field: Rect, taken: list[Rect], *, most: int, gap: float = 0.12,
         scale: float = 1) -> Iterator[tuple[str, Point]]:
    """Free places for the sprites in turn, found by trying places at random."""
    sown = 0
    for _ in range(int(field.width * field.height * _TRIES_PER_SQUARE_UNIT)):
        sprite = sprites[(len(taken) + site.restaurant.scene) % len(sprites)]
        at = site.random.uniform(field.left, field.right), site.random.uniform(field.bottom, field.top)
        bounds = Rect(*(side * scale for side in site.sprites.bounds(sprite))).moved(*at)
        # A crown may hide a little of what is behind it.
        body = bounds.grown(-0.08 * bounds.width, 0)._replace(top=bounds.bottom + 0.8 * bounds.height)
        if any(map(body.meets, site.built)) or any(map(body.grown(gap, gap).meets, taken)):
            continue
        taken.append(body)
        yield sprite, at
        sown += 1
        if sown == most:
            return
