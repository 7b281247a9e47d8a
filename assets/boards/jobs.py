"""Bakes the flat pictures of the puzzle boards into resources/Image/Boards."""

from functools import partial

from workshop import RESOURCES, Job, vector

from . import finger_digits, glyphs, lights, screen_pieces


def _bake(targets):
    for path, svg in targets.items():
        vector.save(vector.rasterise(svg), path)


def jobs():
    for module in (finger_digits, glyphs, lights, screen_pieces):
        name, pictures = module.__name__.split(".")[-1], module.pictures()
        targets = {RESOURCES / "Image" / "Boards" / f"{key}.webp": svg for key, svg in pictures}
        yield Job(f"boards/{name}", list(targets.values()), list(targets), partial(_bake, targets))
