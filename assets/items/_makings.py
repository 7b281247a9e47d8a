"""What several items are made of."""

from kit import *

TOOL_STEEL = metal("#aab1b9", 0.34, 0.07)
OLD_BRASS = metal("#b98d48", 0.42, 0.09)
RED_ENAMEL = paint("#c23a2c", 0.28)
RUST = stone("#8a4a26").but(tile=0.08, bump=0)
SEALING_WAX = glaze("#a5281f").but(roughness=0.35)
ALONG = (0, 90, 0)  # the turn that points something upright to the right
PEN = 'fill="none" stroke="#2a2030" stroke-linecap="round" stroke-linejoin="round"'


def mm(*numbers):
    """An outline or a profile from pairs of millimetres."""
    return [(x / 1000, z / 1000) for x, z in zip(numbers[::2], numbers[1::2])]


def smooth(*numbers):
    return curve(mm(*numbers), 3)


def rod(profile, x, material, sides=18, **options):
    """A lathe that lies along x and starts at `x`."""
    return lathe(profile, (x, 0, 0), material, sides, turn=ALONG, **options)


def slab(outline, depth, material, holes=(), bevel=0.0008, **place):
    """A plate that is centred in depth."""
    return plate(outline, depth, (0, depth / 2, 0), material, holes, bevel, **place)


def wire(points, radius, material, y=0, sides=6):
    """A tube along a flat line."""
    return tube(upright(points, y), radius, material, sides=sides)


def moving(name, at, turn=0):
    """A part in a seat of its own, so that its clips count from zero however the item is posed."""
    with group(f"{name}_seat", at, turn):
        return group(name)


def decal(svg, width, height, at, **place):
    """Ink alone, drawn in millimetres."""
    ink = printed(svg, width, height, None)
    return sheet((width / 1000, height / 1000), at, ink, **place)


def scribble(x, y, loops, size=1):
    """Path data for a word in a hand that nobody can read."""
    heights = [(-9, -4, -4, 5, -4, -8, -4)[(loop + loops) % 7] for loop in range(loops)]
    return f"M{x} {y}" + "".join(f"q{2 * size} {h * size} {2.4 * size} 0" for h in heights)


def flake_art(radius, colour, stroke):
    """Seol's sign round the origin, as SVG."""
    twigs = "".join(
        f"M{-reach * radius} {-(at + 0.7 * reach) * radius}L0 {-at * radius}"
        f"L{reach * radius} {-(at + 0.7 * reach) * radius}"
        for at, reach in [(0.42, 0.22), (0.7, 0.16)]
    )
    arms = "".join(
        f'<path d="M0 0V{-radius}{twigs}" transform="rotate({60 * arm})"/>' for arm in range(6)
    )
    style = f'stroke="{colour}" stroke-width="{stroke}" stroke-linecap="round" fill="none"'
    return f"<g {style}>{arms}</g>"


@prop
def card(width, height, svg, paper="#eadfc4"):
    """Stiff paper, measured and drawn in millimetres."""
    size = width / 1000, height / 1000
    plate(rectangle(*size), 0.001, (0, 0, 0), PAPER.but(colour=paper), bevel=0)
    sheet(size, (0, -0.0012, 0), printed(svg, width, height, paper))


@prop
def hinge(length, radius=0.003, material=BRASS):
    """Its knuckles lie along x."""
    for x in spread(3, length):
        cylinder(radius, length * 0.31, (x - length * 0.155, 0, 0), material, 10, turn=ALONG)
