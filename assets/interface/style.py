"""The palette and the motifs that every picture of the interface shares."""

from dataclasses import dataclass
from typing import Optional

from workshop.vector import circle, document, group, line, linear, shape

INK = "#070d11"
GLASS = "#0d1a20"
TEAL = "#1c3a42"
BRASS = "#c9a25c"
BRIGHT = "#f3dca0"
BRONZE = "#7d5c2c"
IVORY = "#f4ead5"
GARNET = "#d0503f"
WHITE = "#ffffff"

METAL = "url(#metal)"
PANE = "url(#pane)"

_PAINTS = linear(
    "metal", [(0, "#fbeab9"), (0.35, "#d9b46c"), (0.7, "#b08744"), (1, "#8a6530")]
) + linear("pane", [(0, "#162c34", 0.95), (1, "#091217", 0.96)])


@dataclass(frozen=True)
class Picture:
    name: str
    width: int
    height: int
    drawing: str
    quality: Optional[int] = None  # lossless unless set

    @property
    def svg(self):
        return document(self.width, self.height, _PAINTS, self.drawing)


def plate(width, height, inset, corner, scooped=True):
    """The outline of a lock plate: a rectangle whose corners are scooped out, or else rounded."""
    across, down = width - 2 * (inset + corner), height - 2 * (inset + corner)
    arc = f"a{corner} {corner} 0 0 {int(not scooped)}"
    return (
        f"M{inset + corner} {inset}h{across}{arc} {corner} {corner}v{down}{arc} {-corner} {corner}"
        f"h{-across}{arc} {-corner} {-corner}v{-down}{arc} {corner} {-corner}Z"
    )


def diamond(x, y, across, down=None):
    down = down or across
    return f"M{x - across} {y}L{x} {y - down}L{x + across} {y}L{x} {y + down}Z"


def keyhole(x, y, height):
    u = height / 10
    return (
        f"M{x - 1.3 * u} {y + 0.2 * u}a{2.8 * u} {2.8 * u} 0 1 1 {2.6 * u} 0"
        f"l{1.2 * u} {4.8 * u}h{-5 * u}Z"
    )


def in_corners(width, height, drawing):
    """The drawing of the top left corner, mirrored into all four."""
    return "".join(
        group(drawing, transform=f"matrix({sx} 0 0 {sy} {x} {y})")
        for sx, x in ((1, 0), (-1, width))
        for sy, y in ((1, 0), (-1, height))
    )


def engraving(x, y, scale=1):
    """A corner ornament, 60 units square: the trefoil bow of a key between two scrolls."""
    half = (
        line("M19 19C24 8 34 3 44 6C52 9 50 19 43 18C38 17 39 11 43 12", BRASS, 1.5)
        + shape("M44 6C50 3 55 3 60 4C56 7 52 8 48 8Z", BRASS)
        + shape("M24 20C28 16 33 17 35 22C30 23 27 23 24 20Z", BRASS)
        + line(circle(17, 8, 3.4), BRIGHT, 1.3)
    )
    return group(
        half,
        group(half, transform="matrix(0 1 1 0 0 0)"),
        line(circle(10.5, 10.5, 3.4) + "M14 14L29 29", BRIGHT, 1.3),
        shape(diamond(31, 31, 3), BRIGHT),
        transform=f"translate({x} {y}) scale({scale})",
    )
