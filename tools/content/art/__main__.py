"""python3 -m content.art ASSETS OUT"""

import json
import sys
from pathlib import Path

from . import ArtError
from .expand import Drawing
from .library import Library


def build(source, out):
    """Writes every sprite and the palette to `out`, and returns a line for each drawing that is at fault."""
    library = Library(source)
    out.mkdir(parents=True, exist_ok=True)
    (out / "palette.json").write_text(json.dumps(library.palette), encoding="utf-8")
    stale = set(out.rglob("*.svg"))
    faults = []
    for name in library.sprites():
        target = out / f"{name}.svg"
        stale.discard(target)
        try:
            svg = Drawing(library, name).svg()
        except (ArtError, ValueError) as error:
            faults.append(f"{source / name}.svg: {error}")
            continue
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(svg, encoding="utf-8")
    for path in stale:
        path.unlink()
    return faults


if __name__ == "__main__":
    assets, built = map(Path, sys.argv[1:])
    sys.exit("\n".join(build(assets / "art", built / "art")) or None)
