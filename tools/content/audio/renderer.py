"""Turns one clip into a file: abc2midi, then fluidsynth, then levelling and encoding."""

import io
import re
import subprocess
import tempfile
import wave
from array import array
from operator import add
from pathlib import Path

from content.audio import samples
from content.audio.clips import Clip
from content.step import require

_SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
_HIGHEST_PEAK = -1.5  # decibels; leaves room for the overshoot of lossy coding
_SILENCE = -70.0


def render(clip: Clip) -> bytes:
    played = _play(clip)
    if clip.loops:
        sound = samples.looped(played, clip.seconds)
        measured = samples.loudness(sound)
    else:
        sound = samples.faded(played, clip.seconds)
        measured = samples.loudest_moment(sound)
    require(measured > _SILENCE, clip.source, clip.name, "is silent")
    gain = clip.loudness - measured
    require(samples.peak(sound) + gain <= _HIGHEST_PEAK, clip.source, clip.name,
            "would clip at the common loudness; soften its loudest notes")
    wav = _wav(samples.to_pcm(sound, gain))
    return _run("oggenc", "--quiet", "--quality=3", "--serial=1", "-", stdin=wav) if clip.loops else wav


def _play(clip: Clip) -> samples.Samples:
    with tempfile.TemporaryDirectory() as folder:
        abc, midi, raw = (Path(folder) / f"clip.{suffix}" for suffix in ("abc", "mid", "raw"))
        abc.write_text(clip.abc, encoding="utf-8")
        complaints = re.findall(r"(?:Warning|Error).*", _run("abc2midi", abc, "-o", midi).decode())
        require(not complaints, clip.source, clip.name, "; ".join(complaints))
        _run("fluidsynth", "-niq", "--chorus=0", f"--sample-rate={samples.RATE}",
             "--audio-file-type=raw", "--audio-file-format=float", f"--fast-render={raw}",
             _SOUND_FONT, midi)
        stereo = array("f", raw.read_bytes())
    return list(map(add, stereo[0::2], stereo[1::2]))


def _wav(pcm: bytes) -> bytes:
    data = io.BytesIO()
    with wave.open(data, "wb") as file:
        file.setparams((1, 2, samples.RATE, 0, "NONE", ""))
        file.writeframes(pcm)
    return data.getvalue()


def _run(*command: object, stdin: bytes = b"") -> bytes:
    return subprocess.run(command, input=stdin, stdout=subprocess.PIPE, check=True).stdout
