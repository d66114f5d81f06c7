"""Prints how the model plays each restaurant: `python3 -m content.tables.report ASSETS`."""

import sys
from pathlib import Path

from content.tables import money
from content.tables.balance import load_balance
from content.tables.pricing import play, set_prices
from content.tables.stock import Stock
from content.world import load_world


def main(assets: Path) -> None:
    balance = load_balance(assets)
    print("key    target  model  longest wait  purchases  dearest  name")
    for house in load_world(assets).all_restaurants:
        stock = Stock(house, balance)
        prices = set_prices(stock)
        outcome = play(stock, prices)
        print(f"{house.key:5} {house.minutes:5.1f} m {outcome.seconds / 60:4.0f} m "
              f"{outcome.longest_wait:11.0f} s {outcome.purchases:10} "
              f"{money.to_text(max(prices.values())):>8}  {house.name.english}")


if __name__ == "__main__":
    main(Path(sys.argv[1]))
