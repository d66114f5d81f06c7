"""From recipes to finished, checked maps."""

from collections.abc import Iterator
from pathlib import Path

from content.maps import garden, rules
from content.maps.plans import PLANS
from content.maps.site import Site
from content.maps.theme import THEME_FILE, Sprites, Theme, load_theme
from content.step import require
from content.world import Restaurant, load_world


def build_maps(assets: Path) -> Iterator[Site]:
    """Every restaurant's map. An event city has maps once it has scenery."""
    sprites = Sprites(assets / "art")
    for city in load_world(assets).all_cities:
        if city.group >= 0 or city.source.with_name(THEME_FILE).exists():
            for restaurant in city.restaurants:
                site = lay_out(restaurant, load_theme(city, restaurant.scene, sprites), sprites)
                rules.check(site)
                yield site


def lay_out(restaurant: Restaurant, theme: Theme, sprites: Sprites) -> Site:
    plan = restaurant.plan.id
    require(plan in PLANS, restaurant.source, plan, "has no layout in tools/content/maps/plans")
    site = Site(restaurant, theme, sprites)
    PLANS[plan](site)
    garden.plant(site)
    site.close()
    return site
