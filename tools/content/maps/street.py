"""The street that guests come along, and the lanes of those who drive."""

from content.maps import rules
from content.maps.geometry import Point, Rect, spread
from content.maps.kitchen import on_top
from content.maps.seating import Unit, units
from content.maps.site import Site

PAVEMENT = 1.45
ROAD = 2.9
LANE = 2.1
_KERB = 0.26
_CAR_PITCH = 3.0
_CAR_WINGS = 2.5
_CAR_HEIGHT = 0.9  # of a passing car, which keeps to the road


def pavement(site: Site, top: float, *, visitors: float = 3.2) -> Rect:
    """Guests arrive along it from both sides; the investor and the robot wait `visitors` from its middle."""
    area = site.across(top - PAVEMENT, top)
    site.pave(area, site.theme.pavement)
    y = area.bottom + 0.35
    site.entries += [(-site.wings, y + 0.2), (site.wings, y + 0.2)]
    site.add("LnvestorCtr", (-visitors, y), enterPos=(-site.wings, y))
    site.add("RobotCtr", (visitors, y))
    return area


def road(site: Site, top: float, crossing: float | None = None, height: float = ROAD) -> Rect:
    area = site.across(top - height, top)
    site.cover(area, site.theme.road)
    site.shade(area._replace(bottom=top - _KERB - 0.1))
    for y in (area.top - _KERB, area.bottom - _KERB):
        site.cover(site.across(y, y + _KERB), "ground/kerb")
    if site.theme.road_markings:
        _mark(site, area, crossing)
    site.built.append(area.grown(0, _KERB))
    return area


def _mark(site: Site, area: Rect, crossing: float | None) -> None:
    middle = (area.bottom + area.top - _KERB) / 2
    zebra = None if crossing is None else Rect(crossing - 1.05, area.bottom + 0.1, crossing + 1.05, area.top - 0.45)
    shown = zebra is not None and rules.crossing_shows(site, zebra)
    gap = (crossing - 1.4, crossing + 1.4) if shown else (0, 0)
    for left, right in ((area.left, gap[0]), (gap[1], area.right)):
        site.cover(Rect(left, middle - 0.05, right, middle + 0.05), "ground/dashes")
    if shown:
        site.cover(zebra, "ground/zebra")
    if crossing is not None:
        site.put("props/manhole", (crossing - 3, area.top - 0.85), flat=True)


def waterside(site: Site, top: float) -> None:
    """The city's water, from `top` to the foot of the map, with boats on it."""
    theme = site.theme
    area = site.across(site.view.bottom - ROAD, top)
    site.cover(area, theme.water)
    site.cover(area._replace(bottom=top - site.sprites.bounds(theme.shore).height), theme.shore)
    site.built.append(area)
    for index, x in enumerate(spread(site.view.left, site.view.right, 3)):
        boat = theme.boats[(index + site.restaurant.scene) % len(theme.boats)]
        y = top - max(1.1, site.sprites.bounds(boat).top) - site.random.uniform(0, 0.4)
        site.put(boat, (x + site.random.uniform(-0.6, 0.6), y), flip=index == 1, sway=0.06)


def beyond(site: Site, top: float, crossing: float | None = None) -> Rect | None:
    """What lies below the pavement: water if the city has any and no car needs a road. Returns the road."""
    if site.theme.water and (crossing is None or not units(site, "car")):
        waterside(site, top)
        return None
    return road(site, top, crossing)


def traffic(site: Site, walk: Rect | None, drive: Rect | None) -> None:
    """Passers-by, if the recipe has them."""
    if not site.restaurant.passers_by:
        return

    def route(y: float, direction: int, wings: float) -> list[Point]:
        return [(-direction * wings, y), (direction * wings, y)]

    routes = {}
    if walk:
        routes |= {"leftPasserby": route(walk.bottom + 0.2, 1, site.wings),
                   "rightPasserby": route(walk.bottom + 0.45, -1, site.wings)}
    if drive:
        # Cars drive only where they are seen, above the bottom buttons.
        wings, seen = site.wings + _CAR_WINGS, rules.shelf(site) + 0.1
        if drive.bottom + 0.2 >= seen:
            routes["leftCar"] = route(drive.bottom + 0.2, 1, wings)
        if (y := max(drive.top - 1.4, seen)) <= drive.top - _CAR_HEIGHT:
            routes["rightCar"] = route(y, -1, wings)
    site.add("PasserbyMgr", **routes)


def street(site: Site, top: float, crossing: float = 0, *, visitors: float = 3.2) -> None:
    """A pavement and what lies beyond it."""
    walk = pavement(site, top, visitors=visitors)
    traffic(site, walk, beyond(site, walk.bottom, crossing))


def shop_front(site: Site, door: float, y: float, lamps: tuple[float, ...]) -> None:
    """What stands on the pavement before a door."""
    for side in (-1, 1):
        site.stand(site.theme.pot, (door + side * 1.55, y - 0.35))
    menu_board(site, (door + 2.55, y - 0.5))
    for x in lamps:
        site.stand(site.theme.lamp, (x, y - 0.45), 0.3)


def menu_board(site: Site, at: Point) -> None:
    """It shows the dish that the house is named after."""
    site.stand(f"props/menu_board:{site.theme.timber}", at, 0.6)
    x, y = at
    site.panel(site.restaurant.signature.icon, Rect.standing((x, y + 0.5), 0.42, 0.42), y - 0.01, "simple")


def _drive_through(site: Site, slots: list[Point], path: list[Point], service: Point, sill: Point,
                   feet: float) -> None:
    lane = site.add("SeatCarCtr", groupId=units(site, "car")[0][0].group, orderPos=slots, waitPos=slots,
                    orderServicePos=service, servicePos=service, itemPos=sill, isOrderInGet=True)
    site.add("TipCtr", (sill[0], feet - 0.03), lane, itemPos=sill)
    site.set(spawnCarPos=path[0], leaveCarPos=path[1])
    if site.restaurant.city < 0:
        # An event's cars bring passengers on the roof, who order as well.
        site.set(car="event")


def side_lane(site: Site, wall: float, window: float, bottom: float) -> None:
    """A lane down the right of a house to the road at `bottom`, with a hatch in the wall at height `window`."""
    area = Rect(wall + 0.45, bottom - _KERB - 0.12, wall + 0.45 + LANE, site.view.top + _CAR_WINGS)
    x = area.middle
    site.cover(area, site.theme.road)
    for edge in (area.left - 0.18, area.right):
        site.cover(Rect(edge, bottom - _KERB, edge + 0.2, area.top), "props/beam:stone", "sliced")
    for edge in (area.left + 0.16, area.right - 0.2):
        site.cover(Rect(edge, bottom, edge + 0.045, area.top), "ground/dashes_down")
    for y in (window - 3.6, window + 2.2, window + 6.5):
        site.put("props/lane_arrow", (x, y), flat=True)
    site.built.append(area.grown(0.3, 0))
    on_top(site, "props/hatch", (wall + 0.25, window - 0.35), window - 0.4)
    slots = [(x, window - 2.3 + index * _CAR_PITCH) for index in range(len(units(site, "car")))]
    path = [(x, max(site.view.top, slots[-1][1]) + 1), (x, site.view.bottom - _CAR_PITCH)]
    _drive_through(site, slots, path, (wall - 0.55, window), (wall + 0.25, window + 0.1), window - 0.4)


def front_lane(site: Site, top: float, window: Point) -> None:
    """A lane across the screen, below a counter whose feet are at `window`. Cars drive to the left."""
    area = site.across(top - LANE - _KERB, top)
    site.cover(area, site.theme.road)
    for y in (area.top - _KERB, area.bottom - _KERB):
        site.cover(site.across(y, y + _KERB), "ground/kerb")
    y = area.bottom + 0.45
    for x in (-4.8, -1.2, 2.4):
        site.add("Scenery", (x, y + 0.6), sprite="props/lane_arrow", rotation=-90, layer="ground")
    site.built.append(area)
    x, sill = window
    if cars := units(site, "car"):
        slots = [(x + 1.1 + index * _CAR_PITCH, y) for index in range(len(cars))]
        path = [(max(site.wings, slots[-1][0]) + _CAR_WINGS, y), (-site.wings - _CAR_WINGS, y)]
        _drive_through(site, slots, path, (x, sill + 1.05), (x, sill + 0.85), sill)


def bus_stop(site: Site, party: Unit, stop: Point, kerb: float) -> None:
    x, y = stop
    wings = site.wings + 2 * _CAR_WINGS
    site.add("VehicleCtr", groupId=party[0].group, spawnCount=len(party), transStartPos=(wings, y),
             transStandPos=stop, transLeavePos=(-wings, y), spawnGuestPoint=(x - 1, kerb))


def portal(site: Site, party: Unit, at: Point) -> None:
    x, y = at
    points = [(x + dx, y + dy) for dx, dy in ((-0.9, 0), (-0.3, -0.3), (0.3, 0.25), (0.9, -0.1))]
    site.add("MatrixCtr", at, groupId=party[0].group, spawnCount=len(party), spawnGuestPoints=points)
