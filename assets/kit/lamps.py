"""Things that give light. With `power=0` they glow but cost no lamp; `on=False` puts them out."""

import numpy as np

from .emblems import scroll
from .lights import CANDLE, WARM, lamp
from .materials import BRASS, GLASS, IRON, IVORY, fabric, glowing, lit
from .nodes import group, prop
from .outlines import curve
from .shapes import ball, cylinder, disc, lathe, tube

UNLIT = fabric("#b9a987")


@prop
def flame(height=0.04):
    lathe(
        curve([(0, 0), (0.2, 0.25), (0.1, 0.65), (0, 1)]),
        (0, 0, 0),
        glowing("#ffc070", 22),
        10,
        scale=height,
    )


@prop
def table_lamp(power=36, colour="#ffd9a0", height=0.58, on=True):
    """A height of 1.6 makes it a standard lamp."""
    stem = height - 0.2
    foot = [
        (0, 0),
        (0.07 + height * 0.05, 0),
        (0.07 + height * 0.045, 0.015),
        (0.02, 0.045),
        (0.036, stem * 0.35),
        (0.011, stem * 0.7),
        (0.01, stem),
    ]
    lathe(foot[:1] + curve(foot[1:]), (0, 0, 0), BRASS)
    with group(at=(0, 0, stem), scale=0.85 + height * 0.27):
        lathe(
            curve([(0.18, 0), (0.125, 0.1), (0.095, 0.21)]),
            (0, 0, 0),
            lit(colour) if on else UNLIT,
            flutes=18,
        )
        if on and power:
            lamp((0, 0, 0.1), power)


@prop
def oil_lamp(power=28, on=True):
    font = curve(
        [
            (0.06, 0),
            (0.05, 0.015),
            (0.016, 0.04),
            (0.02, 0.08),
            (0.062, 0.12),
            (0.05, 0.16),
            (0.022, 0.175),
            (0.035, 0.2),
        ]
    )
    lathe(font, (0, 0, 0), BRASS)
    globe = curve([(0.03, 0.2), (0.075, 0.27), (0.06, 0.33), (0.026, 0.355), (0.024, 0.42)])
    lathe(globe, (0, 0, 0), lit("#ffdca8", 3) if on else GLASS.but(opacity=0.35))
    if on and power:
        lamp((0, 0, 0.28), power)


@prop
def sconce(power=28, on=True):
    """An oil lamp on a bracket."""
    disc(0.055, 0.015, (0, 0, 0), BRASS, scale=(1, 1, 1.7))
    tube(curve([(0, 0, 0), (0, -0.07, -0.06), (0, -0.17, -0.06), (0, -0.2, 0)]), 0.009, BRASS)
    scroll(0.15, BRASS, at=(0, -0.08, 0), turn=-90)
    oil_lamp(power, on, at=(0, -0.2, 0), scale=0.85)


@prop
def pendant_lamp(drop=0.7, power=60, shade=IRON, on=True):
    """A bulb that hangs from the origin, bare for `shade=None`."""
    tube([(0, 0, 0), (0, 0, -drop)], 0.005, IRON)
    cylinder(0.02, 0.06, (0, 0, -drop - 0.05), BRASS)
    if shade:
        lathe(curve([(0.2, -0.1), (0.13, -0.03), (0.02, 0.01)]), (0, 0, -drop), shade)
    ball(
        (0.036, 0.036, 0.048),
        (0, 0, -drop - 0.09),
        glowing(WARM, 25) if on else GLASS.but(opacity=0.4),
    )
    if on and power:
        lamp((0, 0, -drop - 0.11), power, size=0.04)


@prop
def candle(power=0, height=0.14, on=True):
    holder = curve([(0.05, 0), (0.012, 0.025), (0.019, 0.07), (0.009, 0.11), (0.026, 0.14)])
    lathe(np.vstack([holder, (0, 0.14)]), (0, 0, 0), BRASS, 20)
    cylinder(0.011, height, (0, 0, 0.14), IVORY, 12)
    if on:
        flame(at=(0, 0, 0.143 + height))
    if on and power:
        lamp((0, 0, 0.18 + height), power, CANDLE, 0.015)
