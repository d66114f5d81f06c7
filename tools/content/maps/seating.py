"""Where guests wait for their food. Each function seats one unit of the recipe's desks."""

import xml.etree.ElementTree as ET
from itertools import groupby

from content.maps.geometry import Point, Rect, spread
from content.maps.site import Site
from content.world import Desk

LEFT, RIGHT = 1, -1
_LONG_TABLE = 4.2
_STOOL_ROOM = 0.5  # from a stool to the side on which people pass it

Unit = list[Desk]


def units(site: Site, *kinds: str) -> list[Unit]:
    """The recipe's tables or parties of these kinds, in the order in which they open."""
    desks = (desk for desk in site.restaurant.desks if desk.kind in kinds)
    return [list(unit) for _, unit in groupby(desks, lambda desk: desk.unit)]


def _group(site: Site, unit: Unit, at: Point, tips: Point, feet: float) -> ET.Element:
    group = site.add("SeatGroupCtr", at, groupId=unit[0].group)
    site.add("TipCtr", (tips[0], feet - 0.02), group, itemPos=tips)
    return group


def _seat(site: Site, group: ET.Element, desk: Desk, **attributes: object) -> None:
    site.add("SeatCtr", None, group, groupId=desk.group, deskType=desk.type, **attributes)


def tables(site: Site, places: list[Point], *, parasols: bool = False) -> None:
    """Tables for two, as many of `places` as the recipe fills. The others get a flower bed."""
    parties = units(site, "walk_in")
    for unit, (x, y) in zip(parties, places):
        group = _group(site, unit, (x, y), (x, y + 0.62), y)
        site.put("props/table_mat", (x, y), flat=True)
        if parasols:
            site.put(f"props/parasol:{site.theme.main}", (x, y + 0.3), group)
        site.put(site.theme.table, (x, y), group)
        for desk, side in zip(unit, (-1, 1)):
            site.put(site.theme.chair, (x + side * 0.9, y + 0.15), group, flip=side > 0)
            _seat(site, group, desk, seatPos=(x + side * 0.85, y + 0.13), standDir=side,
                  servicePos=(x + side * 0.4, y - 0.55), itemPos=(x + side * 0.22, y + 0.7))
        site.block("table", Rect.standing((x, y - 0.05), 2.3, 0.7))
    for place in places[len(parties):]:
        site.stand(f"props/flower_bed:{site.theme.timber}", place, 2.0, 0.5)


def standing_place(site: Site, unit: Unit, x: float, counter: Rect) -> None:
    """A spot in front of a counter, served across it."""
    spot = x, counter.bottom - 1.05
    group = _group(site, unit, spot, (x, counter.top - 0.35), counter.bottom)
    site.put(f"props/spot:{site.theme.trim}", spot, group, flat=True)
    _seat(site, group, unit[0], seatPos=spot, sits=False, standDir=LEFT if x > 0 else RIGHT,
          servicePos=(x, counter.top - 0.15), itemPos=(x, counter.top - 0.3))
    # Others walk round it, well in front of whoever stands there and never behind, between spot and counter.
    site.block("spot", Rect(x - 0.25, spot[1] - 0.55, x + 0.25, counter.bottom - 0.15))


def stool(site: Site, unit: Unit, y: float, bar: Rect) -> None:
    """A stool on the outer side of a bar that runs up the screen."""
    side = 1 if bar.middle > 0 else -1
    x = bar.middle + side * (bar.width / 2 + 0.5)
    group = _group(site, unit, (x + side * 0.15, y), (bar.middle, y + 0.6), bar.bottom)
    site.put(f"props/stool:{site.theme.main},{site.theme.timber}", (x, y), group)
    _seat(site, group, unit[0], seatPos=(x, y - 0.02), standDir=side, itemPos=(bar.middle, y + 0.6),
          servicePos=(bar.middle - side * (bar.width / 2 + 0.45), y))
    # Those who walk up the side pass a body's width out from whoever sits there, and behind only well above.
    outer, inner = x + side * _STOOL_ROOM, x - side * 0.3
    site.block("stool", Rect(min(outer, inner), y, max(outer, inner), y + 0.9))


def long_table(site: Site, unit: Unit, at: Point) -> None:
    """A party's table. They sit along its far side and are served across it."""
    x, y = at
    theme = site.theme
    group = _group(site, unit, at, (x, y + 0.55), y)
    site.put(f"props/long_table:{theme.main},{theme.timber}", at, group)
    for desk, seat in zip(unit, spread(x - _LONG_TABLE / 2, x + _LONG_TABLE / 2, len(unit))):
        site.put(f"props/chair_back:{theme.trim},{theme.timber}", (seat, y + 0.7), group)
        _seat(site, group, desk, seatPos=(seat, y + 0.68), standDir=LEFT if seat > x else RIGHT,
              servicePos=(seat, y - 0.45), itemPos=(seat, y + 0.6))
    site.block("long table", Rect.standing(at, _LONG_TABLE - 0.3, 0.8))


def _own_entry(site: Site, entry: Point) -> int:
    site.entries.append(entry)
    return len(site.entries) - 1


def landing(site: Site, unit: Unit, at: Point) -> None:
    """A balloon's pad or a jeep's bay, reached from the nearer side of the screen."""
    x, y = at
    side = 1 if x > 0 else -1
    is_jeep = unit[0].kind == "jeep"
    site.set(balloon=unit[0].kind)
    group = _group(site, unit, at, (x - side * 1.1, y - 0.55), y - 0.6)
    site.put(f"props/{'bay' if is_jeep else 'pad'}:{site.theme.main}", (x, y + 0.2 * is_jeep), group, flat=True)
    entry = (side * (site.wings + 1.2), y if is_jeep else y + 3)
    _seat(site, group, unit[0], seatPos=at, sits=False, standDir=LEFT, spawnIndex=_own_entry(site, entry),
          servicePos=(x - side * (1.75 if is_jeep else 1.2), y - 0.1), itemPos=(x, y + 0.8))
    site.block("landing", Rect.standing((x, y - 0.1), 2.4 if is_jeep else 1.3, 0.7))


def throne(site: Site, unit: Unit, at: Point) -> None:
    """Odin rides his cloud straight up the screen to it."""
    x, y = at
    group = _group(site, unit, at, (x + 0.6, y - 0.5), y - 0.55)
    site.put("props/throne", (x, y + 0.1), group, scale=1.2)
    _seat(site, group, unit[0], seatPos=at, sits=False, servicePos=(x - 0.7, y - 0.6), itemPos=(x, y + 0.9),
          spawnIndex=_own_entry(site, (x, site.view.bottom - 3)))
    site.block("throne", Rect.standing(at, 1.2, 0.6))


def annexes(site: Site, places: list[Point]) -> None:
    """The city's features, each behind a box until it is bought; those not for sale are simply there."""
    for index, (at, sprite) in enumerate(zip(places, site.theme.features)):
        for_sale = index < site.restaurant.places
        site.put(sprite, at, site.add("PlaceGroupCtr", at, groupId=index) if for_sale else None)
        bounds = site.sprites.bounds(sprite).moved(*at)
        site.block("annex", Rect.standing(at, bounds.width - 0.5, 0.9))
        site.built.append(bounds)
