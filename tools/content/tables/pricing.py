"""Prices a restaurant's stock so that playing it takes the minutes that its recipe asks for.

A thing costs the income at its rank times a wait that grows along the way. A greedy buyer then
plays the model through, and one factor on every price makes its time come out right.
"""

import math
from bisect import bisect_left, bisect_right
from dataclasses import dataclass
from itertools import accumulate

from content.tables import money
from content.tables.economy import Economy
from content.tables.stock import Level, Stock, Upgrade

Prices = dict[Level | Upgrade, float]

# The lowest prices do not shrink with the factor, so one round of fitting it is not exact.
_ROUNDS = 2
# Far enough above the starting gold that no discount lets an upgrade eat the first machine's price.
_LOWEST_UPGRADE = 3


@dataclass(frozen=True)
class Outcome:
    seconds: float
    longest_wait: float
    purchases: int


def set_prices(stock: Stock) -> Prices:
    house = stock.restaurant
    shape = _shape(stock)
    prices, factor = shape, 1.0
    for _ in range(_ROUNDS):
        factor *= house.minutes * 60 / play(stock, prices).seconds
        prices = _scaled(stock, shape, factor)
    return _scaled(stock, shape, factor * house.correction)


def play(stock: Stock, prices: Prices) -> Outcome:
    """Always saves for the cheapest thing on offer, until every machine is at its top level."""
    economy = Economy(stock)
    economy.buy(stock.levels[0][0])
    upgrades = sorted(stock.upgrades, key=prices.get, reverse=True)
    waits = []
    while levels := _levels_on_offer(stock, economy.levels):
        thing = min(levels + upgrades[-1:], key=prices.get)
        waits.append(prices[thing] / economy.income())
        economy.buy(thing)
        if isinstance(thing, Upgrade):
            upgrades.pop()
    return Outcome(sum(waits), max(waits), len(waits))


def _levels_on_offer(stock: Stock, reached: list[int]) -> list[Level]:
    return [ladder[level] for group, (ladder, level) in enumerate(zip(stock.levels, reached))
            if level < len(ladder) and (group == 0 or reached[group - 1])]


def _scaled(stock: Stock, shape: Prices, factor: float) -> Prices:
    starting_gold = stock.balance.floor.starting_gold
    prices = {}
    for thing, price in shape.items():
        lowest = thing.level if isinstance(thing, Level) else _LOWEST_UPGRADE * starting_gold
        prices[thing] = money.rounded(max(price * factor, lowest))
    prices[stock.levels[0][0]] = starting_gold
    return prices


def _shape(stock: Stock) -> Prices:
    """The prices, but for one common factor."""
    pace = stock.balance.pace
    ranks, incomes = _planned_incomes(stock)
    sums = [0.0, *accumulate(map(math.log, incomes))]

    def price(thing: Level | Upgrade) -> float:
        # Near the ends the window narrows, so that it stays centred.
        reach = min(pace.smoothing, thing.rank, 1 - thing.rank) + 1e-9
        first = min(bisect_left(ranks, thing.rank - reach), len(ranks) - 1)
        last = max(bisect_right(ranks, thing.rank + reach), first + 1)
        income = math.exp((sums[last] - sums[first]) / (last - first))
        is_treat = isinstance(thing, Upgrade) or thing.level == 1
        return income * pace.slowdown**thing.rank * (pace.treat if is_treat else 1)

    prices = {upgrade: price(upgrade) for upgrade in stock.upgrades}
    for unlock, *ladder in stock.levels:
        prices[unlock] = price(unlock)
        prices.update(zip(ladder, accumulate(map(price, ladder), max)))
    return prices


def _planned_incomes(stock: Stock) -> tuple[list[float], list[float]]:
    """The rank of each purchase in the planned order, and the income with which it is saved for."""
    timed = [(max(level.rank, ladder[0].rank), level) for ladder in stock.levels for level in ladder]
    timed += [(upgrade.rank, upgrade) for upgrade in stock.upgrades]
    timed.sort(key=lambda entry: entry[0])
    economy = Economy(stock)
    economy.buy(timed.pop(0)[1])
    incomes = []
    for _, thing in timed:
        incomes.append(economy.income())
        economy.buy(thing)
    return [rank for rank, _ in timed], incomes
