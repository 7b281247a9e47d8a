"""The light that falls on a whole figure: warm from the left, a cold rim on the right."""

import numpy
from PIL import Image
from scipy import ndimage

_WARM = numpy.array([1.05, 1.0, 0.93])
_COLD = numpy.array([0.76, 0.8, 0.94])
_MOON = numpy.array([0.6, 0.78, 1.0])
_BLUE_BLACK = numpy.array([0.025, 0.035, 0.075])


def _rim(whole):
    """How much moonlight each pixel catches, from the outline of the whole figure."""
    cover = numpy.asarray(whole)[..., 3] / 255
    scale = whole.height / 900
    # Strays and wisps neither catch a rim nor keep it from what lies behind them.
    cover = ndimage.grey_opening(cover, size=round(5 * scale))

    def edge(reach, softness):
        shifted = ndimage.shift(cover, (reach * scale / 2, -reach * scale), order=0, mode="nearest")
        return 1 - ndimage.gaussian_filter(shifted, softness * scale)

    across = numpy.linspace(0, 1, whole.width)[None, :]
    return (0.6 * edge(4, 1) + 0.3 * edge(12, 7)) * cover * numpy.clip(across * 4 - 1.3, 0.15, 1)


class Light:
    """Lights each part of a figure as if the parts were one."""

    def __init__(self, whole, silhouette=False):
        self._rim = _rim(whole)[..., None]
        self._silhouette = silhouette
        across = numpy.clip(numpy.linspace(-0.7, 1.2, whole.width), 0, 1)[None, :, None]
        down = numpy.clip(numpy.linspace(-1.3, 1, whole.height), 0, 1)[:, None, None]
        self._tint = (_WARM + (_COLD - _WARM) * across) * (1 - 0.36 * down**1.5)

    def on(self, part):
        pixels = numpy.asarray(part) / 255
        colour = numpy.clip(pixels[..., :3] * self._tint, 0, 1)
        if self._silhouette:
            colour = _BLUE_BLACK * (1.2 + 0.25 * colour.mean(axis=2, keepdims=True))
        pixels[..., :3] = 1 - (1 - colour) * (1 - _MOON * self._rim)
        return Image.fromarray((pixels * 255).round().astype(numpy.uint8))
