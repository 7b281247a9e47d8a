"""From light to a picture: haze, rain, bloom, the film's curve; and patches between pictures."""

from dataclasses import dataclass

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage

from kit.materials import linear
from workshop import vector

SHADOW_TINT = np.float32([0.0016, 0.003, 0.0048])[:, None, None]
QUALITY = 92
FEATHER = 36  # pixels over which a patch fades out towards the edge of its region


@dataclass(frozen=True)
class Film:
    exposure: float = 1.3
    ambient: str = "#55687c"  # the sky, and the light that has bounced more than once
    fill: float = 0.25  # cool light without a source, which keeps every shadow readable
    samples: int = 10
    blur: float = 0  # pixels by which the far distance is out of focus; the target is sharp
    bloom: float = 0.16
    vignette: float = 0.32
    haze: float = 0  # the share of the light that each metre of air takes
    haze_colour: str = "#27425e"
    rain: float = 0  # 1 is a downpour
    shelter: float = 0  # no rain falls nearer to the camera than this, in metres


def develop(light, depth, film, focus):
    """Returns (rows, columns, 3) from 0 to 1 for a whole picture."""
    if film.haze:
        clear = np.exp(-film.haze * depth)
        clear[depth > 150] = 1  # the sky is painted with its haze
        light = light * clear + np.float32(linear(film.haze_colour))[:, None, None] * (1 - clear)
    if film.blur:
        light = _defocused(light, np.abs(1 - focus / np.maximum(depth, 0.01)), film.blur)
    halo = _halo(np.minimum(light, 12))
    if film.rain:
        light = light + _rain(depth, film) * (halo * 1.1 + SHADOW_TINT * 22)
    light = light * (1 - film.bloom / 2) + halo * film.bloom
    y, x = np.ogrid[-1 : 1 : depth.shape[0] * 1j, -1 : 1 : depth.shape[1] * 1j]
    shade = 1 - film.vignette * (0.62 * x * x + 0.38 * y * y) ** 1.4
    return tone(light * shade.astype(np.float32) * film.exposure + SHADOW_TINT)


def tone(light):
    """Rolls highlights off towards white, as film does, and encodes for the screen."""
    light = np.maximum(light, 0)
    peak = light.max(axis=0)
    light = light + 0.07 * peak * peak / (peak + 1)
    value = (1 - np.exp(-1.6 * light)) ** 1.14
    value = np.where(value < 0.0031, value * 12.92, 1.055 * value ** (1 / 2.4) - 0.055)
    return value.transpose(1, 2, 0)


def _defocused(light, softness, radius):
    softness = ndimage.uniform_filter(np.clip(softness * 1.3 - 0.2, 0, 1), 7)
    result, sharper = light, 0
    for share in (0.15, 0.4, 1):
        width = 2 * round(radius * share * light.shape[1] / 1080) + 1
        soft = ndimage.uniform_filter(
            ndimage.uniform_filter(light, (1, width, width)), (1, width, width)
        )
        result = result + (soft - result) * np.clip((softness - sharper) / (share - sharper), 0, 1)
        sharper = share
    return result


def _halo(light):
    rows, columns = light.shape[1:]
    halo = []
    for plane in light:
        small = np.asarray(Image.fromarray(plane).resize((columns * 180 // rows, 180), Image.BOX))
        small = sum(ndimage.gaussian_filter(small, reach) for reach in (1.2, 5, 16)) / 3
        halo.append(Image.fromarray(small).resize((columns, rows), Image.BILINEAR))
    return np.stack(halo)


def _rain(depth, film):
    """Streaks at several distances, each hidden by what is nearer."""
    rows, columns = depth.shape
    random, rain = np.random.default_rng(1), np.zeros_like(depth)
    for distance, count, length in [(0.5, 160, 130), (1.5, 900, 70), (6, 3200, 34)]:
        layer = Image.new("L", (2 * round(columns * 1080 / rows), 2160))
        pen = ImageDraw.Draw(layer)
        for x, y, size, slant in random.random((int(count * film.rain), 4)):
            x, y, fall = x * layer.width, y * 2300 - 140, length * (1 + 1.4 * size)
            end = (x - fall * (0.14 + 0.04 * slant), y + fall)
            pen.line([(x, y), end], int(50 + 130 * size**2), 3 if length > 100 else 2)
        streaks = np.asarray(layer.resize((columns, rows), Image.BILINEAR), np.float32) / 255
        rain += ndimage.uniform_filter1d(streaks, 3, axis=0) * (depth > film.shelter + distance)
    return rain


def feather(region, size):
    """A weight that fades towards those edges of a region that lie inside the picture."""
    ramps = []
    for start, end, limit in zip(region[:2], region[2:], size):
        at = np.arange(start, end, dtype=np.float32)
        inside = np.minimum(
            at - start if start else FEATHER, end - 1 - at if end < limit else FEATHER
        )
        ramps.append(np.clip(inside / FEATHER, 0, 1) * np.ones_like(at))
    return np.outer(ramps[1], ramps[0])


def patch(before, after, solid):
    """The RGBA picture that turns `before` into `after`.

    It is opaque where `solid` says that another surface is seen. Where only the light differs it
    is as thin as it can be, so that a shadow also falls rightly on another patch below it.
    """
    change = after - before
    needed = np.abs(change) / (np.where(change < 0, before, 1 - before) + 0.02)
    noticed = ndimage.gaussian_filter(np.abs(change).max(axis=2), 3)
    alpha = ndimage.gaussian_filter(ndimage.maximum_filter(needed.max(axis=2), 5), 2) * 1.6
    alpha *= np.clip((noticed - 0.005) / 0.012, 0, 1)
    cover = ndimage.gaussian_filter(ndimage.maximum_filter(solid.astype(np.float32), 7), 1.2)
    alpha = np.round(np.clip(np.maximum(alpha, cover), 0, 1) * 51) / 51
    return np.dstack([before + change / np.maximum(alpha, 0.02)[..., None], alpha])


def cut_out(light, alpha):
    """The RGBA picture of light that was rendered on nothing."""
    return np.dstack([tone(light / np.maximum(alpha, 0.01) + SHADOW_TINT), alpha])


def image(pixels):
    return Image.fromarray((np.clip(pixels, 0, 1) * 255 + 0.5).astype(np.uint8))


def save(picture, path):
    if picture.mode == "RGBA":
        vector.save(picture, path, QUALITY)
    else:
        path.parent.mkdir(parents=True, exist_ok=True)
        picture.save(path, quality=QUALITY)
