"""The layout of each plan of plans.toml. The numbers are floor units, from the middle of the first screen."""

from content.maps.plans.houses import cafe, diner, drive, hall
from content.maps.plans.open_air import depot, terrace
from content.maps.plans.street_food import cart, stall, truck

PLANS = {plan.__name__: plan for plan in (cart, stall, truck, cafe, drive, diner, terrace, depot, hall)}
