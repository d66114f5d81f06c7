#!/usr/bin/env python3
"""Measures the speed of the whole game and prints each figure beside its budget.

    bench/speed.py [--build build] [--repeats 5] [--hours 8]

It builds what it needs, and opens its windows on a virtual display of its own (Xvfb and xdotool, which
`./test long` installs) unless --display is given. Each figure is measured several times, as other work on the machine
disturbs it: the range is shown.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SETTLE_SECONDS = 20
MINIMISED_SECONDS = 20
TICKS = os.sysconf("SC_CLK_TCK")


def figures(output: str) -> dict[str, str]:
    return dict(line.split(" ", 1) for line in output.splitlines() if " " in line)


def run_bench(build: Path, *arguments: str) -> dict[str, str]:
    result = subprocess.run([build / "bin/app_bench", *arguments], capture_output=True, text=True, check=True)
    return figures(result.stdout)


def first_frame_ms(command: list) -> float:
    """From the moment that the program is started to the end of its first frame."""
    started = time.time_ns()
    process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    line = process.stdout.readline()
    process.stdin.close()
    process.wait()
    return (int(line.split()[1]) - started) / 1e6


def resident_mb(pid: int) -> float:
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1]) / 1024
    raise RuntimeError(f"process {pid} has gone")


def cpu_seconds(pid: int) -> float:
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def share_of_core(pid: int, seconds: float) -> float:
    start, begun = cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    return 100 * (cpu_seconds(pid) - start) / (time.monotonic() - begun)


def window_of(pid: int) -> str:
    for _ in range(100):
        found = subprocess.run(["xdotool", "search", "--pid", str(pid)], capture_output=True, text=True)
        if found.stdout.split():
            return found.stdout.split()[-1]
        time.sleep(0.1)
    raise RuntimeError("the game's window did not appear")


def empty_window_mb(build: Path) -> float:
    process = subprocess.Popen([build / "bin/app_bench", "empty"], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    process.stdout.readline()
    time.sleep(SETTLE_SECONDS)
    size = resident_mb(process.pid)
    process.stdin.close()
    process.wait()
    return size


def game_in_window(build: Path, folder: Path) -> tuple[float, float, float]:
    """The memory of the real game on that folder, its share of a core while it plays and while minimised."""
    process = subprocess.Popen([build / "bin/little-ladle", "--data", str(folder), "--size", "540x960"],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = window_of(process.pid)
        time.sleep(SETTLE_SECONDS)
        size = resident_mb(process.pid)
        playing = share_of_core(process.pid, 5)
        # With no window manager on the display, an unmapped window is the nearest thing to a minimised one.
        subprocess.run(["xdotool", "windowunmap", window], check=True)
        time.sleep(2)
        minimised = share_of_core(process.pid, MINIMISED_SECONDS)
        return size, playing, minimised
    finally:
        process.terminate()
        process.wait()


def spread(values: list[float], unit: str) -> str:
    return f"{min(values):.2f} to {max(values):.2f} {unit}" if len(values) > 1 else f"{values[0]:.2f} {unit}"


def measure(options) -> None:
    build = options.build
    scratch = Path(tempfile.mkdtemp(prefix="speed-"))
    filled = scratch / "filled"

    def fresh_copy(name: str) -> Path:
        copy = scratch / name
        shutil.rmtree(copy, ignore_errors=True)
        shutil.copytree(filled, copy, ignore=shutil.ignore_patterns("save.lock"))
        return copy

    try:
        frames = [run_bench(build, "frames", str(filled)) for _ in range(options.repeats)]
        empty_ms = [first_frame_ms([build / "bin/app_bench", "empty"]) for _ in range(options.repeats)]
        new_ms = [first_frame_ms([build / "bin/app_bench", "first-frame", str(scratch / f"new{n}")])
                  for n in range(options.repeats)]
        filled_ms = [first_frame_ms([build / "bin/app_bench", "first-frame", str(fresh_copy("again"))])
                     for _ in range(options.repeats)]
        empty_mb = [empty_window_mb(build) for _ in range(2)]
        in_window = [game_in_window(build, fresh_copy("window")) for _ in range(2)]
        soak = run_bench(build, "soak", str(fresh_copy("soak")), str(options.hours))
    finally:
        shutil.rmtree(scratch, ignore_errors=True)

    def frame_figures(name: str) -> list[float]:
        return [float(each[name]) for each in frames]

    frame_budget = f"at most {2 * statistics.median(empty_ms):.0f} ms, twice the empty window's median"
    hourly = [int(soak[f"rss_kb_at_hour_{hour}"]) / 1024 for hour in range(options.hours + 1)]
    rows = [
        ("first frame, empty SDL window", spread(empty_ms, "ms"), ""),
        ("first frame, game on a new folder", spread(new_ms, "ms"), frame_budget),
        ("first frame, game in the filled restaurant", spread(filled_ms, "ms"), frame_budget),
        ("our work a frame, filled, mean", spread(frame_figures("filled_frame_mean_ms"), "ms"), "at most 1 ms"),
        ("our work a frame, filled, 99th percentile", spread(frame_figures("filled_frame_p99_ms"), "ms"), ""),
        ("our work a frame, filled, longest", spread(frame_figures("filled_frame_max_ms"), "ms"), ""),
        ("longest frame of the first minute", spread(frame_figures("first_minute_frame_max_ms"), "ms"), ""),
        ("longest frame as a window opens", spread(frame_figures("window_opening_max_ms"), "ms"), "at most 8 ms"),
        ("  the slowest window", frames[0]["slowest_window"], ""),
        ("  windows whose opening takes over 8 ms", spread(frame_figures("windows_over_budget"),
                                                         f"of {frames[0]['windows_opened']}"), ""),
        ("memory, empty SDL window", spread(empty_mb, "MB"), ""),
        ("memory, game in the filled restaurant", spread([each[0] for each in in_window], "MB"),
         f"at most {min(empty_mb) + 120:.0f} MB"),
        ("share of a core, playing", spread([each[1] for each in in_window], "%"), ""),
        ("share of a core, minimised", spread([each[2] for each in in_window], "%"), "under 2 %"),
        (f"memory over {options.hours} h of game time", " ".join(f"{each:.0f}" for each in hourly) + " MB", ""),
        ("  growth after the first hour", f"{hourly[-1] - hourly[1]:.1f} MB", "none"),
    ]
    for name, value, budget in rows:
        print(f"{name:<46} {value:<26} {budget}")


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", type=Path, default=ROOT / "build")
    parser.add_argument("--repeats", type=int, default=5)
    parser.add_argument("--hours", type=int, default=8)
    parser.add_argument("--display", help="an X display to use in place of a virtual one")
    options = parser.parse_args()
    options.build = options.build.resolve()

    subprocess.run(["cmake", "--build", options.build, "--target", "little-ladle", "app_bench"], check=True,
                   stdout=subprocess.DEVNULL)
    os.environ["SDL_AUDIODRIVER"] = "dummy"
    if options.display:
        os.environ["DISPLAY"] = options.display
        measure(options)
        return 0
    display = f":{90 + os.getpid() % 100}"
    server = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                              stderr=subprocess.DEVNULL)
    try:
        time.sleep(1)
        os.environ["DISPLAY"] = display
        measure(options)
    finally:
        server.terminate()
        server.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
