"""Walls, floors, doors and windows. A wall's face is at y = 0, and what is on it shares its axes."""

import numpy as np

from . import textures
from .emblems import escutcheon
from .lights import MOON, softbox
from .materials import BRASS, WALNUT, picture, plaster
from .nodes import FORWARD, group, prop
from .outlines import arc, curve, rectangle, spread
from .shapes import ball, box, cylinder, lathe, moulding, sheet, surface

THICKNESS = 0.2
CEILING = plaster("#cfc6b2")
OGEE = np.array(
    [
        (0, 0),
        (0, 0.4),
        (0.12, 0.55),
        (0.22, 0.4),
        (0.45, 0.45),
        (0.68, 0.9),
        (0.8, 1),
        (1, 0.95),
        (1, 0),
    ]
)


@prop
def frame(outline, width=0.06, material=WALNUT, depth=None, closed=True):
    """A moulded frame round an outline."""
    moulding(outline, OGEE * (width, depth or width / 2), (0, 0, 0), material, closed)


@prop
def panel(width, height, material=WALNUT):
    """A raised panel in its beading, centred on a surface."""
    bead = min(0.025, width / 8, height / 8)
    frame(rectangle(width - 2 * bead, height - 2 * bead), bead, material, bead * 0.6)
    field = (width - 6 * bead, bead, height - 6 * bead)
    box(field, (0, 0, -field[2] / 2), material, bead * 0.4)


@prop
def knob(radius=0.016, material=BRASS):
    stem = [(0, 0), (1, 0), (1, 0.15), (0.4, 0.3), (0.4, 0.8), *arc((1, 0.6), -60, 90, (0, 1.4), 8)]
    lathe(stem, (0, 0, 0), material, 16, turn=FORWARD, scale=radius)


@prop
def wall(length, height, material, openings=(), trim=WALNUT, dado=0, panelling=None):
    """`openings` are (x, width, bottom, top). `dado` is the height of the panelling, which is
    made of the trim unless given. With `trim=None` there is no skirting and no cornice."""
    openings = sorted(openings)
    for left, right in _between(length, openings):
        box((right - left, THICKNESS, height), ((left + right) / 2, THICKNESS / 2, 0), material, 0)
    for x, width, bottom, top in openings:
        for low, high in [(0, bottom), (top, height)]:
            if high > low:
                box((width, THICKNESS, high - low), (x, THICKNESS / 2, low), material, 0)
    if not trim:
        return
    frame(
        [(length / 2, height - 0.16), (-length / 2, height - 0.16)], 0.16, trim, 0.12, closed=False
    )
    for left, right in _between(length, [each for each in openings if each[2] < max(dado, 0.2)]):
        span, middle = right - left, (left + right) / 2
        frame([(left, 0.19), (right, 0.19)], 0.19, panelling or trim, 0.045, closed=False)
        if dado:
            box((span, 0.02, dado), (middle, -0.004, 0), panelling or trim, 0)
            frame([(right, dado - 0.07), (left, dado - 0.07)], 0.08, trim, 0.05, closed=False)
            count = max(1, round(span / 0.6))
            for x in spread(count, span) if span > 0.25 else ():
                panel(
                    span / count - 0.11,
                    dado - 0.38,
                    panelling or trim,
                    at=(middle + x, -0.014, dado / 2 + 0.06),
                )


def _between(length, openings):
    edges = [edge for x, width, *_ in openings for edge in (x - width / 2, x + width / 2)]
    edges = [-length / 2, *edges, length / 2]
    return [(left, right) for left, right in zip(edges[::2], edges[1::2]) if right > left]


class Interior:
    """A closed room round the origin. `with interior.left:` builds along that wall as if facing
    it; `back=[...]` and the like are a wall's openings, and other options go to every `wall`."""

    def __init__(self, size, walls, floor=WALNUT, ceiling=CEILING, **options):
        width, depth, height = size
        if floor.grain:
            floorboards(width + 0.4, depth + 0.4, floor)
        else:
            box((width + 0.4, depth + 0.4, 0.1), (0, 0, -0.1), floor, 0)
        if ceiling:
            box((width + 0.4, depth + 0.4, 0.1), (0, 0, height), ceiling, 0)
        openings = [options.pop(side, ()) for side in ("back", "left", "front", "right")]
        self.back, self.left, self.front, self.right = [
            wall(length, height, walls, holes, at=at, turn=90 * index, **options)
            for index, (length, at, holes) in enumerate(
                zip(
                    (width, depth) * 2,
                    [(0, depth / 2, 0), (-width / 2, 0, 0), (0, -depth / 2, 0), (width / 2, 0, 0)],
                    openings,
                )
            )
        ]


@prop
def floorboards(width, depth, material=WALNUT, board=0.16):
    """Their tops are at z = 0."""
    random, count = np.random.default_rng(1), round(width / board)
    shades = [material.shaded(share) for share in (0.8, 0.9, 1)]
    for x in spread(count, width):
        joints = np.arange(-depth / 2 - random.uniform(0.2, 1.7), depth / 2 + 1.8, 1.8)
        joints = np.clip(joints, -depth / 2, depth / 2)
        for near, far in zip(joints, joints[1:]):
            if far - near > 0.02:
                box(
                    (width / count, far - near, 0.03),
                    (x, (near + far) / 2, -0.03),
                    random.choice(shades),
                    0.003,
                )


@prop
def casing(width, height, material=WALNUT):
    """The woodwork round a doorway."""
    x = width / 2
    frame([(x, 0), (x, height), (-x, height), (-x, 0)], 0.12, material, 0.06, closed=False)
    box((width + 0.34, 0.1, 0.045), (0, -0.05, height + 0.12), material, 0.01)
    box((width, THICKNESS + 0.01, 0.02), (0, THICKNESS / 2, height - 0.012), material)
    for side in (-1, 1):
        box((0.02, THICKNESS + 0.01, height), (side * (x - 0.002), THICKNESS / 2, 0), material)
        box((0.135, 0.07, 0.22), (side * (x + 0.06), -0.035, 0), material)


@prop
def door(width=0.95, height=2.15, material=WALNUT, trim=WALNUT, hinge=-1, rows=(3, 4.4, 1.5)):
    """For the opening (x, width, 0, height). The part `leaf` turns on its hinge, which is on the
    left (-1) or the right (1); `face` is the middle of its foot, to build on. `rows` are the
    shares of its panels from the bottom up."""
    casing(width, height, trim)
    with group("leaf", at=(hinge * width / 2, 0.06, 0)), group(
        "face", at=(-hinge * width / 2, 0, 0)
    ):
        box((width - 0.022, 0.045, height - 0.022), (0, 0.0225, 0.006), material)
        z = 0.2
        for share in rows:
            tall = (height - 0.2) * share / sum(rows) - 0.12
            for x in spread(2, width - 0.14):
                panel(width / 2 - 0.17, tall, material, at=(x, 0, z + tall / 2))
            z += tall + 0.12
        knob(0.032, at=(-hinge * (width / 2 - 0.075), 0, 1.02))
        escutcheon(0.09, at=(-hinge * (width / 2 - 0.075), 0, 0.9))


@prop
def window(width=1.2, height=1.5, material=WALNUT, panes=(2, 3), moon=(0.55, 0.35), light=40):
    """Stands on the sill of an opening. Beyond it is the night, with the moon at shares of the
    sky's width and height, or nothing for `moon=None`. `light` is the watts that it lets in."""
    frame(rectangle(width, height, (0, height / 2)), 0.1, material, 0.05)
    box((width + 0.3, 0.32, 0.04), (0, 0.04, -0.03), material, 0.01)
    for index, x in enumerate(np.linspace(-width / 2, width / 2, panes[0] + 1)):
        box((0.028 if index % panes[0] else 0.1, 0.05, height), (x, 0.1, 0), material)
    for index, z in enumerate(np.linspace(0, height, panes[1] + 1)):
        bar = 0.028 if index % panes[1] else 0.1
        box((width, 0.044, bar), (0, 0.1, z - bar / 2), material)
    if moon:
        sky(max(3.4 * height, 2.4 * width), moon, at=(0, 0.9, height * 0.55))
    if light:
        softbox((0, 0.3, height * 0.6), (0, -2, -0.6), light, MOON, min(width, height))


@prop
def sky(width, moon=(0.55, 0.35), moon_radius=0.03, brightness=0.8):
    """A painted night, half as high as it is wide. Moonlight passes through it."""
    night = picture(textures.night_sky(*moon, moon_radius), glow=brightness, shadow=False)
    sheet((width, width / 2), (0, 0, 0), night)


@prop
def drape(width, drop, material, gathered=0):
    """Cloth that hangs in folds from its origin. `gathered` ties it back left (-1) or right (1)."""

    def point(u, v):
        waist = 1 - abs(gathered) * 0.58 * np.exp(
            -(((v - 0.36) / np.where(v > 0.36, 0.3, 0.75)) ** 2)
        )
        folds = np.sin(u * width * 58 + 1.3 * np.sin(u * 9 + v * 2.5))
        x = gathered * width / 2 + (u - 0.5 - gathered / 2) * width * waist
        return x, folds * (0.04 - 0.015 * v), (v - 1) * drop

    surface(point, (int(width * 110), 20), (0, 0, 0), material)


@prop
def curtains(span, drop, material, width=0.55):
    """A pair on a brass pole; the origin is on the wall behind the pole's middle."""
    cylinder(0.016, span + 0.16, (-span / 2 - 0.08, -0.17, 0), BRASS, turn=(0, 90, 0))
    for side in (-1, 1):
        ball(0.036, (side * (span / 2 + 0.1), -0.17, 0), BRASS)
        drape(width, drop, material, side, at=(side * (span - width) / 2, -0.17, -0.015))
        box(
            (width * 0.46, 0.1, 0.03),
            (side * (span / 2 - width * 0.21), -0.17, -drop * 0.65),
            BRASS,
            0.014,
        )


@prop
def baluster(height, radius, material=WALNUT):
    """A turned leg, post or spindle."""
    turning = [
        (0.6, 0),
        (0.8, 0.04),
        (0.5, 0.08),
        (0.7, 0.35),
        (1, 0.64),
        (0.55, 0.72),
        (1, 0.76),
        (0.7, 0.8),
    ]
    lathe(np.array(curve(turning, 3)) * (radius, height), (0, 0, 0), material, 14)
    box((radius * 1.9, radius * 1.9, height * 0.2), (0, 0, height * 0.8), material)


@prop
def stairs(steps, width=1, material=WALNUT, rail=1, rise=0.18, going=0.26):
    """They climb away from the viewer, with a rail on the left (-1), the right (1) or neither."""
    for step in range(steps):
        y, z = (step + 0.5) * going, (step + 1) * rise
        box((width, going, z - 0.035), (0, y, 0), material.shaded(0.8))
        box((width + 0.04, going + 0.03, 0.035), (0, y - 0.015, z - 0.035), material, 0.01)
        if rail:
            baluster(0.85, 0.024 if step else 0.05, material, at=(rail * (width / 2 - 0.05), y, z))
    if rail:
        slope, length = np.degrees(np.arctan2(going, rise)), np.hypot(going, rise) * (steps - 0.4)
        box(
            (0.07, 0.06, length),
            (rail * (width / 2 - 0.05), 0.04, rise + 0.8),
            material,
            0.02,
            turn=(-slope, 0, 0),
        )
