"""The wall safes that Ha built upstairs."""

from kit import *


@prop
def strongbox(side, enamel, depth=0.14):
    """Centred on its wall. Parts: `leaf`, which `turn=-110` opens, and `face`, its middle."""
    tray((side + 0.06, side + 0.06, depth), IRON, 0.03, turn=FORWARD)
    sheet((side, side), (0, -0.032, 0), fabric("#6a2430"))
    box((side, depth - 0.05, 0.012), (0, -depth / 2, -0.05), BRASS)
    frame(rectangle(side, side), 0.045, BRASS, 0.02, at=(0, -depth, 0))
    with group("leaf", at=(-side / 2, -depth - 0.004, 0)):
        plate(rectangle(side, side, radius=0.012), 0.02, (side / 2, 0, 0), enamel, bevel=0.004)
        for z in (-0.3 * side, 0.3 * side):
            cylinder(0.013, 0.08, (-0.004, -0.022, z - 0.04), BRASS, 14)
        with group("face", at=(side / 2, -0.02, 0)):
            for x, z in rectangle(side - 0.045, side - 0.045):
                screw(0.009, at=(x, 0, z))


def reading_light(node, power=30, side=1):
    """A light for one close-up, from above the viewer's shoulder."""
    with node:
        return spotlight((0.6 * side, -1.1, 0.7), (0, 0, 0), power, DAY, 60, 0.2, hidden=True)
