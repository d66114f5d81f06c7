"""Makes the configuration tables and the settings asset."""

import gzip
import json
from pathlib import Path

from content.step import write
from content.tables import chapter, cities, events, ladders, rules, settings
from content.tables.balance import load_balance
from content.tables.table import Table, load_listed
from content.text_files import load_texts
from content.world import World, load_world


def make_tables(assets: Path, world: World) -> dict[str, Table]:
    """Every table, by its path below Datas."""
    balance = load_balance(assets)
    folder = assets / "tables"
    tables = load_listed(folder / "listed") | ladders.make(folder)
    tables |= cities.make(world, balance, folder) | events.make(world, folder)
    tables["GameGlobalData/GameGlobalData"] = Table(balance.source, [balance.global_data])
    for restaurant in world.all_restaurants:
        tables |= chapter.make(restaurant, balance)
    return tables


def build(assets: Path, out: Path) -> None:
    world = load_world(assets)
    tables = make_tables(assets, world)
    texts = load_texts(assets)
    rules.check(world, tables, texts)
    for path, table in tables.items():
        write(out / "Datas" / f"{path}.json.gz", gzip.compress(_json(table.rows), mtime=0))
    game_asset = out / "GameAsset"
    write(game_asset / "GameSetting.json", _json(settings.make(assets / "settings", texts)))
    for city in world.all_cities:
        write(game_asset / f"CityMenuIcons_{city.group}.json", _json(cities.menu_icons(city)))


def _json(value: object) -> bytes:
    return json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode()
