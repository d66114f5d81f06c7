"""Deals a restaurant's machines out over the rows that its plan offers, and builds its counters."""

from functools import cache
from typing import NamedTuple

from content.maps.geometry import Point, Rect, spread
from content.maps.site import Site
from content.world import Machine

PITCH = 1.5
STATION_SCALE = 0.9
COUNTER_HEIGHT = 1.2
_STATION_BASE = (1.42, 0.7)
_PLATE_PITCH = 0.8
# How far a cook in front of a station stands off its middle, so that the head keeps clear of a level pill
# between two stations.
_ASIDE = 0.35
# How far in front of a station a cook stands. Where the first station has no neighbour, the level pill lies at
# the feet of its cook, who stands closer, with the head above the pill.
_IN_FRONT = 0.5
_CLOSE_IN_FRONT = 0.22

# A cook can stand behind these and still be seen.
LOW_MACHINES = {"grill", "fryer", "griddle", "stove", "soup_pot", "wok", "prep_table", "sushi_counter", "ice_bar"}
# Worse than any misfit of the others.
_FIRST_ELSEWHERE = 100
_WALL_FILLERS = ("props/fridge:sky", "props/sink:{trim}", "props/dresser:{timber},{trim}")
_ISLAND_FILLERS = ("props/sink:{trim}", "props/produce")


class Bay(NamedTuple):
    """Room for a row of stations. With its back to a wall, nobody can stand behind it."""

    middle: float
    y: float
    slots: int
    walled: bool = False

    def places(self, count: int) -> list[Point]:
        half = count * PITCH / 2
        return [(x, self.y) for x in spread(self.middle - half, self.middle + half, count)]


def equip(site: Site, *bays: Bay) -> None:
    """Stands every machine in the bays, which are listed from the handiest, and furnishes what is left."""
    machines = site.restaurant.machines
    stations: dict[Machine, list[tuple[Point, Bay]]] = {machine: [] for machine in machines}
    spare = 0
    for bay, row in zip(bays, _deal(machines, bays)):
        before = (bay.slots - len(row)) // 2
        for place, machine in zip(bay.places(bay.slots), [None] * before + row + [None] * bay.slots):
            if machine:
                stations[machine].append((place, bay))
            else:
                fillers = _WALL_FILLERS if bay.walled else _ISLAND_FILLERS
                site.stand(fillers[spare % len(fillers)].format(**vars(site.theme)), place, *_STATION_BASE)
                spare += 1
    for machine in machines:
        _install(site, machine, stations[machine])


def _is_low(machine: Machine) -> bool:
    return machine.dish.machine in LOW_MACHINES


def _deal(machines: tuple[Machine, ...], bays: tuple[Bay, ...]) -> list[list[Machine]]:
    """The machine of each station of each bay: a machine's stations together, tall ones by a wall."""
    @cache
    def best(index: int, free: tuple[int, ...]) -> tuple[float, tuple[int, ...]] | None:
        if index == len(machines):
            return 0, ()
        machine, options = machines[index], []
        for choice, bay in enumerate(bays):
            left = (*free[:choice], free[choice] - machine.stations, *free[choice + 1:])
            if left[choice] >= 0 and (rest := best(index + 1, left)):
                misfit = machine.stations * (_is_low(machine) == bay.walled)
                # The first machine, bought at once, belongs in the kitchen itself.
                misfit += _FIRST_ELSEWHERE * (index == 0 and choice > 0)
                options.append((rest[0] + misfit + choice / (index + 1) / len(bays), (choice, *rest[1])))
        return min(options, default=None)

    if found := best(0, tuple(bay.slots for bay in bays)):
        return [[machine for machine, choice in zip(machines, found[1]) if choice == index
                 for _ in range(machine.stations)] for index in range(len(bays))]
    # They only fit if a machine runs on from one bay into the next.
    queue = iter([machine for machine in machines for _ in range(machine.stations)])
    return [[machine for _, machine in zip(range(bay.slots), queue)] for bay in bays]


def _install(site: Site, machine: Machine, stations: list[tuple[Point, Bay]]) -> None:
    if not stations:
        return
    element = site.add("MachineCtr", stations[0][0], groupId=machine.group, cookType=machine.cook.title(),
                       rig=f"machines/{machine.dish.machine}", isSelfMake=machine.self_making or None,
                       pillPos=_pill(stations))
    for index, ((x, y), bay) in enumerate(stations):
        face = None
        if _is_low(machine) and not bay.walled:
            cooking = x, y + 0.92
        elif index == 0 and not _has_neighbour(stations):
            # So close, the cook would turn to the side; like the others, it shows us its back.
            cooking, face = (x + _ASIDE, y - _CLOSE_IN_FRONT), -1
        else:
            cooking = x + (-_ASIDE if index == 0 else _ASIDE), y - _IN_FRONT
        site.add("CookTableCtr", (x, y), element, scale=STATION_SCALE, cookingPos=cooking, cookingFaceDir=face)
        site.block(machine.dish.id, Rect.standing((x, y), *_STATION_BASE))
        site.put("props/station_mat", (x, y), flat=True)


def _has_neighbour(stations: list[tuple[Point, Bay]]) -> bool:
    """Whether the second station stands beside the first."""
    return len(stations) > 1 and stations[1][1] == stations[0][1]


def _pill(stations: list[tuple[Point, Bay]]) -> Point:
    """The level pill touches the first station, which is the only one there at first."""
    x, y = stations[0][0]
    return (x + PITCH / 2 if _has_neighbour(stations) else x - 0.1), y


def counter(site: Site, left: float, right: float, y: float, *, kitchen_above: bool = True) -> None:
    """A counter between kitchen and guests. If there are chefs, they leave their dishes on it."""
    worktop(site, Rect(left, y, right, y + COUNTER_HEIGHT))
    places = spread(left + 0.15, right - 0.15, int((right - left - 0.3) / _PLATE_PITCH))
    ornament = places.pop(0 if left + right < 0 else -1)
    on_top(site, "props/bell" if left + right < 0 else "props/plates", (ornament, y + 0.8), y)
    for index, x in enumerate(places):
        if site.restaurant.chefs:
            above, below = (x, y + 1.0), (x, y - 0.4)
            give, get = (above, below) if kitchen_above else (below, above)
            site.add("FoodTableCtr", (x, y - 0.02), itemPos=(x, y + 0.88), givePos=give, getPos=get)
        elif index % 2:
            on_top(site, "props/condiments", (x, y + 0.8), y)


def worktop(site: Site, area: Rect) -> None:
    """A bare counter of any length and depth, faced in the city's manner."""
    theme = site.theme
    site.shade(Rect(area.left + 0.08, area.bottom - 0.09, area.right + 0.06, area.bottom + 0.2))
    site.panel(f"props/counter:{theme.trim},{theme.timber}", area, area.bottom)
    site.strip(theme.facing, area.left + 0.11, area.right - 0.11, area.bottom + 0.07, area.bottom - 0.005)
    site.block("counter", area._replace(top=area.top - 0.45))


def on_top(site: Site, sprite: str, at: Point, feet: float) -> None:
    """Puts a drawing on, or in front of, something whose feet are at that height."""
    site.panel(sprite, site.sprites.bounds(sprite).moved(*at), feet - 0.01, mode="simple")
