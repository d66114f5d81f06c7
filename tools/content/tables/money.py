"""Amounts of gold as the tables write them: 999, 1.25a (thousands), 40b (millions)... 3aa."""

import re
from string import ascii_lowercase

_UNITS = ["", *ascii_lowercase, *(a + b for a in ascii_lowercase for b in ascii_lowercase)]


def rounded(amount: float) -> float:
    """A whole number of three significant digits, which is all that the game shows."""
    return float(f"{round(amount):.2e}")


def to_text(amount: float) -> str:
    digits, _, power = f"{rounded(amount):.2e}".partition("e")
    unit, shift = divmod(int(power), 3)
    return f"{float(digits) * 10**shift:.3g}{_UNITS[unit]}"


def from_text(text: str) -> float:
    digits, unit = re.fullmatch(r"([0-9.]+)([a-z]*)", text).groups()
    return float(digits) * 1000.0**_UNITS.index(unit)
