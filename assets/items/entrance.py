"""The pinwheel tin from the coat in the entrance hall."""

from items.hardware import screwdriver
from kit import *

TIN = paint("#b8402e", 0.3)
NOTCHES = (60, 180, 300)  # where each vane must stop, in degrees counter-clockwise from upright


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
