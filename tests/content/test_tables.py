import copy
import dataclasses
import re
import shutil
import tempfile
import unittest
from pathlib import Path

from content import tables
from content.step import ContentError
from content.tables import money, rules, settings
from content.tables.balance import load_balance
from content.tables.calibrate import calibrate
from content.tables.pricing import play, set_prices
from content.tables.stock import Stock
from content.text_files import load_texts
from content.world import load_world

ROOT = Path(__file__).parents[2]
ASSETS = ROOT / "assets"
WORLD = load_world(ASSETS)
BALANCE = load_balance(ASSETS)
TEXTS = load_texts(ASSETS)
TABLES = tables.make_tables(ASSETS, WORLD)


class MoneyTest(unittest.TestCase):
    def test_amounts_are_written_in_normal_form(self):
        for amount, text in [(0, "0"), (7.4, "7"), (999, "999"), (999.6, "1a"), (12345, "12.3a"),
                             (999_999, "1b"), (2.5e78, "2.5z"), (100e81, "100aa")]:
            with self.subTest(amount):
                self.assertEqual(money.to_text(amount), text)
                self.assertEqual(money.to_text(money.from_text(text)), text)


class RecipeTest(unittest.TestCase):
    def setUp(self):
        self.assets = Path(self.enterContext(tempfile.TemporaryDirectory()))
        shutil.copytree(ASSETS / "world", self.assets / "world")
        self.recipe = self.assets / "world/cities/01_shell/6_new.toml"

    def add(self, **changes):
        recipe = {"plan": '"drive"', "dishes": '["cola", "fries", "crab"]', "self_making": '["crab"]',
                  "desks": "{ car = 2, walk_in = 4 }", "waiters": 2, "chefs": 1, "levels": 50,
                  "minutes": 20} | changes
        self.recipe.write_text("".join(f"{key} = {value}\n" for key, value in recipe.items()))
        return load_world(self.assets).cities[1].restaurants[6]

    def test_one_new_recipe_is_a_new_restaurant(self):
        house = self.add()
        self.assertEqual((house.name.english, house.music), ("Crab Drive-Thru", "Bgm_1_0"))
        self.assertEqual([(m.stations, m.cook) for m in house.machines],
                         [(3, "waiter"), (3, "chef"), (2, "waiter")])
        self.assertEqual([(desk.type, desk.open) for desk in house.desks],
                         [(0, True), (0, True), (0, False), (0, False), (1, True), (1, False)])

    def test_faults_are_rejected_by_file_and_entry(self):
        for changes, message in [
            ({"plan": '"barge"'}, "barge: is not in plans.toml"),
            ({"dishes": '["cola", "gravel"]'}, "gravel: is not in dishes.toml"),
            ({"self_making": '["pie"]'}, "pie: makes itself"),
            ({"chefs": 9}, "chefs: a drive has room for 3"),
            ({"desks": "{ walk_in = 3 }"}, "walk_in: comes in units of 2"),
            ({"desks": "{ walk_in = 2, odin = 1 }"}, "odin: a drive has room for 0"),
            ({"waitors": 1}, "waitors: is not a known key"),
            ({"levels": 33}, "levels: must be one of"),
            ({"minutes": "ten"}, "syntax"),
        ]:
            with self.subTest(message), self.assertRaisesRegex(ContentError, f"6_new.toml: {message}"):
                Stock(self.add(**changes), BALANCE)

    def test_features_come_in_one_at_a_time(self):
        self.add(plan='"terrace"', desks="{ walk_in = 6, jeep = 2 }", snow="true")
        with self.assertRaisesRegex(ContentError, "6_new.toml: features: jeep and snow are new at once"):
            rules.check(load_world(self.assets), TABLES, TEXTS)

    def test_calibration_builds_on_the_last_correction(self):
        self.add(correction=1.5)
        calibrate(self.assets, "finished 2-7 in 2400 s, longest wait 31 s\n")
        self.assertEqual(load_world(self.assets).cities[1].restaurants[6].correction, 0.75)


class ChapterTest(unittest.TestCase):
    def test_upgrades_bring_exactly_what_the_map_has_room_for(self):
        for house in WORLD.all_restaurants:
            with self.subTest(house.key):
                tasks = TABLES[f"DataChapter_{house.key}/UpgradeTask"]
                bought = [sum(row["UpgreadeNum"] for row in tasks.where(UpgradeType=kind))
                          for kind in (1, 5, 12)]
                self.assertEqual(bought, [house.waiters, house.chefs, house.places])
                desks = [row["UpgradeMachineGroup"] + seat for row in tasks.rows
                         if row["UpgradeType"] in (0, 11) for seat in range(row["UpgreadeNum"])]
                self.assertEqual(sorted(desks), [d.group for d in house.desks if not d.open])
                food = TABLES[f"DataChapter_{house.key}/Food"]
                self.assertEqual([sum(row["MachineBonusNum"] for row in food.where(Group=m.group))
                                  for m in house.machines], [m.stations for m in house.machines])

    def test_stars_change_colour_after_five(self):
        house = next(house for house in WORLD.all_restaurants if house.levels == 150)
        food = TABLES[f"DataChapter_{house.key}/Food"].where(Group=0)
        columns = ("StarLv", "StarColor", "StarMax", "LevelProgress", "LevelProgressMax")
        for level, expected in {9: (0, 0, 5, 9, 10), 10: (1, 0, 5, 0, 15), 124: (5, 0, 5, 24, 25),
                                125: (1, 1, 2, 0, 25), 150: (2, 1, 2, 25, 25)}.items():
            self.assertEqual(tuple(food[level][column] for column in columns), expected, level)

    def test_the_model_takes_the_minutes_asked_for_without_long_waits(self):
        for house in WORLD.all_restaurants:
            with self.subTest(house.key):
                stock = Stock(dataclasses.replace(house, correction=1), BALANCE)
                outcome = play(stock, set_prices(stock))
                self.assertAlmostEqual(outcome.seconds / 60 / house.minutes, 1, delta=0.1)
                self.assertLess(outcome.longest_wait, 120)


class RulesTest(unittest.TestCase):
    def test_a_broken_row_is_rejected_by_file_and_entry(self):
        for path, index, changes, message in [
            ("DataChapter_0_1/Food", 0, {"UpgradeCost": "1a"}, "1_popcorn_stall.toml: machine 0: costs"),
            ("DataChapter_0_1/Food", 3, {"NeedNum": 0}, "machine 0 level 3: NeedNum"),
            ("DataChapter_0_1/Machine", 1, {"MaxLv": 99}, "machine 1: needs a row for each level"),
            ("DataChapter_0_0/Food", 10, {"MachineBonusNum": 0}, "machine 0: needs its second station"),
            ("DataChapter_0_0/UpgradeTask", 0, {"UpgradeCost": "5"}, "task 0: could take the gold"),
            ("Scenes/Scenes", 0, {"BgmName": "Bgm_0_5"}, "0_lemonade_cart.toml: music"),
            ("Equip/Equip", 1, {"Type": 2}, "equipment.toml: the second common item"),
            ("Equip/Equip", 2, {"SkillsId": "1,0;"}, "item 2: has malformed skills"),
            ("Equip/Equip", 2, {"SkillsId": "1,0;11,50"}, "skill 11: can add up"),
            ("Equip/Equip", 2, {"InitLv": -1, "MergeNeed": "0"}, "blueprints: are of the qualities"),
            ("Equip/EquipBox", 0, {"RareRate": 1}, "box 103 with unlockPet 0: has odds"),
            ("Equip/EquipBox", 1, {"eggMythicRate": 10, "petFoodRate": 0}, "can draw a Mythic egg"),
            ("Shop/Shop", 0, {"Group": 8}, "shop.toml: product 0: needs exactly one row"),
            ("Shop/Shop", 0, {"ItemNum": "103,1;-1,77"}, "product 0: no item 77"),
            ("Guild/Guild", 3, {"needExp": 0}, "ladders.toml: club row 3"),
            ("Vault/VaultSkill", 1, {"Cost": 5}, "vault skill 0"),
            ("Vault/VaultSkill", 30, {"Level": 31}, "vault skill 1: needs a row for each level"),
            ("Pass/Pass", 16, {"needStar": 99}, "city 1: its pass needs 1"),
            ("Pass/Pass", 16, {"lv": 3}, "city 1: its pass needs the levels from 1 on"),
            ("Pass/Pass", 0, {"vipRewardType": 1}, "city 0: its pass must give the city's outfit"),
            ("ChallengeTask/ChallengeTask", 3, {"TaskType": 14}, "no task kind 14"),
            ("SummerEvent/SummerTaskWeek", 1, {"taskValue": 150}, "chain of kind 0: its steps"),
            ("Home/HomeAdorn", 4, {"group": 0}, "home: every group needs as many variants"),
            ("Worker/Worker", 2, {"skillsId": "1;100"}, "worker level 2: needs its position"),
            ("Scenes/Scenes", 2, {"InitCarSpeed": 1}, "2_hot_dog_truck.toml: car speed"),
            ("Task/DailyTask", 0, {"TaskValue": 14}, "Task/DailyTask: needs a header"),
            ("Task/WeeklyTask", 1, {"TaskInfo": "k_none"}, "row 1: k_none has no text"),
            ("EventTask_2/EventTask", 4, {"RewardType": 15}, "event_tasks.toml: task 4"),
        ]:
            broken = copy.deepcopy(TABLES[path])
            broken.rows[index] |= changes
            with self.subTest(message), self.assertRaisesRegex(ContentError, message):
                rules.check(WORLD, TABLES | {path: broken}, TEXTS)


class SettingsTest(unittest.TestCase):
    def test_a_piggy_bank_without_a_ceiling_for_each_level_is_refused(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        shutil.copytree(ASSETS / "settings", folder, dirs_exist_ok=True)
        source = folder / "settings.toml"
        source.write_text("piggyBankMax = [700, 1300]\n" + source.read_text())
        with self.assertRaisesRegex(ContentError, "settings.toml: piggyBankMax: needs 3 entries"):
            settings.make(folder, TEXTS.keys())


class AgreementTest(unittest.TestCase):
    """The game skips a column that it does not know, so a misspelt one would pass unseen."""

    def test_every_column_is_a_field_of_its_row_struct(self):
        code = "".join(path.read_text() for path in (ROOT / "src/core/tables/rows").glob("*.h"))
        structs = dict(re.findall(r"struct (\w+)[^{;]*\{(.*?)\n\};", code, re.DOTALL))
        for path, table in TABLES.items():
            fields = set(re.findall(r"\w+", structs[path.rpartition("/")[2]]))
            self.assertEqual(set(table.rows[0]) - fields, set(), path)
