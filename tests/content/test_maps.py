import dataclasses
import shutil
import tempfile
import unittest
from collections.abc import Iterator
from pathlib import Path

from content.maps import rules
from content.maps.build import build_maps, lay_out
from content.maps.geometry import Rect
from content.maps.grid import Grid
from content.maps.site import Site
from content.maps.theme import Sprites, load_theme
from content.step import ContentError
from content.world import Plan, load_world

ASSETS = Path(__file__).parents[2] / "assets"
WORLD = load_world(ASSETS)
SPRITES = Sprites(ASSETS / "art")
TOWN = WORLD.cities[0]
DINER = next(place for place in TOWN.restaurants if place.plan.id == "diner")


def diner() -> Site:
    return lay_out(DINER, load_theme(TOWN, DINER.scene, SPRITES), SPRITES)


def extreme_recipes(plan: Plan) -> Iterator[str]:
    """The least that a plan allows, and the most with each length of menu and each kind of desk."""
    dishes = list(dict.fromkeys(machine.dish.id for place in WORLD.all_restaurants for machine in place.machines))
    common = f'plan = "{plan.id}"\nlevels = 25\nminutes = 10\n'
    yield common + f"dishes = {dishes[:1]}\nwaiters = 0\ndesks.walk_in = {plan.table}\n"
    for count in range(1, plan.machines + 1):
        left_out = ("jeep", "matrix") if count % 2 else ("balloon", "bus")
        desks = "".join(f"desks.{kind} = {most}\n" for kind, most in plan.desks.items() if kind not in left_out)
        yield common + desks + (f"dishes = {dishes[count:2 * count]}\nwaiters = {plan.waiters}\n"
                                f"chefs = {plan.chefs}\nplaces = {plan.places}\npassers_by = true\n")


class MapsTest(unittest.TestCase):
    def small_world(self) -> Path:
        """Assets with the first city alone, and none of its recipes. Returns that city's folder."""
        assets = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (assets / "art").symlink_to(ASSETS / "art")
        city = assets / "world/cities" / TOWN.source.parent.name
        shutil.copytree(TOWN.source.parent, city, ignore=shutil.ignore_patterns("[0-9]*"))
        for name in ("dishes.toml", "plans.toml"):
            shutil.copy(ASSETS / "world" / name, assets / "world")
        return city

    def test_any_recipe_within_its_plans_limits_gets_a_sound_map(self):
        city = self.small_world()
        for plan in {place.plan.id: place.plan for place in WORLD.all_restaurants}.values():
            for recipe in extreme_recipes(plan):
                with self.subTest(recipe):
                    (city / "0_trial.toml").write_text(recipe, encoding="utf-8")
                    self.assertEqual(len(list(build_maps(city.parents[2]))), 1)

    def test_the_first_machine_stands_in_the_kitchen_even_where_it_leaves_little_room(self):
        truck = next(place for place in TOWN.restaurants if place.plan.id == "truck")
        self.assertEqual(truck.machines[0].stations, 3)
        site = lay_out(truck, load_theme(TOWN, truck.scene, SPRITES), SPRITES)
        kitchen_floor = min(y for machine in site.root.iter("MachineCtr") for _, y in rules.points(machine, "pos"))
        first = site.root.find("MachineCtr[@groupId='0']")
        self.assertGreater(rules.points(first, "pos")[0][1], kitchen_floor)

    def test_a_map_comes_out_the_same_every_time(self):
        self.assertEqual(diner().xml(), diner().xml())

    def test_scenery_that_is_not_drawn_is_reported_by_its_key(self):
        path = self.small_world() / "scenery.toml"
        sound = path.read_text(encoding="utf-8")
        for good, bad, key in [("props/lamp", "props/lump", "lamp"), ("tree:leaf", "tree:loaf", "trees"),
                               ("awning:$main", "awning:$mane", "roof")]:
            with self.subTest(bad), self.assertRaisesRegex(ContentError, f"scenery.toml: {key}: "):
                path.write_text(sound.replace(good, bad), encoding="utf-8")
                load_theme(dataclasses.replace(TOWN, source=path.with_name("city.toml")), 0, SPRITES)


class RulesTest(unittest.TestCase):
    def test_a_broken_map_is_rejected_by_recipe_and_entry(self):
        def remove(tag: str):
            def from_every_parent(site: Site) -> None:
                for parent in site.root.iter():
                    parent[:] = [child for child in parent if child.tag != tag]
            return from_every_parent

        def guest_behind_a_bubble(site: Site) -> None:
            x, y = rules.points(site.root.find(".//SeatCtr"), "seatPos")[0]
            site.add("SeatCtr", None, site.root.find("SeatGroupCtr"), groupId=99, seatPos=(x, y + 1.7))

        def pill_before_a_face(site: Site) -> None:
            machine = site.root.find("MachineCtr")
            x, y = rules.points(machine.find("CookTableCtr"), "cookingPos")[0]
            machine.set("pillPos", f"{x} {y + 0.6}")

        faults = [
            (remove("CookTableCtr"), f"{DINER.machines[0].dish.id}: has . stations and 0 cook tables"),
            (remove("SeatCtr"), "walk_in: desk 0 has no seat"),
            (remove("SeatCarCtr"), "car: desk 8 has no seat"),
            (remove("FoodTableCtr"), "chefs: there is no counter"),
            (lambda site: site.root.find("MachineCtr").set("cookType", "Chef"),
             f"{DINER.machines[0].dish.id}: the first machine must be"),
            (lambda site: site.set(chefInitPos=[(0, 4.4)]), "chefs: a hire has no start point"),
            (lambda site: site.block("piano", site.solids[-1].base), "overlaps piano"),
            (lambda site: site.block("trolley", Rect(-1.1, 0.4, 0.2, 0.8)), "no path leads to"),
            (lambda site: site.block("bolt", Rect(-1.3, -6.2, 0.4, -5.9)), "entry 0: no path leads to"),
            (lambda site: site.add("RobotCtr", (0, 8)), "RobotCtr: is hidden by the HUD"),
            (lambda site: site.add("RobotCtr", (0, -9)), "RobotCtr: is hidden by the HUD"),
            (lambda site: site.add("RobotCtr", (-4.6, 0)), "RobotCtr: is hidden by the HUD"),
            (pill_before_a_face, "MachineCtr 0: a cook's head is behind the level pill"),
            (guest_behind_a_bubble, "SeatCtr 0: an order bubble covers a face"),
            (lambda site: site.root.find("PasserbyMgr").set("rightCar", "9,-9 -9,-9"),
             "rightCar: drives under the bottom buttons"),
        ]
        rules.check(diner())
        for spoil, message in faults:
            with self.subTest(message), self.assertRaisesRegex(ContentError, f"{DINER.source.name}: .*{message}"):
                site = diner()
                spoil(site)
                rules.check(site)


class GridTest(unittest.TestCase):
    def test_rows_are_written_from_the_top_and_walks_cut_no_corners(self):
        grid = Grid([Rect(-0.5, 0, 0, 0.5), Rect(0, 0.5, 0.25, 0.75)], [Rect(-0.5, 0, -0.25, 0.25)])
        self.assertEqual(grid.attributes(), {"origin": (-0.5, 0), "cell": 0.25, "rows": "##. ..# #.#"})
        self.assertEqual(grid.distances((-1, 0)), {(-1, 0): 0, (-1, 1): 0.25, (-2, 1): 0.5})
