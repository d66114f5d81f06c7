"""The art step: what the shorthand expands to, and what it refuses."""

import json
import tempfile
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

from content.art.__main__ import build

PALETTE = {"ink": ["#000001", "#000002", "#000003"], "leaf": ["#00FF01", "#00FF02", "#00FF03"],
           "sky": ["#0000F1", "#0000F2", "#0000F3"]}


class ArtTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.folder / "source/shared").mkdir(parents=True)
        (self.folder / "source/palette.json").write_text(json.dumps(PALETTE))

    def build(self, drawings):
        for name, text in drawings.items():
            (self.folder / f"source/{name}.svg").write_text(text)
        return build(self.folder / "source", self.folder / "out")

    def built(self, name):
        return ET.parse(self.folder / f"out/{name}.svg").getroot()

    def test_a_used_piece_takes_its_users_tints_and_keeps_the_outline_width(self):
        faults = self.build({
            "shared/ball": '<svg tints="leaf leaf"><oval class="solid a b" of="0 0 9"/></svg>',
            "toy": '<svg tints="leaf sky"><use href="shared/ball:b" scale="2"/></svg>'})
        self.assertEqual(faults, [])
        painted = [(p.get("fill"), p.get("class"), p.get("stroke-width"))
                   for p in self.built("toy").iterfind(".//{*}path[@fill]")]
        self.assertEqual(painted, [("#00FF02", None, None), ("#0000F2", "b-base", None), ("none", None, "2")])
        self.assertFalse((self.folder / "out/shared").exists())

    def test_the_view_box_is_measured_round_all_that_shows(self):
        cases = {
            '<oval class="flat leaf" of="0 -10 20 10"/>': "-23 -23 46 26",
            '<path class="fill leaf" d="M0 0a10 10 0 0 0 20 0"/>': "-1 -1 22 12",
            '<path class="fill leaf" d="M0 0q10-20 20 0t20 0"/>': "-1 -11 42 22",
            '<rect class="fill leaf" of="0 0 5 5" at="10 0" repeat="2 0 10" mirror=""/>': "-16 -1 32 17",
            '<rect class="fill leaf" of="0 0 5 5"><oval class="fill sky" of="0 0 99"/></rect>': "-1 -1 7 7",
        }
        for body, box in cases.items():
            with self.subTest(body):
                self.build({"thing": f"<svg>{body}</svg>"})
                for got, wanted in zip(self.built("thing").get("viewBox").split(), box.split(), strict=True):
                    self.assertAlmostEqual(int(got), int(wanted), delta=1)

    def test_faults_are_reported_with_their_file(self):
        cases = {
            '<oval class="flat mauve" of="0 0 9"/>': "no ramp 'mauve'",
            '<oval class="flat a" of="0 0 9"/>': "slot 'a' has no default",
            '<oval class="leaf" of="0 0 9"/>': "needs a style",
            '<oval class="flat leaf" r="9"/>': "no attribute 'r'",
            '<rect class="flat leaf" of="0 0 9"/>': "cannot be made of",
            '<path class="line" d="M0 0Q1 2 3"/>': "not a path command",
            '<use href="missing"/>': "no drawing 'missing'",
            '<use href="thing"/>': "uses itself",
        }
        for body, reason in cases.items():
            with self.subTest(body):
                [fault] = self.build({"thing": f"<svg>{body}</svg>"})
                self.assertIn("thing.svg", fault)
                self.assertIn(reason, fault)

    def test_a_removed_drawing_leaves_the_build(self):
        self.build({"old": '<svg><oval class="shadow" of="0 0 9"/></svg>'})
        (self.folder / "source/old.svg").unlink()
        self.build({})
        self.assertFalse((self.folder / "out/old.svg").exists())
