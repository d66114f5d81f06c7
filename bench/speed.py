#!/usr/bin/env python3
"""Measures the speed of the whole game and prints each figure beside its budget.

    bench/speed.py [--build build] [--repeats 5] [--hours 8]

It builds what it needs, and opens its windows at 405 x 720 on a virtual display of its own (Xvfb and xdotool,
which `./test long` installs) unless --display is given, drawing with software OpenGL. An empty SDL window,
cleared and shown every frame, is measured in the same run as the yardstick. Each figure is measured several
times, as other work on the machine disturbs it: the range is shown. Processor time is the process's own, all
threads counted, so a busy machine lengthens it little. The game keeps the pictures that it draws in its data
folder's cache: windows are opened once with nothing kept, as the first time on a machine, and again with what
that run kept.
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
WINDOW = "405x720"
SETTLE_SECONDS = 20
PLAYING_SECONDS = 10
MINIMISED_SECONDS = 20
TICKS = os.sysconf("SC_CLK_TCK")
FRAME_MS = 1000 / 60

FIRST_FRAME_RATIO = 1.3
CORE_SHARE = 30
TIMES_EMPTY_SHARE = 2
PEAK_MIB = 120
TIMES_REAL_TIME = 1000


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


def status_mib(pid: int, field: str) -> float:
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith(field + ":"):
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


def empty_window(build: Path) -> tuple[float, float]:
    """The share of a core that an empty window drawn every frame takes, and its peak memory."""
    process = subprocess.Popen([build / "bin/app_bench", "empty"], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    try:
        process.stdout.readline()
        time.sleep(2)
        share = share_of_core(process.pid, PLAYING_SECONDS)
        return share, status_mib(process.pid, "VmHWM")
    finally:
        process.stdin.close()
        process.wait()


def game_in_window(build: Path, folder: Path) -> tuple[float, float, float]:
    """The real game on that folder: its share of a core on the running floor, its peak memory, and its
    share of a core while minimised."""
    process = subprocess.Popen([build / "bin/little-ladle", "--data", str(folder), "--size", WINDOW],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = window_of(process.pid)
        time.sleep(SETTLE_SECONDS)
        playing = share_of_core(process.pid, PLAYING_SECONDS)
        peak = status_mib(process.pid, "VmHWM")
        # With no window manager on the display, an unmapped window is the nearest thing to a minimised one.
        subprocess.run(["xdotool", "windowunmap", window], check=True)
        time.sleep(2)
        minimised = share_of_core(process.pid, MINIMISED_SECONDS)
        return playing, peak, minimised
    finally:
        process.terminate()
        process.wait()


def spread(values: list[float], unit: str, digits: int = 1) -> str:
    if len(values) == 1:
        return f"{values[0]:.{digits}f} {unit}"
    return f"{min(values):.{digits}f} to {max(values):.{digits}f} {unit}"


def verdict(holds: bool) -> str:
    return "met" if holds else "MISSED"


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
        frames, kept = [], []
        for _ in range(options.repeats):
            shutil.rmtree(filled / "cache", ignore_errors=True)
            frames.append(run_bench(build, "frames", str(filled)))
            kept.append(run_bench(build, "windows", str(filled)))
        empty_ms, new_ms, filled_ms = [], [], []
        # Taken in turn, so that a change in the machine's load falls on all three alike.
        for repeat in range(options.repeats):
            empty_ms.append(first_frame_ms([build / "bin/app_bench", "empty"]))
            new_ms.append(first_frame_ms([build / "bin/app_bench", "first-frame", str(scratch / f"new{repeat}")]))
            filled_ms.append(first_frame_ms([build / "bin/app_bench", "first-frame", str(fresh_copy("again"))]))
        empty, in_window, drawn = [], [], []
        for _ in range(options.repeats):
            empty.append(empty_window(build))
            in_window.append(game_in_window(build, fresh_copy("window")))
            drawn.append(float(run_bench(build, "drawn", str(fresh_copy("drawn")))["drawn_frame_cpu_ms"]))
        soak = run_bench(build, "soak", str(fresh_copy("soak")), str(options.hours)) if options.hours else {}
    finally:
        shutil.rmtree(scratch, ignore_errors=True)

    def frame_figures(name: str, runs: list = frames) -> list[float]:
        return [float(each[name]) for each in runs]

    empty_median = statistics.median(empty_ms)
    first_budget = FIRST_FRAME_RATIO * empty_median
    empty_share = [each[0] for each in empty]
    empty_peak = [each[1] for each in empty]
    playing = [each[0] for each in in_window]
    peak = [each[1] for each in in_window]
    beyond = [game - statistics.median(empty_peak) for game in peak]
    openings = frame_figures("window_opening_max_ms")
    kept_openings = frame_figures("window_opening_max_ms", kept)
    undrawn = frame_figures("undrawn_times_real_time")
    times_empty = [each / statistics.median(empty_share) for each in playing]
    checks = [
        statistics.median(new_ms) <= first_budget and statistics.median(filled_ms) <= first_budget,
        statistics.median(playing) <= CORE_SHARE and statistics.median(times_empty) <= TIMES_EMPTY_SHARE,
        statistics.median(beyond) <= PEAK_MIB,
        max(openings) <= FRAME_MS,
        max(kept_openings) <= FRAME_MS,
        min(undrawn) >= TIMES_REAL_TIME,
    ]

    def opening_rows(runs: list, check: bool) -> list:
        return [
            ("  processor time, the slowest", spread(frame_figures("window_opening_max_ms", runs), "ms"),
             f"at most {FRAME_MS:.1f} ms, one frame: {verdict(check)}"),
            ("  the slowest window", ", ".join(sorted({each["slowest_window"] for each in runs})), ""),
            ("  windows over one frame",
             spread(frame_figures("windows_over_budget", runs), f"of {runs[0]['windows_opened']}", 0), ""),
            ("  the longest frame as one opens", spread(frame_figures("window_opening_longest_frame_ms", runs), "ms"),
             ""),
        ]

    rows = [
        ("first frame, empty SDL window", spread(empty_ms, "ms", 0), ""),
        ("first frame, game on a new folder", spread(new_ms, "ms", 0),
         f"median at most {first_budget:.0f} ms, {FIRST_FRAME_RATIO} times the empty window's: {verdict(checks[0])}"),
        ("first frame, game in the filled restaurant", spread(filled_ms, "ms", 0), ""),
        ("  as times the empty window's median", spread([each / empty_median for each in new_ms + filled_ms], "", 2), ""),
        ("share of a core, empty window", spread(empty_share, "%"), ""),
        ("share of a core, running floor", spread(playing, "%"),
         f"median at most {CORE_SHARE} % and {TIMES_EMPTY_SHARE} times the empty window's: {verdict(checks[1])}"),
        ("  as times the empty window's median", spread(times_empty, "", 2), ""),
        ("  a frame of it, the same frames each run", spread(drawn, "ms", 2),
         f"{CORE_SHARE} % of a core is {CORE_SHARE * FRAME_MS / 100:.1f} ms"),
        ("  of it our own work on the game's thread", spread(
            [100 * float(each["filled_frame_mean_ms"]) / FRAME_MS for each in frames], "%"), ""),
        ("peak memory, empty window", spread(empty_peak, "MiB"), ""),
        ("peak memory, running floor", spread(peak, "MiB"), ""),
        ("  beyond the empty window", spread(beyond, "MiB"), f"median at most {PEAK_MIB} MiB: {verdict(checks[2])}"),
        ("opening a window, nothing kept", "", ""),
        *opening_rows(frames, checks[3]),
        ("opening a window, its pictures kept", "", ""),
        *opening_rows(kept, checks[4]),
        ("fullest floor undrawn, times real time", spread(undrawn, "", 0),
         f"at least {TIMES_REAL_TIME}: {verdict(checks[5])}"),
        ("share of a core, minimised", spread([each[2] for each in in_window], "%", 2), "under 2 %"),
    ]
    if soak:
        hourly = [int(soak[f"rss_kb_at_hour_{hour}"]) / 1024 for hour in range(options.hours + 1)]
        rows += [
            (f"memory over {options.hours} h of game time", " ".join(f"{each:.0f}" for each in hourly) + " MiB", ""),
            ("  growth after the first hour", f"{hourly[-1] - hourly[1]:.1f} MiB", "none"),
        ]
    for name, value, budget in rows:
        print(f"{name:<44} {value:<24} {budget}")


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", type=Path, default=ROOT / "build")
    parser.add_argument("--repeats", type=int, default=5)
    parser.add_argument("--hours", type=int, default=8, help="hours of game time to watch the memory over; 0 for none")
    parser.add_argument("--display", help="an X display to use in place of a virtual one")
    options = parser.parse_args()
    options.build = options.build.resolve()

    subprocess.run(["cmake", "--build", options.build, "--target", "little-ladle", "app_bench"], check=True,
                   stdout=subprocess.DEVNULL)
    os.environ["SDL_AUDIODRIVER"] = "dummy"
    os.environ["SDL_RENDER_DRIVER"] = "opengl"
    os.environ["LIBGL_ALWAYS_SOFTWARE"] = "1"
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
