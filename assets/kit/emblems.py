"""The signs of the house and of its maker's trade."""

import numpy as np

from .materials import BRASS, SOOT
from .nodes import group, prop
from .outlines import arc, cog, curve, keyhole, mirrored, spiral, upright
from .shapes import ball, box, disc, plate, tube

# Ha's mark, one unit wide: a wren that faces right with its tail cocked.
WREN = [
    *curve(
        [(-0.27, 0.05), (-0.26, -0.13), (-0.1, -0.28), (0.1, -0.28), (0.28, -0.12), (0.35, 0.1)], 3
    ),
    (0.52, 0.17),
    *curve([(0.35, 0.2), (0.28, 0.28), (0.17, 0.29), (0.06, 0.18), (-0.1, 0.13), (-0.17, 0.17)], 3),
    *[(-0.27, 0.46), (-0.35, 0.45), (-0.42, 0.38)],
]


@prop
def wren_relief(width, material=BRASS):
    """Ha's mark, raised from the surface behind it."""
    with group(scale=width):
        plate(WREN, 0.05, (0, 0, 0), material, bevel=0.015)
        ball((0.2, 0.035, 0.1), (-0.04, -0.05, -0.05), material, 12, turn=(0, -22, 0))
        ball(0.028, (0.25, -0.045, 0.18), SOOT, 8)
        for x in (-0.04, 0.07):
            tube(
                upright([(x, -0.26), (x + 0.02, -0.42), (x + 0.12, -0.43)], -0.015),
                0.016,
                material,
                sides=6,
            )


@prop
def wren(length=0.1, material=BRASS):
    """The bird in the round, standing, facing right."""
    with group(scale=length):
        ball((0.32, 0.23, 0.24), (0, 0, 0.38), material, turn=(0, -20, 0))
        ball(0.16, (0.22, 0, 0.6), material)
        tube([(0.34, 0, 0.61), (0.54, 0, 0.63)], (0.04, 0.004), material)
        ball((0.26, 0.07, 0.06), (-0.33, 0, 0.6), material, turn=(0, 65, 0))
        for side in (-1, 1):
            ball((0.24, 0.06, 0.13), (-0.06, side * 0.19, 0.38), material, turn=(0, -15, side * 10))
            ball(0.028, (0.28, side * 0.125, 0.64), SOOT, 8)
            tube([(0, side * 0.07, 0.2), (0.03, side * 0.07, 0)], 0.02, material)


@prop
def snowflake(radius, material=BRASS):
    """Seol's sign."""
    wire = radius * 0.05
    for arm in range(6):
        with group(turn=(0, 60 * arm, 0)):
            tube([(0, 0, 0), (0, 0, radius)], wire, material, sides=6)
            for at, reach in [(0.42 * radius, 0.24 * radius), (0.7 * radius, 0.17 * radius)]:
                for side in (-1, 1):
                    tube([(0, 0, at), (side * reach, 0, at + reach * 0.7)], wire, material, sides=6)


@prop
def gear(radius, teeth=None, material=BRASS, spokes=5, depth=None):
    """Gears whose teeth are left to their radius mesh with each other."""
    teeth, depth = teeth or max(9, round(radius * 190)), depth or radius * 0.1
    windows = []
    for spoke in range(spokes):
        start, end = 360 * spoke / spokes, 360 * (spoke + 1) / spokes
        rim = radius * 0.86 - 3.6 * radius / teeth
        windows.append(
            [
                *arc(rim, start + 6, end - 6, steps=6),
                *arc(radius * 0.27, end - 16, start + 16, steps=2),
            ]
        )
    plate(cog(teeth, radius), depth, (0, 0, 0), material, windows, depth * 0.12)
    disc(radius * 0.17, depth * 1.9, (0, depth * 0.3, 0), material, 16)


@prop
def escutcheon(height=0.1, material=BRASS):
    """A keyhole in its plate."""
    half = curve([(0, -0.5), (0.17, -0.38), (0.27, -0.1), (0.3, 0.2), (0.18, 0.39), (0, 0.5)], 3)
    with group(scale=height):
        plate(mirrored(half), 0.05, (0, 0, 0), material, [keyhole(0.5)], 0.015)
        plate(keyhole(0.56), 0.01, (0, 0, 0), SOOT)


@prop
def screw(radius=0.005, material=BRASS):
    ball((radius, radius * 0.5, radius), (0, 0, 0), material, 10)
    box((radius * 1.8, radius * 0.3, radius * 0.25), (0, -radius * 0.38, -radius * 0.12), SOOT, 0)


@prop
def scroll(size, material, wire=None):
    """An S of wrought iron, `size` long, that lies along x."""
    wire = wire or size * 0.022
    large = spiral(0.25, 0.04, 1.6, -90, (0.22, 0))[::-1]
    small = spiral(0.16, 0.03, 1.5, 90, (-0.33, -0.06))
    link = curve([large[-1], (0.02, -0.17), (-0.16, 0.04), small[0]], 3)[1:-1]
    tube(np.array(upright([*large, *link, *small])) * size, wire, material, sides=6)
