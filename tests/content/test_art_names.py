"""Whatever the recipes, tables and settings call for has been drawn."""

import re
import tomllib
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

from content.art.library import Library
from content.world import load_world

ASSETS = Path(__file__).parents[2] / "assets"
SKIN_PREFIXES = {0: ["hat/"], 1: ["clothing/"], 2: ["hand/", "hand_r/"], 4: [""]}  # by item type


def skins(*rigs):
    return {skin.get("name") for rig in rigs for skin in ET.parse(ASSETS / f"rigs/{rig}.xml").iter("Skin")}


class ArtNamesTest(unittest.TestCase):
    def test_sprites_named_in_tables_and_settings_exist(self):
        library = Library(ASSETS / "art")
        text = "".join(path.read_text(encoding="utf-8") for path in ASSETS.rglob("*.toml"))
        folders = "|".join({name.partition("/")[0] for name in library.sprites()})
        named = re.findall(rf'"((?:{folders})/\w+):?([a-z,]*)"', text)
        self.assertTrue(named)
        self.assertEqual({name for name, _ in named} - set(library.sprites()), set())
        self.assertEqual({ramp for _, ramps in named for ramp in ramps.split(",")} - {"", *library.palette}, set())

    def test_every_item_and_pet_has_its_skin(self):
        table = tomllib.loads((ASSETS / "tables/listed/equipment.toml").read_text(encoding="utf-8"))["Equip/Equip"]
        items = [dict(zip(table["columns"], row)) for row in table["rows"]]
        wanted = {prefix + item["SkinName"] for item in items for prefix in SKIN_PREFIXES.get(item["Type"], [])}
        self.assertEqual(wanted - skins("parts/equipment", "pet"), set())

    def test_every_city_has_its_island_guests_and_machines(self):
        for city in load_world(ASSETS).cities:
            with self.subTest(city.id):
                machines = {machine.dish.machine for place in city.restaurants for machine in place.machines}
                files = [f"art/cities/{city.id}.svg", *(f"rigs/machines/{name}.xml" for name in machines)]
                files += [f"art/fronts/{place.plan.id}.svg" for place in city.restaurants]
                self.assertEqual([file for file in files if not (ASSETS / file).exists()], [])
                self.assertIn(f"guest_{city.id}_0", skins("parts/guests"))
