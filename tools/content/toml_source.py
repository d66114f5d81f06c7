"""Reads the TOML sources, reporting their faults by file and entry."""

import tomllib
from pathlib import Path

from content.step import ContentError, require


def read_toml(path: Path) -> dict:
    try:
        return tomllib.loads(path.read_text(encoding="utf-8"))
    except tomllib.TOMLDecodeError as error:
        raise ContentError(path, "syntax", str(error)) from error


def with_defaults(given: dict, source: Path, required: set[str], defaults: dict) -> dict:
    """`given` over `defaults`. A missing key and a misspelt one are both faults."""
    for key in sorted(required):
        require(key in given, source, key, "is missing")
    for key in given:
        require(key in required or key in defaults, source, key, "is not a known key")
    return defaults | given
