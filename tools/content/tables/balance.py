"""The curves of assets/world/balance.toml and the kinds of upgrade of upgrades.toml."""

from dataclasses import dataclass
from pathlib import Path
from types import SimpleNamespace

from content.languages import Phrase
from content.toml_source import read_toml, with_defaults


@dataclass(frozen=True)
class UpgradeKind:
    type: int
    icon: str
    amount: float
    name: Phrase
    info: Phrase


@dataclass(frozen=True)
class Balance:
    source: Path
    global_data: dict
    floor: SimpleNamespace
    machines: SimpleNamespace
    pace: SimpleNamespace
    desks: dict[str, SimpleNamespace]
    upgrades: dict[str, UpgradeKind]

    def stars(self, level: int) -> int:
        return _reached(self.machines.star_levels, level)

    def stations(self, level: int, most: int) -> int:
        return min(_reached(self.machines.station_levels, level), most)

    def portions(self, level: int) -> int:
        """The most that one guest orders."""
        return max(_reached(self.machines.portion_levels, level), 1)


def load_balance(assets: Path) -> Balance:
    source = assets / "world" / "balance.toml"
    curves = read_toml(source)
    return Balance(source, curves["global_data"],
                   *(SimpleNamespace(**curves[part]) for part in ("floor", "machines", "pace")),
                   {kind: SimpleNamespace(**desk) for kind, desk in curves["desks"].items()},
                   _load_upgrades(source.with_name("upgrades.toml")))


def _load_upgrades(source: Path) -> dict[str, UpgradeKind]:
    upgrades = {}
    for key, given in read_toml(source).items():
        kind = with_defaults(given, source, {"type", "name", "info"}, {"icon": "", "amount": 0})
        phrases = {field: Phrase.parse(kind[field], source, key) for field in ("name", "info")}
        upgrades[key] = UpgradeKind(**kind | phrases)
    return upgrades


def _reached(milestones: list[int], level: int) -> int:
    return sum(milestone <= level for milestone in milestones)
