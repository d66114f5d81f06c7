"""The tables that climb level by level, each made from the few numbers of ladders.toml."""

from itertools import cycle
from pathlib import Path

from content.tables.table import Table
from content.toml_source import read_toml

QUALITIES = ("Common", "Rare", "Epic", "Legendary", "Ultimate", "Mythic")


def make(folder: Path) -> dict[str, Table]:
    source = folder / "ladders.toml"
    given = read_toml(source)
    items, pets = given["items"], given["pets"]
    hatching = {"Lv": -1} | dict(zip(QUALITIES, pets["hatch"]))
    rows = {
        "Vault/Vault": [_vault(group, skill) for group, skill in enumerate(given["vault"])],
        "Vault/VaultSkill": [_vault_level(group, skill, level)
                             for group, skill in enumerate(given["vault"])
                             for level in range(skill["levels"] + 1)],
        "Equip/EquipUpgrade": _experience(items),
        "Equip/EquipProfit": _profits(items),
        "Equip/PetUpgrade": [hatching, *_experience(pets)],
        "Equip/PetProfit": _profits(pets),
        "FreeBox/FreeBox": _free_box(given["free_box"]),
        "Guild/Guild": _club(given["club"]),
        "AdventureEvent/AdventureEvent": _adventure(given["adventure"]),
        "Home/HomeAdorn": _furniture(given["home"]),
    }
    return {path: Table(source, table) for path, table in rows.items()}


def _vault(group: int, skill: dict) -> dict:
    return {"Group": group, "Name": f"k_vaultName_{group}", "MaxLv": skill["levels"],
            "Info": f"k_vaultInfo_{group}", "Type": skill["shown"],
            "SkillInfo": f"k_vaultEffect_{group}", "Icon": skill["icon"]}


def _vault_level(group: int, skill: dict, level: int) -> dict:
    is_free = level < skill.get("free_steps", 0) or level == skill["levels"]
    value = 0 if level == 0 else skill["first"] + skill["step"] * (level - 1)
    return {"Group": group, "Level": level, "SkillValue": round(value, 3),
            "Cost": 0 if is_free else _nice(skill["cost"] * (1 + level / 2)**1.3)}


def _experience(curve: dict) -> list[dict]:
    return [{"Lv": level} | {quality: round(first * (1 + level / 2)**curve["exp_bend"])
                             for quality, first in zip(QUALITIES, curve["exp"])}
            for level in range(curve["levels"])]


def _profits(curve: dict) -> list[dict]:
    return [{"lv": level} | {f"{quality.lower()}Profit": first + step * level for quality, first, step
                             in zip(QUALITIES, curve["profit"], curve["profit_step"])}
            for level in range(curve["levels"])]


def _odds(curve: dict, level: int) -> list[float]:
    """Percentages that slide from `first_odds` to `last_odds`, and always add up to 100."""
    share = level / (curve["levels"] - 1)
    odds = [round(max(first + (last - first) * share, 0), 1)
            for first, last in zip(curve["first_odds"], curve["last_odds"])]
    likeliest = odds.index(max(odds))
    odds[likeliest] = round(odds[likeliest] + 100 - sum(odds), 1)
    return odds


def _free_box(curve: dict) -> list[dict]:
    return [{"Lv": level, "Exp": curve["exp"] + curve["exp_step"] * level}
            | {f"{quality}Rate": rate for quality, rate in zip(QUALITIES, _odds(curve, level))}
            for level in range(curve["levels"])]


def _club(curve: dict) -> list[dict]:
    rewards = cycle(curve["rewards"])
    rows = []
    for level in range(curve["levels"]):
        shown = level + 1
        if shown % curve["profit_every"] == 0:
            reward = [13, round(1 + curve["profit_step"] * shown / curve["profit_every"], 2)]
        else:
            reward = curve["highlights"].get(str(shown)) or next(rewards)
        need = 0 if shown == curve["levels"] else _nice(curve["exp"] * shown**curve["exp_bend"])
        rows.append({"lv": level, "needExp": need, "rewardType": reward[0], "rewardValue": reward[1]})
    return rows


def _adventure(curve: dict) -> list[dict]:
    return [{"eventType": track, "lv": level, "sceneId": level % scenes,
             "diffCoeff": round(curve["difficulty_growth"]**level, 2),
             "rewardNum": 1 + level // curve["reward_every"], "challengeTime": curve["seconds"]}
            | {f"{quality.lower()}Rate": rate for quality, rate in zip(QUALITIES, _odds(curve, level))}
            for track, scenes in enumerate(curve["scenes"]) for level in range(curve["levels"])]


def _furniture(home: dict) -> list[dict]:
    rows = []
    for group, piece in enumerate(home["pieces"]):
        for variant, style in enumerate(home["styles"]):
            dearer = 1 + home["dearer"] * group
            rows.append({"group": group, "id": variant, "region": 0,
                         "name": f"{style['name']} {piece}", "iconName": f"home/{piece}_{variant}",
                         "starCost": _nice(style["tickets"] * dearer),
                         "gemCost": _nice(style["gems"] * dearer)})
    return rows


def _nice(amount: float) -> int:
    """Rounded to two significant digits, as a person would set a price."""
    return int(float(f"{amount:.2g}"))
