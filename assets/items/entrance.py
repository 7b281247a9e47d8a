"""The items of the entrance hall."""

from items.porch import BORDER, PEN
from kit import *

TIN = paint("#b8402e", 0.3)
NOTCHES = (60, 180, 300)  # where each vane must stop, in degrees counter-clockwise from upright


def _web_and_window(x):
    spokes = "".join(f"M0 0L{dx:.1f} {dy:.1f}" for dx, dy, _ in around(8, 13))
    rounds = "".join(
        "M" + "L".join(f"{dx:.1f} {dy:.1f}" for dx, dy, _ in around(8, r)) + "z"
        for r in (7.5, 11.5)
    )
    spider = (
        '<path d="M-4-4 4 4M4-4-4 4M-5-1.5 5 1.5M5-1.5-5 1.5"/><circle r="2.2" fill="#2a2030"/>'
    )
    return f"""<g transform="translate({x} 29)" {PEN} stroke-width="1">
      <path d="{spokes}{rounds}" stroke-width=".5"/>{spider}<path d="M-9 36h18v20H-9zM-4 51h8"/>
      <path d="M0 17v14M-4 26l4 5 4-5" stroke="#9c2a20" stroke-width="2"/></g>"""


@item(size=0.32, tilt=(0, 35, 0))
def fuse():
    lathe(
        curve([(0.017, 0.018), (0.021, 0.026), (0.021, 0.084), (0.017, 0.092)], 3), (0, 0, 0), CHINA
    )
    cylinder(0.0215, 0.016, (0, 0, 0.047), glaze("#b03428"), 32)
    for z in (0, 0.088):
        cylinder(0.019, 0.022, (0, 0, z), BRASS, 32)


@item(size=0.42, tilt=(0, -42, 0))
def screwdriver():
    """It lies along x, handle to the left."""
    with group(at=(-0.1, 0, 0), turn=(0, 90, 0)):
        grip = curve([(0, 0), (0.014, 0.008), (0.018, 0.04), (0.011, 0.075), (0.013, 0.088)])
        lathe(grip, (0, 0, 0), OAK.but(tile=0.2), flutes=6)
        cylinder(0.0115, 0.016, (0, 0, 0.086), BRASS)
        cylinder(0.004, 0.08, (0, 0, 0.1), STEEL, 12)
    plate(
        [(0, -0.004), (0.01, -0.0075), (0.028, -0.005), (0.028, 0.005), (0.01, 0.0075), (0, 0.004)],
        0.003,
        (0.074, 0.0015, 0),
        STEEL,
    )


@item(size=0.4, tilt=(0, -8, 0), seen_from=(-14, 10))
def spider_card():
    box((0.14, 0.0012, 0.1), (0, 0, 0), PAPER, 0.0004)
    drawing = BORDER + "".join(_web_and_window(70 + x) for x in spread(4, 116))
    sheet((0.139, 0.099), (0, -0.0008, 0.05), printed(drawing, 140, 100))
    wren_relief(0.04, glaze("#a5281f"), at=(0, 0.0006, 0.05), turn=180)


@item(size=0.38, seen_from=(-22, 16))
def pinwheel_tin():
    """A button's name starts with the number of its vane, which is how the puzzle pairs them."""
    width, depth, height = 0.24, 0.075, 0.125
    tray((width, depth, height), TIN, 0.004)
    box((width + 0.005, depth + 0.005, 0.007), (0, 0, 0), BRASS, 0.003)
    box((width - 0.01, depth - 0.01, 0.02), (0, 0, height - 0.024), fabric("#c9b890", 0.08), 0.008)
    screwdriver(name="pinwheel_tin_screwdriver", at=(0, 0, height + 0.008), scale=0.9)
    with group("pinwheel_tin_lid", at=(0, depth / 2, height)), group(at=(0, -depth / 2, 0)):
        tray((width + 0.004, depth + 0.004, 0.034), TIN, 0.004, at=(0, 0, 0.034), turn=(180, 0, 0))
        box((width + 0.006, 0.004, 0.006), (0, -depth / 2 - 0.002, 0), BRASS, 0.002)
        wren_relief(0.05, at=(0, 0, 0.034), turn=FLAT)
    buttons = group("pinwheel_tin_buttons")
    for index, (x, notch) in enumerate(zip(spread(3, width - 0.006), NOTCHES)):
        with group(at=(x, -depth / 2, 0.08)):
            disc(0.034, 0.002, (0, 0, 0), IVORY)
            ring(0.034, 0.0016, (0, -0.002, 0), BRASS)
            plate(
                [(0, 0.024), (0.007, 0.036), (-0.007, 0.036)],
                0.0045,
                (0, 0, 0),
                INK,
                turn=(0, -notch, 0),
            )
            with group(f"pinwheel_tin_vane_{index}", at=(0, -0.005, 0)):
                vane = [
                    (0, -0.012),
                    (0.009, -0.021),
                    (0.003, -0.003),
                    (0.003, 0.009),
                    (0.01, 0.007),
                    (0, 0.025),
                ]
                plate(mirrored(vane), 0.002, (0, 0, 0), paint("#1f7478"), bevel=0.0006)
                ball(0.004, (0, -0.002, 0), BRASS, 10)
        with buttons:
            knob(
                0.013,
                at=(x, -depth / 2, 0.025),
                name=f"{index}_pinwheel_tin_button",
                scale=(1, 0.5, 1),
            )
