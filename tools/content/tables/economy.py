"""A small model of the floor: what a restaurant earns a second with what has been bought.

The flow of dishes is held back by the staff's time, by the stations and by the guests, whichever
is scarcest. The model knows no equipment, tips, ads or investor.
"""

from collections import Counter
from statistics import fmean

from content.tables.stock import Level, Stock, Upgrade
from content.world import Machine

_HAND_OVER_SECONDS = 1.0  # to empty a self-making station
_COUNTER_SHARE = 0.5  # of the plan's walk lies on either side of a counter
_SHARPNESS = 3  # how closely the flow follows its tightest limit


class Economy:
    def __init__(self, stock: Stock):
        self._stock = stock
        self._house = stock.restaurant
        self._balance = stock.balance
        self.levels = [0] * len(self._house.machines)
        self._profits = [1.0] * len(self.levels)
        self._cooking = [1.0] * len(self.levels)
        self._owned = Counter(desk.kind for desk in self._house.desks if desk.open)

    def buy(self, thing: Level | Upgrade) -> None:
        if isinstance(thing, Level):
            self.levels[thing.machine] = thing.level
        elif thing.kind == "cooking":
            self._cooking[thing.target] *= thing.amount
        elif thing.kind in ("ingredients", "recipe"):
            self._profits[thing.target] *= thing.amount
        elif thing.kind == "review":
            self._profits = [profit * thing.amount for profit in self._profits]
        else:
            self._owned[thing.kind] += thing.amount

    def income(self) -> float:
        """Gold a second. Guests choose evenly among the unlocked dishes."""
        menu = [machine for machine in self._house.machines if self.levels[machine.group]]
        portions = [(1 + self._balance.portions(self.levels[m.group])) / 2 for m in menu]
        shares = {machine.group: n / sum(portions) for machine, n in zip(menu, portions)}
        price = sum(share * self._stock.dish_prices[group][self.levels[group]] * self._profits[group]
                    for group, share in shares.items())
        return price * self._flow(shares, fmean(portions))

    def _flow(self, shares: dict[int, float], portions: float) -> float:
        """Dishes a second."""
        ordering = (self._walk("waiter") + self._balance.global_data["OrderTime"]) / portions
        waiter_work, chef_work = ordering, 0.0
        limits = []
        for group, share in shares.items():
            machine = self._house.machines[group]
            waiter_seconds, chef_seconds = self._work(machine)
            waiter_work += share * waiter_seconds
            chef_work += share * chef_seconds
            limits.append(self._station_flow(machine) / share)
        limits = [min(limits), self._staff_flow(waiter_work, chef_work),
                  self._guest_flow(portions, waiter_work + chef_work)]
        return sum(limit**-_SHARPNESS for limit in limits)**(-1 / _SHARPNESS)

    def _walk(self, role: str) -> float:
        speed = getattr(self._balance.floor, f"{role}_speed") * (1 + self._owned[f"{role}_speed"])
        return self._house.plan.walk / speed

    def _make_seconds(self, machine: Machine) -> float:
        return self._stock.make_seconds(machine) / self._cooking[machine.group]

    def _work(self, machine: Machine) -> tuple[float, float]:
        """The seconds that one dish takes of a waiter and of a chef."""
        cooking = _HAND_OVER_SECONDS if machine.self_making else self._make_seconds(machine)
        if machine.cook == "waiter":
            return 2 * self._walk("waiter") + cooking, 0.0
        return (2 * _COUNTER_SHARE * self._walk("waiter"),
                2 * _COUNTER_SHARE * self._walk("chef") + cooking)

    def _staff_flow(self, waiter_work: float, chef_work: float) -> float:
        """The player's own cook joins whichever side is short of hands."""
        waiters, chefs = self._owned["waiter"], self._owned["chef"]
        flow = min((waiters + chefs + 1) / (waiter_work + chef_work), (waiters + 1) / waiter_work)
        return min(flow, (chefs + 1) / chef_work) if chef_work else flow

    def _station_flow(self, machine: Machine) -> float:
        """A station is taken from the moment that a cook sets out for it."""
        way = self._walk(machine.cook) * (_COUNTER_SHARE if machine.cook == "chef" else 1)
        held = way + self._make_seconds(machine) + machine.self_making * _HAND_OVER_SECONDS
        return self._balance.stations(self.levels[machine.group], machine.stations) / held

    def _guest_flow(self, portions: float, dish_seconds: float) -> float:
        hurry = 1 + self._owned["guest_speed"]
        flow = 0.0
        for kind, desk in self._balance.desks.items():
            dishes = desk.dishes * desk.appetite * portions
            # Several hands share a large order, so its wait grows more slowly than its size.
            visit = desk.vacant / hurry + dish_seconds * dishes**0.5
            flow += self._owned[kind] * dishes / visit
        return flow
