"""The outline that takes taps, from a thing's projected points."""

import numpy as np
from scipy.spatial import ConvexHull

SMALLEST_TARGET = 80  # pixels across, whichever way it is measured
SLACK = 6
_BRUSH = np.array([(np.cos(a), np.sin(a)) for a in np.linspace(0, 2 * np.pi, 12, endpoint=False)])


def outline(points, size):
    """A convex polygon round those of the points' hull that lies in a picture of that size."""
    half = np.array(size) / 2
    polygon = _grown(points, SLACK)
    for axis in (0, 1):
        for sign in (1, -1):
            polygon = _clipped(polygon, axis, sign, half[axis])
    if len(polygon) < 3:
        raise ValueError("it is outside the picture")
    polygon = _simplified(polygon)
    while (width := _least_width(polygon)) < SMALLEST_TARGET:
        polygon = _simplified(_grown(polygon, (SMALLEST_TARGET - width) / 2 + 2))
    return polygon


def _grown(points, reach):
    cloud = (points[:, None] + _BRUSH * reach).reshape(-1, 2)
    return cloud[ConvexHull(cloud).vertices]


def _clipped(polygon, axis, sign, limit):
    kept = []
    for a, b in zip(polygon, np.roll(polygon, -1, axis=0)):
        a_out, b_out = sign * a[axis] - limit, sign * b[axis] - limit
        if a_out <= 0:
            kept.append(a)
        if a_out * b_out < 0:
            kept.append(a + (b - a) * a_out / (a_out - b_out))
    return np.array(kept)


def _simplified(polygon, corners=12):
    """Drops the corners that matter least."""
    while len(polygon) > corners:
        sides = np.roll(polygon, -1, axis=0) - polygon
        polygon = np.delete(polygon, np.cross(np.roll(sides, 1, axis=0), sides).argmin(), axis=0)
    return polygon


def _least_width(polygon):
    sides = np.roll(polygon, -1, axis=0) - polygon
    lengths = np.linalg.norm(sides, axis=1, keepdims=True)
    across = (sides / np.maximum(lengths, 1e-9))[lengths[:, 0] > 1e-6] @ ((0, 1), (-1, 0))
    return np.ptp(polygon @ across.T, axis=0).min()
