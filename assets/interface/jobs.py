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


def _notification_job():
    """Desktops read PNG, and not all of them WebP."""
    svg = logo.window_icon().svg
    zooms = {IMAGES / f"Notification/icon_{i}.png": zoom for i, zoom in enumerate([0.25, 0.5])}

    def bake():
        for path, zoom in zooms.items():
            path.parent.mkdir(parents=True, exist_ok=True)
            vector.rasterise(svg, zoom).save(path, optimize=True)

    return Job("interface/notification", [svg], list(zooms), bake)


def jobs():
    yield _job("frames", frames.pictures())
    yield _job("icons", icons.pictures())
    yield _job("effects", effects.pictures())
    yield _job("logo", [logo.logo()])
    yield _job("window", [logo.window_icon()], IMAGES)
    yield _menu_icon_job()
    yield _notification_job()
