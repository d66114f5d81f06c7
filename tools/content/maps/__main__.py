"""python3 -m content.maps ASSETS OUT"""

from pathlib import Path

from content.maps.build import build_maps
from content.step import run, write


def build(assets: Path, out: Path) -> None:
    stale = set(out.glob("packs/*/Map_*.xml"))
    for site in build_maps(assets):
        pack = "installpack" if site.restaurant.city == 0 else "onlinepack"
        path = out / "packs" / pack / f"{site.name}.xml"
        write(path, site.xml())
        stale.discard(path)
    for path in stale:
        path.unlink()


run(build)
