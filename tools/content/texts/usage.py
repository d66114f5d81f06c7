"""Finds the keys that code or templates use and no text file has.

Run as `python3 -m content.texts.usage ASSETS SOURCES`.
"""

import re
from collections.abc import Collection, Iterable
from pathlib import Path

from content.step import require, run
from content.text_files import load_texts

_USE = re.compile(r'"((?:k|key)_\w+)(["{])')


def missing_keys(keys: Collection[str], files: Iterable[Path]) -> list[str]:
    """A key that is finished at run time ("k_skill_{0}", "k_skill_" + n) needs one such text."""
    missing = []
    for path in files:
        for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), start=1):
            if line.lstrip().startswith("//"):
                continue
            for key, ending in _USE.findall(line):
                is_stem = ending == "{" or key.endswith("_")
                if key not in keys and not (is_stem and any(k.startswith(key) for k in keys)):
                    missing.append(f"{path}:{number}: {key}")
    return missing


def _check(assets: Path, sources: Path) -> None:
    files = [*sources.rglob("*.h"), *sources.rglob("*.cpp"), *(assets / "templates").rglob("*.xml")]
    missing = missing_keys(load_texts(assets), sorted(files))
    require(not missing, assets / "texts", "no text for", "\n" + "\n".join(missing))


if __name__ == "__main__":
    run(_check)
