"""The four tables of one restaurant: Food, Machine, UpgradeTask and Desk."""

from content.tables import money
from content.tables.balance import Balance
from content.tables.pricing import Prices, set_prices
from content.tables.stock import Stock, Upgrade
from content.tables.table import Table
from content.world import Machine, Restaurant

STARS_A_COLOUR = 5


def folder(restaurant: Restaurant) -> str:
    return f"DataChapter_{restaurant.key}"


def make(restaurant: Restaurant, balance: Balance) -> dict[str, Table]:
    stock = Stock(restaurant, balance)
    prices = set_prices(stock)
    rows = {
        "Food": [_food(stock, prices, machine, level)
                 for machine in restaurant.machines for level in range(restaurant.levels + 1)],
        "Machine": [_machine(stock, machine) for machine in restaurant.machines],
        "UpgradeTask": [_task(stock, group, upgrade, prices[upgrade])
                        for group, upgrade in enumerate(sorted(stock.upgrades, key=prices.get))],
        "Desk": [{"Group": desk.group, "InitUnlock": int(desk.open), "Type": desk.type}
                 for desk in restaurant.desks],
    }
    return {f"{folder(restaurant)}/{name}": Table(restaurant.source, table)
            for name, table in rows.items()}


def _food(stock: Stock, prices: Prices, machine: Machine, level: int) -> dict:
    balance, ladder = stock.balance, stock.levels[machine.group]
    gains_star = level in balance.machines.star_levels
    return {
        "Group": machine.group,
        "FoodLv": level,
        # The top level has no next one, and repeats the last price.
        "UpgradeCost": money.to_text(prices[ladder[min(level, len(ladder) - 1)]]),
        "SellCost": money.to_text(stock.dish_prices[machine.group][level]),
        "RewardGems": gains_star * balance.machines.gems_a_star,
        "ProfitBonus": gains_star * balance.machines.star_profit,
        "MachineBonusNum": (balance.stations(level, machine.stations)
                            - balance.stations(level - 1, machine.stations)),
        "NeedNum": balance.portions(level),
    } | _stars(balance, level, len(ladder))


def _stars(balance: Balance, level: int, top: int) -> dict:
    stars, most = balance.stars(level), balance.stars(top)
    colour = max(stars - 1, 0) // STARS_A_COLOUR
    # At the top level the bar stays full, instead of starting towards another star.
    behind = min(stars, most - 1)
    start, goal = [0, *balance.machines.star_levels][behind:behind + 2]
    return {
        "StarLv": stars - STARS_A_COLOUR * colour,
        "StarColor": colour,
        "StarMax": min(most - STARS_A_COLOUR * colour, STARS_A_COLOUR),
        "LevelProgress": level - start,
        "LevelProgressMax": goal - start,
    }


def _machine(stock: Stock, machine: Machine) -> dict:
    return {
        "Group": machine.group,
        "MaxLv": stock.restaurant.levels,
        "StarMax": stock.balance.stars(stock.restaurant.levels),
        "MakeTime": stock.make_seconds(machine),
        "UnlockNeed": machine.group - 1,
        "FoodIconName": machine.dish.icon,
        "SelectIconName": machine.dish.icon,
    } | machine.dish.name.columns("Name")


def _task(stock: Stock, group: int, upgrade: Upgrade, price: float) -> dict:
    kind = stock.balance.upgrades[upgrade.kind]
    dish = None if kind.icon else stock.restaurant.machines[upgrade.target].dish
    shown = upgrade.amount * 100 if upgrade.kind.endswith("_speed") else upgrade.amount
    info = kind.info.fill(n=f"{shown:g}", dish=dish and dish.name)
    return {
        "Group": group,
        "UpgradeCost": money.to_text(price),
        "UpgradeType": kind.type,
        "UpgreadeNum": upgrade.amount,
        "UpgradeMachineGroup": upgrade.target,
        "IconName": kind.icon or dish.icon,
    } | kind.name.columns("DesName") | info.columns("DesInfo")
