"""Tools, and the pieces that Kang has taken out of the house's machinery."""

from items._makings import *
from kit import rope as twisted

DIAGONAL = {"tilt": (0, -42, 0), "seen_from": (-14, 14)}
SMALL_GEAR = 0.055


@item(size=0.36, **DIAGONAL)
def fuse():
    rod(smooth(15, 0, 20, 8, 21, 30, 20, 52, 15, 60), -0.03, CHINA, 24)
    for side in (-1, 1):
        with group(scale=(side, 1, 1)):
            rod(mm(16, 0, 16.5, 1, 16.5, 15, 14, 18, 6, 18, 6, 24, 0, 25), 0.028, BRASS, 24)
            rod(mm(20.6, 0, 21.3, 0.5, 21.1, 3, 20.2, 3.5), 0.015, RED_ENAMEL, 24)
    with group(at=(0, -0.0195, 0), turn=(0, 42, 0), scale=0.8):
        plate(mm(4, 13, -7, -2, -1, -2, -4, -13, 7, 3, 1, 3), 0.003, (0, 0, 0), RED_ENAMEL)


@item(size=0.44, **DIAGONAL)
def screwdriver():
    grip = smooth(0, 0, 12, 3, 18, 22, 16, 50, 10, 66, 13, 76, 9, 82)
    rod(grip, -0.09, wood("#c2502e").but(tile=0.15), flutes=6)
    rod(mm(9, 0, 9.6, 1, 9, 14, 0, 15), -0.009, BRASS)
    rod(mm(4, 0, 4, 66, 1, 74), 0, TOOL_STEEL, 12)
    slab(mm(56, -3, 70, -7, 88, -5, 88, 5, 70, 7, 56, 3), 0.003, TOOL_STEEL)


@item(size=0.33)
def big_gear():
    gear(0.1, 19, COPPER.but(colour="#e0a055"), 6, 0.014)
    ring(0.072, 0.002, (0, -0.014, 0), BRASS)
    disc(0.008, 0.002, (0, -0.0215, 0), SOOT, 4)


def _small_gear_wheel():
    holes = [circle(0.0065, (x, z), 12) for x, z, _ in around(5, 0.026)]
    plate(cog(11, SMALL_GEAR, 0.014), 0.012, (0, 0, 0), BRASS, [circle(0.009), *holes], 0.0012)
    lathe(mm(9, -3, 15, -3, 15, 14, 13, 16, 9, 16, 9, -3), (0, 0, 0), OLD_BRASS, turn=FORWARD)


@item(size=0.29)
def gear_blank():
    _small_gear_wheel()
    lathe(mm(8.8, -2, 8.8, 15), (0, 0, 0), IRON, 16, turn=FORWARD, name="gear_blank_hole")


@item(size=0.3, seen_from=(-38, 18))
def small_gear():
    _small_gear_wheel()
    axle(at=(0, -0.006, 0), turn=90)


@item(size=0.36, **DIAGONAL)
def axle():
    shaft = mm(0, 0, 4, 0, 5, 1, 5, 14, 8.5, 15, 8.5, 22, 13, 22, 13, 27, 8.5, 27, 8.5, 56)
    rod([*shaft, *mm(7, 57, 7, 59, 8.5, 60, 8.5, 64, 5, 65, 5, 79, 0, 80)], -0.04, STEEL)
    box((0.02, 0.004, 0.004), (0.002, 0, 0.0065), BRASS, 0.0006)
    ball((0.009, 0.0062, 0.0066), (0.029, -0.0004, -0.001), glaze("#7a1f40"), 12)


@item(tilt=(0, -25, 0))
def magnet():
    """It hangs by the ring at the origin."""
    with group(at=(0, 0, -0.042)):
        shoe = [*arc(0.032, 0, 180), *mm(-30, -24, -13, -24), *arc(0.014, 180, 0)]
        slab([*shoe, *mm(13, -24, 30, -24)], 0.014, RED_ENAMEL, bevel=0.002)
        for side in (-1, 1):
            box((0.017, 0.014, 0.016), (side * 0.0215, 0, -0.04), SILVER, 0.0015)
    ring(0.009, 0.002, (0, 0, -0.002), BRASS)


def _coil():
    """Turns of line from a cork handle. Returns where the free end starts."""
    turns = np.linspace(0, 7 * np.pi, 70)
    reach = 0.05 + 0.007 * np.sin(turns * 0.71)
    loops = np.column_stack(
        [-reach * np.sin(turns), 0.0012 * turns - 0.012, reach * 1.15 * (np.cos(turns) - 1) + 0.07]
    )
    twisted(loops, 0.005)
    cork = stone("#dba462").but(tile=0.05, bump=0)
    with group(at=(0, -0.002, 0.078)):
        rod(smooth(0, 0, 13, 1, 17, 20, 17, 70, 13, 89, 0, 90), -0.045, cork)
        for x in (-0.005, 0.005):
            ring(0.018, 0.004, (x, 0, 0), ROPE, turn=90)
    return loops[-1]


@item(size=0.38, seen_from=(-10, 12))
def rope():
    start = _coil()
    twisted(curve([start, (0.04, 0, -0.058), (0.07, -0.01, -0.05)]), 0.005)
    with group("rope_end", at=(0.07, -0.01, -0.05)):
        twisted(curve([(0, 0, 0), (0.018, 0, 0.012), (0.028, 0, 0.034)]), 0.005)
        ball((0.007, 0.007, 0.006), (0.027, 0, 0.03), RED_ENAMEL, 10)
        for x in spread(4, 0.024):
            tube([(0.028, 0, 0.034), (0.033 + x, x * 0.3, 0.05)], (0.002, 0.001), ROPE, sides=5)


@item(size=0.38, seen_from=(-10, 12))
def magnet_line():
    start = _coil()
    line = [start, (0.04, 0, -0.03), (0.05, -0.02, 0.02), (0.074, -0.024, 0.036), (0.08, -0.024, 0)]
    twisted(curve(line), 0.005)
    ball(0.008, (0.08, -0.024, 0.006), ROPE, 10)
    magnet(at=(0.08, -0.024, 0))


@item(size=0.34, pose=(8, 0, 0), seen_from=(-15, 24))
def bucket():
    zinc = metal("#a9b6bd", 0.42, 0.1)
    wall = mm(0, 5, 95, 5, 98, 0, 102, 0, 102, 16, 137, 250, 134, 250, 128, 215)
    lathe(wall, (0, 0, 0), zinc)
    for radius, z, thickness in [(0.137, 0.25, 0.006), (0.127, 0.19, 0.003), (0.109, 0.07, 0.003)]:
        ring(radius, thickness, (0, 0, z), zinc, turn=FLAT)
    cylinder(0.132, 0.002, (0, 0, 0.234), glaze("#3f8fb8").but(roughness=0.06), 32)
    for radius in (0.02, 0.05, 0.085):
        ring(radius, 0.0018, (0.01, 0, 0.236), glaze("#b8e2f4"), turn=FLAT)
    with group(at=(0, 0, 0.225), turn=(-25, 0, 0)):
        wire(arc((0.143, 0.16), 0, 180, steps=20), 0.004, IRON)
        cylinder(0.012, 0.09, (-0.045, 0, 0.156), OAK, 12, turn=ALONG)
        for side in (-1, 1):
            ball((0.008, 0.016, 0.02), (side * 0.137, 0, 0), IRON, 10)


@item(size=0.33)
def valve_wheel():
    ring(0.095, 0.012, (0, -0.03, 0), RED_ENAMEL)
    for _, _, angle in around(5, 1):
        with group(turn=(0, angle, 0)):
            spoke = curve([(0, -0.012, 0.015), (0.012, -0.02, 0.05), (0, -0.03, 0.092)], 4)
            tube(spoke, (0.009, 0.0065), RED_ENAMEL, sides=8)
            ball((0.018, 0.014, 0.014), (0, -0.03, -0.096), RED_ENAMEL, 10)
    disc(0.026, 0.026, (0, 0, 0), RED_ENAMEL, 24)
    disc(0.015, 0.01, (0, -0.024, 0), BRASS, 6)
    ball(0.007, (0, -0.033, 0), BRASS, 10)


@item(size=0.38, tilt=(0, 12, 0))
def copper_pipe():
    """An elbow round the origin, whose ends are 0.2 to the left and 0.2 down."""
    wire([(-0.2, 0), *arc(0.07, 90, 0, (-0.07, -0.07), 8), (0, -0.2)], 0.026, COPPER, sides=18)
    collar = mm(21, 4, 21, -1, 40, -1, 40, 9, 32, 10, 32, 34, 26, 38)
    for at, turn in [((-0.202, 0, 0), ALONG), ((0, 0, -0.202), 0)]:
        with group(at=at, turn=turn):
            lathe(collar, (0, 0, 0), BRASS, 24)
            cylinder(0.022, 0.001, (0, 0, 0), SOOT, 16)
