"""A painter's tools for SVG: tapering strokes, airbrush, rounded forms and hair.

Light comes from the upper left. A curve given to a tool is one absolute path of M, L, Q and C.
"""

import math
import random
import re
import zlib
from typing import NamedTuple

import numpy
from PIL import ImageColor

from workshop.vector import blurred, circle, group, line, shape, tag

NIGHT = "#160f22"  # what shadows tend to
LAMP = "#ffe2b0"  # what lights tend to
BRASS = "#d2a551"

_POINTS_OF = {"L": 1, "Q": 2, "C": 3}


def mix(colour, other, amount):
    pairs = zip(ImageColor.getrgb(colour), ImageColor.getrgb(other))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in pairs)


def trace(curve, count=40):
    """Points evenly spaced along a curve."""
    points = []
    t = numpy.linspace(0, 1, 24)[1:, None]
    for command, text in re.findall(r"([MLQC])([^MLQCZ]+)", curve):
        given = numpy.array(re.findall(r"-?[\d.]+", text), float).reshape(-1, 2)
        if command == "M":
            points.extend(given)
            continue
        n = _POINTS_OF[command]
        for segment in given.reshape(-1, n, 2):
            controls = enumerate([points[-1], *segment])
            points.extend(
                sum(math.comb(n, i) * t**i * (1 - t) ** (n - i) * p for i, p in controls)
            )
    points = numpy.array(points)
    along = numpy.r_[0, numpy.hypot(*numpy.diff(points, axis=0).T).cumsum()]
    steps = numpy.linspace(0, along[-1], count)
    return numpy.c_[tuple(numpy.interp(steps, along, axis) for axis in points.T)]


def polygon(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def _ribbon(points, width, peak=0.5):
    t = numpy.linspace(0, 1, len(points)) ** (math.log(0.5) / math.log(peak))
    heading = numpy.gradient(points, axis=0)
    side = heading[:, ::-1] * (1, -1) / numpy.hypot(*heading.T)[:, None]
    side *= (numpy.abs(numpy.sin(math.pi * t)) ** 0.8 * width / 2)[:, None]
    return polygon([*(points + side), *(points - side)[::-1]])


def stroke(curves, colour, width, opacity=1, peak=0.5):
    """Lines that taper to both ends and are widest at `peak` of their length."""
    ribbons = (_ribbon(trace("M" + curve), width, peak) for curve in curves.split("M")[1:])
    return "".join(shape(ribbon, colour, opacity=opacity) for ribbon in ribbons)


def spray(outline, colour, blur, opacity=1):
    return blurred(blur, shape(outline, colour), opacity=opacity)


def within(outline, *paint):
    name = f"clip{zlib.crc32(outline.encode())}"
    clip = tag("clipPath", shape(outline, "#000"), id=name)
    return clip + group(*paint, clip_path=f"url(#{name})")


def _crescent(outline, colour, dx, dy, blur, opacity):
    """Paints what the outline leaves uncovered when it is shifted."""
    outside = shape("M-999 -999H1999V1999H-999Z" + outline, colour, fill_rule="evenodd")
    return blurred(blur, group(outside, transform=f"translate({dx} {dy})"), opacity=opacity)


def form(outline, colour, *paint, depth=16, casts=0.5, edge=1.8):
    """A rounded, outlined shape that throws a shadow. `paint` stays inside it."""
    shadow = group(spray(outline, NIGHT, 5, casts), transform="translate(4 7)") if casts else ""
    return (
        shadow
        + shape(outline, colour)
        + within(
            outline,
            *paint,
            _crescent(outline, mix(colour, NIGHT, 0.7), -depth, -depth / 3, depth / 2, 0.55),
            _crescent(outline, mix(colour, LAMP, 0.55), depth / 3, depth / 3, depth / 4, 0.5),
        )
        + line(outline, mix(colour, NIGHT, 0.75), edge)
    )


def folds(curves, colour, width=14):
    """Creases in cloth: a soft valley, a lit ridge beside it, a fine line at the bottom."""
    dark, light = mix(colour, NIGHT, 0.65), mix(colour, LAMP, 0.35)
    return (
        blurred(3, stroke(curves, light, width * 0.7, 0.55), transform=f"translate({width / 2} 5)")
        + blurred(3, stroke(curves, dark, width, 0.55), transform=f"translate({-width / 4} -2)")
        + stroke(curves, dark, 2.4, 0.8)
    )


def stitches(curves, colour):
    return line(curves, colour, 1.3, stroke_dasharray="5 5", opacity=0.6)


def ribs(first, last, count, colour, width=2, opacity=0.4):
    """Lines spread evenly between two curves, as in knitting."""
    a, b = trace(first, 16), trace(last, 16)
    rows = (a + (b - a) * u for u in numpy.linspace(0, 1, count))
    return line("".join(polygon(row)[:-1] for row in rows), colour, width, opacity=opacity)


def button(x, y, radius, colour):
    inset = line(circle(x, y, radius * 0.6), mix(colour, NIGHT, 0.5), 1.2)
    return form(circle(x, y, radius), colour, inset, depth=5, casts=0.35, edge=1.4)


def rod(curve, colour, width):
    """Anything thin and round: a cord, a pin, the rim of spectacles."""
    shine = line(curve, mix(colour, "#ffffff", 0.55), width / 3, opacity=0.7)
    return (
        line(curve, mix(colour, NIGHT, 0.75), width + 2)
        + line(curve, colour, width)
        + group(shine, transform=f"translate({-width / 5} {-width / 5})")
    )


class Hair(NamedTuple):
    dark: str
    base: str
    sheen: str


def tress(first, last, hair, shine=0.3, count=26, ragged=0.0, lock=13):
    """The hair between two curves that both run from root to tip.

    `shine` is where along them the light catches; `ragged` is how much of their length ends in
    separate locks.
    """
    dice = random.Random(first + last)
    a, b = trace(first, 60), trace(last, 60)

    def strand(across, start, end):
        part = slice(max(0, int(start * 60)), max(4, min(60, int(end * 60))))
        drift = numpy.linspace(0, dice.uniform(-0.05, 0.05), 60)[:, None]
        return (a + (b - a) * numpy.clip(across + drift, 0, 1))[part]

    solid = int(60 * (1 - ragged))
    mass = polygon([*a[:solid], *b[:solid][::-1]])
    paint = shape(mass, hair.base)
    for across in numpy.linspace(0, 1, count if ragged else 0):
        tip = strand(across, 1 - ragged * 2.4, 1 - ragged * dice.uniform(0, 0.55))
        paint += shape(_ribbon(tip, lock), hair.base)
    band = polygon(
        [*strand(0.08, shine - 0.07, shine + 0.07), *strand(0.92, shine - 0.07, shine + 0.07)[::-1]]
    )
    paint += within(mass, spray(band, hair.sheen, 9, 0.45))
    for index in range(count):
        across = (index + dice.random()) / count
        start = dice.uniform(-0.1, 0.45)
        groove = strand(across, start, min(start + dice.uniform(0.4, 0.9), 1 - ragged / 2))
        paint += shape(_ribbon(groove, dice.uniform(1.5, 5)), hair.dark, opacity=0.6)
        for middle, opacity in ((shine, 0.6), (dice.uniform(0.2, 0.8 - ragged / 2), 0.22)):
            reach, middle = dice.uniform(0.05, 0.16), middle + dice.uniform(-0.04, 0.04)
            gleam = strand(dice.random(), middle - reach, middle + reach)
            paint += shape(_ribbon(gleam, dice.uniform(1, 3)), hair.sheen, opacity=opacity)
    return paint


def flecks(outline, colour, count, length, opacity):
    """Short hairs scattered over a shape."""
    dice = random.Random(outline)
    corners = trace(outline)
    (left, top), (right, bottom) = corners.min(axis=0), corners.max(axis=0)
    marks = "".join(
        f"M{dice.uniform(left, right):.1f} {dice.uniform(top, bottom):.1f}"
        f"l{dice.uniform(-0.4, 0.4) * length:.1f} {length}"
        for _ in range(count)
    )
    return within(outline, line(marks, colour, 0.9, opacity=opacity))
