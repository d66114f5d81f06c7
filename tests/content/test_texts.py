import json
import tempfile
import unittest
from pathlib import Path

from content import texts
from content.languages import LANGUAGES
from content.step import ContentError
from content.texts.usage import missing_keys


def block(key, **changes):
    wordings = {language: f"{language} {{0}}" for language in LANGUAGES} | changes
    return "\n".join([f"[{key}]"] + [f"{code}: {text}" for code, text in wordings.items()]) + "\n"


class TextsTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.folder / "texts").mkdir()

    def build(self, **files):
        for name, text in files.items():
            (self.folder / "texts" / f"{name}.txt").write_text(text, encoding="utf-8")
        texts.build(self.folder, self.folder)
        return json.loads((self.folder / "GameAsset/LanguageAsset.json").read_bytes())["languages"]

    def test_each_language_lands_in_its_column(self):
        rows = self.build(a="# Levels\n" + block("k_level", tw=r"一\n{0}: #1") + block("k_Level")
                          + block("key_minutes"))
        self.assertEqual([row["Key"] for row in rows], ["k_level", "k_Level", "key_minutes"])
        self.assertEqual(rows[0]["CtLanguage"], "一\n{0}: #1")
        self.assertEqual((rows[1]["Italian"], rows[1]["Korean"]), ("it {0}", "ko {0}"))

    def test_faults_are_rejected_by_file_and_key(self):
        for text, message in [
            (block("k_a"), "b.txt: k_a: is also in a.txt"),
            (block("k_b", de=""), "b.txt: k_b: is empty in de"),
            (block("k_b").replace("ko: ko {0}\n", ""), "b.txt: k_b: is empty in ko"),
            (block("k_b", ru="{1}"), "b.txt: k_b: has other placeholders in ru"),
            (block("k_b") + "fr: {0}", "b.txt: k_b: has two lines for fr"),
            (block("k_b") + "nl: {0}", "b.txt: line 13"),
        ]:
            with self.subTest(message), self.assertRaisesRegex(ContentError, message):
                self.build(a=block("k_a"), b=text)

    def test_keys_without_a_text_are_found(self):
        code = self.folder / "window.cpp"
        code.write_text('T("k_ok"); T("k_OK"); T("key_minutes");\nF("k_skill_{0}"); F("k_pet_{}");\n// "k_example"')
        self.assertEqual(missing_keys({"k_ok", "k_skill_1"}, [code]),
                         [f"{code}:1: k_OK", f"{code}:1: key_minutes", f"{code}:2: k_pet_"])
