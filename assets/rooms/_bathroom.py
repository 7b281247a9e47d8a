"""The bathroom's shell and fittings, which both episodes show.

`shell()` is the tiled room; `fittings()` puts the bath, the rail, the basin and the cabinet on its
back wall. The mirror is an episode's own, at `MIRROR_AT`.
"""

from kit import *

SIZE = (5.0, 4.8, 2.9)
EYE, TARGET, LENS = (0, -2.2, 1.7), (0, 2.4, 1.2), 26.5
BATH_AT, MIRROR_AT, CABINET_AT = (-0.72, -0.5, 0), (0.78, 0, 1.89), (1.72, 0, 1.4)
SCONCE_AT = (0.1, 0, 1.92)
TILED_TO = 1.3
SEA_GREEN = tiles("#4fa08c", "#48968a", "#5aab94", size=0.16, joint="#c8d4c4")
DEEP_GREEN, ENAMEL, WHITE_PAINT = glaze("#1d5a52"), glaze("#f0ede2"), paint("#dfe0d2")


def shell(ceiling=CEILING, **window_options):
    """Returns the `Interior`. The options are those of the window over the bath."""
    floor = tiles("#d9d6c6", "#27504c", size=0.24)
    paper_ = wallpaper("#b9cdb8", "#93b3a0", "sprigs", 0.26)
    opening = (BATH_AT[0], 0.9, 1.45, 2.5)
    walls = Interior(SIZE, paper_, floor, ceiling, trim=WHITE_PAINT, back=[opening])
    for side, length in zip((walls.back, walls.left, walls.front, walls.right), SIZE[:2] * 2):
        with side:
            box((length, 0.02, TILED_TO), (0, -0.004, 0), SEA_GREEN, 0)
            box((length, 0.06, 0.05), (0, -0.004, TILED_TO), DEEP_GREEN, 0.018)
    with walls.back:
        window(0.9, 1.05, WHITE_PAINT, (2, 2), at=(opening[0], 0, opening[2]), **window_options)
    return walls


@prop
def fittings(curtain=fabric("#e8e2cc")):
    """Build it on the back wall. Parts: `bath`, `rail`, `basin` and `cabinet`."""
    bath(name="bath", at=BATH_AT)
    bath_taps(at=(BATH_AT[0] + 0.55, 0, 0))
    curtain_rail(curtain, name="rail", at=(BATH_AT[0], 0, 2.56))
    basin(name="basin", at=(MIRROR_AT[0], 0, 0))
    cupboard(0.56, 0.17, 0.72, 1, WHITE_PAINT, (1,), name="cabinet", at=CABINET_AT)


@prop
def bath(outside=glaze("#1f5f66")):
    """On claw feet, 1.7 long round the origin; its rim is 0.66 high."""

    def tub(profile, material):
        reach, height = np.array(curve(profile)).T

        def point(u, v):
            stops, angle = np.linspace(0, 1, len(reach)), 2 * np.pi * u
            x, y = [np.sign(c) * np.abs(c) ** 0.62 for c in (np.cos(angle), np.sin(angle))]
            inset = np.interp(v, stops, reach)
            return x * (0.85 - inset), y * (0.39 - inset), np.interp(v, stops, height)

        surface(point, (72, len(reach) - 1), (0, 0, 0), material)

    tub([(0.39, 0.14), (0.17, 0.17), (0.08, 0.34), (0.04, 0.61)], outside)
    tub([(0.04, 0.6), (0, 0.625), (0.03, 0.66), (0.07, 0.62), (0.13, 0.3), (0.39, 0.22)], ENAMEL)
    box((1.1, 0.3, 0.05), (0, 0, 0.18), ENAMEL)
    for x in (-1, 1):
        for y in (-1, 1):
            leg = [(0.52, 0.22, 0.27), (0.58, 0.28, 0.18), (0.57, 0.27, 0.1), (0.6, 0.3, 0.04)]
            tube(np.array(curve(leg)) * (x, y, 1), (0.065, 0.045, 0.024, 0.03), BRASS)
            ball(0.042, (x * 0.6, y * 0.3, 0.042), BRASS, 12)


@prop
def bath_taps():
    for x in (-0.08, 0.08):
        pipe([(x, -0.07, 0), (x, -0.07, 0.88)], 0.014, COPPER)
        tap_head(at=(x, -0.07, 0.88))
    tube([(-0.08, -0.07, 0.84), (0.08, -0.07, 0.84)], 0.018, BRASS)
    spout = [(0, -0.07, 0.84), (0, -0.14, 0.95), (0, -0.27, 0.93), (0, -0.3, 0.83)]
    tube(curve(spout), 0.016, BRASS)


@prop
def tap_head():
    cylinder(0.02, 0.06, (0, 0, 0), BRASS, 12)
    for turn in (25, 115):
        tube([(-0.045, 0, 0.06), (0.045, 0, 0.06)], 0.008, BRASS, turn=turn)
    ball(0.016, (0, 0, 0.068), ENAMEL, 10)


@prop
def curtain_rail(curtain=None):
    """It stands 0.92 off the wall. The curtain is drawn back to the left."""
    pipe([(-0.9, 0, 0), (-0.9, -0.92, 0), (0.9, -0.92, 0), (0.9, 0, 0)], 0.012, BRASS)
    for y in np.linspace(-0.5, -0.12, 6):
        ring(0.03, 0.004, (-0.9, y, -0.018), BRASS)
    if curtain:
        drape(0.5, 1.84, curtain, at=(-0.9, -0.3, -0.045), turn=90, scale=(1, 1.5, 1))


@prop
def basin():
    column = curve([(0.17, 0), (0.1, 0.08), (0.075, 0.45), (0.12, 0.7)])
    lathe(column, (0, -0.24, 0), ENAMEL, flutes=10)
    bowl(0.28, 0.2, ENAMEL, at=(0, -0.28, 0.68), scale=(1.3, 0.92, 1))
    ring(0.275, 0.018, (0, -0.28, 0.88), ENAMEL, turn=FLAT, scale=(1.3, 1, 0.92))
    box((0.66, 0.13, 0.13), (0, -0.075, 0.8), ENAMEL, 0.025)
    for x in (-0.14, 0.14):
        tap_head(at=(x, -0.08, 0.93))
    spout = [(0, -0.08, 0.92), (0, -0.1, 1.03), (0, -0.19, 1.04), (0, -0.22, 0.98)]
    tube(curve(spout), 0.013, BRASS)


@prop
def towel_rail(*towels):
    """With a towel of each material over it."""
    pipe([(-0.33, 0, 0), (-0.33, -0.1, 0), (0.33, -0.1, 0), (0.33, 0, 0)], 0.011, BRASS)
    for x, towel in zip(spread(len(towels) or 1, 0.56), towels):
        box((0.25, 0.05, 0.46), (x, -0.1, -0.435), towel, 0.022)
        box((0.251, 0.052, 0.025), (x, -0.1, -0.36), towel.shaded(0.65), 0.004)
