"""What stands in the rebuilt workshop, apart from its locks."""

from kit import *
from rooms._screen_locks import PALE_WOOD

BEECH, LIME = wood("#c8955c", 0.45), wood("#ecd6ac", 0.6)
MACHINE_GREEN = paint("#2f5c50", 0.35)
O = (0, 0, 0)


@prop
def boarding(left, right, low, high):
    for index, x in enumerate(spread(max(1, round((right - left) / 0.2)), right - left)):
        width = (right - left) / max(1, round((right - left) / 0.2))
        shade = PALE_WOOD.shaded((0.94, 0.8, 1, 0.87, 0.76)[index % 5])
        box((width - 0.004, 0.02, high - low), (x + (left + right) / 2, -0.01, low), shade, 0.005)


@prop
def workbench(width=2.1, depth=0.62):
    """0.9 high, with its back at the origin."""
    box((width, depth, 0.08), (0, -depth / 2, 0.82), BEECH, 0.008)
    box((width - 0.2, depth - 0.1, 0.17), (0, -depth / 2 + 0.02, 0.65), BEECH.shaded(0.8))
    box((width - 0.2, depth - 0.16, 0.03), (0, -depth / 2, 0.18), BEECH.shaded(0.85))
    for x in spread(4, width - 0.4):
        drawer(0.39, 0.3, 0.13, BEECH, at=(x, -depth + 0.065, 0.67))
    for x in (-1, 1):
        for y in (-0.07, 0.08 - depth):
            box((0.09, 0.09, 0.82), (x * (width / 2 - 0.12), y, 0), BEECH, 0.008)
    crate((0.42, 0.3, 0.26), at=(-0.55, -0.28, 0.21))
    for layer in range(4):
        box((0.8 - 0.08 * layer, 0.25, 0.035), (0.35, -0.3, 0.21 + 0.037 * layer), LIME)


@prop
def vice():
    """Its jaws grip at (0, 0, 0.2)."""
    cylinder(0.085, 0.025, O, MACHINE_GREEN)
    box((0.25, 0.085, 0.085), (0, 0, 0.025), MACHINE_GREEN, 0.02)
    jaw = [(0.012, 0.15), (0.04, 0.09), (0.11, 0.09), *arc(0.098, 10, 90, (0.012, 0.11), 6)]
    for side in (-1, 1):
        plate(np.array(jaw) * (side, 1), 0.11, (0, 0.055, 0), MACHINE_GREEN, bevel=0.006)
        box((0.012, 0.12, 0.04), (side * 0.012, 0, 0.17), STEEL, 0.001)
    tube([(0.1, 0, 0.07), (0.19, 0, 0.07)], 0.014, STEEL)
    tube([(0.18, -0.04, 0.02), (0.18, 0.06, 0.17)], 0.007, STEEL)
    ball(0.014, (0.18, 0.06, 0.17), STEEL)


@prop
def tool_rack(width=1.05):
    """Centred on the wall: keys above, tools below."""
    box((width, 0.02, 0.72), (0, -0.01, -0.36), paint("#27484e", 0.6))
    frame(rectangle(width, 0.72), 0.03, BEECH, at=(0, -0.01, 0))
    for index, x in enumerate(spread(9, width - 0.1)):
        material, length = (BRASS, STEEL, COPPER)[index % 3], 0.1 + 0.02 * (index * 5 % 4)
        with group(at=(x, -0.03, 0.26)):
            screw(0.007, at=(0, 0, 0.018))
            ring(0.022, 0.0055, O, material)
            tube([(0, 0, -0.022), (0, 0, -length)], 0.006, material)
            box((0.03, 0.005, 0.028), (0.015, 0, -length), material, 0.001)
    box((0.56, 0.05, 0.022), (-0.2, -0.04, -0.04), BEECH)
    for index, x in enumerate(np.linspace(-0.42, 0.02, 6)):
        with group(at=(x, -0.045, -0.02)):
            lathe(curve([(0.01, 0), (0.017, 0.06), (0, 0.1)]), O, MAHOGANY, 12)
            length = 0.28 - 0.022 * index
            box((0.026 - 0.003 * index, 0.005, length), (0, 0, -length), SILVER, 0.001)
    box((0.024, 0.02, 0.32), (0.19, -0.035, -0.3), LIME, 0.008)
    box((0.12, 0.035, 0.04), (0.19, -0.04, 0.01), STEEL, 0.008)
    gear(0.09, at=(0.38, -0.025, -0.04))
    gear(0.06, material=COPPER, at=(0.37, -0.025, -0.185))


@prop
def shavings(count, area, seed=0):
    random = np.random.default_rng(seed)
    for _ in range(count):
        curl = upright(spiral(0.022, 0.008, 1.8, -90, (0, 0.024)))
        at = (*(random.uniform(-0.5, 0.5, 2) * area), 0)
        tube(curl, 0.002, PALE_WOOD, at, 4, turn=random.uniform(-50, 50), scale=(1.5, 3, 1.1))


@prop
def glue_stove():
    """Carved, since Ha would not have a real one again. Parts: `body` and its `door`."""
    timber = wood("#b9814e", 0.5)
    with group("body"):
        box((0.5, 0.42, 0.04), (0, 0, 0.16), timber, 0.012)
        box((0.54, 0.46, 0.045), (0, 0, 0.76), timber, 0.016)
        box((0.44, 0.03, 0.56), (0, 0.17, 0.2), wood("#3a2618"))
        for side in (-1, 1):
            box((0.03, 0.36, 0.56), (side * 0.205, 0, 0.2), timber)
            baluster(0.56, 0.026, timber, at=(side * 0.215, -0.185, 0.2))
            for y in (-0.16, 0.16):
                leg = [
                    (side * 0.2, y, 0.17),
                    (side * 0.245, y * 1.2, 0.1),
                    (side * 0.23, y * 1.1, 0),
                ]
                tube(curve(leg), (0.035, 0.018, 0.024), timber)
        mouth = np.array(arch(0.28, 0.32, 0.08)) + (0, 0.37)
        plate(rectangle(0.42, 0.56, (0, 0.48)), 0.02, (0, -0.16, 0), timber, [mouth])
        box((0.38, 0.32, 0.02), (0, 0, 0.35), wood("#3a2618"))
        panel(0.28, 0.1, timber, at=(0, -0.18, 0.275))
        with group("door", at=(-0.15, -0.182, 0.36)), group(at=(0.15, 0, 0)):
            plate(arch(0.3, 0.34, 0.085), 0.016, O, timber.shaded(0.85), bevel=0.004)
            frame(arch(0.26, 0.3, 0.07), 0.016, LIME, at=(0, -0.016, 0.02))
            for x, tall in [(-0.06, 0.13), (0, 0.2), (0.06, 0.15)]:
                tongue = mirrored(curve([(0.01, 0), (0.032, tall * 0.3), (0, tall)]))
                plate(tongue, 0.008 + tall / 40, (x, -0.016, 0.06), LIME, bevel=0.003)
            knob(0.016, at=(0.125, -0.016, 0.15))
    pipe([(0, 0.1, 0.8), (0, 0.1, 1.9), (0, 0.33, 2.1), (0.45, 0.33, 2.1)], 0.055, timber)
    with group(at=(0.09, -0.08, 0.805)):
        lathe(curve([(0.06, 0), (0.095, 0.06), (0.08, 0.13), (0.09, 0.14)]), O, COPPER)
        cylinder(0.078, 0.125, O, glaze("#7a4a14"))
        tube([(0, 0, 0.1), (0.08, 0.02, 0.3)], 0.008, BEECH)


@prop
def plank_door(width=0.95, height=2.1):
    """There is a square hole where its lock should be."""
    casing(width, height, BEECH)
    sheet((width, height), (0, 0.16, height / 2), SOOT)
    for index, x in enumerate(spread(5, width - 0.02)):
        spans = [(0.005, 1.02), (1.22, height - 0.02)] if index == 3 else [(0.005, height - 0.02)]
        for low, high in spans:
            shade = LIME.shaded(0.92 - 0.09 * (index % 2))
            box((0.18, 0.03, high - low), (x, 0.07, low), shade, 0.006)
    for z in (0.25, 1.72):
        box((width - 0.08, 0.025, 0.13), (0, 0.043, z), BEECH)
        hinge = [(0, -0.03), (0.5, -0.018), (0.55, -0.04), (0.64, 0), (0.55, 0.04), (0.5, 0.018)]
        plate([*hinge, (0, 0.03)], 0.006, (-width / 2, 0.03, z + 0.065), IRON)
    plate([(-0.42, 0.38), (-0.28, 0.38), (0.02, 1.72), (-0.12, 1.72)], 0.024, (0, 0.055, 0), BEECH)
    for x in (0.06, 0.31):
        for z in (0.99, 1.25):
            disc(0.007, 0.002, (x, 0.055, z), SOOT, 10)


@prop
def bench_clutter():
    papers(3, at=(-0.2, -0.28, 0.001))
    jar(0.15, glaze("#5a7a6a"), at=(-0.22, -0.1, 0))
    bottle(0.24, at=(-0.1, -0.12, 0))
    mantel_clock(LIME, hour=None, minute=None, at=(-0.62, -0.13, 0), scale=0.9)
    shavings(7, (1.2, 0.1), at=(0, -0.52, 0))
