"""Reads the YAML files of this folder into one checked set of sections.

Every scalar is read as text, so that "No" stays a word. A mistake stops the bake with its file
and line: nothing half translated reaches the game.
"""

import re
from dataclasses import dataclass

import yaml

LANGUAGES = ("kor", "eng", "jap", "cht", "de", "es", "chs")


class TextError(Exception):
    """A mistake in a source file."""


@dataclass(frozen=True)
class Entry:
    """A value of a source file that knows where it stands."""

    node: yaml.Node

    @property
    def place(self):
        return f"{self.node.start_mark.name}:{self.node.start_mark.line + 1}"

    def fail(self, message):
        raise TextError(f"{self.place}: {message}")

    def text(self):
        if not isinstance(self.node, yaml.ScalarNode) or not self.node.value.strip():
            self.fail("expected a text (quote one that holds ': ' or starts with a sign)")
        return self.node.value

    def number(self):
        if not re.fullmatch("0|[1-9][0-9]*", self.text()):
            self.fail(f"expected a number, not '{self.text()}'")
        return int(self.text())

    def one_of(self, choices):
        if self.text() not in choices:
            self.fail(f"'{self.text()}' is none of {', '.join(choices)}")
        return self.text()

    def list(self):
        if not isinstance(self.node, yaml.SequenceNode):
            self.fail("expected a list")
        return [Entry(node) for node in self.node.value]

    def pairs(self):
        if not isinstance(self.node, yaml.MappingNode):
            self.fail("expected a map")
        return [(Entry(key), Entry(value)) for key, value in self.node.value]

    def fields(self, required, optional=()):
        """This map by key. It has every required key, once, and no unknown one."""
        found = {}
        for key, value in self.pairs():
            if key.one_of((*required, *optional)) in found:
                key.fail(f"'{key.text()}' is given twice")
            found[key.text()] = value
        if missing := [name for name in required if name not in found]:
            self.fail(f"missing {', '.join(missing)}")
        return found

    def translations(self):
        """The text of each language."""
        return {language: value.text() for language, value in self.fields(LANGUAGES).items()}


def read(paths, sections):
    """Merges the files: for each of the named sections, its (key, value) entries in file order."""
    merged = {section: {} for section in sections}
    for path in paths:
        for section, entries in _parse(path).fields((), sections).items():
            for key, value in entries.pairs():
                if first := merged[section].get(key.text()):
                    key.fail(f"'{key.text()}' is already in {section} at {first[0].place}")
                merged[section][key.text()] = (key, value)
    return {section: list(entries.values()) for section, entries in merged.items()}


def _parse(path):
    with path.open(encoding="utf-8") as file:
        try:
            node = yaml.compose(file, yaml.BaseLoader)
        except yaml.YAMLError as error:
            raise TextError(str(error)) from error
    if node is None:
        raise TextError(f"{path}: the file is empty")
    return Entry(node)
