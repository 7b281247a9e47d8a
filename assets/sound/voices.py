"""Speaks the lines of the dialogue tables: Flite in English, eSpeak NG in Korean."""

import json
import re
import subprocess
import tempfile
from pathlib import Path
from typing import NamedTuple

import numpy as np

from sound import dsp, master
from workshop import RESOURCES

LANGUAGES = ("eng", "kor")
PAUSE_SECONDS = 0.6  # stands in for a line that has no words, such as "..."


class Voice(NamedTuple):
    flite: str
    cents: int  # shifts the English voice, and so the size of the speaker
    espeak: str
    pitch: int  # of the Korean voice, 0 to 99
    pace: float
    room: float = 0.15


KIM = Voice("slt", -210, "f2", 32, 1.0)
KANG = Voice("slt", 0, "f4", 48, 0.86)
JAY = Voice("rms", -160, "m1", 20, 0.94)
CAST = {
    "kim": KIM,
    "choi": Voice("rms", 280, "m2", 62, 1.16),
    "kang": KANG,
    "kangSihouette": KANG._replace(room=0.45),
    "jay": JAY,
    "jay_sihouettet": JAY._replace(room=0.45),
    "ha": Voice("awb", -200, "m7", 36, 0.94),
    "ha_2": Voice("awb", -40, "m7", 50, 0.8),
    "mina": Voice("slt", 270, "f3", 68, 1.1),
}
# Flite reads ASCII only.
PLAIN = str.maketrans({"’": "'", "‘": "'", "“": "", "”": "", "—": ", ", "–": ", ", "…": "... "})


def lines(language):
    """Maps each clip's name to (voice, words). Empty while the language has no table."""
    table = RESOURCES / "Data" / f"Dialogue_{language}.json"
    clips = {}
    for line in json.loads(table.read_text("utf-8")) if table.exists() else ():
        if name := line.get("voice"):
            words = " ".join(re.sub(r"<[^>]*>", "", line["talk"]).translate(PLAIN).split())
            spoken = (CAST.get(line.get("character"), KIM), words)
            if clips.setdefault(name, spoken) != spoken:
                raise ValueError(f"{table.name}: two different lines have the voice {name}")
    return clips


def speak(language, voice, words):
    if not re.search(r"\w", words):
        return np.zeros(dsp.samples(PAUSE_SECONDS))
    with tempfile.TemporaryDirectory() as folder:
        take = Path(folder, "line.wav")
        speech = (_english if language == "eng" else _korean)(voice, words, take)
    soft = dsp.shape(dsp.band(speech, 80, 6500), _warmth)
    return master.trim(dsp.reverb(soft, 0.35 + 2 * voice.room, voice.room))


def _english(voice, words, take):
    # Playing a take faster raises its pitch without smearing it; Flite makes up for the time.
    speed = 2 ** (voice.cents / 1200)
    stretch = f"duration_stretch={1.05 * speed / voice.pace:.3f}"
    command = ["flite", "-voice", voice.flite, "--setf", stretch, "-t", words, "-o", take]
    subprocess.run(command, check=True)
    return master.read(take, "gain", "-6", "speed", f"{speed:.4f}")


def _korean(voice, words, take):
    options = f"-v ko+{voice.espeak} -p {voice.pitch} -s {round(165 * voice.pace)} -a 60 -b 1"
    subprocess.run(
        ["espeak-ng", *options.split(), "--stdin", "-w", take], input=words.encode(), check=True
    )
    return master.read(take)


def _warmth(frequencies):
    """Takes the edge off the band where synthetic speech buzzes."""
    return dsp.gain(-3 * np.exp(-np.log2(frequencies / 3200) ** 2 * 2))
