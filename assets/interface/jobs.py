"""Bakes the interface into resources/Image/UI, and the window's icon."""

from functools import partial

from workshop import RESOURCES, Job, vector

from . import effects, frames, icons, logo

IMAGES = RESOURCES / "Image"


def _bake(targets):
    for path, picture in targets.items():
        vector.save(vector.rasterise(picture.svg), path, picture.quality)


def _job(name, pictures, folder=IMAGES / "UI"):
    targets = {folder / f"{picture.name}.webp": picture for picture in pictures}
    sources = [picture.svg for picture in targets.values()]
    return Job(f"interface/{name}", sources, list(targets), partial(_bake, targets))


def _menu_icon_job():
    svg = logo.window_icon().svg
    path = RESOURCES.parent / "packaging" / "latchkey.svg"
    return Job("interface/menu", [svg], [path], partial(path.write_text, svg))


def jobs():
    yield _job("frames", frames.pictures())
    yield _job("icons", icons.pictures())
    yield _job("effects", effects.pictures())
    yield _job("logo", [logo.logo()])
    yield _job("window", [logo.window_icon()], IMAGES)
    yield _menu_icon_job()
