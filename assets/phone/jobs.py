"""Bakes the phone's screens into resources/Image/Phone/, those with words once for each language."""

from functools import partial

import yaml

from phone import screens
from workshop import ASSETS, RESOURCES, Job
from workshop.vector import rasterise, save

TEXTS = ASSETS / "text" / "episode_1" / "hallway.yaml"
PIXELS_PER_MILLIMETRE = 8


def jobs():
    texts = yaml.safe_load(TEXTS.read_text(encoding="utf-8"))["ui"]
    drawings = {"home": screens.home()}
    for name, draw in [("lock", screens.lock), ("message", screens.message)]:
        for language, words in texts[f"phone_{name}"].items():
            drawings[f"{name}_{language}"] = draw(words, language)
    for name, svg in drawings.items():
        path = RESOURCES / "Image" / "Phone" / f"{name}.webp"
        yield Job(f"phone/{name}", [svg], [path], partial(_bake, svg, path))


def _bake(svg, path):
    save(rasterise(svg, PIXELS_PER_MILLIMETRE), path, quality=92)
