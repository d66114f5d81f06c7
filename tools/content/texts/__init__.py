"""Makes the language asset from the text files."""

import json
from pathlib import Path

from content.step import write
from content.text_files import load_texts

_COLUMNS = ("EnLanguage", "CnLanguage", "CtLanguage", "French", "German", "Spanish", "Portuguese",
            "Italian", "Russian", "Japanese", "Korean")


def build(assets: Path, out: Path) -> None:
    rows = [{"Key": key, **dict(zip(_COLUMNS, phrase.wordings))}
            for key, phrase in load_texts(assets).items()]
    asset = json.dumps({"languages": rows}, ensure_ascii=False)
    write(out / "GameAsset" / "LanguageAsset.json", asset.encode())
