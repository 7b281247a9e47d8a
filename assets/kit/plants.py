"""Things that grow. Each takes a `seed` for another of its kind."""

import numpy as np

from .materials import SOIL, TERRACOTTA, Material, stone
from .mesh import Mesh, unit
from .nodes import prop
from .outlines import curve
from .shapes import lathe, shape, tube
from .textures import mottle

GREENS = [
    Material(colour, 0.42, texture=mottle(0.05), tile=0.2)
    for colour in ("#3f7238", "#2d5c36", "#5c8a3e")
]
FALLEN = [
    Material(colour, 0.3, texture=mottle(0.12), tile=0.15)
    for colour in ("#b8702a", "#96502a", "#b8923c")
]
BARK = stone("#4a3c32").but(tile=0.4)


def _blade(steps):
    """A leaf as (along, across, lift) points and their triangles. It folds about its rib."""
    along, side = np.meshgrid(np.linspace(0, 1, steps + 1), (-1, 0, 1))
    across = side * 0.5 * np.sin(np.pi * along**0.72)
    lift = 0.2 * np.abs(across) + 0.07 * np.sin(np.pi * along * 1.25)
    blade = Mesh.of_grids(np.stack([along, across, lift], axis=-1))
    return blade.points, blade.triangles


def leaves(stalks, tips, facing, materials=GREENS, width=0.6):
    """One leaf from each stalk to each tip, turned towards `facing`. A few get finer edges."""
    blade, triangles = _blade(4 if len(stalks) > 60 else 10)
    stalks, along = np.asarray(stalks), np.subtract(tips, stalks)
    length = np.linalg.norm(along, axis=1, keepdims=True)
    across = unit(np.cross(facing, along))
    axes = np.stack([along, across * length * width, np.cross(along, across)], axis=1)
    points = stalks[:, None] + blade @ axes
    for index, material in enumerate(materials):
        share = points[index :: len(materials)]
        if len(share):
            faces = triangles + len(blade) * np.arange(len(share))[:, None, None]
            shape(Mesh.of(share.reshape(-1, 3), faces.reshape(-1, 3)), (0, 0, 0), material)


@prop
def fern(reach=0.55, fronds=22, seed=0, arc=(0, 360)):
    """`arc` is the degrees, counter-clockwise from the right, that the fronds spread over."""
    random, t = np.random.default_rng(seed), np.linspace(0, 1, 26)[:, None]
    for index, angle in enumerate(np.radians(np.linspace(*arc, fronds, endpoint=False))):
        out, rise = np.array([np.cos(angle), np.sin(angle), 0]), (0.382 * index + seed * 0.1) % 1
        size = reach * random.uniform(0.8, 1.1)
        rib = size * (
            out * t**1.3 * (1 - 0.6 * rise)
            + (0, 0, 1) * ((1.2 + rise) * t - (1.1 - 0.15 * rise) * t**2)
        )
        tube(rib[::2], (0.003, 0.001), GREENS[2], sides=4)
        ahead, side = unit(np.gradient(rib, axis=0))[5:], np.cross(out, (0, 0, 1))
        span = size * 0.17 * np.sin(np.pi * (0.2 + 0.77 * np.linspace(0, 1, 21)))[:, None]
        tips = [rib[5:] + span * (sign * side + 0.35 * ahead - (0, 0, 0.2)) for sign in (-1, 1)]
        facing = np.tile(np.cross(side, ahead), (2, 1))
        leaves(np.tile(rib[5:], (2, 1)), np.vstack(tips), facing, [GREENS[index % 3]], 0.3)


@prop
def bush(radii=(0.4, 0.4, 0.35), count=600, leaf=0.08, seed=0, materials=GREENS):
    """A cloud of leaves round the origin: a shrub, a crown, or blossom."""
    random = np.random.default_rng(seed)
    outward = unit(random.normal(size=(count, 3)))
    stalks = outward * radii * random.uniform(0.55, 1, (count, 1))
    tips = stalks + leaf * unit(outward * 0.5 + random.normal(size=(count, 3)))
    leaves(stalks, tips, outward + (0, 0, 0.8), materials)


@prop
def ivy(path, spread=0.14, count=260, leaf=0.075, seed=0):
    """Climbs a wall along (x, z) points."""
    random = np.random.default_rng(seed)
    stem = np.array(curve([(x, -0.012, z) for x, z in path], 12))
    tube(stem, (0.012, 0.003), BARK, sides=5)
    stalks = stem[random.integers(len(stem), size=count)] + random.normal(size=(count, 3)) * (
        spread / 2,
        0,
        spread / 2,
    )
    stalks[:, 1] -= random.uniform(0.005, 0.07, count)
    hang = unit(random.normal(size=(count, 3)) * (0.7, 0.2, 0.4) + (0, -0.3, -0.8))
    facing = random.normal(size=(count, 3)) * 0.3 + (0, -1, 0.3)
    leaves(stalks, stalks + hang * leaf * random.uniform(0.6, 1.2, (count, 1)), facing, width=0.95)


@prop
def litter(size=(1, 1), count=30, leaf=0.08, seed=0):
    """Fallen leaves."""
    random = np.random.default_rng(seed)
    stalks = np.c_[
        random.uniform(-0.5, 0.5, (count, 2)) * size, random.uniform(0.004, 0.012, count)
    ]
    along = unit(random.normal(size=(count, 3)) * (1, 1, 0)) * random.uniform(0.7, 1.2, (count, 1))
    leaves(stalks, stalks + along * leaf, random.normal(size=(count, 3)) * 0.15 + (0, 0, 1), FALLEN)


@prop
def tree(height=6, seed=0, forks=5, material=BARK, foliage=None):
    """Bare, unless `foliage` lists the materials of its leaves."""
    random = np.random.default_rng(seed)

    def grow(start, heading, length, radius, left):
        bend = start + heading * length / 2 + random.normal(size=3) * length * 0.07
        end = start + heading * length
        tube([start, bend, end], (radius, radius * 0.68), material, sides=4 + left)
        for _ in range(random.integers(2, 4) if left else 0):
            turned = unit(heading + random.normal(size=3) * 0.5 + (0, 0, 0.12))
            grow(end, turned, length * random.uniform(0.6, 0.85), radius * 0.64, left - 1)
        if foliage and not left:
            bush((length,) * 3, 24, height * 0.03, random.integers(999), foliage, at=end)

    grow(np.zeros(3), np.array([0.04, 0, 1]), height * 0.3, height * 0.028, forks)


@prop
def flowerpot(radius=0.14, height=0.24, material=TERRACOTTA):
    """The soil is at nine tenths of its height."""
    outside = curve([(0.62, 0), (0.86, 0.3), (1, 0.66), (0.92, 0.88), (1.04, 0.96), (1, 1)], 4)
    lathe(
        np.array([*outside, (0.9, 0.99), (0.85, 0.86)]) * (radius, height), (0, 0, 0), material, 40
    )
    lathe([(radius * 0.88, height * 0.89), (0, height * 0.9)], (0, 0, 0), SOIL)
