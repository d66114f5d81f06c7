"""Points along SVG path data, close enough together to measure a drawing by. Points are complex numbers."""

import cmath
import math
import re

from . import ArtError

ARGUMENTS = {"m": 2, "l": 2, "h": 1, "v": 1, "c": 6, "s": 4, "q": 4, "t": 2, "a": 7, "z": 0}
STEPS = [i / 16 for i in range(1, 17)]


def commands(data):
    """Yields each command letter with its arguments, spelling out the repeats that SVG leaves implied."""
    for letter, text in re.findall(r"([A-Za-z])([^A-Za-z]*)", data):
        values = [float(word) for word in re.findall(r"-?(?:\d*\.\d+|\d+)", text)]
        count = ARGUMENTS.get(letter.lower())
        if count == 0:
            yield letter, []
            continue
        if not count or not values or len(values) % count:
            raise ArtError(f"'{letter}{text}' is not a path command")
        for first in range(0, len(values), count):
            yield letter, values[first:first + count]
            letter = {"M": "L", "m": "l"}.get(letter, letter)


def bezier(controls, t):
    while len(controls) > 1:
        controls = [a + (b - a) * t for a, b in zip(controls, controls[1:])]
    return controls[0]


def arc(start, end, rx, ry, degrees, large, sweep):
    if start == end or not rx or not ry:
        return [end]
    turn = cmath.rect(1, math.radians(degrees))
    # Work on the unit circle that the ellipse is a stretched copy of, with the chord's middle at 0.
    half = (start - end) / 2 / turn
    half = complex(half.real / rx, half.imag / ry)
    grow = max(1, abs(half))
    half /= grow
    centre = half * 1j * math.sqrt(max(0, 1 / abs(half) ** 2 - 1)) * (1 if large == sweep else -1)
    first = cmath.phase(half - centre)
    span = (cmath.phase(-half - centre) - first) % math.tau - (0 if sweep else math.tau)
    on_circle = [centre + cmath.rect(1, first + span * t) for t in STEPS]
    return [(start + end) / 2 + complex(p.real * rx, p.imag * ry) * grow * turn for p in on_circle]


def points(data):
    found = []
    pen = start = control = 0j
    for letter, values in commands(data):
        kind = letter.lower()
        origin = pen if letter == kind else 0j
        given = [origin + complex(x, y) for x, y in zip(values[::2], values[1::2])]
        if kind in "csqt":
            controls = [pen, 2 * pen - control, *given] if kind in "st" else [pen, *given]
            found += [bezier(controls, t) for t in STEPS]
        elif kind == "a":
            found += arc(pen, origin + complex(*values[5:]), *values[:5])
        elif kind == "h":
            found.append(complex(origin.real + values[0], pen.imag))
        elif kind == "v":
            found.append(complex(pen.real, origin.imag + values[0]))
        else:
            found.append(start if kind == "z" else given[0])
        pen = found[-1]
        control = controls[-2] if kind in "csqt" else pen
        if kind == "m":
            start = pen
    return found
