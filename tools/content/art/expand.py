"""Turns one shorthand drawing into plain SVG."""

import math
from dataclasses import dataclass, replace

from . import ArtError, outline
from .paint import Paints
from .placement import Placement, placements
from .shapes import numbers, path_data, spell

OUTLINE_WIDTH = 4
SHADE_SHIFT = "-4 -6"
EVERYWHERE = 'maskUnits="userSpaceOnUse" x="-4000" y="-4000" width="8000" height="8000"'

# What a style paints with, how wide and how opaque, where the element does not say.
STYLES = {
    "solid": (None, 0, 1),
    "flat": (None, 0, 1),
    "fill": (None, 0, 1),
    "shadow": ("ink", 0, 0.2),
    "line": ("ink", 3, 1),
    "gloss": ("white-light", 4, 0.7),
    "tube": (None, 8, 1),
}
STROKED = {"line", "gloss", "tube"}
OUTLINED = {"solid", "flat", "tube"}
ATTRIBUTES = {"class", "d", "of", "round", "href", "shift", "width", "dash", "opacity",
              "at", "rotate", "scale", "repeat", "spin", "mirror"}


@dataclass(frozen=True)
class Context:
    paints: Paints
    place: Placement = Placement()
    clipped: bool = False  # what is clipped to another shape cannot make the drawing larger
    users: tuple = ()


def tints_of(root, given):
    """The given ramps, then the drawing's defaults for the slots that are left."""
    given = given.split(",") if given else []
    return given + root.get("tints", "").split()[len(given):]


def is_member(child):
    return child.tag not in ("g", "use") and "class" not in child.attrib


def paths(shapes, attributes):
    return "".join(f'<path d="{data}"{place.attribute()} {attributes}/>' for data, place in shapes)


class Drawing:
    """One sprite, named as the game names it: "folk/hat" or "folk/hat:leaf,sky"."""

    def __init__(self, library, sprite):
        name, _, given = sprite.partition(":")
        self._library = library
        self._clips = 0
        self._corners = []
        self._root = library.root(name)
        paints = Paints(library.palette).open_slots(tints_of(self._root, given))
        self._body = self._draw_all(self._root, Context(paints, users=(name,)))
        self.box = numbers(self._root.get("viewBox", "")) or self._measure()

    def svg(self):
        slices = self._root.get("data-slice")
        return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{spell(*self.box)}" '
                f'width="{spell(self.box[2])}" height="{spell(self.box[3])}" '
                + (f'data-slice="{slices}" ' if slices else "")
                + f'stroke-linejoin="round" stroke-linecap="round">{self._body}</svg>\n')

    def _measure(self):
        if not self._corners:
            raise ArtError("it draws nothing")
        xs, ys = [c.real for c in self._corners], [c.imag for c in self._corners]
        # A clear pixel all round lets a turned sprite's edge be filtered smoothly.
        left, top = math.floor(min(xs)) - 1, math.floor(min(ys)) - 1
        return [left, top, math.ceil(max(xs)) + 1 - left, math.ceil(max(ys)) + 1 - top]

    def _cover(self, shapes, context, margin):
        found = [context.place.point(place.point(p)) for data, place in shapes for p in outline.points(data)]
        if not context.clipped:
            self._corners += [p + side * complex(margin, margin) for p in found for side in (-1, 1)]

    def _draw_all(self, elements, context):
        markup = ""
        for element in elements:
            if unknown := set(element.attrib) - ATTRIBUTES:
                raise ArtError(f"<{element.tag}> has no attribute '{min(unknown)}'")
            for place in placements(element):
                markup += place.wrap(self._draw(element, replace(context, place=place.within(context.place))))
        return markup

    def _draw(self, element, context):
        if element.tag == "use":
            markup = self._use(element.get("href", ""), context)
        elif element.tag == "g" and "class" not in element.attrib:
            markup = self._draw_all(element, context)
        else:
            return self._shape(element, context)
        return f'<g opacity="{element.get("opacity")}">{markup}</g>' if "opacity" in element.attrib else markup

    def _use(self, sprite, context):
        name, _, given = sprite.partition(":")
        if name in context.users:
            raise ArtError(f"'{name}' uses itself")
        root = self._library.root(name)
        paints = context.paints.bound_slots(tints_of(root, given))
        return self._draw_all(root, replace(context, paints=paints, users=(*context.users, name)))

    def _shape(self, element, context):
        style, *words = element.get("class", "").split() or [""]
        if style not in STYLES:
            raise ArtError(f"<{element.tag}> needs a style first in its class, not '{style}'")
        colour, width, opacity = STYLES[style]
        if not words and not colour:
            raise ArtError(f"'{style}' needs a colour")
        paints = [context.paints.paint(word) for word in words or [colour]]
        width, opacity = float(element.get("width", width)), element.get("opacity", opacity)
        shapes = self._members(element)

        # A group's outline is laid under its fill, where half of it is hidden, and so are the inner edges.
        grouped = element.tag == "g"
        ink_width = OUTLINE_WIDTH * (2 if grouped or style == "tube" else 1) if style in OUTLINED else 0
        self._cover(shapes, context, (ink_width + width * context.place.scale) / 2)
        ink = paths(shapes, f'fill="none" {context.paints.paint("ink").stroke()} '
                    f'stroke-width="{spell(ink_width / context.place.scale + width)}"') if ink_width else ""

        if style in STROKED:
            dash = f' stroke-dasharray="{element.get("dash")}"' if "dash" in element.attrib else ""
            return ink + paths(shapes, f'fill="none" {paints[0].stroke()} stroke-width="{spell(width)}" '
                               f'stroke-opacity="{opacity}"{dash}')
        face = self._face(element, shapes, style, paints, opacity, context)
        return ink + face if grouped else face + ink

    def _members(self, element):
        """The path data of a shape, or of each unstyled shape in a group, with where it goes."""
        if element.tag == "g":
            return [(path_data(c), place) for c in element if is_member(c) for place in placements(c)]
        if "href" in element.attrib:
            element = self._library.root(element.get("href"))[0]
        return [(path_data(element), Placement())]

    def _face(self, element, shapes, style, paints, opacity, context):
        details = self._draw_all([c for c in element if not is_member(c)], replace(context, clipped=True))
        if style == "solid":
            dx, dy = numbers(element.get("shift", SHADE_SHIFT))
            # The light keeps to the left in a mirrored copy.
            shift = Placement(origin=complex(math.copysign(1, context.place.determinant) * dx, dy))
            details = shift.wrap(paths(shapes, paints[0].fill())) + details
            paints = paints[1:] or [paints[0].darker()]
        face = paths(shapes, paints[0].fill())
        if opacity != 1:
            face = (f'<g opacity="{opacity}">{face}</g>' if len(shapes) > 1
                    else paths(shapes, f'{paints[0].fill()} fill-opacity="{opacity}"'))
        return face + self._clip(shapes, details) if details else face

    def _clip(self, shapes, markup):
        self._clips += 1
        name = f"clip{self._clips}"
        if len(shapes) > 1:
            # In a clip path, shapes that wind opposite ways (mirrored ones do) cancel where they overlap.
            white = paths(shapes, 'fill="#FFF"')
            return f'<mask id="{name}" {EVERYWHERE}>{white}</mask><g mask="url(#{name})">{markup}</g>'
        return f'<clipPath id="{name}">{paths(shapes, "")}</clipPath><g clip-path="url(#{name})">{markup}</g>'
