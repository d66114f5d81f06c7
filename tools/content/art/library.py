"""The source drawings and the palette that they are painted from."""

import json
import xml.etree.ElementTree as ET
from pathlib import Path

from . import ArtError

SHARED = "shared/"


class Library:
    def __init__(self, folder):
        self.folder = Path(folder)
        self.palette = json.loads((self.folder / "palette.json").read_text(encoding="utf-8"))
        self._roots = {}

    def names(self):
        """Every drawing's name, such as "icons/coin"."""
        return sorted(p.relative_to(self.folder).with_suffix("").as_posix() for p in self.folder.rglob("*.svg"))

    def sprites(self):
        """The drawings that the game can ask for; the shared pieces only ever appear inside others."""
        return [name for name in self.names() if not name.startswith(SHARED)]

    def root(self, name):
        if name not in self._roots:
            try:
                self._roots[name] = ET.parse(self.folder / f"{name}.svg").getroot()
            except FileNotFoundError:
                raise ArtError(f"there is no drawing '{name}'") from None
            except ET.ParseError as error:
                raise ArtError(f"'{name}' is not well formed: {error}") from None
        return self._roots[name]
