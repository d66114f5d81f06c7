"""Large restaurants without a roof, whose guests arrive in style."""

from content.maps import buildings, garden, kitchen, seating, street
from content.maps.buildings import BEAM
from content.maps.geometry import Rect
from content.maps.kitchen import Bay
from content.maps.site import Site


def terrace(site: Site) -> None:
    """An open kitchen above a square with parasols, where balloons land or jeeps pull up."""
    theme = site.theme
    site.frame(camera=11.6)
    street.street(site, -7.7, visitors=3.6)
    buildings.patio(site, Rect(-4.9, -7.6, 4.9, 2.4), theme.yard)
    site.floors.append(Rect(-4, -7.8, 4, -7.5))
    buildings.carpet(site, Rect(-4.7, -2.7, 4.7, 0.2))
    cookhouse = Rect(-4.6, 2.3, 4.6, 7.9)
    site.pave(cookhouse, theme.kitchen)
    buildings.back_wall(site, cookhouse.left, cookhouse.right, cookhouse.top)
    for x in (cookhouse.left - BEAM / 2, cookhouse.right + BEAM / 2):
        buildings.side_wall(site, x, cookhouse.bottom, cookhouse.top + 0.2)
        site.put(theme.gatepost, (x, cookhouse.bottom - 0.2))
    kitchen.equip(site, Bay(0, 7.0, 6, walled=True), Bay(0, 4.0, 4))
    kitchen.counter(site, -3.1, 3.1, 1.75)

    seating.tables(site, [(0, -1.9), (-3.3, -1.2), (3.3, -1.2)], parasols=True)
    for unit, x in zip(seating.units(site, "balloon", "jeep"), (-3.45, 3.45)):
        seating.landing(site, unit, (x, -6.4))
        if unit[0].kind == "jeep":
            track = site.across(-7.0, -5.6)
            track = track._replace(left=5.02) if x > 0 else track._replace(right=-5.02)
            site.cover(track, theme.road)
            site.built.append(track)
    seating.annexes(site, [(0, -5.3)])
    site.staff(Rect(-4, 0.8, 4, 1.4), chefs=Rect(-3, 5.5, 3, 6.1))
    street.menu_board(site, (0, -7.4))
    for x in (-5.5, 5.5):
        site.stand(theme.lamp, (x, -7.95), 0.3)


def depot(site: Site) -> None:
    """The other way up: parties are set down at the top, and the kitchen is at the bottom."""
    theme = site.theme
    site.frame(camera=11.6)
    walk = street.pavement(site, 6.2, visitors=4.3)
    parties = seating.units(site, "bus", "matrix")
    if seating.units(site, "bus"):
        street.road(site, 9.1, height=2.64)
        for party, stop in zip(parties, ((-2.2, 6.6), (3.1, 7.7))):
            street.bus_stop(site, party, stop, walk.top - 0.2)
        garden.skyline(site, 9.2)
    else:
        site.pave(site.across(walk.top, 7.9), theme.pavement)
        for party, x in zip(parties, (-2.4, 2.4)):
            street.portal(site, party, (x, 6.8))
        garden.skyline(site, 7.9)
    street.traffic(site, walk, None)

    inside = Rect(-4.75, -9.7, 4.75, walk.bottom)
    site.pave(inside, theme.dining)
    site.cover(inside._replace(top=-2.3), theme.kitchen)
    site.cover(inside._replace(bottom=inside.top - 0.1, top=inside.top + 0.16), "ground/kerb")
    buildings.carpet(site, Rect(-0.5, -2.1, 0.5, 4.5))
    for x in (inside.left - BEAM / 2, inside.right + BEAM / 2):
        buildings.side_wall(site, x, inside.bottom, inside.top)
        site.put(theme.gatepost, (x, inside.top - 0.2))
    buildings.fence(site, inside.left - BEAM, inside.right + BEAM, inside.bottom - 0.3)

    for party, x in zip(parties, (-2.6, 2.6)):
        seating.long_table(site, party, (x, 2.0))
    seating.tables(site, [(-2.7, -0.9), (2.7, -0.9)])
    kitchen.counter(site, inside.left, -0.8, -2.95, kitchen_above=False)
    kitchen.counter(site, 0.8, inside.right, -2.95, kitchen_above=False)
    kitchen.equip(site, Bay(-2.45, -5.6, 3), Bay(3.2, -5.6, 2), Bay(-3.2, -8.5, 2), Bay(2.45, -8.5, 3))
    site.staff(Rect(-4, 0.6, 4, 1.2), chefs=Rect(-3, -3.9, 3, -3.4))
