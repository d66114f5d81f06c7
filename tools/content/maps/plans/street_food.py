"""The small beginnings of a city, out among its houses."""

from content.maps import buildings, garden, kitchen, seating, street
from content.maps.geometry import Rect, spread
from content.maps.kitchen import Bay
from content.maps.site import Site

_TRUCK_SLOTS = 4


def cart(site: Site) -> None:
    """A canopy, a row of machines and a counter on wheels, seen from close by."""
    theme = site.theme
    site.frame(camera=8.6)
    street.street(site, -3.9, visitors=2.7)
    buildings.patio(site, Rect(-3.45, -3.8, 3.45, 1.9), theme.yard)
    site.floors.append(Rect(-3, -4, 3, -3.7))
    site.cover(Rect(-3.35, -0.9, 3.35, 1.85), theme.kitchen)
    buildings.fence(site, -3.35, 3.35, 1.75)
    buildings.canopy(site, -3.4, 3.4, 1.6, 1.75)
    kitchen.equip(site, Bay(0, 1.0, 4, walled=True))

    counter = Rect(-2.45, -1.7, 2.45, -0.5)
    kitchen.worktop(site, counter)
    for x in (-2.2, 2.2):
        kitchen.on_top(site, f"props/cart_wheel:{theme.main}", (x, -1.6), counter.bottom)
    kitchen.on_top(site, f"props/cart_handle:{theme.timber}", (2.4, -0.85), counter.bottom + 0.1)
    guests = seating.units(site, "walk_in")
    for unit, x in zip(guests, sorted(spread(-2.4, 2.4, len(guests)), key=lambda x: round(abs(x), 2))):
        seating.standing_place(site, unit, x, counter)
    site.staff(Rect(-2.8, -0.35, 2.8, 0.35))

    street.menu_board(site, (-2.95, -3.3))
    site.stand(theme.pot, (2.95, -3.3))
    for x in (-4.05, 4.05):
        site.stand(theme.lamp, (x, -4.15), 0.3)
    garden.skyline(site, 4.55)


def stall(site: Site) -> None:
    """A long market stall, from which two bars with stools reach towards the street."""
    theme = site.theme
    site.frame()
    street.street(site, -5.7)
    buildings.patio(site, Rect(-3.9, -5.6, 3.9, 1.2), theme.yard)
    site.floors.append(Rect(-3.5, -5.8, 3.5, -5.5))
    buildings.patio(site, Rect(-4.55, 1.0, 4.55, 3.3), theme.kitchen)
    site.cover(Rect(-1.6, -4.3, 1.6, 1.2), theme.kitchen)
    buildings.carpet(site, Rect(-0.62, -4.0, 0.62, 0.7))
    buildings.back_wall(site, -4.5, 4.5, 3.3)
    kitchen.equip(site, Bay(0, 2.4, 6, walled=True))

    bars = Rect(-2.2, -4.5, -1.3, 1.15), Rect(1.3, -4.5, 2.2, 1.15)
    for bar in bars:
        kitchen.worktop(site, bar)
        for y, sprite in ((0.35, "floor/plate"), (-0.85, "props/condiments"), (-1.7, "floor/plate"),
                          (-2.75, "props/plates"), (-3.65, "floor/plate")):
            kitchen.on_top(site, sprite, (bar.middle, y), bar.bottom)
    places = [(y, bar) for y in (-0.3, -2.35, -4.4) for bar in bars]
    for unit, (y, bar) in zip(seating.units(site, "walk_in"), places):
        seating.stool(site, unit, y, bar)
    site.staff(Rect(-3, 1.1, 3, 1.6))

    street.menu_board(site, (0, -4.9))
    for x in (-4.6, 4.6):
        site.stand(theme.lamp, (x, -5.95), 0.3)
    garden.skyline(site, 6.0)


def truck(site: Site) -> None:
    """A truck with its side let down, more machines beside it, and picnic tables."""
    theme = site.theme
    site.frame()
    street.street(site, -6.1)
    buildings.patio(site, Rect(-4.4, -6.0, 4.5, 1.7), theme.yard)
    site.floors.append(Rect(-4, -6.2, 4, -5.9))

    body = Rect(-1.85, 1.7, 4.35, 4.5)
    site.shade(Rect(-4.3, 1.05, 4.7, 1.9))
    site.pave(body, theme.kitchen)
    site.panel(f"props/truck_body:{theme.main}", Rect(-2.15, body.top, 4.65, 6.75), body.top + 0.01)
    site.strip(f"walls/tiled:cream,{theme.trim}", body.left, body.right, body.top, body.top)
    buildings.roof(site, -2.1, 4.6, 5.95, body.top - 0.1, f"roofs/awning:{theme.main}",
                   f"roofs/awning_end:{theme.main}")
    for x in (-2.0, 4.5):
        site.cover(Rect.standing((x, 1.9), 0.32, 2.8), f"props/beam:{theme.main}", "sliced")
    for left, right in ((-2.15, 0.5), (1.9, 4.65)):
        site.panel(f"props/truck_body:{theme.main}", Rect(left, 1.45, right, 2.5), 1.45)
        site.block("truck", Rect(left, 1.45, right, 2.2))
    site.put("props/steps", (1.2, 1.2), flat=True)
    site.put(f"props/truck_cab:{theme.main}", (-2.1, 1.46))
    for x in (-3.3, -0.9, 3.4):
        kitchen.on_top(site, "props/truck_wheel", (x, 1.55), 1.45)
    site.built += [Rect(-2.2, 1.2, 4.7, 6.5), Rect(-4.6, 1.2, -2.1, 4.6)]
    # The first machine goes in the truck, with what else fits; the island beside it grows to the left for
    # the rest.
    first, *others = site.restaurant.machines
    in_truck = first.stations
    for machine in sorted(others, key=lambda machine: -machine.stations):
        in_truck += machine.stations if in_truck + machine.stations <= _TRUCK_SLOTS else 0
    island = max(3, sum(machine.stations for machine in others) + first.stations - in_truck)
    kitchen.equip(site, Bay(1.25, 3.65, _TRUCK_SLOTS, walled=True),
                  Bay(4.45 - island * kitchen.PITCH / 2, -1.5, island))

    seating.tables(site, [(-2.75, -1.6), (-2.3, -4.7), (2.3, -4.7)], parasols=True)
    # Clear of the truck, whose wheels nobody should stand on.
    site.staff(Rect(-3.2, -0.45, 3.8, 0.15))
    street.menu_board(site, (0, -5.5))
    for x in (-5.0, 5.1):
        site.stand(theme.lamp, (x, -6.35), 0.3)
    garden.skyline(site, 6.7)
