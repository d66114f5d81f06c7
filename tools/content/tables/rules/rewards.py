"""The rules for the tables that hand things out: passes, tasks, the vault, the shop and the club."""

import re
from collections import Counter
from itertools import pairwise
from math import isclose

from content.step import require
from content.tables import chapter
from content.tables.table import Table
from content.world import World

_PRODUCTS = {*range(8), *range(10, 58), *range(100, 110)}
_EVENT_OFFERS = (15, 16, 23, 24, 28, 29, 35, 36, 52, 53)
_CLUB_LEVELS = 50
_CLUB_PROFIT = 13
_CLUB_REWARDS = {1, 3, 4, 5, 6, 11, 12, 13, *range(15, 21)}
_EVENT_REWARDS = {0, 1, *range(3, 10), 11, 14}
_WEEKLY_EVENTS = (-1, -2, -3, -4)
_SUMMER_CITY, _SUMMER_RESTAURANTS = -7, 3
_ADVENTURE_CITIES = (-5, -6)
_GIVEN_ITEM = 10
_SIGN_IN_DAYS, _SIGN_IN_ITEM = 21, 6
_HEADER = -1
_TASK_KINDS = range(_HEADER, 14)


def check(world: World, tables: dict[str, Table]) -> None:
    _check_vault(tables["Vault/Vault"], tables["Vault/VaultSkill"])
    _check_shop(tables["Shop/Shop"])
    _check_club(tables["Guild/Guild"])
    _check_events(tables)
    _check_given_items(world, tables)
    _check_task_lists(tables)
    _check_small_tables(tables)
    _check_passes(world, tables)


def _check_vault(skills: Table, levels: Table) -> None:
    skills.require(skills.column("Group") == list(range(12)), "vault", "needs the skills 0 to 11")
    levels.require([row["Cost"] for row in levels.where(Group=0)[:2]] == [0, 0], "vault skill 0",
                   "its first two steps are the tutorial's, and free")
    for skill in skills.rows:
        levels.require([row["Level"] for row in levels.where(Group=skill["Group"])]
                       == list(range(skill["MaxLv"] + 1)), f"vault skill {skill['Group']}",
                       "needs a row for each level from 0 to MaxLv")


def _check_shop(shop: Table) -> None:
    ids = Counter(shop.column("Group"))
    for product in sorted(_PRODUCTS):
        shop.require(ids[product] == 1, f"product {product}", "needs exactly one row")
    for row in shop.rows:
        entry = f"product {row['Group']}"
        shop.require(0 <= row["Discount"] < 100, entry, "has an impossible discount")
        shop.require(row["Reuse"] == 1 or row["Group"] not in _EVENT_OFFERS, entry,
                     "comes back with its event, so must be repeatable")


def _check_club(club: Table) -> None:
    club.require(len(club.rows) == _CLUB_LEVELS, "club", f"needs {_CLUB_LEVELS} levels")
    for row in club.rows:
        entry = f"club row {row['lv']}"
        club.require((row["needExp"] == 0) == (row is club.rows[-1]), entry,
                     "the last row, and only that, needs no experience")
        club.require(row["rewardType"] in _CLUB_REWARDS, entry, "has a reward that clubs lack")
    profits = club.where(rewardType=_CLUB_PROFIT)
    club.require(all(a["rewardValue"] < b["rewardValue"] for a, b in pairwise(profits))
                 and club.rows[0] not in profits, "club", "profits must rise, and not start at once")


def _check_events(tables: dict[str, Table]) -> None:
    events, scenes = tables["GameEvent/GameEvent"], tables["Scenes/Scenes"]
    events.require(events.column("cityId") == [*_WEEKLY_EVENTS, _SUMMER_CITY], "GameEvent",
                   "needs the four weekly events and then the summer")
    for city, count in (dict.fromkeys(_WEEKLY_EVENTS, 1) | {_SUMMER_CITY: _SUMMER_RESTAURANTS}).items():
        scenes.require(len(scenes.where(CityGroup=city)) == count, f"city {city}",
                       f"must have {count} restaurants")
    for index in range(len(_WEEKLY_EVENTS)):
        tasks = tables[f"EventTask_{index}/EventTask"]
        for task in tasks.rows:
            tasks.require(task["RewardType"] in _EVENT_REWARDS, f"task {task['Group']}",
                          "has a reward that events lack")
    adventure = tables["AdventureEvent/AdventureEvent"]
    for row in adventure.rows:
        adventure.require(
            scenes.where(CityGroup=_ADVENTURE_CITIES[row["eventType"]], Group=row["sceneId"]),
            f"adventure track {row['eventType']} level {row['lv']}", "has no restaurant")


def _check_given_items(world: World, tables: dict[str, Table]) -> None:
    kinds = {item["Group"]: item["Type"] for item in tables["Equip/Equip"].rows}
    for city in world.cities:
        require([kinds.get(item) for item in city.pass_outfit] == [0, 1, 2], city.source,
                "pass_outfit", "must be a hat, clothing and a hand item")
    for path, code_column, code, value_column in (
            ("SignIn/SignIn", "RewardType", _SIGN_IN_ITEM, "RewardValue"),
            ("Advert/AdsDailyReward", "rewardType", _GIVEN_ITEM, "rewardVal"),
            *(("SummerEvent/SummerPass", f"{track}RewardType", _GIVEN_ITEM, f"{track}RewardValue")
              for track in ("free", "silver", "gold"))):
        for row in tables[path].where(**{code_column: code}):
            tables[path].require(row[value_column] in kinds, path, f"no item {row[value_column]}")
    shop = tables["Shop/Shop"]
    for row in shop.rows:
        for code, _, item in (entry.partition(",") for entry in row["ItemNum"].split(";")):
            shop.require(code != "-1" or int(item) in kinds, f"product {row['Group']}",
                         f"no item {item}")


def _check_task_lists(tables: dict[str, Table]) -> None:
    """A task counts one of the kinds that the game reports, and a list draws each kind at most once."""
    for path in ("Task/DailyTask", "Task/WeeklyTask", "ChallengeTask/ChallengeTask",
                 "SummerEvent/SummerTaskDaily", "SummerEvent/SummerTaskWeek"):
        for row in tables[path].rows:
            kind = row.get("TaskType", row.get("taskType"))
            tables[path].require(kind in _TASK_KINDS, path, f"no task kind {kind}")
    for path, kind, value in (("Task/DailyTask", "TaskType", "TaskValue"),
                              ("Task/WeeklyTask", "TaskType", "TaskValue"),
                              ("SummerEvent/SummerTaskDaily", "taskType", "taskValue")):
        tasks = tables[path]
        drawn = [row[value] for row in tasks.where(**{kind: _HEADER})]
        tasks.require(drawn and max(drawn) <= len(set(tasks.column(kind)) - {_HEADER}), path,
                      "needs a header that draws no more tasks than there are kinds")
    chains = tables["SummerEvent/SummerTaskWeek"]
    for kind in sorted(set(chains.column("taskType"))):
        goals = [row["taskValue"] for row in chains.where(taskType=kind)]
        chains.require(kind != _HEADER and all(a < b for a, b in pairwise(goals)), f"chain of kind {kind}",
                       "its steps count one running value, so their targets must grow")


def _check_small_tables(tables: dict[str, Table]) -> None:
    workers, days = tables["Worker/Worker"], tables["SignIn/SignIn"]
    workers.require(sorted(workers.column("addWorkerNum")) == [0, 0, 0, 1, 1], "Worker",
                    "needs five levels, two of which add a worker")
    for position, row in enumerate(workers.rows):
        workers.require(row["lv"] == position and re.fullmatch(r"\d+,\d+", row["skillsId"]),
                        f"worker level {position}", "needs its position as lv, and one skill and value")
    days.require(days.column("Group") == list(range(1, _SIGN_IN_DAYS + 1)), "SignIn",
                 f"needs the days 1 to {_SIGN_IN_DAYS}")
    home = tables["Home/HomeAdorn"]
    home.require(0 < home.rows[0]["starCost"] <= 10 and not home.rows[0]["gemCost"], "home",
                 "the tutorial's piece must cost 1 to 10 tickets")
    variants = Counter(home.column("group"))
    home.require(len(set(variants.values())) == 1, "home", "every group needs as many variants")
    dive, fish = tables["SummerEvent/DiveEvent"], tables["SummerEvent/Fish"]
    dive.require(all(a < b for a, b in pairwise(dive.column("targetDistance"))), "DiveEvent",
                 "the depths must grow")
    for bait in ("normalRate", "advancedRate"):
        fish.require(isclose(sum(fish.column(bait)), 100), bait, "must add up to 100")
    for position, row in enumerate(fish.rows):
        chances = [float(entry.split(",")[2]) for entry in row["reward"].split(";")]
        fish.require(row["id"] == position and isclose(sum(chances), 100), f"fish {position}",
                     "needs its position as id, and chances that add up to 100")


def _check_passes(world: World, tables: dict[str, Table]) -> None:
    """A machine star is a point of pass exp, so a city's stars must carry its pass to the top."""
    passes = tables["Pass/Pass"]
    for city in world.cities:
        rows = passes.where(cityId=city.group)
        passes.require([row["lv"] for row in rows] == list(range(1, len(rows) + 1)), f"city {city.group}",
                       "its pass needs the levels from 1 on")
        given = {row[f"{track}RewardValue"] for row in rows for track in ("free", "vip")
                 if row[f"{track}RewardType"] == _GIVEN_ITEM}
        passes.require(set(city.pass_outfit) <= given, f"city {city.group}",
                       "its pass must give the city's outfit")
        stars = sum(machine["StarMax"] for house in city.restaurants
                    for machine in tables[f"{chapter.folder(house)}/Machine"].rows)
        needed = sum(row["needStar"] for row in rows)
        passes.require(needed <= stars, f"city {city.group}",
                       f"its pass needs {needed} stars and its restaurants give {stars}")
