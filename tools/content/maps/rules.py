"""What every map must hold to. A fault is reported against the recipe."""

import xml.etree.ElementTree as ET
from collections.abc import Iterator
from itertools import combinations

from content.maps.geometry import PIXELS_PER_UNIT, Point, Rect
from content.maps.site import DEFAULT_CAMERA, Site
from content.step import require

# What the HUD covers of the first screen at the default camera size.
_TOP_BAR = 9.0
_SHELF = -8.55
_SIDE_BUTTONS = (Rect(-6, -10.5, -4.55, 10.5), Rect(4.55, 0.42, 6, 10.5))  # all on the left, five on the right

# The points that people walk to, and how far from open floor each may lie.
_STOPS = {"cookingPos": 0.3, "servicePos": 0.3, "orderServicePos": 0.3, "givePos": 0.3, "getPos": 0.3,
          "helperPos": 0.3, "specialWorkerPos": 0.3, "waiterInitPos": 0.3, "chefInitPos": 0.3,
          "spawnGuestPoint": 0.3, "spawnGuestPoints": 0.3, "seatPos": 0.7}
_WALKING_DESKS = ("0", "3")

# The width and height of what is tapped or watched, from its feet.
_SIGHTS = {"CookTableCtr": (1.4, 2.1), "SeatGroupCtr": (1.3, 1.3), "PlaceGroupCtr": (1.3, 1.3),
           "LnvestorCtr": (0.9, 2), "RobotCtr": (0.9, 2)}
_SIGHTS_AT = {"seatPos": (1.15, 2.3), "itemPos": (0.6, 0.5), "waiterInitPos": (0.9, 1.4),
              "chefInitPos": (0.9, 1.4)}
_CAR_AND_ORDERS = (1.8, 3.3)



def _pixels(left: float, bottom: float, right: float, top: float) -> Rect:
    return Rect(*(side / PIXELS_PER_UNIT for side in (left, bottom, right, top)))


# A machine's level pill with its food icon and the bar below it, from its place; and a cook's face, from the
# feet, as it bobs at work. The star of the top level at the pill's end, and the arrow that offers an upgrade,
# reach no further than the edge of a face beside them.
_PILL = _pixels(-60, -34, 59, 31)
_FACE = _pixels(-36, 53, 36, 120)
# A guest's order bubble, from the feet.
_BUBBLE = _pixels(-53, 136, 53, 210)


def shelf(site: Site) -> float:
    """The height in the map at which the bottom buttons begin, with the map scrolled to its bottom."""
    return site.view.bottom + site.camera + _SHELF * site.camera / DEFAULT_CAMERA


def crossing_shows(site: Site, zebra: Rect) -> bool:
    """A crossing shows two stripes or more above the bottom buttons: one alone reads as a bare pill."""
    return zebra.top - max(zebra.bottom, shelf(site)) >= 2 * site.sprites.bounds("ground/zebra").height


def check(site: Site) -> None:
    _check_counts(site)
    _check_overlaps(site)
    _check_paths(site)
    _check_sights(site)
    _check_pills(site)
    _check_bubbles(site)
    _check_traffic(site)
    _check_crossings(site)


def points(element: ET.Element, attribute: str) -> list[Point]:
    numbers = [float(word) for word in element.get(attribute, "").replace(",", " ").split()]
    return list(zip(numbers[::2], numbers[1::2]))


def _label(element: ET.Element, attribute: str = "") -> str:
    return " ".join(filter(None, (element.tag, element.get("groupId"), attribute)))


def _check_counts(site: Site) -> None:
    recipe, root = site.restaurant, site.root
    for machine in recipe.machines:
        tables = root.findall(f"MachineCtr[@groupId='{machine.group}']/CookTableCtr")
        require(len(tables) == machine.stations, recipe.source, machine.dish.id,
                f"has {machine.stations} stations and {len(tables)} cook tables")
    for key, starts in (("waiters", "waiterInitPos"), ("chefs", "chefInitPos")):
        require(len(points(root, starts)) >= getattr(recipe, key), recipe.source, key, "a hire has no start point")
    seats = {int(seat.get("groupId")) for seat in root.iter("SeatCtr")}
    for lane in root.iter("SeatCarCtr"):
        seats |= {int(lane.get("groupId")) + slot for slot in range(len(points(lane, "waitPos")))}
    for desk in recipe.desks:
        require(desk.group in seats, recipe.source, desk.kind, f"desk {desk.group} has no seat")
    first = root.find("MachineCtr[@groupId='0']")
    require(first is not None and first.get("cookType") == "Waiter", recipe.source, recipe.machines[0].dish.id,
            "the first machine must be one that the player's own cook can work alone")
    require(not recipe.chefs or root.findall("FoodTableCtr"), recipe.source, "chefs", "there is no counter")
    require(len(root.findall("PlaceGroupCtr")) == recipe.places, recipe.source, "places", "one has no annex")


def _check_overlaps(site: Site) -> None:
    for one, other in combinations(site.solids, 2):
        require(not one.base.grown(-0.01, -0.01).meets(other.base), site.restaurant.source, one.name,
                f"overlaps {other.name} at {other.base.middle:.1f}, {other.base.bottom:.1f}")


def _stops(site: Site) -> Iterator[tuple[str, Point, float]]:
    own_entries = {int(seat.get("spawnIndex", -1)) for seat in site.root.iter("SeatCtr")}
    for index, entry in enumerate(points(site.root, "spawnsPos")):
        if index not in own_entries:
            yield f"entry {index}", entry, _STOPS["spawnGuestPoint"]
    for element in site.root.iter():
        for attribute, reach in _STOPS.items():
            if attribute in element.attrib and (attribute != "seatPos" or element.get("deskType") in _WALKING_DESKS):
                yield from ((_label(element, attribute), point, reach) for point in points(element, attribute))


def _check_paths(site: Site) -> None:
    grid, source = site.grid(), site.restaurant.source
    start = grid.nearest(points(site.root, "playerPos")[0], _STOPS["waiterInitPos"])
    require(start, source, "playerPos", "is not on open floor")
    reached = grid.distances(start)
    for name, point, reach in _stops(site):
        require(grid.nearest(point, reach) in reached, source, name, f"no path leads to {point}")


def _sights(site: Site) -> Iterator[tuple[str, Rect]]:
    for element in site.root.iter():
        if element.tag in _SIGHTS:
            yield _label(element), Rect.standing(site.position(element), *_SIGHTS[element.tag])
        if element.tag == "SeatCarCtr":
            yield "the car at the window", Rect.standing(points(element, "waitPos")[0], *_CAR_AND_ORDERS)
        for attribute in _SIGHTS_AT.keys() & element.attrib.keys():
            for point in points(element, attribute):
                yield _label(element, attribute), Rect.standing(point, *_SIGHTS_AT[attribute])


def _check_sights(site: Site) -> None:
    """Everything that matters is clear of the HUD with the map scrolled to its top or to its bottom."""
    zoom = DEFAULT_CAMERA / site.camera
    scrolls = (site.view.top - site.camera, site.view.bottom + site.camera)

    def is_clear(area: Rect, scroll: float) -> bool:
        seen = Rect(*(side * zoom for side in area.moved(0, -scroll)))
        return (_SHELF <= seen.bottom and seen.top <= _TOP_BAR and not any(map(seen.meets, _SIDE_BUTTONS))
                and site.view.left <= area.left and area.right <= site.view.right)

    for name, area in sorted(_sights(site)):
        require(any(is_clear(area, scroll) for scroll in scrolls), site.restaurant.source, name,
                f"is hidden by the HUD at {area.middle:.1f}, {area.bottom:.1f}")


def _check_pills(site: Site) -> None:
    """The level pill is drawn in front of the cooks, so none of them works with the face behind it."""
    for machine in site.root.iter("MachineCtr"):
        pill = _PILL.moved(*points(machine, "pillPos")[0])
        for table in machine.iter("CookTableCtr"):
            face = _FACE.moved(*points(table, "cookingPos")[0])
            require(not face.meets(pill), site.restaurant.source, _label(machine),
                    f"a cook's head is behind the level pill at {pill.middle:.1f}, {pill.bottom:.1f}")


def _check_bubbles(site: Site) -> None:
    """No guest's order bubble covers the face of another who waits at a seat."""
    seats = [(_label(seat), points(seat, "seatPos")[0]) for seat in site.root.iter("SeatCtr")
             if seat.get("deskType", "0") in _WALKING_DESKS]
    for (name, at), (_, other) in combinations(seats, 2):
        for below, above in ((at, other), (other, at)):
            require(not _BUBBLE.moved(*below).meets(_FACE.moved(*above)), site.restaurant.source, name,
                    f"an order bubble covers a face at {above[0]:.1f}, {above[1]:.1f}")


def _check_traffic(site: Site) -> None:
    """Passing cars drive where they are seen, above the bottom buttons."""
    for passers in site.root.iter("PasserbyMgr"):
        for lane in ("leftCar", "rightCar"):
            for _, y in points(passers, lane):
                require(y >= shelf(site), site.restaurant.source, f"PasserbyMgr {lane}",
                        f"drives under the bottom buttons at {y:.1f}")



def _check_crossings(site: Site) -> None:
    for ground in site.root.iter("Ground"):
        if ground.get("sprite") == "ground/zebra":
            zebra = Rect(*(float(word) for word in ground.get("area", "").split()))
            require(crossing_shows(site, zebra), site.restaurant.source, "crossing",
                    f"shows less than two stripes above the bottom buttons at {zebra.middle:.1f}, {zebra.top:.1f}")
