"""The machine in the attic that drives every lock of the house."""

from kit import *

BEAM = wood("#6e4c34", 0.6)
OLD_BRONZE, VERDIGRIS = metal("#b08448", 0.42, 0.09), metal("#5c948c", 0.5, 0.1)
# The wheels that the scene turns: each one's name, teeth, and bearing from the one before.
GOING_TRAIN = [("going_large", 28, 0), ("going_small", 10, -22), ("going_middle", 16, -85)]
TOOTH_RADIUS = 0.018  # of pitch circle, for each tooth


def meshed(train, materials):
    """Builds wheels whose teeth fit one another, the first at the origin, each on its arbor."""
    place, phase, before = np.zeros(2), 0, None
    for (name, teeth, bearing), material in zip(train, materials):
        if before:
            (place,) = arc((teeth + before) * TOOTH_RADIUS, bearing, bearing, place, 0)
            # A tooth's middle is 0.3 of a pitch from its start, and a gap's is 0.8.
            rolled = (bearing - phase) * before / 360 - 0.3
            phase = bearing + 180 - (0.8 - rolled) * 360 / teeth
        x, z = place
        radius, spokes = (teeth + 1.6) * TOOTH_RADIUS, 6 if teeth > 14 else 4
        gear(radius, teeth, material, spokes, 0.04, at=(x, 0, z), turn=(0, -phase, 0), name=name)
        disc(0.03, 0.3, (x, 0.3, z), IRON)
        before = teeth


@prop
def great_wheels():
    """Man-high, in an oak frame, over the drums that set the night's codes."""
    for x, height in [(-0.95, 2.2), (0.78, 3.4)]:
        box((0.16, 0.16, height), (x, 0.14, 0), BEAM, 0.012)
    box((1.9, 0.12, 0.18), (-0.08, 0.1, 1.46), BEAM, 0.012)
    with group(at=(-0.2, -0.04, 1.55)):
        train = [(None, 46, 0), (None, 12, 48), (None, 19, 95)]
        meshed(train, (OLD_BRONZE, STEEL, VERDIGRIS))
    with group(at=(-0.2, -0.12, 1.55)):
        meshed([(None, 13, 0), (None, 22, 205)], (COPPER, VERDIGRIS))
    with group(at=(0.78, -0.14, 0)):
        box((0.5, 0.3, 0.78), (0, 0, 0), BEAM, 0.012)
        box((0.44, 0.16, 0.72), (0, -0.02, 0.78), EBONY, 0.012)
        disc(0.012, 0.1, (0, -0.1, 1.2), STEEL)
        for x in spread(4, 0.38):
            cylinder(0.07, 0.085, (x - 0.042, -0.1, 0.88), IVORY, turn=(0, 90, 0))
            for y, z, _ in around(9, 0.07, 900 * x):
                ball(0.011, (x + z / 3, y - 0.1, 0.88 + z), INK, 6)


@prop
def going_train():
    """Parts: the wheels of `GOING_TRAIN` and the `pendulum`, which nothing stands in front of."""
    meshed(GOING_TRAIN, (OLD_BRONZE, STEEL, COPPER))
    with group("pendulum", at=(0, -0.1, 0)):
        disc(0.06, 0.02, (0, 0, 0), STEEL)
        box((0.025, 0.012, 0.8), (0, 0, -0.8), STEEL)
        ball((0.12, 0.03, 0.12), (0, -0.01, -0.82), BRASS)


@prop
def weight_shaft():
    """A brick kerb round the drop, under a pulley whose chains go down into it."""
    kerb = brick(("#8a5a4a", "#74483f", "#96644e", "#5f403a"))
    for side in range(4):
        with group(turn=90 * side):
            box((0.9, 0.14, 0.3), (0.07, -0.45, 0), kerb, 0.008)
            box((0.92, 0.18, 0.05), (0.09, -0.46, 0.3), stone("#8c8890"), 0.012)
    box((0.77, 0.77, 0.2), (0, 0, 0), SOOT, 0)
    for x, hangs in [(0.05, 1.4), (0.33, 2.2)]:
        chain(hangs, 0.075, STEEL, at=(x, 0, 2.4))
    weight = [(0, 0), (0.11, 0), (0.11, 0.42), (0.03, 0.5), (0, 0.5)]
    lathe(weight, (0.05, 0, 0.52), BRASS)
    with group(at=(0.19, 0, 2.4)):
        gear(0.16, 20, OLD_BRONZE, 4, 0.05, at=(0, 0.025, 0))
        box((0.05, 0.11, 0.45), (0, 0, -0.04), IRON)
