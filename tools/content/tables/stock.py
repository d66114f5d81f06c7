"""Everything that a restaurant sells to its owner, laid out along the way from opening to done.

A thing's `rank` says where on that way, from 0 to 1, its price belongs. Ranks fix the order of
purchases; pricing.py then turns them into gold.
"""

from dataclasses import dataclass
from itertools import groupby

from content.step import require
from content.tables import money
from content.tables.balance import Balance
from content.world import Machine, Restaurant

# Where among its machine's levels each of a machine's own upgrades comes.
_MACHINE_UPGRADES = {"ingredients": 0.25, "cooking": 0.45, "recipe": 0.75}
# A new machine's first levels cost as if it had come this share of its levels earlier: a burst of
# cheap purchases rewards the saving.
_HEAD_START = 0.12


@dataclass(frozen=True)
class Level:
    """The step of a machine up to `level`. The step to level 1 unlocks it."""

    rank: float
    machine: int
    level: int


@dataclass(frozen=True)
class Upgrade:
    rank: float
    kind: str  # a section of upgrades.toml
    amount: float
    target: int = -1  # the machine, or the first desk


class Stock:
    def __init__(self, restaurant: Restaurant, balance: Balance):
        require(restaurant.levels in balance.machines.star_levels, restaurant.source, "levels",
                f"must be one of {balance.machines.star_levels}")
        self.restaurant = restaurant
        self.balance = balance
        self._stride = 1 - balance.pace.overlap
        self.levels = [self._levels(machine.group) for machine in restaurant.machines]
        self.upgrades = sorted(self._desks() + self._staff() + self._kitchen(),
                               key=lambda upgrade: upgrade.rank)
        self.dish_prices = self._dish_prices()

    def make_seconds(self, machine: Machine) -> float:
        curves = self.balance.machines
        if machine.self_making:
            return curves.self_making_seconds
        return curves.first_seconds + curves.later_seconds * machine.group

    def _rank(self, group: int, share: float) -> float:
        """The rank of the point that is `share` of the way through a machine's levels."""
        whole = self._stride * (len(self.restaurant.machines) - 1) + 1
        return (self._stride * group + share) / whole

    def _levels(self, group: int) -> list[Level]:
        top = self.restaurant.levels
        head = _HEAD_START if group else 0
        later = [Level(self._rank(group, (1 + head) * (level - 1) / (top - 1) - head), group, level)
                 for level in range(2, top + 1)]
        return [Level(self._rank(group, 0), group, 1), *later]

    def _spread(self, kind: str, count: int, first: float, last: float) -> list[Upgrade]:
        amount = self.balance.upgrades[kind].amount
        return [Upgrade(rank, kind, amount) for rank in _ranks(count, first, last)]

    def _desks(self) -> list[Upgrade]:
        locked = [desk for desk in self.restaurant.desks if not desk.open]
        upgrades = []
        for kind, desks in groupby(locked, key=lambda desk: desk.kind):
            units = [list(unit) for _, unit in groupby(desks, key=lambda desk: desk.unit)]
            first = self._rank(0, 0.1 if kind == "walk_in" else 0.4)
            upgrades += [Upgrade(rank, kind, len(unit), unit[0].group)
                         for rank, unit in zip(_ranks(len(units), first, 0.7), units)]
        return upgrades

    def _staff(self) -> list[Upgrade]:
        """The first chef comes just before the first machine that only chefs can work."""
        house = self.restaurant
        size = len(house.machines)
        first_chef_dish = next((m.group for m in house.machines if m.cook == "chef"), 0)
        return (self._spread("waiter", house.waiters, self._rank(0, 0.14), 0.75)
                + self._spread("chef", house.chefs, self._rank(first_chef_dish, -0.02), 0.8)
                + self._spread("place", house.places, 0.3, 0.8)
                + self._spread("waiter_speed", 1 + size // 4, 0.35, 0.9)
                + self._spread("chef_speed", min(house.chefs, 1), 0.55, 0.55)
                + self._spread("guest_speed", int(size > 2), 0.45, 0.45))

    def _kitchen(self) -> list[Upgrade]:
        machines = self.restaurant.machines
        own = [Upgrade(self._rank(machine.group, share), kind, self.balance.upgrades[kind].amount,
                       machine.group)
               for machine in machines for kind, share in _MACHINE_UPGRADES.items()]
        return own + self._spread("review", (len(machines) + 1) // 3, 0.5, 0.95)

    def _dish_prices(self) -> list[list[float]]:
        """For each machine, what its dish sells for at each level from 0."""
        curves = self.balance.machines
        ladders, first = [], curves.first_price
        for _ in self.restaurant.machines:
            ladder = [0.0]
            for level in range(1, self.restaurant.levels + 1):
                # The linear term keeps the first, smallest prices growing by whole coins.
                grown = first * curves.level_growth**(level - 1) + level - 1
                ladder.append(money.rounded(grown * curves.star_profit**self.balance.stars(level)))
            ladders.append(ladder)
            overtaken = ladder[round(self._stride * self.restaurant.levels)]
            first = overtaken * self.balance.upgrades["ingredients"].amount * curves.new_dish_jump
        return ladders


def _ranks(count: int, first: float, last: float) -> list[float]:
    """`count` ranks from `first` towards `last`, closer together at the start."""
    return [first + (last - first) * (index / count)**1.3 for index in range(count)]
