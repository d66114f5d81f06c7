"""Colours: the tones of the palette's ramps, and the tint slots that the game recolours."""

import re
from dataclasses import dataclass

from . import ArtError

SLOTS = ("a", "b", "c", "d")
TONES = ("light", "base", "shade")


@dataclass(frozen=True)
class Ramp:
    colours: list
    slot: str = ""  # set while the game may still replace the ramp


@dataclass(frozen=True)
class Paint:
    ramp: Ramp
    tone: int

    def darker(self):
        if self.tone == len(TONES) - 1:
            raise ArtError("a solid needs a darker tone than its own: name the darker one too")
        return Paint(self.ramp, self.tone + 1)

    def fill(self):
        return self._attributes("fill", "")

    def stroke(self):
        return self._attributes("stroke", "-line")

    def _attributes(self, target, suffix):
        hook = f' class="{self.ramp.slot}-{TONES[self.tone]}{suffix}"' if self.ramp.slot else ""
        return f'{target}="{self.ramp.colours[self.tone]}"{hook}'


class Paints:
    """The palette, and what each tint slot stands for in one drawing."""

    def __init__(self, palette, slots=None):
        self._palette = palette
        self._slots = slots or {}

    def ramp(self, name):
        if name in self._slots:
            return self._slots[name]
        if name in self._palette:
            return Ramp(self._palette[name])
        raise ArtError(f"tint slot '{name}' has no default" if name in SLOTS else f"there is no ramp '{name}'")

    def paint(self, word):
        if re.fullmatch("#[0-9A-Fa-f]{6}", word):
            return Paint(Ramp([word] * len(TONES)), 1)
        name, _, tone = word.partition("-")
        if tone and tone not in TONES:
            raise ArtError(f"there is no tone '{tone}'")
        return Paint(self.ramp(name), TONES.index(tone or "base"))

    def open_slots(self, names):
        """For a sprite: slots that show the named ramps until the game recolours them."""
        return Paints(self._palette, {s: Ramp(self.ramp(n).colours, s) for s, n in zip(SLOTS, names)})

    def bound_slots(self, names):
        """For a drawing used in another: slots that stand for the user's ramps or slots."""
        return Paints(self._palette, {slot: self.ramp(name) for slot, name in zip(SLOTS, names)})
