"""The rules for the world's shape and for each restaurant's own tables."""

from content.music_names import MUSIC_NAMES
from content.step import require
from content.tables import chapter, money
from content.tables.table import Table
from content.world import DESK_TYPES, Restaurant, World

# A player's total level counts seven restaurants a city.
_MOST_RESTAURANTS = 7
# The tutorial and the analytics name machines of these restaurants.
_FEWEST_MACHINES = {"0_0": 1, "0_1": 2, "0_2": 3, "0_3": 4, "0_4": 5, "0_5": 7, "0_6": 10,
                    "1_1": 2, "1_2": 3, "1_3": 4, "1_4": 2}
_TUTORIAL_LEVEL = 20
_SECOND_STATION_LEVEL = 10
_DAILY_DEAL_TASK = 10
_FEWEST_PLANS = 8
_FEWEST_MACHINE_KINDS = 20
# What a player meets for the first time somewhere, besides each kind of desk.
_FEATURES = {
    "chefs": lambda house: house.chefs > 0,
    "self_making": lambda house: any(machine.self_making for machine in house.machines),
    "places": lambda house: house.places > 0,
    "passers_by": lambda house: house.passers_by,
    "snow": lambda house: house.snow,
}


def check(world: World, tables: dict[str, Table]) -> None:
    _check_world(world)
    for house in world.all_restaurants:
        food, machines, tasks, desks = (tables[f"{chapter.folder(house)}/{name}"]
                                        for name in ("Food", "Machine", "UpgradeTask", "Desk"))
        (scene,) = tables["Scenes/Scenes"].where(CityGroup=house.city, Group=house.scene)
        food.require(scene["BgmName"] in MUSIC_NAMES, "music", "is not a known name")
        food.require(scene["InitCarSpeed"] > 1, "car speed", "cars must go faster than 1")
        for machine in machines.rows:
            _check_machine(machine, food)
        _check_opening(scene["InitCoins"], food, machines, tasks, desks)
        _check_tutorial(house, food, machines, tasks)


def _check_world(world: World) -> None:
    for group, city in enumerate(world.cities):
        require(city.group == group, city.source, "group", f"must be {group}")
        require(len(city.restaurants) <= _MOST_RESTAURANTS, city.source, "restaurants",
                f"a city has at most {_MOST_RESTAURANTS}")
    houses = [house for city in world.cities for house in city.restaurants]
    for before, house in zip(houses, houses[1:]):
        require(house.plan != before.plan, house.source, "plan", "is that of the restaurant before")
    folder = world.cities[0].source.parents[1]
    require(len({house.plan.id for house in houses}) >= _FEWEST_PLANS, folder, "plans",
            f"fewer than {_FEWEST_PLANS} are used")
    kinds = {machine.dish.machine for house in houses for machine in house.machines}
    require(len(kinds) >= _FEWEST_MACHINE_KINDS, folder, "machines",
            f"fewer than {_FEWEST_MACHINE_KINDS} kinds are used")
    seen: set[str] = set()
    for house in houses:
        new = _features(house) - seen
        require(len(new) <= 1, house.source, "features",
                f"{' and '.join(sorted(new))} are new at once; bring them in one at a time")
        seen |= new
    for feature in (*DESK_TYPES, *_FEATURES):
        require(feature in seen, folder, feature, "no restaurant has it")


def _features(house: Restaurant) -> set[str]:
    return {desk.kind for desk in house.desks} | {name for name, has in _FEATURES.items() if has(house)}


def _check_machine(machine: dict, food: Table) -> None:
    entry = f"machine {machine['Group']}"
    levels = food.where(Group=machine["Group"])
    food.require([row["FoodLv"] for row in levels] == list(range(machine["MaxLv"] + 1)), entry,
                 "needs a row for each level from 0 to MaxLv")
    food.require(levels[0]["SellCost"] == "0" and levels[0]["MachineBonusNum"] == 0, entry,
                 "must sell for 0 and have no station at level 0")
    food.require(levels[1]["MachineBonusNum"] > 0, entry, "has no station at level 1")
    for row in levels:
        at_level = f"{entry} level {row['FoodLv']}"
        food.require(row["NeedNum"] >= 1 and row["LevelProgressMax"] > 0, at_level,
                     "NeedNum and LevelProgressMax must be above 0")
        food.require(row["StarLv"] <= row["StarMax"] <= chapter.STARS_A_COLOUR, at_level,
                     "has more stars than a colour holds")


def _check_opening(gold: int, food: Table, machines: Table, tasks: Table, desks: Table) -> None:
    """The player's own cook can always get the first machine going, alone."""
    machines.require(machines.rows[0]["UnlockNeed"] == -1, "machine 0", "must need no other")
    food.require(money.from_text(food.rows[0]["UpgradeCost"]) <= gold, "machine 0",
                 "costs more than the starting gold")
    desks.require(desks.where(InitUnlock=1), "desks", "none is open at the start")
    for task in tasks.rows:
        tasks.require(money.from_text(task["UpgradeCost"]) > gold, f"task {task['Group']}",
                      "could take the gold that machine 0 needs")


def _check_tutorial(house: Restaurant, food: Table, machines: Table, tasks: Table) -> None:
    fewest = _FEWEST_MACHINES.get(house.key, 1)
    machines.require(len(machines.rows) >= fewest, "dishes", f"there must be at least {fewest}")
    if house.key in ("0_0", "0_3"):
        machines.require(house.levels >= _TUTORIAL_LEVEL, "levels",
                         f"the tutorial needs {_TUTORIAL_LEVEL}")
    if house.key == "0_0":
        food.require(food.where(Group=0, FoodLv=_SECOND_STATION_LEVEL, MachineBonusNum=1),
                     "machine 0", f"needs its second station at level {_SECOND_STATION_LEVEL}")
        tasks.require(tasks.rows[0]["Group"] == 0, "task 0", "must stand first")
    if house.key == "0_3":
        tasks.require(tasks.where(Group=_DAILY_DEAL_TASK), f"task {_DAILY_DEAL_TASK}",
                      "is missing; it opens the daily deal")
