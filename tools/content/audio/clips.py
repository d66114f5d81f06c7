"""Reads assets/audio into clips: a whole ABC tune each, with its length and loudness."""

import re
from dataclasses import dataclass
from pathlib import Path

from content.music_names import MUSIC_NAMES
from content.step import require
from content.toml_source import read_toml, with_defaults

SOUND_NAMES = (
    "EnterGameEvent1", "ForgeEquip", "GetCoins", "GetCoins2", "GetGems", "GetSummerReward",
    "InstantFood", "ItemPurchase", "OpenBox", "Order", "PerfectFood", "ShowLnvestor", "StoreOpen",
    "TouchDown", "TouchUp", "UnlockMachine", "UnlockWaiter", "UpgreadeSucc",
)

# Root mean square in decibels below full scale: of a whole loop, and of a sound's loudest moment.
_MUSIC_LOUDNESS = -24.0
_SOUND_LOUDNESS = -16.0
_SHORTEST_LOOP = 30
_FEWEST_SCORES = 12
_SOUND_HEADER = "X:1\nT:Sound\nM:none\nL:1/16\nQ:1/4=300\nK:C\n%%MIDI beat 110 110 110 1\n"


@dataclass(frozen=True)
class Clip:
    source: Path
    name: str
    abc: str
    seconds: float
    loudness: float
    loops: bool

    @property
    def file(self) -> str:
        return f"music/{self.name}.ogg" if self.loops else f"sounds/{self.name}.wav"


def load_clips(folder: Path) -> list[Clip]:
    music, sounds = folder / "music.toml", folder / "sounds.toml"
    arrangements = _entries(music, MUSIC_NAMES)
    clips = [_music(music, name, entry) for name, entry in arrangements.items()]
    require(len({entry["score"] for entry in arrangements.values()}) >= _FEWEST_SCORES, music,
            "scores", f"fewer than {_FEWEST_SCORES} are used")
    return clips + [_sound(sounds, *named) for named in _entries(sounds, SOUND_NAMES).items()]


def _entries(source: Path, names: tuple[str, ...]) -> dict[str, dict]:
    return with_defaults(read_toml(source), source, set(names), {})


def _sound(source: Path, name: str, given: dict) -> Clip:
    sound = with_defaults(given, source, {"instrument", "notes", "seconds"}, {"quieter": 0})
    abc = f"{_SOUND_HEADER}%%MIDI program {sound['instrument']}\n{sound['notes']}\n"
    return Clip(source, name, abc, sound["seconds"], _SOUND_LOUDNESS - sound["quieter"], False)


def _music(source: Path, name: str, given: dict) -> Clip:
    music = with_defaults(given, source, {"score"}, {"lead": None, "transpose": 0, "tempo": 1})
    score = source.parent / "scores" / f"{music['score']}.abc"
    require(score.is_file(), source, name, f"there is no {score.name}")
    abc = _arranged(score.read_text(encoding="utf-8"), music)
    seconds = loop_seconds(abc)
    require(seconds >= _SHORTEST_LOOP, score, name,
            f"lasts {seconds:.0f} s, and a loop needs {_SHORTEST_LOOP}")
    return Clip(score, name, abc, seconds, _MUSIC_LOUDNESS, True)


def _arranged(abc: str, music: dict) -> str:
    abc = re.sub(r"(?m)^(Q:.*=)(\d+)", lambda q: f"{q[1]}{round(int(q[2]) * music['tempo'])}", abc)
    if music["lead"] is not None:
        abc = re.sub(r"(%%MIDI program) \d+", rf"\1 {music['lead']}", abc)
    return abc.replace("%%MIDI program", f"%%MIDI transpose {music['transpose']}\n%%MIDI program")


def loop_seconds(abc: str) -> float:
    """A score is whole bars, in parts that its first `P:` line puts in order."""
    beats, unit = map(int, re.search(r"(?m)^M:(\d+)/(\d+)", abc).groups())
    pulse, pulse_unit, a_minute = map(int, re.search(r"(?m)^Q:(\d+)/(\d+)=(\d+)", abc).groups())
    order, *parts = re.split(r"(?m)^P:", abc)[1:]
    bars = {part[0]: part.count("|") for part in parts}
    whole_notes = sum(bars[part] for part in order.split()[0]) * beats / unit
    return whole_notes / (pulse / pulse_unit) * 60 / a_minute
