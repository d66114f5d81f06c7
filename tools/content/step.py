"""What every step shares: how it is run, how it rejects a source and how it writes a result."""

import sys
from collections.abc import Callable
from pathlib import Path


class ContentError(Exception):
    """A source breaks a rule. The message names the file and the entry."""

    def __init__(self, source: Path | str, entry: object, problem: str):
        super().__init__(source, entry, problem)

    def __str__(self) -> str:
        return ": ".join(map(str, self.args))


def require(holds: object, source: Path | str, entry: object, problem: str) -> None:
    if not holds:
        raise ContentError(source, entry, problem)


def write(path: Path, data: bytes) -> None:
    """Leaves a file that already holds `data` untouched, so that its date tells when it changed."""
    if not path.is_file() or path.read_bytes() != data:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)


def run(build: Callable[[Path, Path], None]) -> None:
    """Calls `build` with the two folders on the command line, and fails on a rejected source."""
    if len(sys.argv) != 3:
        sys.exit("usage: python3 -m content.STEP ASSETS OUT")
    try:
        build(Path(sys.argv[1]), Path(sys.argv[2]))
    except ContentError as error:
        sys.exit(f"error: {error}")
