"""Fails on an include that points the wrong way between the folders of src/, or that closes a circle.

Usage: layers.py SRC
"""

import graphlib
import re
import sys
from pathlib import Path

# Each folder may include those before it.
ORDER = ["base", "net", "club_client", "ranking_client", "engine", "core", "shell", "floor",
         "inventory", "store", "progression", "events", "clubs", "hud", "desktop", "app"]

# These may include less than that.
ONLY = {
    "club_client": {"base", "net"},
    "ranking_client": {"base", "net"},
    "engine": {"base"},
    "desktop": {"base", "engine"},
}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)', re.MULTILINE)


def may_include(folder, other):
    return other == folder or other in ONLY.get(folder, ORDER[:ORDER.index(folder)])


def faults(sources):
    """Gives a line for each fault in `sources`, which maps paths below src/ to their text."""
    graph = {}
    for path, text in sources.items():
        folder = path.split("/")[0]
        if folder not in ORDER:
            yield f"{path}: {folder}/ has no place among the layers"
            continue
        for bracket, target in INCLUDE.findall(text):
            if bracket == "<":
                if target.startswith("SDL") and not path.startswith("engine/sdl/"):
                    yield f"{path}: only engine/sdl/ includes SDL"
            elif may_include(folder, target.split("/")[0]):
                graph.setdefault(path, set()).add(target)
            else:
                yield f"{path}: {folder}/ may not include {target}"
    try:
        graphlib.TopologicalSorter(graph).prepare()
    except graphlib.CycleError as error:
        yield "a circle of includes: " + " <- ".join(error.args[1])


def main(root):
    files = sorted(file for file in root.rglob("*") if file.suffix in (".h", ".cpp"))
    found = list(faults({file.relative_to(root).as_posix(): file.read_text() for file in files}))
    sys.exit("\n".join(found) or None)


if __name__ == "__main__":
    main(Path(sys.argv[1]))
