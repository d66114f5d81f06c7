"""Cutting and levelling of mono sound, held as samples from -1 to 1."""

import math
from array import array
from collections.abc import Sequence
from operator import add, mul

RATE = 32000
_MOMENT = RATE // 20
_FADE_SHARE = 0.4
_FULL_SCALE = 32767

Samples = Sequence[float]


def looped(samples: Samples, seconds: float) -> Samples:
    """Lays what rings on after the end over the beginning, so that the seam cannot be heard."""
    length = round(seconds * RATE)
    body, tail = _padded(samples, length), samples[length:2 * length]
    body[:len(tail)] = map(add, body, tail)
    return body


def faded(samples: Samples, seconds: float) -> Samples:
    body = _padded(samples, round(seconds * RATE))
    fade = round(len(body) * _FADE_SHARE)
    body[-fade:] = [sample * (1 - step / fade)**2 for step, sample in enumerate(body[-fade:], 1)]
    return body


def loudness(samples: Samples) -> float:
    """The root mean square, in decibels below full scale."""
    return _decibels(math.sqrt(sum(map(mul, samples, samples)) / len(samples)))


def loudest_moment(samples: Samples) -> float:
    starts = range(0, max(len(samples) - _MOMENT, 1), _MOMENT // 2)
    return max(loudness(samples[start:start + _MOMENT]) for start in starts)


def peak(samples: Samples) -> float:
    return _decibels(max(max(samples), -min(samples)))


def to_pcm(samples: Samples, gain: float) -> bytes:
    """16-bit samples, `gain` decibels louder."""
    factor = _FULL_SCALE * 10**(gain / 20)
    return array("h", map(round, map(factor.__mul__, samples))).tobytes()


def _padded(samples: Samples, length: int) -> list[float]:
    return [*samples[:length], *[0.0] * (length - len(samples))]


def _decibels(level: float) -> float:
    return 20 * math.log10(level) if level else -math.inf
