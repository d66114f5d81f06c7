#!/usr/bin/env python3
"""Plays the game the way nobody should: random presses for long stretches, a kill at any moment, a clock
that jumps, a disk that fills, a save cut short and an asset gone. Each run says what failed, and exits 1 if
anything did.

    tools/hostile.py monkey --playtest build-asan/bin/playtest
    tools/hostile.py kill --playtest build/bin/playtest
    tools/hostile.py damage --playtest build/bin/playtest
"""

import argparse
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

EARLY = ["1-1", "1-2", "1-3", "2-1"]
LATE = ["9-1", "10-6", "11-1", "11-7"]
# After each stretch of random presses, `enter` has to find its way back to an open restaurant.
STRETCH_SECONDS = 120


def monkey_script(level: str, seconds: int) -> str:
    stretches = max(1, seconds // STRETCH_SECONDS)
    return f"goto {level}\n" + f"monkey {seconds / stretches:g}\nenter\n" * stretches


def run_monkey(playtest: Path, seed: int, level: str, debug: bool, seconds: int) -> str | None:
    arguments = [str(playtest), "--seed", str(seed)] + (["--debug"] if debug else [])
    started = time.monotonic()
    result = subprocess.run(arguments, input=monkey_script(level, seconds), capture_output=True, text=True)
    name = f"seed {seed} at {level}{' with --debug' if debug else ''}"
    took = time.monotonic() - started
    if result.returncode == 0:
        print(f"{name}: held, {took:.0f} s", flush=True)
        return None
    lines = [line for line in result.stderr.splitlines() if "ERROR" in line or "playtest:" in line
             or "runtime error" in line or "Sanitizer" in line]
    return f"{name}: exit {result.returncode}: " + " | ".join(lines[:6] or result.stderr.splitlines()[-6:])


def monkey(options) -> list[str]:
    runs = [(seed, random.Random(seed).choice(places), debug)
            for seed in range(1, options.seeds + 1) for places in (EARLY, LATE) for debug in (False, True)]
    with ThreadPoolExecutor(options.jobs) as pool:
        results = pool.map(lambda run: run_monkey(options.playtest, *run, options.minutes * 60), runs)
        return [fault for fault in results if fault]


def read_place(folder: Path) -> tuple[int, int, int] | None:
    """The stored endless flag, city and scene, read from a copy so that the folder itself is left as it is."""
    with tempfile.TemporaryDirectory() as scratch:
        for file in folder.glob("save.db*"):
            shutil.copy(file, scratch)
        if not (Path(scratch) / "save.db").exists():
            return None
        with sqlite3.connect(Path(scratch) / "save.db") as database:
            values = dict(database.execute(
                "SELECT key, value FROM prefs WHERE key IN ('InEndless', 'CurrCity', 'CurrScene')"))
    return values.get("InEndless", 0), values.get("CurrCity", 0), values.get("CurrScene", 0)


def kill(options) -> list[str]:
    faults = []
    dice = random.Random(options.seed)
    scratch = Path(tempfile.mkdtemp(prefix="hostile-kill-"))
    folder, place = scratch / "1", None
    clock = time.mktime(time.strptime(Damage.START, "%Y-%m-%dT%H:%M:%S"))
    for round in range(1, options.kills + 1):
        clock += dice.uniform(1, 600)
        now = time.strftime("%Y-%m-%dT%H:%M:%S", time.localtime(clock))
        game = subprocess.Popen(
            [str(options.playtest), "--data", str(folder), "--seed", str(round), "--now", now],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        game.stdin.write("autoplay endless\n")
        game.stdin.close()
        try:
            game.wait(dice.uniform(0, options.longest))
            if game.returncode != 0:
                faults.append(f"round {round}: ended with {game.returncode}: {game.stderr.read()[-500:]}")
        except subprocess.TimeoutExpired:
            game.send_signal(signal.SIGKILL)
            game.wait()
        finished = game.stdout.read().split()
        errors = [line for line in game.stderr.read().splitlines() if "error" in line or "warning" in line]
        faults += [f"round {round}: {line}" for line in errors]
        before, place = place, read_place(folder)
        if before and (not place or place < before):
            faults.append(f"round {round}: went back from {before} to {place}")
        faults += [f"round {round}: set aside {file.name}" for file in folder.glob("*unreadable*")]
        print(f"round {round}: {'killed' if game.returncode < 0 else 'ended'} at {place}, "
              f"{finished.count('finished')} finished", flush=True)
        if game.returncode == 0:
            # The whole road has been played: the rest of the kills go to a new game.
            folder, place = scratch / str(round), None
    shutil.rmtree(scratch)
    return faults


def play(playtest: Path, folder: Path, script: str, *options: str) -> subprocess.CompletedProcess:
    return subprocess.run([str(playtest), "--data", str(folder), *options], input=script, capture_output=True,
                          text=True)


class Damage:
    """Each check starts from a copy of one save, in the middle of the first city."""

    START = "2027-01-04T12:00:00"

    def __init__(self, playtest: Path, scratch: Path):
        self.playtest, self.scratch, self.faults = playtest, scratch, []
        self.save = scratch / "save"
        self.expect(play(playtest, self.save, "autoplay 1-3\nplay 60\n", "--now", self.START), "the save is made")
        self.place = read_place(self.save)

    def copy(self, name: str) -> Path:
        folder = self.scratch / name
        shutil.copytree(self.save, folder, ignore=shutil.ignore_patterns("save.lock"))
        return folder

    def expect(self, result: subprocess.CompletedProcess, what: str, status: int = 0, says: str = "") -> None:
        if result.returncode != status or says not in result.stderr:
            self.faults.append(f"{what}: exit {result.returncode}, wanted {status}"
                               f"{f' and {says!r}' if says else ''}: {result.stderr.strip()[-400:]}")

    def kept(self, folder: Path, what: str) -> None:
        if (read_place(folder) or (0, 0, 0)) < self.place:
            self.faults.append(f"{what}: the save went back from {self.place} to {read_place(folder)}")

    def clock(self) -> None:
        for name, now in [("a year back", "2026-01-04T12:00:00"), ("a year on", "2028-01-04T12:00:00")]:
            folder = self.copy(name.replace(" ", "-"))
            self.expect(play(self.playtest, folder, "enter\nplay 120\n", "--now", now), f"the clock {name}")
            self.kept(folder, f"the clock {name}")
        folder = self.copy("clock-moved")
        script = "enter\nfocus off\nclock +31536000\nfocus on\nenter\nplay 60\n"
        self.expect(play(self.playtest, folder, script, "--now", self.START), "a year away while running")
        self.kept(folder, "a year away while running")

    def full_disk(self) -> None:
        disk = self.scratch / "disk"
        disk.mkdir()
        if subprocess.run(["mount", "-t", "tmpfs", "-o", "size=256k", "tmpfs", str(disk)]).returncode != 0:
            print("a full disk: skipped, as no small file system could be mounted (that needs root)")
            return
        try:
            for file in self.save.glob("save*.db"):
                shutil.copy(file, disk)
            room = shutil.disk_usage(disk).free
            (disk / "filler").write_bytes(bytes(room - 4096))
            self.expect(play(self.playtest, disk, "allow-errors\nenter\nplay 120\n"), "a full disk",
                        says="Saving failed and will be tried again")
            self.kept(disk, "a full disk")
            (disk / "filler").unlink()
            self.expect(play(self.playtest, disk, "enter\nplay 60\n"), "the disk with room again")
            self.kept(disk, "the disk with room again")
        finally:
            subprocess.run(["umount", str(disk)])

    def truncated_save(self) -> None:
        for name, files in [("a truncated save", ["save.db"]),
                            ("a truncated save and copy", ["save.db", "save.backup.db"])]:
            folder = self.copy(name.replace(" ", "-"))
            for file in files:
                os.truncate(folder / file, (folder / file).stat().st_size // 2)
            self.expect(play(self.playtest, folder, "enter\nplay 30\n"), name, says="cannot be read")
            if len(files) == 1:
                self.kept(folder, name)
            kept = sorted(each.name for each in folder.glob("*.unreadable-*"))
            if len(kept) != len(files):
                self.faults.append(f"{name}: the damaged files were not kept aside, only {kept}")

    def missing_asset(self) -> None:
        built = self.playtest.resolve().parent.parent / "assets"
        tree = self.scratch / "tree"
        (tree / "bin").mkdir(parents=True)
        shutil.copy(self.playtest, tree / "bin")
        shutil.copytree(built, tree / "assets", symlinks=False, ignore=shutil.ignore_patterns("CMakeFiles"))
        _, city, scene = self.place
        table = f"Datas/DataChapter_{city}_{scene}/Machine.json.gz"
        # The floor says so when its map is gone; anything else that is missing ends the game, naming the file.
        for name, file, script, status, says in [
            ("a missing picture", "art/folk/hair/short.svg", "enter\nplay 30\n", 1, "folk/hair/short"),
            ("a missing table", table, "enter\n", 1, table),
            ("a missing map", f"packs/installpack/Map_{city}_{scene}.xml",
             "allow-errors\nenter\nexpect visible viewMapFailed\n", 0, f"Map_{city}_{scene}.xml"),
            ("a missing template", "templates/hud/ad_boost_button.xml", "enter\n", 1,
             "templates/hud/ad_boost_button.xml is missing"),
        ]:
            aside = tree / "aside"
            (tree / "assets" / file).rename(aside)
            folder = self.copy(name.replace(" ", "-"))
            self.expect(play(tree / "bin" / self.playtest.name, folder, script), name, status=status, says=says)
            self.kept(folder, name)
            aside.rename(tree / "assets" / file)

def damage(options) -> list[str]:
    with tempfile.TemporaryDirectory(prefix="hostile-damage-") as scratch:
        checks = Damage(options.playtest, Path(scratch))
        for check in (checks.clock, checks.full_disk, checks.truncated_save, checks.missing_asset):
            check()
            print(f"{check.__name__}: {len(checks.faults)} faults so far", flush=True)
        return checks.faults


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--playtest", type=Path, required=True)
    # The build's bound on parallel jobs bounds the runs too.
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", 6)))
    commands = parser.add_subparsers(dest="command", required=True)
    monkey_parser = commands.add_parser("monkey", help="random presses from many seeds")
    monkey_parser.add_argument("--seeds", type=int, default=50)
    monkey_parser.add_argument("--minutes", type=int, default=10, help="of game time, for each run")
    kill_parser = commands.add_parser("kill", help="autoplay on one folder, killed at random moments")
    kill_parser.add_argument("--kills", type=int, default=200)
    kill_parser.add_argument("--longest", type=float, default=4, help="seconds that a run may last")
    kill_parser.add_argument("--seed", type=int, default=1)
    commands.add_parser("damage", help="a clock that jumps, a full disk, a truncated save, missing assets")
    options = parser.parse_args()

    faults = {"monkey": monkey, "kill": kill, "damage": damage}[options.command](options)
    for fault in faults:
        print(fault, file=sys.stderr)
    print(f"{len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
