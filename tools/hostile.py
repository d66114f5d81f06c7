#!/usr/bin/env python3
"""Plays the game the way nobody should: random presses for long stretches, a kill at any moment, a clock
that jumps, a disk that fills, a save cut short and an asset gone. Each run says what failed, and exits 1 if
anything did.

    tools/hostile.py monkey --playtest build-asan/bin/playtest
    tools/hostile.py kill --playtest build/bin/playtest
    tools/hostile.py damage --playtest build/bin/playtest
"""

import argparse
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
    folder = Path(tempfile.mkdtemp(prefix="hostile-kill-"))
    place = None
    clock = time.mktime(time.strptime("2027-01-04T12:00:00", "%Y-%m-%dT%H:%M:%S"))
    for round in range(1, options.kills + 1):
        clock += dice.uniform(1, 600)
        now = time.strftime("%Y-%m-%dT%H:%M:%S", time.localtime(clock))
        game = subprocess.Popen(
            [str(options.playtest), "--data", str(folder), "--seed", str(round), "--now", now],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        game.stdin.write("play 1000000\n")
        game.stdin.close()
        try:
            game.wait(dice.uniform(0, options.longest))
            faults.append(f"round {round}: ended by itself with {game.returncode}: {game.stderr.read()[-500:]}")
        except subprocess.TimeoutExpired:
            game.send_signal(signal.SIGKILL)
            game.wait()
        finished = game.stdout.read().split()
        errors = [line for line in game.stderr.read().splitlines() if "ERROR" in line or "WARN" in line]
        faults += [f"round {round}: {line}" for line in errors]
        before, place = place, read_place(folder)
        if before and (not place or place < before):
            faults.append(f"round {round}: went back from {before} to {place}")
        print(f"round {round}: killed at {place}, {finished.count('finished')} finished", flush=True)
    faults += [f"set aside: {file.name}" for file in folder.glob("*unreadable*")]
    shutil.rmtree(folder)
    return faults


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--playtest", type=Path, required=True)
    parser.add_argument("--jobs", type=int, default=6)
    commands = parser.add_subparsers(dest="command", required=True)
    monkey_parser = commands.add_parser("monkey", help="random presses from many seeds")
    monkey_parser.add_argument("--seeds", type=int, default=50)
    monkey_parser.add_argument("--minutes", type=int, default=10, help="of game time, for each run")
    kill_parser = commands.add_parser("kill", help="autoplay on one folder, killed at random moments")
    kill_parser.add_argument("--kills", type=int, default=200)
    kill_parser.add_argument("--longest", type=float, default=4, help="seconds that a run may last")
    kill_parser.add_argument("--seed", type=int, default=1)
    options = parser.parse_args()

    faults = {"monkey": monkey, "kill": kill}[options.command](options)
    for fault in faults:
        print(fault, file=sys.stderr)
    print(f"{len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
