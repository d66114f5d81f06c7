"""Reads assets/texts, where a line `[k_key]` is followed by a line `en: text` for each language.

A few keys that the game asks for begin with `key_` instead.
"""

import re
from collections.abc import Iterator
from pathlib import Path

from content.languages import LANGUAGES, Phrase
from content.step import require

_KEY = re.compile(r"\[((?:k|key)_\w+)\]")


def load_texts(assets: Path) -> dict[str, Phrase]:
    texts: dict[str, Phrase] = {}
    homes: dict[str, str] = {}
    for path in sorted((assets / "texts").glob("*.txt")):
        for key, wordings in _blocks(path):
            require(key not in texts, path, key, f"is also in {homes.get(key)}")
            homes[key] = path.name
            texts[key] = Phrase.checked([wordings.get(code, "") for code in LANGUAGES], path, key)
    return texts


def _blocks(path: Path) -> Iterator[tuple[str, dict[str, str]]]:
    key, wordings = None, {}
    for number, raw in enumerate(path.read_text(encoding="utf-8").split("\n"), start=1):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        if heading := _KEY.fullmatch(line):
            if key:
                yield key, wordings
            key, wordings = heading[1], {}
            continue
        language, _, wording = line.partition(":")
        require(key and language in LANGUAGES, path, f"line {number}",
                "is neither `[k_key]` nor a language's line below one")
        require(language not in wordings, path, key, f"has two lines for {language}")
        wordings[language] = wording.strip().replace("\\n", "\n")
    if key:
        yield key, wordings
