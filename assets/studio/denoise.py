"""Makes a clean picture from few samples.

Only the light is smoothed, never the colours that it falls on, so textures stay sharp. The filter
takes ever wider steps and stops at creases, at jumps in depth and at changes in the light that are
larger than its noise.
"""

from concurrent.futures import ThreadPoolExecutor

import numpy as np
from scipy import ndimage

DIRECTIONS = [(0, 1), (1, 0), (1, 1), (1, -1)]
CREASE_STOP = 14


def denoise(passes):
    """Returns the picture's light as (3, rows, columns)."""
    light = {name: planes[:3] for name, planes in passes.items()}
    geometry = _Geometry(light["Normal"], light["Mist"][0])
    layers = [  # light, colour, steps in pixels, tolerance in deviations of the noise
        (light["DiffDir"], light["DiffCol"], (1, 2, 4, 8), 3.5),
        (light["DiffInd"], light["DiffCol"], (1, 2, 4, 8, 16), 7),
        (light["GlossDir"] + light["GlossInd"], light["GlossCol"], (1, 2, 4, 8), 3.5),
    ]
    with ThreadPoolExecutor() as pool:
        smoothed = pool.map(lambda layer: _smooth(geometry, *layer) * layer[1], layers)
    glow = ndimage.gaussian_filter(light["Emit"], (0, 0.55, 0.55))  # bright edges look ragged
    return sum(smoothed) + glow + light["Env"]


def _pairs(shape, step):
    """Yields the offset to a neighbour, and the slices of the pixels on both ends of it."""
    for direction in DIRECTIONS:
        offset = [step * part for part in direction]
        if all(abs(o) < size for o, size in zip(offset, shape)):
            here = (..., *[slice(max(-o, 0), size - max(o, 0)) for o, size in zip(offset, shape)])
            there = (..., *[slice(max(o, 0), size - max(-o, 0)) for o, size in zip(offset, shape)])
            yield tuple(offset), here, there


class _Geometry:
    """How far each pixel and its neighbour at an offset are from lying on one surface."""

    def __init__(self, normal, depth):
        slopes = [ndimage.median_filter(slope, 3) for slope in np.gradient(depth)]
        self.unlike = {}
        for step in (1, 2, 4, 8, 16):
            for offset, here, there in _pairs(depth.shape, step):
                rise = slopes[0] * offset[0] + slopes[1] * offset[1]
                gap = np.abs(depth[there] - depth[here] - (rise[here] + rise[there]) / 2)
                crease = np.square(normal[here] - normal[there]).sum(axis=0)
                strictness = 0.3 if step == 1 else 1  # pixels on an edge have no exact like
                self.unlike[offset] = strictness * (
                    crease * CREASE_STOP + gap / (0.006 * depth[here] + 1e-4)
                )


def _smooth(geometry, light, colour, steps, tolerance):
    trust = np.minimum(colour.max(axis=0) * 200, 1) + 1e-6  # light on no colour is not measured
    brightness = light.mean(axis=0)
    ceiling = 1.3 * ndimage.rank_filter(brightness, -2, 3) + 1e-3  # lone sparks are noise
    light = light * np.minimum(ceiling / (brightness + 1e-6), 1)
    tone = np.sqrt(np.maximum(light, 0))
    grit = np.square(tone - ndimage.uniform_filter(tone, (1, 3, 3))).sum(axis=0)
    variance = np.maximum(ndimage.uniform_filter(grit, 5), 0)
    for step in steps:
        total, weights, spread = light * trust, trust.copy(), variance * trust**2
        for offset, here, there in _pairs(trust.shape, step):
            noise = (variance[here] + variance[there]) * (tolerance**2 / 2) + 1e-6
            unlike = np.square(tone[here] - tone[there]).sum(axis=0) / noise
            likeness = np.exp(-np.minimum(unlike + geometry.unlike[offset], 20))
            likeness *= 0.5 if all(offset) else 0.75
            for to, source in ((here, there), (there, here)):
                weight = likeness * trust[source]
                total[to] += light[source] * weight
                weights[to] += weight
                spread[to] += variance[source] * weight**2
        light, variance = total / weights, spread / weights**2
        tone = np.sqrt(np.maximum(light, 0))
    return light
