"""The notation that the music is written in, and the ways of playing it.

A theme is a melody over one chord for each bar. In a melody, `F#5:1.5` is a note and its beats
(one when left out), `r` is a rest and `|` ends a bar. A player turns a theme into notes.
"""

import re
from dataclasses import dataclass, field, replace
from typing import NamedTuple

LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
CHORDS = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "7": (0, 4, 7, 10),
    "m6": (0, 3, 7, 9),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
    "m7b5": (0, 3, 6, 10),
    "sus": (0, 5, 7),
}
LOWEST_BASS = 36


class Note(NamedTuple):
    start: float  # in beats
    beats: float
    key: int  # MIDI


def _split(word):
    """The pitch class that a word starts with, and the rest of the word."""
    letter, accidental, rest = re.fullmatch(r"([A-G])([#b]?)(.*)", word).groups()
    return LETTERS[letter] + ACCIDENTALS[accidental], rest


def key_of(name):
    pitch, octave = _split(name)
    return pitch + 12 * (int(octave) + 1)


@dataclass(frozen=True)
class Theme:
    metre: int  # beats in a bar
    chords: str
    melody: str
    altered: dict = field(default_factory=dict)  # semitones to add to a pitch class

    @property
    def beats(self):
        return self.metre * len(self.chords.split())

    def in_major(self, tonic):
        """The same theme with the third, sixth and seventh of its minor key raised."""
        return replace(self, altered={(_split(tonic)[0] + step) % 12: 1 for step in (3, 8, 10)})

    def notes(self):
        now = 0
        for number, bar in enumerate(self.melody.split("|"), 1):
            for word in bar.split():
                name, _, length = word.partition(":")
                beats = float(length or 1)
                if name != "r":
                    yield Note(now, beats, self._alter(key_of(name)))
                now += beats
            if now != number * self.metre:
                raise ValueError(f"bar {number} ({bar.strip()}) is not {self.metre} beats long")
        if now != self.beats:
            raise ValueError(f"the melody and the chords ({self.chords}) differ in length")

    def harmony(self):
        """Yields each bar's first beat and its chord's pitch classes, root first."""
        for bar, name in enumerate(self.chords.split()):
            root, kind = _split(name)
            yield bar * self.metre, [self._alter(root + step) % 12 for step in CHORDS[kind]]

    def _alter(self, key):
        return key + self.altered.get(key % 12, 0)


def tune(octaves=0):
    """Plays the melody."""
    return lambda theme: [note._replace(key=note.key + 12 * octaves) for note in theme.notes()]


def figure(pattern, lowest="F3"):
    """Plays one pattern on every chord.

    The pattern's words divide the bar evenly. Digits are the chord's tones counted upwards from
    `lowest`, which keeps the voices close from bar to bar; `B` is the root in the bass, `-` holds
    the word before and `.` is a rest.
    """
    words = pattern.split()
    floor = key_of(lowest)

    def play(theme):
        step = theme.metre / len(words)
        for start, chord in theme.harmony():
            tones = [key for key in range(floor, floor + 36) if key % 12 in chord]
            for index, word in enumerate(words):
                length = 1
                while words[index + length : index + length + 1] == ["-"]:
                    length += 1
                for sign in word.strip("-."):
                    key = LOWEST_BASS + chord[0] if sign == "B" else tones[int(sign)]
                    yield Note(start + index * step, length * step, key)

    return play
