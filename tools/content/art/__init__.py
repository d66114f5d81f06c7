"""Expands the shorthand drawings in assets/art to plain SVG. docs/art.md describes the shorthand."""


class ArtError(Exception):
    """A drawing that cannot be expanded."""
