"""What the game takes for granted of its tables, checked on the finished rows."""

from collections.abc import Collection

from content.tables.rules import equipment, restaurants, rewards
from content.tables.table import Table
from content.world import World

_KEY_COLUMNS = ("Name", "NameKey", "Info", "SkillInfo", "TaskInfo", "taskInfo")


def check(world: World, tables: dict[str, Table], keys: Collection[str]) -> None:
    restaurants.check(world, tables)
    equipment.check(tables)
    rewards.check(world, tables)
    for path, table in tables.items():
        for index, row in enumerate(table.rows):
            for key in (row.get(column, "") for column in _KEY_COLUMNS):
                table.require(key in keys or not key.startswith(("k_", "key_")), f"{path} row {index}",
                              f"{key} has no text")
