"""Restaurants with walls round them."""

from content.maps import buildings, garden, kitchen, seating, street
from content.maps.buildings import BEAM
from content.maps.geometry import Rect
from content.maps.kitchen import Bay
from content.maps.site import Site


def cafe(site: Site) -> None:
    """Machines along the back and the left, tables on the right and out in front."""
    theme = site.theme
    site.frame()
    street.street(site, -6.3)
    buildings.patio(site, Rect(-4.35, -6.2, 4.35, -2.2), theme.yard)
    site.floors.append(Rect(-4, -6.4, 4, -6.1))
    inside = Rect(-4.2, -2.3, 4.2, 6.3)
    site.pave(inside, theme.dining)
    for area in (inside._replace(right=-0.7), inside._replace(bottom=4.2)):
        site.cover(area, theme.kitchen)
    buildings.carpet(site, Rect(0.85, -1.4, 3.95, 3.6))
    buildings.house(site, inside, door=0)
    kitchen.equip(site, Bay(-0.4, 5.4, 5, walled=True), Bay(-2.65, 2.3, 2), Bay(-2.65, -0.7, 2))
    site.stand(theme.pot, (3.75, 5.6))

    seating.tables(site, [(2.4, 1.9), (2.4, -0.7), (-2.6, -5.3), (2.6, -5.3)])
    site.staff(Rect(-3.6, 3.9, 3.8, 4.5))
    street.menu_board(site, (-1.45, -2.9))
    site.stand(theme.pot, (1.45, -2.75))
    for x in (-4.95, 4.95):
        site.stand(theme.lamp, (x, -6.55), 0.3)


def drive(site: Site) -> None:
    """A kitchen with a wing that reaches down to the lane, and a few tables in the corner between them."""
    theme = site.theme
    site.frame()
    walk = site.across(-8.3, -6.9)
    site.cover(walk, theme.pavement)
    site.built.append(walk)
    site.add("LnvestorCtr", (-3, -7.9), enterPos=(-site.wings, -7.9))
    site.add("RobotCtr", (3, -7.9))
    street.traffic(site, None, street.beyond(site, walk.bottom))
    buildings.patio(site, site.across(-4.6, -0.2)._replace(left=-1.8), theme.yard)
    site.entries += [(site.wings, -4.1), (site.wings, -1.2)]
    street.front_lane(site, -4.4, (-3.4, -4.2))

    inside, wing = Rect(-4.2, -0.2, 4.2, 5.5), Rect(-4.2, -4.2, -1.75, -0.2)
    site.pave(inside, theme.kitchen)
    site.pave(wing, theme.dining)
    buildings.back_wall(site, inside.left, inside.right, inside.top)
    buildings.side_wall(site, inside.left - BEAM / 2, wing.bottom, inside.top + 0.2)
    buildings.side_wall(site, inside.right + BEAM / 2, inside.bottom, inside.top + 0.2)
    buildings.side_wall(site, wing.right + BEAM / 2, wing.bottom, -1.7)
    kitchen.worktop(site, Rect(wing.left, wing.bottom, wing.right, wing.bottom + kitchen.COUNTER_HEIGHT))
    kitchen.on_top(site, "props/till", (-2.3, -3.45), wing.bottom)
    kitchen.equip(site, Bay(0, 4.65, 5, walled=True), Bay(0.75, 1.85, 3))
    site.stand("props/produce", (-3.45, 1.85), 1.4, 0.7)
    kitchen.counter(site, -0.6, inside.right, inside.bottom)

    seating.tables(site, [(0.1, -3.3), (3.1, -3.3)], parasols=True)
    site.staff(Rect(-3.6, -1.2, 3.6, -0.7), chefs=Rect(-3, 3.1, 3, 3.7))
    site.put(theme.gatepost, (wing.right + BEAM / 2, -1.9))
    site.stand(theme.lamp, (5.2, -0.5), 0.3)
    street.menu_board(site, (-5.2, -4.2))
    garden.skyline(site, 7.3)


def diner(site: Site) -> None:
    """Kitchen, counter and dining room, one below the other, and maybe a lane down the side."""
    theme = site.theme
    site.frame()
    has_lane = bool(seating.units(site, "car"))
    inside = Rect(-4.25, -6.2, 3.35, 6.65) if has_lane else Rect(-4.1, -6.2, 4.1, 6.65)
    x = inside.middle
    street.street(site, -6.1, crossing=x, visitors=3)
    if has_lane:
        street.side_lane(site, inside.right, -0.6, -6.1 - street.PAVEMENT)
    site.pave(inside, theme.dining)
    site.cover(inside._replace(bottom=0.9), theme.kitchen)
    buildings.carpet(site, Rect(x - 0.62, -5.9, x + 0.62, 0.2))
    buildings.house(site, inside, door=x)

    reach = inside.width / 2 - kitchen.PITCH - 0.05
    kitchen.equip(site, Bay(x, 5.7, 5, walled=True), Bay(x - reach, 2.65, 2), Bay(x + reach, 2.65, 2))
    kitchen.counter(site, inside.left, x - 0.75, 0.35)
    kitchen.counter(site, x + 0.75, inside.right, 0.35)
    seating.tables(site, [(x + side * reach, y) for y in (-2.2, -4.7) for side in (-1, 1)])
    site.staff(Rect(x - 3.3, -0.7, x + 3.3, -0.1), chefs=Rect(x - 3, 4.1, x + 3, 4.7))
    street.shop_front(site, x, inside.bottom, lamps=(inside.left - 0.7, inside.right - 0.15))


def hall(site: Site) -> None:
    """Three rows of machines, six tables round a place of honour, and a garden across the way."""
    theme = site.theme
    site.frame(camera=11.6, bottom=-19)
    has_lane = bool(seating.units(site, "car"))
    inside = Rect(-4.95, -10.5, 4.1, 8.0) if has_lane else Rect(-4.7, -10.5, 4.7, 8.0)
    x = inside.middle
    walk = street.pavement(site, -10.4)
    street.traffic(site, walk, street.beyond(site, -15.7, crossing=x))
    buildings.patio(site, Rect(x - 4.3, -15.3, x + 4.3, -11.95), theme.yard)
    seating.annexes(site, [(x - 2.5, -14.7), (x + 2.5, -14.7)])
    site.stand(theme.lamp, (x, -13.9), 0.3)
    site.stand(f"props/bench:{theme.timber}", (x, -14.9), 1.2)
    if has_lane:
        street.side_lane(site, inside.right, -2.25, -15.7)
    site.pave(inside, theme.dining)
    site.cover(inside._replace(bottom=-0.7), theme.kitchen)
    buildings.carpet(site, Rect(x - 1.1, -10.2, x + 1.1, -1.5))
    buildings.house(site, inside, door=x)

    def island(side: int, y: float, slots: int) -> Bay:
        return Bay(x + side * (inside.width - slots * kitchen.PITCH) / 2, y, slots)

    kitchen.equip(site, Bay(x, 7.1, 6, walled=True), island(-1, 1.0, 2), island(1, 1.0, 3),
                  island(-1, 4.05, 3), island(1, 4.05, 2))
    kitchen.counter(site, inside.left, x - 0.8, -1.3)
    kitchen.counter(site, x + 0.8, inside.right, -1.3)
    seating.tables(site, [(x + side * 2.95, y) for y in (-3.9, -6.45, -9.0) for side in (-1, 1)])
    if honoured := seating.units(site, "odin"):
        seating.throne(site, honoured[0], (x, -5.6))
    else:
        site.stand(f"props/cake_stand:{theme.main}", (x, -5.6), 1.0, 0.5)
    site.staff(Rect(x - 4, -2.3, x + 4, -1.7), chefs=Rect(x - 3.6, 2.4, x + 3.6, 3.0))
    street.shop_front(site, x, inside.bottom, lamps=(inside.left - 0.7, inside.right - 0.15))
