"""The settings asset: settings.toml with the two word lists beside it."""

import re
from collections.abc import Collection
from pathlib import Path

from content.step import require
from content.toml_source import read_toml

_LENGTHS = {"fonts": 4, "sprBoxesSmallIcons": 10, "sprBoxesBigIcons": 10, "equipTypeIcons": 7,
            "equipTypeGrayIcons": 7, "equipQualitySprites": 6, "eventDifficultyDatas": 4}
# Optional, but whole where given: one for each level of the piggy bank.
_OPTIONAL_LENGTHS = {"piggyBankMax": 3}
_FEWEST_NAMES = 6  # the helpers on offer at one time
_MERGE_LAYOUTS = (2, 4, 5, 9)


def make(folder: Path, keys: Collection[str]) -> dict:
    source = folder / "settings.toml"
    settings = read_toml(source)
    _check(settings, source, keys)
    names, words = _lines(folder / "names.txt"), _lines(folder / "filtered_words.txt")
    require(len(names) >= _FEWEST_NAMES, folder / "names.txt", "list", "is too short")
    for name in names:
        require(not any(re.search(word, name, re.IGNORECASE) for word in words),
                folder / "names.txt", name, "holds a filtered word")
    return settings | {"textAssetNames": "\n".join(names), "textAssetSWords": "\n".join(words)}


def _check(settings: dict, source: Path, keys: Collection[str]) -> None:
    for field, length in _LENGTHS.items():
        require(len(settings.get(field, ())) == length, source, field, f"needs {length} entries")
    for field, length in _OPTIONAL_LENGTHS.items():
        require(field not in settings or len(settings[field]) == length, source, field, f"needs {length} entries")
    small, big = settings["sprBoxesSmallIcons"], settings["sprBoxesBigIcons"]
    require(small == [big[2], big[0], big[1], *big[3:]], source, "sprBoxesSmallIcons",
            "must hold the large pictures with the free box moved to the front")
    for field, column in (("equipQualitySprites", "qualityKey"), ("eventDifficultyDatas", "key")):
        for entry in settings[field]:
            require(entry[column] in keys, source, entry[column], "has no text")
    for tier in settings["equipDataStructs"]:
        for column in ("eggMergeQualityNum", "petMergeQualityNum"):
            require(tier[column] in _MERGE_LAYOUTS, source, tier["name"],
                    f"{column} must be one of {_MERGE_LAYOUTS}")


def _lines(path: Path) -> list[str]:
    return path.read_text(encoding="utf-8").split()
