"""The rules for items, pets and boxes."""

import re
from math import isclose

from content.tables.ladders import QUALITIES
from content.tables.table import Table

_HAT, _CLOTHING, _HAND, _EGG, _PET, _RING, _NECKLACE = range(7)
_OUTFIT = (_HAT, _CLOTHING, _HAND)
_GENERAL = 1
_BLUEPRINT = -1
_BLUEPRINT_QUALITIES = (3, 4, 5)
_BOXES = range(103, 113)
# The boxes that draw one quality from a set of their own.
_SET_QUALITY = {106: 4, 107: 4, 108: 4, 109: 4, 110: 5, 112: 4}
_FIRST_EGG, _EGGS = 1000, 5
_DISCOUNT_SKILLS = (10, 11)
# What the player wears at most, and what an invited helper does.
_WORN = (_HAT, _CLOTHING, _HAND, _HAND, _RING, _NECKLACE, _PET, _PET) + _OUTFIT
_SKILLS = re.compile(r"(\d+,\d+(;\d+,\d+)*)?")


def check(tables: dict[str, Table]) -> None:
    items = tables["Equip/Equip"]
    _check_rows(items)
    _check_pools(items)
    _check_discounts(items)
    _check_boxes(tables["Equip/EquipBox"], items)
    pet_levels = tables["Equip/PetUpgrade"]
    pet_levels.require(pet_levels.rows[0]["Lv"] == -1, "pets", "must begin with hatching, level -1")


def _check_rows(items: Table) -> None:
    ids = items.column("Group")
    for item in items.rows:
        entry = f"item {item['Group']}"
        items.require(ids.count(item["Group"]) == 1, entry, "is listed twice")
        items.require(_SKILLS.fullmatch(item["SkillsId"]), entry, "has malformed skills")
        needs = [int(need) for need in item["MergeNeed"].split(";") if need]
        items.require(bool(needs) == (item["InitLv"] == _BLUEPRINT), entry,
                      "a blueprint, and only that, is forged from other items")
        items.require(set(needs) <= set(ids), entry, "is forged from an unknown item")
    items.require(ids[0] == 0 and items.rows[0]["InitLv"] == 0, "item 0", "is the starting item")
    blueprints = {item["Quality"] for item in items.where(InitLv=_BLUEPRINT)}
    items.require(blueprints == set(_BLUEPRINT_QUALITIES), "blueprints",
                  "are of the qualities that have a blueprint title, and of each")
    first_gift = [item for item in items.where(CanUse=_GENERAL, Quality=0)
                  if item["Type"] in _OUTFIT][1:2]
    items.require(first_gift and first_gift[0]["Type"] == _HAT and first_gift[0]["InitLv"] == 0,
                  "the second common item", "must be a plain hat, which the first box gives")


def _check_pools(items: Table) -> None:
    for quality, name in enumerate(QUALITIES):
        for kind in _OUTFIT:
            items.require(items.where(Type=kind, Quality=quality, CanUse=_GENERAL), name,
                          f"has no general item of type {kind}")
        for kind in (_PET, _RING, _NECKLACE):
            items.require(items.where(Type=kind, Quality=quality), name, f"has no type {kind}")
    for quality in range(_EGGS):
        items.require(items.where(Group=_FIRST_EGG + quality, Type=_EGG, Quality=quality),
                      f"item {_FIRST_EGG + quality}", f"must be the egg of quality {quality}")
    for box, quality in _SET_QUALITY.items():
        for kind in _OUTFIT:
            items.require(items.where(CanUse=box, Quality=quality, Type=kind), f"box {box}",
                          f"has no item of type {kind} in its set")


def _check_discounts(items: Table) -> None:
    def value(item: dict, skill: int) -> int:
        return sum(map(int, re.findall(rf"(?:^|;){skill},(\d+)", item["SkillsId"])))

    for skill in _DISCOUNT_SKILLS:
        most = sum(max(value(item, skill) for item in items.where(Type=kind)) for kind in _WORN)
        items.require(most < 100, f"skill {skill}", f"can add up to a discount of {most} %")


def _check_boxes(boxes: Table, items: Table) -> None:
    for box in _BOXES:
        for has_pets in (0, 1):
            entry = f"box {box} with unlockPet {has_pets}"
            rows = boxes.where(Group=box, unlockPet=has_pets)
            boxes.require(len(rows) == 1, entry, "needs exactly one row")
            (row,) = rows
            boxes.require(row["Num"] >= (2 if box == _BOXES[-1] else 1), entry, "holds too little")
            odds = [row[f"{name}Rate"] for name in QUALITIES]
            if has_pets:
                odds += [row[f"egg{name}Rate"] for name in QUALITIES] + [row["petFoodRate"]]
            boxes.require(isclose(sum(odds), 100), entry, f"has odds that add up to {sum(odds):g}")
            for quality, name in enumerate(QUALITIES):
                boxes.require(not row[f"egg{name}Rate"] or items.where(Type=_EGG, Quality=quality),
                              entry, f"can draw a {name} egg, and there is none")
