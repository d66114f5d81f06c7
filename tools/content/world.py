"""The cities and their restaurants, as the recipes in assets/world describe them.

The tables and the maps are both made from this one reading, so they always agree.
"""

from dataclasses import dataclass
from pathlib import Path

from content.languages import Phrase
from content.step import require
from content.toml_source import read_toml, with_defaults

DESK_TYPES = {"walk_in": 0, "car": 1, "balloon": 2, "jeep": 2, "bus": 3, "matrix": 3, "odin": 4}
PARTY_SIZE = 4
_MOST_STATIONS = 3


@dataclass(frozen=True)
class Dish:
    id: str
    emoji: str
    machine: str
    name: Phrase

    @property
    def icon(self) -> str:
        return f"emoji:{self.emoji}"


@dataclass(frozen=True)
class Plan:
    """A floor plan. Its counts are the most that it has room for."""

    id: str
    name: Phrase
    machines: int
    stations: int
    table: int
    desks: dict[str, int]
    waiters: int
    chefs: int
    places: int
    walk: float


@dataclass(frozen=True)
class Machine:
    group: int
    dish: Dish
    stations: int
    self_making: bool
    cook: str  # "waiter" or "chef"; the player's own cook works anywhere


@dataclass(frozen=True)
class Desk:
    """One seat. The desks of a table or a party share a `unit` and are unlocked together."""

    group: int
    kind: str
    unit: int
    open: bool

    @property
    def type(self) -> int:
        return DESK_TYPES[self.kind]


@dataclass(frozen=True)
class Restaurant:
    source: Path
    city: int
    scene: int
    plan: Plan
    machines: tuple[Machine, ...]
    desks: tuple[Desk, ...]
    waiters: int
    chefs: int
    places: int
    passers_by: bool
    snow: bool
    music: str
    levels: int
    minutes: float
    correction: float

    @property
    def key(self) -> str:
        return f"{self.city}_{self.scene}"

    @property
    def signature(self) -> Dish:
        return self.machines[-1].dish

    @property
    def name(self) -> Phrase:
        return self.plan.name.fill(dish=self.signature.name)


@dataclass(frozen=True)
class City:
    source: Path
    group: int
    id: str
    name: Phrase
    icon: str
    tint: str  # the colour of its restaurants' cards
    snow: bool
    pass_outfit: tuple[int, int, int]
    restaurants: tuple[Restaurant, ...]


@dataclass(frozen=True)
class World:
    cities: tuple[City, ...]
    event_cities: tuple[City, ...]

    @property
    def all_cities(self) -> tuple[City, ...]:
        return self.cities + self.event_cities

    @property
    def all_restaurants(self) -> list[Restaurant]:
        return [restaurant for city in self.all_cities for restaurant in city.restaurants]


def load_world(assets: Path) -> World:
    folder = Path(assets) / "world"
    dishes = _load_named(folder / "dishes.toml", Dish)
    plans = _load_named(folder / "plans.toml", Plan)
    cities = [_load_city(path, dishes, plans) for path in sorted(folder.glob("cities/*/city.toml"))]
    return World(tuple(city for city in cities if city.group >= 0),
                 tuple(city for city in cities if city.group < 0))


def _load_named(path: Path, kind: type) -> dict:
    """Reads a file of dishes or of plans, whose entries hold the fields of their class."""
    fields = set(kind.__annotations__) - {"id"}
    entries = {}
    for key, given in read_toml(path).items():
        require(set(given) == fields, path, key, f"must have exactly {', '.join(sorted(fields))}")
        entries[key] = kind(id=key, **given | {"name": Phrase.parse(given["name"], path, key)})
    return entries


def _load_city(path: Path, dishes: dict[str, Dish], plans: dict[str, Plan]) -> City:
    city = with_defaults(read_toml(path), path, {"group", "name", "icon", "tint", "music"},
                         {"snow": False, "pass_outfit": [0, 0, 0]})
    restaurants = []
    for scene, recipe in enumerate(sorted(path.parent.glob("[0-9]*.toml"))):
        require(recipe.name.startswith(f"{scene}_"), recipe, "file name",
                f"must begin with {scene}_, as the city's restaurants count up from 0")
        restaurants.append(_load_restaurant(recipe, city, scene, dishes, plans))
    require(restaurants, path, "restaurants", "there is no recipe beside it")
    return City(path, city["group"], path.parent.name.partition("_")[2],
                Phrase.parse(city["name"], path, "name"), city["icon"], city["tint"],
                city["snow"], tuple(city["pass_outfit"]), tuple(restaurants))


def _load_restaurant(path: Path, city: dict, scene: int, dishes: dict[str, Dish],
                     plans: dict[str, Plan]) -> Restaurant:
    recipe = with_defaults(
        read_toml(path), path, {"plan", "dishes", "desks", "waiters", "levels", "minutes"},
        {"self_making": [], "chefs": 0, "places": 0, "passers_by": False, "snow": city["snow"],
         "music": city["music"], "correction": 1.0})
    require(recipe["plan"] in plans, path, recipe["plan"], "is not in plans.toml")
    plan = plans[recipe["plan"]]
    _check_recipe(recipe, path, plan, dishes)
    as_written = {key: recipe[key] for key in ("waiters", "chefs", "places", "passers_by", "snow",
                                               "music", "levels", "minutes", "correction")}
    return Restaurant(path, city["group"], scene, plan, _machines(recipe, plan, dishes),
                      _desks(recipe["desks"], plan), **as_written)


def _check_recipe(recipe: dict, path: Path, plan: Plan, dishes: dict[str, Dish]) -> None:
    menu, desks = recipe["dishes"], recipe["desks"]
    require(0 < len(menu) <= plan.machines, path, "dishes", f"a {plan.id} has 1 to {plan.machines}")
    for dish in menu:
        require(dish in dishes, path, dish, "is not in dishes.toml")
        require(menu.count(dish) == 1, path, dish, "is on the menu twice")
    for dish in recipe["self_making"]:
        require(dish in menu, path, dish, "makes itself but is not on the menu")
    for key in ("waiters", "chefs", "places"):
        most = getattr(plan, key)
        require(0 <= recipe[key] <= most, path, key, f"a {plan.id} has room for {most}")
    for key in ("minutes", "correction"):
        require(recipe[key] > 0, path, key, "must be above 0")
    require("walk_in" in desks, path, "desks", "the first guests need a walk_in desk")
    for kind, count in desks.items():
        most, size = plan.desks.get(kind, 0), _unit_size(kind, plan)
        require(0 < count <= most, path, kind, f"a {plan.id} has room for {most}")
        require(count % size == 0, path, kind, f"comes in units of {size}")
    require(len({DESK_TYPES[kind] for kind in desks}) == len(desks), path, "desks",
            "balloon and jeep exclude each other, as do bus and matrix")


def _machines(recipe: dict, plan: Plan, dishes: dict[str, Dish]) -> tuple[Machine, ...]:
    """Deals the plan's stations out in turn. Chefs leave the first machine to the waiters."""
    count = len(recipe["dishes"])
    each, spare = divmod(plan.stations, count)
    most = _MOST_STATIONS if count > 1 else 2
    machines = []
    for group, dish in enumerate(recipe["dishes"]):
        self_making = dish in recipe["self_making"]
        cook = "chef" if recipe["chefs"] and group > 0 and not self_making else "waiter"
        stations = min(each + (group < spare), most)
        machines.append(Machine(group, dishes[dish], stations, self_making, cook))
    return tuple(machines)


def _unit_size(kind: str, plan: Plan) -> int:
    return {"walk_in": plan.table, "bus": PARTY_SIZE, "matrix": PARTY_SIZE}.get(kind, 1)


def _desks(counts: dict[str, int], plan: Plan) -> tuple[Desk, ...]:
    """Open from the start are the first table and the first unit of the kind listed first."""
    desks: list[Desk] = []
    unit = 0
    for kind in sorted(counts, key=DESK_TYPES.get):
        size = _unit_size(kind, plan)
        for index in range(counts[kind] // size):
            is_open = index == 0 and kind in ("walk_in", next(iter(counts)))
            desks += [Desk(len(desks) + seat, kind, unit, is_open) for seat in range(size)]
            unit += 1
    return tuple(desks)
