#!/usr/bin/env python3
"""Runs a playtest script beside a club stand-in of its own, on free ports of the loopback.

The script's first line, "# clubs: OPTIONS", gives the stand-in's options (such as --sample, or --now for a
clock that does not agree with the game's). A line
"# another player" begins the part that a second player plays afterwards, on a data folder and a seed of its
own, against the same stand-in: so one player can see what another sent.

    with_clubs.py --server club-server --playtest playtest --work DIR SCRIPT
"""
import argparse
import pathlib
import re
import shlex
import shutil
import subprocess
import sys

NEXT_PLAYER = "# another player"
# The stand-in's clock starts where playtest's does, unless the script's options set it.
START = "2027-01-04T12:00:00"


def start_server(program, work, options):
    clock = [] if "--now" in options else ["--now", START]
    server = subprocess.Popen(
        [program, "--data", str(work / "server"), "--http-port", "0", "--chat-port", "0", *clock, *options],
        stdout=subprocess.PIPE, text=True)
    ports = {}
    while len(ports) < 2:
        line = server.stdout.readline()
        if not line:
            server.wait()
            sys.exit(f"the club stand-in ended with {server.returncode} before it told its ports")
        name, _, port = line.partition(" ")
        ports.setdefault(name, int(port))
    return server, ports["http-port"], ports["chat-port"]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--server", required=True)
    parser.add_argument("--playtest", required=True)
    parser.add_argument("--work", required=True, type=pathlib.Path)
    parser.add_argument("script", type=pathlib.Path)
    arguments = parser.parse_args()

    lines = arguments.script.read_text().splitlines(keepends=True)
    header = re.fullmatch(r"# clubs:(.*)\n?", lines[0] if lines else "")
    if not header:
        sys.exit(f"{arguments.script} does not begin with '# clubs:'")
    # Each part keeps its lines where they stand, so that a failure names the script's own line.
    parts = [[]]
    for number, line in enumerate(lines, start=1):
        if line.rstrip("\n") == NEXT_PLAYER:
            parts.append(["\n"] * number)
        else:
            parts[-1].append(line)

    shutil.rmtree(arguments.work, ignore_errors=True)
    arguments.work.mkdir(parents=True)
    server, http_port, chat_port = start_server(arguments.server, arguments.work, shlex.split(header[1]))
    try:
        for player, part in enumerate(parts, start=1):
            seed = [] if player == 1 else ["--seed", str(player)]
            status = subprocess.run(
                [arguments.playtest, "--data", str(arguments.work / f"player{player}"), *seed,
                 "--clubs", f"http://127.0.0.1:{http_port}", "--chat-port", str(chat_port)],
                input="".join(part), text=True).returncode
            if status != 0:
                sys.exit(f"player {player}'s part ended with {status}")
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main()
