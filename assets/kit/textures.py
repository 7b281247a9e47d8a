"""Pictures for materials, computed or drawn. They repeat without a seam unless they are drawings.

A texture is an image file in the end, so a material looks the same in a room and in a glTF model.
Grey ones are tinted by the material's colour.
"""

import functools
import hashlib
import inspect
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

import numpy as np
from PIL import Image, ImageColor

from workshop import PREVIEW, vector

SIZE = 768
CACHE = PREVIEW / "cache" / "textures"


@dataclass(frozen=True)
class Texture:
    paint: Callable
    args: tuple

    @property
    def path(self):
        return _painted(self)

    def __repr__(self):
        """Names the pixels, so that rewriting a painter re-renders only what really changes."""
        return hashlib.sha1(self.path.read_bytes()).hexdigest()


@functools.cache
def _painted(texture):
    source = Path(inspect.getfile(texture.paint)).read_text()
    key = hashlib.sha1(f"{source}{texture.args}".encode()).hexdigest()[:16]
    path = CACHE / f"{texture.paint.__name__}-{key}.png"
    if not path.exists():
        CACHE.mkdir(parents=True, exist_ok=True)
        pixels = np.clip(texture.paint(*texture.args), 0, 1)
        Image.fromarray((pixels * 255 + 0.5).astype(np.uint8)).save(path, compress_level=1)
    return path


def texture(paint):
    """Makes a function that returns pixels from 0 to 1 return a texture, painted when needed."""
    return functools.wraps(paint)(lambda *args: Texture(paint, args))


def rgb(colour):
    return np.array(ImageColor.getrgb(colour)[:3]) / 255


def blend(a, b, share):
    return a + (b - a) * np.clip(share, 0, 1)[..., None]


def noise(seed, cells, roughness=1.0, stretch=1, shape=(SIZE, SIZE)):
    """Clouds of deviation 1, about `cells` across, drawn out sideways by `stretch`."""
    rows = np.fft.fftfreq(shape[0], 1 / shape[1])[:, None]
    columns = np.fft.rfftfreq(shape[1], 1 / shape[1]) * stretch
    gain = (1 + (rows**2 + columns**2) / cells**2) ** (-1 / roughness)
    white = np.random.default_rng(seed).standard_normal(shape)
    field = np.fft.irfft2(np.fft.rfft2(white) * gain, shape)
    return (field - field.mean()) / field.std()


def _drawn(svg, width, height, pixels=1024):
    frame = vector.document(width, height, svg)
    return np.asarray(vector.rasterise(frame, (pixels - 0.01) / max(width, height))) / 255


def _grid():
    return np.meshgrid(np.arange(SIZE) / SIZE, np.arange(SIZE) / SIZE)


@texture
def drawing(svg, width, height, paper=None):
    """SVG elements on aged paper of a colour, or on nothing."""
    ink = _drawn(svg, width, height)
    if not paper:
        return ink
    shape = ink.shape[:2]
    y, x = np.meshgrid(*[np.linspace(-1, 1, count) for count in shape], indexing="ij")
    age = 0.22 * (x**8 + y**8) + 0.05 * noise(3, 4, 1.1, shape=shape) + 0.05
    page = blend(rgb(paper), rgb(paper) * (0.72, 0.58, 0.38), age)
    return blend(page, ink[..., :3], ink[..., 3])


@texture
def grain():
    _, v = _grid()
    rings = (v * 22 + 0.9 * noise(1, 4, 0.5, 3.5)) % 1
    figure = np.minimum(rings / 0.8, (1 - rings) / 0.2) ** 2
    return 0.87 - 0.11 * figure + 0.04 * noise(2, 150, 1, 30) + 0.04 * noise(3, 8, 1, 5)


@texture
def mottle(strength):
    """Plaster, stone, tarnish, leather."""
    return 1 - strength * (2 + 0.8 * noise(4, 4, 1.35) + 0.35 * noise(5, 120))


@texture
def weave():
    u, v = _grid()
    threads = np.sin(u * 2 * np.pi * 96) * np.sin(v * 2 * np.pi * 96)
    slubs = noise(6, 200, 1, 14) + noise(7, 200, 1, 14).T
    return 0.86 + 0.05 * threads + 0.03 * slubs + 0.02 * noise(8, 4)


@texture
def veins():
    u, v = _grid()
    lines = np.abs(np.sin(np.pi * (2 * u + v + 0.32 * noise(9, 2, 0.85))))
    return 0.62 + 0.33 * lines**0.25 + 0.02 * noise(10, 8)


@texture
def puddles():
    """Roughness: dark where water stands."""
    return np.clip(0.6 + 0.5 * noise(11, 3, 0.9), 0.14, 1)


@texture
def bond(colours, joint, columns, rows, shift, gap, wear):
    """Bricks, flags, tiles or slates. Each row is shifted by `shift` of one; `gap` is the joint's
    share of a row. Two colours without a shift make a chequerboard."""
    u, v = _grid()
    row = (v * rows).astype(int)
    along = (u * columns + row * shift) % columns
    column = along.astype(int)
    random = np.random.default_rng(12)
    picks = random.integers(len(colours), size=(rows, columns))[row, column]
    if len(colours) == 2 and not shift:
        picks = (row + column) % 2
    shade = 1 + wear * (random.uniform(-1.5, 1.5, (rows, columns))[row, column])
    shade += wear * (0.7 * noise(13, 6, 1.5) + 0.4 * noise(14, 150))
    faces = np.array([rgb(colour) for colour in colours])[picks] * shade[..., None]
    inside = np.minimum(
        (0.5 - abs(along % 1 - 0.5)) * rows / columns, 0.5 - abs(v * rows % 1 - 0.5)
    )
    inside = inside / gap + 1.6 * wear * noise(15, 60)
    return blend(rgb(joint), faces, (inside - 0.3) * 2)


_LEAF = (
    '<path d="M0 0C-7-6-6-17 0-26C6-17 7-6 0 0" transform="translate({} {}) rotate({}) scale({})"/>'
)
_SPRAY = (
    '<path d="M0-36C9-26 10-16 2-2L2 12C9 17 6 26 0 33zM4 2C6-16 26-22 28-8C29 0 20 3 17-2'
    'C22-1 23-8 18-9C12-9 8-3 7 2zM0 4h10v4H0zM5 10C8 18 14 18 15 13C22 19 10 28 4 14z"/>'
    '<path d="M0-50C10-36 42-28 42 0S10 36 0 50" fill="none" stroke="#000" stroke-width="2"/>'
)
_FLOWER = "".join(_LEAF.format(0, 0, 90 * petal, 0.3) for petal in range(4))
MOTIFS = {
    "damask": "".join(f'<g transform="translate(50 50) scale({x} 1)">{_SPRAY}</g>' for x in (1, -1))
    + "".join(
        f'<g transform="translate({x} {y})">{_FLOWER}</g>' for x in (0, 100) for y in (0, 100)
    ),
    "stripes": '<path d="M20 0h40v100h-40zM12 0h2v100h-2zM66 0h2v100h-2z"/>',
    "trellis": '<path d="M0 50 50 0 100 50 50 100z" fill="none" stroke="#000" stroke-width="2"/>'
    f'<g transform="translate(50 50) scale(1.6)">{_FLOWER}</g>',
    "sprigs": "".join(
        f'<g transform="translate({at} {at}) scale(.8)">'
        + "".join(
            _LEAF.format(0, 10, angle, size) for angle, size in [(0, 1), (50, 0.7), (-50, 0.7)]
        )
        + "</g>"
        for at in (25, 75)
    ),
}


@texture
def pattern(motif, ground, ink):
    """Four repeats each way of one of MOTIFS, a little faded."""
    print_ = np.tile(_drawn(MOTIFS[motif], 100, 100, SIZE // 4)[..., 3], (4, 4))
    paper = blend(rgb(ground), rgb(ink), print_ * (0.85 + 0.12 * noise(16, 5)))
    return paper * (1 + 0.025 * noise(17, 4, 1.4))[..., None]


@texture
def carpet(field, border, thread):
    def motif(x, y, size, colour, name="damask"):
        place = f"translate({x} {y}) scale({size / 100}) translate(-50 -50)"
        figure = MOTIFS[name].replace("#000", colour)
        return f'<g fill="{colour}" transform="{place}">{figure}</g>'

    svg = (
        f'<path d="M0 0h300v200H0z" fill="{border}"/><path d="M28 28h244v144H28z" fill="{field}"/>'
    )
    for inset, width in [(4, 2), (8, 0.8), (26, 1), (30, 2)]:
        svg += f'<path d="M{inset} {inset}H{300 - inset}V{200 - inset}H{inset}z" fill="none" '
        svg += f'stroke="{thread}" stroke-width="{width}"/>'
    edge = [(x, y) for x in np.linspace(17, 283, 17) for y in (17, 183)]
    edge += [(x, y) for x in (17, 283) for y in np.linspace(17, 183, 11)[1:-1]]
    svg += "".join(motif(x, y, 16, thread, "trellis") for x, y in edge)
    svg += "".join(motif(x, y, 33, thread) for x in range(51, 260, 33) for y in (50, 83, 117, 150))
    svg += f'<path d="M80 100 150 48 220 100 150 152z" fill="{border}" stroke="{thread}"/>'
    wool = _drawn(svg + motif(150, 100, 60, thread, "trellis"), 300, 200)[..., :3]
    pile = 0.07 * noise(18, 300, shape=wool.shape[:2]) + 0.05 * noise(19, 5, shape=wool.shape[:2])
    return wool * (0.92 + pile)[..., None]


@texture
def night_sky(moon_x, moon_y, moon_radius):
    """Rain clouds, twice as wide as high, lit by a moon at shares of the width and height."""
    shape = (1024, 2048)
    y, x = np.mgrid[: shape[0], : shape[1]] / shape[0]
    away = np.hypot(x - 2 * moon_x, y - moon_y)
    halo = np.exp(-away / 0.3) * 0.6 + np.exp(-np.maximum(away - moon_radius, 0) / 0.06) * 0.4
    sky = blend(rgb("#101c36"), rgb("#2c4c6c"), y * 1.1) + halo[..., None] * rgb("#7698b4")
    moon = rgb("#f6f8f0") * (0.95 + 0.045 * noise(20, 45, 0.95, shape=shape))[..., None]
    sky = blend(sky, moon, (moon_radius - away) * 600)
    density = noise(21, 9, 1.02, 2.4, shape) - 2 * np.exp(-((away / 0.14) ** 2)) + 0.15
    lining = np.exp(-np.abs(density - 0.1) * 1.8) * halo
    cloud = blend(rgb("#0e182b"), rgb("#20374f"), y - 0.12 * density + halo * 0.8)
    return blend(sky, cloud + lining[..., None] * rgb("#8399a8"), (density + 0.5) * 0.7)


@texture
def landscape(seed, sky, light, land):
    """An oil painting of hills that fade into the distance."""
    shape = (384, 512)
    y, x = np.mgrid[: shape[0], : shape[1]] / shape[0]
    sun = np.hypot(x - 0.4 - 0.23 * (seed % 3), y - 0.42)
    clouds = 0.12 * noise(seed, 6, 0.9, 3, shape)
    canvas = blend(rgb(sky), rgb(light), y + clouds + np.exp(-sun / 0.12) - 0.1)
    for ridge in range(4):
        crest = 0.5 + 0.11 * ridge + 0.04 * noise(seed + ridge + 1, 2, 0.9, 1, shape)[0]
        tone = (
            rgb(land) + (rgb(light) - rgb(land)) * 0.17 * (3 - ridge) * (1 + y - crest)[..., None]
        )
        canvas = blend(canvas, tone, (y - crest) * 150)
    return canvas * (0.95 + 0.03 * noise(seed, 70, 1, 3, shape))[..., None]


@texture
def glow():
    """A lit shade or window: brightest in the middle."""
    u, v = _grid()
    away = np.hypot(u - 0.5, (v - 0.58) * 0.9)
    return blend(rgb("#ffffff"), rgb("#b8794a"), away * 1.7 + 0.04 * noise(22, 6))
