"""Walls, roofs and fences, put together from a city's tiles."""

from content.maps.geometry import Rect, spread
from content.maps.kitchen import on_top
from content.maps.site import Site

BEAM = 0.28
_EAVES = 0.2
_DOOR = 1.5
_FRINGE = 0.13
_MOTIF_PITCH = 0.85
_MOTIF_MARGIN = 0.3


def back_wall(site: Site, left: float, right: float, y: float) -> None:
    """A wall that stands on `y`, with its roof and whatever hangs on it."""
    theme = site.theme
    top = site.strip(theme.wall, left, right, y, y)
    site.shade(Rect(left, y - 0.18, right, y))
    for index, x in enumerate(spread(left, right, round((right - left) / 1.5))[:-1]):
        on_top(site, theme.hangings[index % len(theme.hangings)], (x + 0.75, top - 0.62), y)
    for x in (left - BEAM / 2, right + BEAM / 2):
        post(site, x, y - 0.1, top)
    ridge = roof(site, left - BEAM, right + BEAM, top - 0.35, y - 0.12)
    site.built.append(Rect(left - BEAM, y, right + BEAM, ridge - 0.45))


def roof(site: Site, left: float, right: float, y: float, feet: float, sprite: str = "", end: str = "") -> float:
    """The city's roof unless another is named. Returns the height of its ridge."""
    sprite, end = sprite or site.theme.roof, end or site.theme.roof_end
    ridge = site.strip(sprite, left, right, y, feet)
    bounds = site.sprites.bounds(end)
    for x, side in ((left, 1), (right, -1)):
        area = Rect.standing((x + side * bounds.middle, y + bounds.bottom), bounds.width, bounds.height)
        site.panel(end, area, feet - 0.01, "simple", side)
    return ridge


def canopy(site: Site, left: float, right: float, y: float, height: float) -> None:
    """A roof on two poles that stand on `y`."""
    for x in (left + _EAVES, right - _EAVES):
        post(site, x, y, y + height + 0.3)
    ridge = roof(site, left, right, y + height, y - 0.02)
    site.built.append(Rect(left, y, right, ridge - 0.45))


def post(site: Site, x: float, bottom: float, top: float) -> None:
    site.panel(f"props/beam:{site.theme.timber}", Rect.standing((x, bottom), BEAM, top - bottom), bottom)


def side_wall(site: Site, x: float, bottom: float, top: float) -> None:
    """A wall that runs up the screen shows only the beam along its top."""
    area = Rect.standing((x, bottom), BEAM, top - bottom)
    site.shade(area.moved(0.14, 0))
    site.cover(area, f"props/beam:{site.theme.timber}", "sliced")
    site.block("wall", area.grown(0, -0.45))
    site.built.append(area)


def fence(site: Site, left: float, right: float, y: float) -> None:
    """The low wall in front, over which the guests can be seen."""
    site.shade(Rect(left + 0.05, y - 0.1, right + 0.08, y + 0.1))
    top = site.strip(site.theme.fence, left, right, y, y)
    for x in (left + BEAM / 2 - 0.03, right - BEAM / 2 + 0.03):
        post(site, x, y - 0.03, top + 0.05)
    site.block("fence", Rect(left, y, right, y + 0.4))
    site.built.append(Rect(left, y, right, top))


def front(site: Site, left: float, right: float, y: float, door: float) -> None:
    """A fence with a gate at `door`."""
    theme = site.theme
    for side, end in ((-1, left), (1, right)):
        jamb = door + side * (_DOOR / 2 + 0.2)
        fence(site, min(jamb, end), max(jamb, end), y)
        site.put(theme.gatepost, (jamb, y - 0.08))
        if abs(end - jamb) > 2.4:
            on_top(site, theme.planter, ((jamb + end) / 2 + side * 0.1, y + 0.62), y)
    site.put(f"props/doormat:{theme.main}", (door, y + 0.15), flat=True)


def house(site: Site, inside: Rect, door: float) -> None:
    """Four walls round a floor that has been laid."""
    back_wall(site, inside.left, inside.right, inside.top)
    for x in (inside.left - BEAM / 2, inside.right + BEAM / 2):
        side_wall(site, x, inside.bottom, inside.top + 0.2)
    front(site, inside.left - BEAM, inside.right + BEAM, inside.bottom, door)


def patio(site: Site, area: Rect, sprite: str) -> None:
    """Open-air paving with a kerb round it."""
    site.pave(area, sprite)
    site.cover(area.grown(0.12, 0.12), f"props/kerb_frame:{site.theme.timber}", "sliced")


def carpet(site: Site, area: Rect) -> None:
    """A rug with tassels at its ends and a lattice of motifs."""
    theme = site.theme
    site.cover(area, f"props/carpet:{theme.trim},{theme.main}", "sliced")
    if area.width > area.height:
        for x in (area.left - _FRINGE, area.right):
            site.cover(Rect(x, area.bottom + 0.1, x + _FRINGE, area.top - 0.1), "props/carpet_fringe_side")
    else:
        for y in (area.bottom - _FRINGE, area.top):
            site.cover(Rect(area.left + 0.1, y, area.right - 0.1, y + _FRINGE), "props/carpet_fringe")
    inner = area.grown(-_MOTIF_MARGIN, -_MOTIF_MARGIN)
    columns, rows = (max(1, round(side / _MOTIF_PITCH)) for side in (inner.width, inner.height))
    for x in spread(inner.left, inner.right, columns):
        for y in spread(inner.bottom, inner.top, rows):
            site.put(f"props/carpet_motif:{theme.trim}", (x, y), flat=True)
