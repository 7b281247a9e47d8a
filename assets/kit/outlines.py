"""Lines of points, for plates, mouldings, lathes and tubes."""

import numpy as np
from scipy.interpolate import CubicSpline, PchipInterpolator


def arc(radius, start, end, centre=(0, 0), steps=16):
    """Counter-clockwise from `start` to `end` degrees. Two radii make it part of an ellipse."""
    angles = np.radians(np.linspace(start, end, steps + 1))
    return [*map(tuple, np.stack([np.cos(angles), np.sin(angles)], axis=1) * radius + centre)]


def circle(radius, centre=(0, 0), steps=32):
    return arc(radius, 0, 360, centre, steps)[:-1]


def around(count, radius, start=90):
    """Yields (x, z, degrees) for things set clockwise round a dial, the first at the top."""
    for index in range(count):
        angle = np.radians(start - 360 * index / count)
        yield radius * np.cos(angle), radius * np.sin(angle), 360 * index / count


def spread(count, span):
    """The middles of `count` equal shares of a span that is centred on 0."""
    return (np.arange(count) + 0.5) * span / count - span / 2


def rectangle(width, height, centre=(0, 0), radius=0):
    x, z = width / 2 - radius, height / 2 - radius
    corners = np.array([(x, z), (-x, z), (-x, -z), (x, -z)]) + centre
    if not radius:
        return [*map(tuple, corners)]
    return [p for i, c in enumerate(corners) for p in arc(radius, 90 * i, 90 * i + 90, c, 5)]


def arch(width, height, rise=None):
    """A doorway that stands on the origin; its top is round unless `rise` flattens it."""
    rise = rise or width / 2
    return [(width / 2, 0), *arc((width / 2, rise), 0, 180, (0, height - rise)), (-width / 2, 0)]


def star(points, outer, inner):
    radii = [outer, inner] * points
    return [(x * r, z * r) for r, (x, z, _) in zip(radii, around(2 * points, 1))][::-1]


def cog(teeth, radius, tooth=None):
    root, pitch = radius - (tooth or 3.6 * radius / teeth), 2 * np.pi / teeth
    flank = [(0, root), (0.16, radius), (0.44, radius), (0.6, root)]
    angles = [((index + share) * pitch, r) for index in range(teeth) for share, r in flank]
    return [(r * np.cos(angle), r * np.sin(angle)) for angle, r in angles]


def keyhole(height, centre=(0, 0)):
    head = arc(0.27, -55, 235, (0, 0.23), 12)
    return [*map(tuple, np.array([*head, (-0.24, -0.5), (0.24, -0.5)]) * height + centre)]


def mirrored(right_half):
    """Completes an outline from its right half, given from the bottom up."""
    return [*right_half, *[(-x, z) for x, z in right_half[::-1] if x]]


def spiral(outer, inner, turns, start=0, centre=(0, 0)):
    angles = np.radians(np.linspace(start, start + 360 * turns, int(abs(turns) * 18) + 2))
    radii = np.geomspace(outer, inner, len(angles))[:, None]
    return [*map(tuple, np.stack([np.cos(angles), np.sin(angles)], axis=1) * radii + centre)]


def curve(points, steps=5):
    """A smooth line through the points. A flat one never swings wider than they do."""
    points = np.asarray(points, float)
    along = np.r_[0, np.cumsum(np.linalg.norm(np.diff(points, axis=0), axis=1) ** 0.5)]
    spline = (PchipInterpolator if points.shape[1] == 2 else CubicSpline)(along, points)
    stops = np.linspace(0, len(points) - 1, (len(points) - 1) * steps + 1)
    return [*map(tuple, spline(np.interp(stops, range(len(points)), along)))]


def upright(outline, y=0):
    """A flat line as points in space, facing the viewer."""
    return [(x, y, z) for x, z in outline]
