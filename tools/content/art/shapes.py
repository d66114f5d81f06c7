"""The shorthand's shapes, each turned into SVG path data."""

import math

from . import ArtError


def numbers(text):
    try:
        return [float(word) for word in text.replace(",", " ").split()]
    except ValueError:
        raise ArtError(f"'{text}' is not a list of numbers") from None


def spell(*parts):
    """Joins path commands and numbers, the numbers to two decimals."""
    return " ".join(p if isinstance(p, str) else f"{round(p, 2) + 0:g}" for p in parts)


def rect(x, y, width, height, *radii):
    corners = radii if len(radii) == 4 else (radii or (0,)) * 4
    a, b, c, d = (min(radius, width / 2, height / 2) for radius in corners)

    def corner(radius, dx, dy):
        return ("a", radius, radius, 0, 0, 1, dx * radius, dy * radius) if radius else ()

    return spell("M", x + a, y, "H", x + width - b, *corner(b, 1, 1), "V", y + height - c, *corner(c, -1, 1),
                 "H", x + d, *corner(d, -1, -1), "V", y + a, *corner(a, 1, -1), "Z")


def oval(x, y, rx, ry=None):
    half = ("a", rx, ry or rx, 0, 1, 1)
    return spell("M", x - rx, y, *half, 2 * rx, 0, *half, -2 * rx, 0, "Z")


def polygon(points, rounding):
    """A polygon whose corners are cut back by `rounding` and joined by curves."""

    def towards(corner, neighbour):
        share = min(rounding / math.dist(corner, neighbour), 0.5)
        return [c + (n - c) * share for c, n in zip(corner, neighbour)]

    parts = []
    for i, corner in enumerate(points):
        parts += ["L" if i else "M", *towards(corner, points[i - 1])]
        if rounding:
            parts += ["Q", *corner, *towards(corner, points[(i + 1) % len(points)])]
    return spell(*parts, "Z")


def star_points(x, y, tips, outer, inner):
    rays = [(inner if i % 2 else outer, i * math.pi / tips) for i in range(2 * int(tips))]
    return [(x + radius * math.sin(angle), y - radius * math.cos(angle)) for radius, angle in rays]


def path_data(element):
    if element.tag == "path":
        return element.get("d", "")
    values = numbers(element.get("of", ""))
    rounding = float(element.get("round", 0))
    try:
        match element.tag:
            case "rect":
                return rect(*values)
            case "oval":
                return oval(*values)
            case "poly":
                return polygon(list(zip(values[::2], values[1::2], strict=True)), rounding)
            case "star":
                return polygon(star_points(*values), rounding)
    except (TypeError, ValueError, ZeroDivisionError):
        raise ArtError(f"<{element.tag}> cannot be made of '{element.get('of', '')}'") from None
    raise ArtError(f"<{element.tag}> is not a shape")
