"""Mistakes in the sources stop the bake. From assets/: python3 -m unittest text.test_tables"""

import tempfile
import unittest
from pathlib import Path

from text import sources, tables

WORDS = "kor: a, eng: No, jap: a, cht: a, de: a, es: a"
TEXT = f"{{{WORDS}, chs: a}}"
LINE = f"{{who: kim, {WORDS}, chs: a}}"


def build(*files):
    with tempfile.TemporaryDirectory() as folder:
        paths = [Path(folder, f"{number}.yaml") for number in range(len(files))]
        for path, text in zip(paths, files):
            path.write_text(text)
        return tables.build(paths)


class Tables(unittest.TestCase):
    def test_groups_merge_in_order_and_only_spoken_lines_have_voices(self):
        built = build(f"remarks: {{10: {TEXT}}}", f"dialogue: {{9: [{LINE}, {LINE}]}}")
        self.assertEqual(
            [(line["group_id"], line["voice"], line["talk"]) for line in built["Dialogue_eng"]],
            [(9, "d9_1", "No"), (9, "d9_2", "No"), (10, "", "No")],
        )

    def test_mistakes_are_named_with_their_place(self):
        unclosed = f"{{{WORDS}, chs: <RED>a}}"
        cases = {
            "0.yaml:2: missing chs": [f"ui:\n  ok: {{{WORDS}}}"],
            "expected a text": [f"ui: {{ok: {{{WORDS}, chs: ''}}}}"],
            "'b' is none of": [f"ui: {{ok: {{{WORDS}, chs: a, b}}}}"],
            "1.yaml:1: 'ok' is already in ui at .*0.yaml:1": [f"ui: {{ok: {TEXT}}}"] * 2,
            "both a remark and a dialogue": [f"remarks: {{9: {TEXT}}}\ndialogue: {{9: [{LINE}]}}"],
            "id 0": [f"items: {{0: {{is: key, name: {TEXT}, text: {TEXT}}}}}"],
            "chs: the tags": [f"zoom_hints: {{zoom_pot: {{title: {TEXT}, text: {unclosed}}}}}"],
        }
        for message, files in cases.items():
            with self.subTest(message), self.assertRaisesRegex(sources.TextError, message):
                build(*files)
