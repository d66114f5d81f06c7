"""The task table of each weekly event, made from its restaurant's machines."""

from pathlib import Path

from content.languages import Phrase
from content.step import require
from content.tables.table import Table
from content.toml_source import read_toml
from content.world import Restaurant, World

_MACHINE_LEVEL, _ALL_AT_TOP = 0, 2
_TOP_MARK = 1000  # the value with which the game reports that every machine is at its top level


def make(world: World, folder: Path) -> dict[str, Table]:
    source = folder / "event_tasks.toml"
    given = read_toml(source)
    cities = {city.group: city for city in world.event_cities}
    tables = {}
    for index, group in enumerate(given["cities"]):
        require(group in cities, source, group, "is not an event city")
        rows = _tasks(cities[group].restaurants[0], given, source)
        tables[f"EventTask_{index}/EventTask"] = Table(source, rows)
    return tables


def _tasks(house: Restaurant, given: dict, source: Path) -> list[dict]:
    reach = Phrase.parse(given["reach"], source, "reach")
    rows = []
    for group, (machine, level, code, value, medal) in enumerate(given["tasks"]):
        if machine == "all":
            kind, target, goal = _ALL_AT_TOP, 0, _TOP_MARK
            info = Phrase.parse(given["finish"], source, "finish")
        else:
            require(machine < len(house.machines) and level < house.levels, source, f"task {group}",
                    f"needs a machine of {house.source} and a level below its top")
            kind, target, goal = _MACHINE_LEVEL, machine, level
            info = reach.fill(dish=house.machines[machine].dish.name, n=level)
        rows.append({"Group": group, "TaskType": kind, "TargetId": target, "TaskValue": goal,
                     "RewardType": code, "RewardValue": value, "RewardMedal": medal}
                    | info.columns("Info", english="En"))
    return rows
