"""The tables that list the world: City, Scenes and each city's Pass."""

from itertools import pairwise
from pathlib import Path

from content.tables.balance import Balance
from content.tables.table import Table
from content.toml_source import read_toml
from content.world import City, Restaurant, World

_SMALL_BOXES, _BIG_BOXES = 0, 1
_GIVEN_ITEM = 10  # the reward code whose value is an equipment id


def make(world: World, balance: Balance, folder: Path) -> dict[str, Table]:
    cities = world.cities[0].source.parents[1]
    source = folder / "city_pass.toml"
    city_pass = read_toml(source)
    return {
        "City/City": Table(cities, [_city(city) for city in world.all_cities]),
        "Scenes/Scenes": Table(cities, [_scene(city, house, balance)
                                        for city in world.all_cities for house in city.restaurants]),
        "Pass/Pass": Table(source, [row for city in world.cities
                                    for row in _pass(city, city_pass, balance)]),
    }


def menu_icons(city: City) -> dict:
    return {"menuIcons": [{"name": house.name.english, "sceneId": house.scene,
                           "icons": [machine.dish.icon for machine in house.machines]}
                          for house in city.restaurants]}


def _city(city: City) -> dict:
    hat, clothing, hand = city.pass_outfit
    return {"Group": city.group, "Unlock": 1, "IconName": city.icon, "passHat": hat,
            "passClothing": clothing, "passHand": hand} | city.name.columns("CityName")


def _scene(city: City, house: Restaurant, balance: Balance) -> dict:
    box_type, boxes = _leaving_reward(city, house)
    return {
        "CityGroup": city.group,
        "Group": house.scene,
        "Unlock": 1,
        "InitCoins": balance.floor.starting_gold,
        "InitWaiterSpeed": balance.floor.waiter_speed,
        "InitChefSpeed": balance.floor.chef_speed,
        "InitGuestSpeed": balance.floor.guest_speed,
        "InitCarSpeed": balance.floor.car_speed,
        "RenovateCost": "0",
        "RenovateNeedLv": house.levels,
        "RewardBoxType": box_type,
        "RewardBoxNum": boxes,
        "coeDifficult": 1.0,
        "IconName": f"fronts/{house.plan.id}:{city.tint}",
        "BgmName": house.music,
    } | house.name.columns("SceneName")


def _leaving_reward(city: City, house: Restaurant) -> tuple[int, int]:
    """A big box for leaving a city; else small ones, once the player's first restaurant is done."""
    if house is city.restaurants[-1]:
        return _BIG_BOXES, 1
    if house.key == "0_0":
        return _SMALL_BOXES, 0
    return _SMALL_BOXES, 1 + len(house.machines) // 5


def _pass(city: City, city_pass: dict, balance: Balance) -> list[dict]:
    """Spreads the levels over the city's stars, so that the last comes shortly before leaving."""
    stars = sum(len(house.machines) * balance.stars(house.levels) for house in city.restaurants)
    rewards = city_pass["rewards"]
    marks = [round(stars * city_pass["share_of_stars"] * (level / len(rewards))**city_pass["bend"])
             for level in range(len(rewards) + 1)]
    outfit = dict(zip(("hat", "clothing", "hand"), city.pass_outfit))
    rows = []
    for level, ((free, gold), (before, after)) in enumerate(zip(rewards, pairwise(marks)), start=1):
        gold_type, gold_value = (_GIVEN_ITEM, outfit[gold]) if isinstance(gold, str) else gold
        rows.append({"cityId": city.group, "lv": level, "needStar": max(after - before, 1),
                     "freeRewardType": free[0], "freeRewardValue": free[1],
                     "vipRewardType": gold_type, "vipRewardValue": gold_value})
    return rows
