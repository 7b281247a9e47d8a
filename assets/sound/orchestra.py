"""Performs a track with FluidSynth.

Each part is rendered alone and levelled by measurement, so the balance is what the track says,
however loud the sound font's instruments happen to be.
"""

import math
import struct
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, NamedTuple, Optional, Sequence

import numpy as np

from sound import dsp, master
from sound.score import Theme

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
VELOCITIES = {"p": 56, "m": 68, "f": 82}
TICKS_PER_SECOND = 1000
TAIL_SECONDS = 5
BED_LEVEL = -2


class Instrument(NamedTuple):
    program: int  # General MIDI, from 0
    pan: float  # -1 is left
    pedal: bool = False  # notes ring to the end of the bar
    bowed: bool = False  # or blown: swells and sinks within a bar


class Part(NamedTuple):
    instrument: Instrument
    player: Callable
    level: float  # dB below the lead
    dynamics: str  # for each theme of the form: p, m, f, or - for silence


@dataclass(frozen=True)
class Track:
    tempo: float
    form: Sequence[Theme]
    parts: Sequence[Part]
    rubato: float = 0.12  # how far, in beats, a phrase presses ahead before it gives the time back
    hall: float = 0.6
    bed: Optional[Callable] = None  # an ambience under the music

    @property
    def seconds(self):
        return sum(theme.beats for theme in self.form) * 60 / self.tempo

    def phrase(self, beat):
        """Rises from 0 to 1 and falls back over every four bars."""
        return math.sin(math.pi * beat / (4 * self.form[0].metre)) ** 2

    def time(self, beat):
        return (beat - self.rubato * self.phrase(beat)) * 60 / self.tempo


def _events(track, part):
    """Yields (seconds, MIDI message)."""
    instrument = part.instrument
    yield 0, bytes([0xC0, instrument.program])
    yield 0, bytes([0xB0, 10, round(64 + 63 * instrument.pan)])
    origin = 0
    for theme, mark in zip(track.form, part.dynamics, strict=True):
        for note in part.player(theme) if mark != "-" else ():
            start = origin + note.start
            into_bar = note.start % theme.metre
            beats = max(note.beats, theme.metre - into_bar) if instrument.pedal else note.beats
            force = VELOCITIES[mark] + 9 * track.phrase(start) + (4 if into_bar == 0 else -2)
            on = track.time(start) + dsp.between(0.015, 0.028)
            yield on, bytes([0x90, note.key, round(force + dsp.between(-3, 3))])
            yield track.time(start + beats) + 0.01, bytes([0x80, note.key, 0])
        for beat in np.arange(0, theme.beats, 1 / 8) if instrument.bowed else ():
            swell = 106 + 18 * math.sin(math.pi * (beat / theme.metre % 1))
            yield track.time(origin + beat), bytes([0xB0, 11, round(swell)])
        origin += theme.beats
    yield track.seconds + TAIL_SECONDS, b"\xff\x2f\x00"


def _midi(events):
    """A MIDI file of one track, at the format's default of two beats a second."""
    body, now = bytearray(), 0
    for seconds, message in sorted(events, key=lambda event: event[0]):
        wait = round(seconds * TICKS_PER_SECOND) - now
        now += wait
        body += bytes(0x80 | (wait >> shift) & 0x7F for shift in (21, 14, 7) if wait >> shift)
        body += bytes([wait & 0x7F]) + message
    header = struct.pack(">4sIHHH", b"MThd", 6, 0, 1, TICKS_PER_SECOND // 2)
    return header + struct.pack(">4sI", b"MTrk", len(body)) + body


def _stem(track, part):
    with tempfile.TemporaryDirectory() as folder:
        score, take = Path(folder, "part.mid"), Path(folder, "part.raw")
        score.write_bytes(_midi(_events(track, part)))
        options = f"-niq -R 0 -C 0 -r {dsp.RATE} -T raw -O float -o synth.dynamic-sample-loading=1"
        command = ["fluidsynth", *options.split(), "-F", take, SOUND_FONT, score]
        subprocess.run(command, check=True, capture_output=True)
        return np.fromfile(take, np.float32).reshape(-1, 2).T


def perform(track):
    """The track as a stereo loop."""
    dry = sum(
        master.at_loudness(dsp.fold(_stem(track, part), track.seconds), part.level)
        for part in track.parts
    )
    music = dsp.band(dsp.fold(dsp.reverb(dry, 2.8, track.hall), track.seconds), 35, 11000)
    if track.bed:
        music += master.at_loudness(track.bed(track.seconds), BED_LEVEL)
    return music
