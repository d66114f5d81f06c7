import dataclasses
import io
import unittest
import wave
from array import array
from pathlib import Path

from content.audio import samples
from content.audio.clips import load_clips, loop_seconds
from content.audio.renderer import render
from content.step import ContentError

CLIPS = {clip.name: clip for clip in load_clips(Path(__file__).parents[2] / "assets/audio")}


class AudioTest(unittest.TestCase):
    def test_a_loop_lasts_its_parts_in_their_order(self):
        score = "X:1\nM:6/8\nQ:3/8=60\nP:AAB\nK:C\nP:A\nC6 | D6 |\nE6 |\nP:B\nF6 |\n"
        self.assertEqual(loop_seconds(score), 14)

    def test_what_rings_past_the_end_of_a_loop_sounds_at_its_beginning(self):
        self.assertEqual(samples.looped([1, 2, 3, 4, 10, 20], 4 / samples.RATE), [11, 22, 3, 4])

    def test_a_sound_comes_out_at_its_loudness_and_always_alike(self):
        clip = CLIPS["GetGems"]
        data = render(clip)
        with wave.open(io.BytesIO(data)) as file:
            sound = [sample / 32768 for sample in array("h", file.readframes(file.getnframes()))]
        self.assertAlmostEqual(len(sound) / samples.RATE, clip.seconds, places=3)
        self.assertAlmostEqual(samples.loudest_moment(sound), clip.loudness, delta=0.1)
        self.assertEqual(sound[-1], 0)
        self.assertEqual(render(clip), data)

    def test_faults_are_rejected_by_file_and_name(self):
        clip = CLIPS["Order"]
        for changes, message in [
            ({"loudness": -3}, "would clip"),
            ({"abc": "X:1\nM:4/4\nL:1/4\nK:C\nCDEF | CDE | CDEF |\n"}, "Warning.*Bar"),
            ({"abc": "X:1\nM:4/4\nL:1/4\nK:C\nzzzC |\n"}, "is silent"),
        ]:
            with self.subTest(message), self.assertRaisesRegex(ContentError, f"toml: Order: {message}"):
                render(dataclasses.replace(clip, **changes))
