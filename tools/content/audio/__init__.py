"""Renders the sounds and the music, side by side, and only those whose source has changed."""

import hashlib
import json
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from content.audio.clips import Clip, load_clips
from content.audio.renderer import render
from content.step import write


def build(assets: Path, out: Path) -> None:
    folder = out / "audio"
    record = folder / "rendered.json"
    before = json.loads(record.read_bytes()) if record.is_file() else {}
    clips = load_clips(assets / "audio")
    now = {clip.file: _fingerprint(clip) for clip in clips}
    stale = [clip for clip in clips
             if before.get(clip.file) != now[clip.file] or not (folder / clip.file).is_file()]
    with ProcessPoolExecutor() as pool:
        rendered = list(pool.map(render, stale))
    for clip, data in zip(stale, rendered):
        write(folder / clip.file, data)
    write(record, json.dumps(now, indent=1).encode())


def _fingerprint(clip: Clip) -> str:
    """Changes with the clip, and with the code that renders it."""
    code = b"".join(path.read_bytes() for path in sorted(Path(__file__).parent.glob("*.py")))
    return hashlib.sha256(code + repr(clip).encode()).hexdigest()
