"""Clocks, of which the house is full."""

from .architecture import baluster, frame
from .materials import BRASS, INK, SOOT, WALNUT, printed
from .nodes import FORWARD, group, prop
from .outlines import arch, around, circle, curve, mirrored, rectangle
from .shapes import ball, box, disc, lathe, plate, ring

_HAND = mirrored(
    [(0, -0.22), (0.05, -0.14), (0.025, 0), (0.02, 0.55), (0.09, 0.68), (0.02, 0.84), (0, 1)]
)
_NUMERALS = "XII I II III IV V VI VII VIII IX X XI".split()


def _face(roman):
    svg = '<g fill="none" stroke="#221c1c" stroke-width=".5"><circle r="48"/><circle r="44"/>'
    svg += '<circle r="26"/>' + "".join(
        f'<path d="M0 44v4" transform="rotate({6 * m})"/>' for m in range(60)
    )
    svg += '</g><g font-family="DejaVu Serif" font-weight="bold" font-size="10" text-anchor="middle" fill="#221c1c">'
    for hour, (x, z, angle) in enumerate(around(12, 35.5)):
        if roman:
            svg += (
                f'<text y="-26" transform="rotate({angle}) scale(.7 1.2)">{_NUMERALS[hour]}</text>'
            )
        else:
            svg += f'<text x="{x:.1f}" y="{3.6 - z:.1f}">{hour or 12}</text>'
    return printed(f'<g transform="translate(50 50)">{svg}</g></g>', 100, 100, "#f0e6cc")


@prop
def dial(radius, hour=10, minute=8, roman=True):
    """Parts: `hour` and `minute`, the hands; there is none for None."""
    disc(radius, 0.008, (0, 0, 0), _face(roman), 48)
    ring(radius * 1.02, radius * 0.06, (0, -0.008, 0), BRASS)
    hours = None if hour is None else hour + (minute or 0) / 60
    for name, value, degrees, length, y in [
        ("hour", hours, 30, 0.58, -0.01),
        ("minute", minute, 6, 0.86, -0.013),
    ]:
        if value is not None:
            size = (radius, 1, radius * length)
            plate(
                _HAND,
                0.002,
                (0, y, 0),
                INK,
                bevel=0,
                scale=size,
                turn=(0, value * degrees, 0),
                name=name,
            )
    ball(radius * 0.055, (0, -0.013, 0), BRASS, 10)


@prop
def finial(height, material=BRASS):
    profile = curve([(0.2, 0), (0.08, 0.15), (0.24, 0.4), (0.07, 0.62), (0, 1)], 4)
    lathe(profile, (0, 0, 0), material, 14, scale=height)


@prop
def pendulum(length, bob=0.07):
    """Hangs from the origin."""
    box((bob * 0.18, 0.004, length), (0, 0, -length), BRASS, 0.001)
    ball((bob, bob * 0.22, bob), (0, -0.004, -length), BRASS, 28)


@prop
def wall_clock(radius=0.16, material=WALNUT, **time):
    rim = curve([(1.3, 0), (1.3, 0.25), (1.18, 0.42), (1.05, 0.3)])
    lathe([*rim, (0, 0.25)], (0, 0, 0), material, 40, turn=FORWARD, scale=radius)
    dial(radius, at=(0, -radius * 0.26, 0), **time)


@prop
def mantel_clock(material=WALNUT, **time):
    hump = curve([(0.21, 0.03), (0.12, 0.07), (0.085, 0.17), (0, 0.225)])
    plate(mirrored([(0.21, 0), *hump]), 0.1, (0, 0.05, 0.015), material, bevel=0.005)
    box((0.45, 0.125, 0.02), (0, 0, 0), material)
    dial(0.068, at=(0, -0.05, 0.14), **time)


@prop
def tall_clock(material=WALNUT, **time):
    """2.3 high, with its back at the origin."""
    for width, depth, low, high in [
        (0.6, 0.34, 0, 0.1),
        (0.54, 0.3, 0.1, 0.5),
        (0.58, 0.33, 0.5, 0.54),
        (0.42, 0.25, 0.54, 1.55),
        (0.58, 0.33, 1.55, 1.6),
    ]:
        box((width, depth, high - low), (0, -depth / 2, low), material, 0.01)
    frame(rectangle(0.34, 0.22), 0.03, material, at=(0, -0.3, 0.3))
    with group(at=(0, -0.25, 0.64)):
        plate(arch(0.26, 0.82), 0.002, (0, 0, 0), SOOT)
        frame(arch(0.26, 0.82), 0.035, material, 0.03)
        pendulum(0.64, at=(0, -0.012, 0.8))
    plate(arch(0.52, 0.6, 0.16), 0.28, (0, 0, 1.6), material, bevel=0.006)
    frame(arch(0.5, 0.59, 0.16)[1:-1], 0.06, material, 0.33, closed=False, at=(0, 0, 1.6))
    plate(circle(0.205), 0.004, (0, -0.28, 1.88), BRASS)
    dial(0.17, at=(0, -0.284, 1.88), **time)
    for side in (-1, 1):
        baluster(0.43, 0.02, material, at=(side * 0.255, -0.3, 1.6))
    finial(0.13, at=(0, -0.26, 2.24))
