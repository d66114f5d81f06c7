"""Runs the two programs as a user would, and checks what they print and how they end.

Usage: programs_test.py BIN
"""

import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

BIN = Path(sys.argv.pop(1))

PANEL = ("show <Node name='Panel'><PlainButton name='btUnder' size='100'/><PlainButton name='btOver' size='200'/>"
         "<Label name='tLong' text='Unpronounceable' size='40 20' pos='0 300'/><Label name='tOff' text='x' active='false'/></Node>\n")


class InFolder(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))


class Playtest(InFolder):
    def play(self, script, *options):
        return subprocess.run([BIN / "playtest", *options], input=script, text=True, capture_output=True,
                              cwd=self.folder, timeout=120)

    def test_status_and_reason(self):
        for script, status, reason in [
            ("# nothing\n\nwait 0.1 # a comment", 0, ""),
            ("wait 1\ndance", 2, "line 2"),
            ("wait soon", 2, "wait SECONDS"),
            ("fault OnPay sulk", 2, "fault METHOD none or fault METHOD fail"),
            (PANEL + "tap btUnder", 1, "covered by Shown/Easel/Panel/btOver"),
            (PANEL + "tap Panel/btOver\nuntil visible tOff 1", 1, "line 3"),
            (PANEL + "expect text tLong Short", 1, "Unpronounceable"),
            ("show <Image sprite='none'/>", 1, "error in the log"),
            ("allow-errors\nshow <Image sprite='none'/>", 0, ""),
        ]:
            with self.subTest(script):
                result = self.play(script)
                self.assertEqual(result.returncode, status, result.stderr)
                self.assertIn(reason, result.stderr)

    def test_prints_what_can_be_tapped_and_read(self):
        self.assertEqual(self.play(PANEL + "tappable\ntexts").stdout,
                         "Shown/Easel/Panel/btOver\nShown/Easel/Panel/tLong\tUnpronounceable\tOVERFLOW\n")

    def test_preferences_outlast_a_restart_and_the_run(self):
        self.play("set int Some -7\nwait 0.1\nset text Other two words\nrestart\nexpect pref Some -7", "--data", "save")
        self.assertEqual(self.play("pref Some\npref None\npref Other", "--data", "save").stdout, "-7\n\ntwo words\n")

    def test_one_script_gives_one_picture(self):
        for name in "ab":
            self.play(f"show <Particles effect='confetti'/>\nmonkey 0.6\nshot {name}.png", "--size", "270x480")
        first, second = [(self.folder / f"{name}.png").read_bytes() for name in "ab"]
        self.assertEqual(struct.unpack(">II", first[16:24]), (270, 480))
        self.assertEqual(first, second)


class Game(InFolder):
    def start(self, *options, program=BIN / "little-ladle", video="offscreen"):
        environment = {"HOME": str(self.folder), "SDL_AUDIODRIVER": "none"} | ({"SDL_VIDEODRIVER": video} if video else {})
        game = subprocess.Popen([program, *options], env=environment, text=True, stderr=subprocess.PIPE, cwd="/")
        self.addCleanup(game.kill)
        return game

    def assert_refuses(self, game, reason):
        errors = game.communicate(timeout=60)[1]
        self.assertIn(game.returncode, (1, 2))
        self.assertRegex(errors, rf"(?m)^little-ladle: .*{reason}.*\n\Z")

    def test_what_stops_it_from_starting_is_said_in_one_line(self):
        self.assert_refuses(self.start("--size", "big"), "--size")
        self.assert_refuses(self.start("--colour"), "--colour")
        self.assert_refuses(self.start(video=None), "no display")
        self.assert_refuses(self.start("--data", os.devnull + "/save"), "/save")
        self.assert_refuses(self.start(program=shutil.copy(BIN / "little-ladle", self.folder)), "assets")

    def test_runs_without_sound_until_it_is_told_to_end(self):
        game = self.start("--size", "180x320")
        save = self.folder / ".local/share/little-ladle"
        while game.poll() is None and not any(save.glob("*.db*")):
            time.sleep(0.05)
        self.assert_refuses(self.start(), "")
        game.send_signal(signal.SIGTERM)
        errors = game.communicate(timeout=60)[1]
        self.assertEqual(game.returncode, 0, errors)
        self.assertTrue((self.folder / ".local/state/little-ladle/little-ladle.log").exists())


if __name__ == "__main__":
    unittest.main()
