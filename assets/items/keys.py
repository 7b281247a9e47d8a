"""Keys. Each lies along x with its bow, which tells what it opens, at the left."""

from items._makings import *

BOW = (-0.04, 0, 0)
key = item(size=0.4, tilt=(0, 40, 0), seen_from=(-10, 12))

STEPPED = (0, -19, 6, -19, 6, -12, 12, -12, 12, -19, 19, -19, 19, -8)
FORKED = (0, -15, 5, -15, 5, -20, 9, -20, 9, -9, 14, -9, 14, -20, 19, -20)
COMB = (0, -20, 4, -20, 4, -13, 8, -13, 8, -20, 11, -20, 11, -13, 15, -13, 15, -20, 19, -20)


def _shank(material, wards=None):
    collar = smooth(3, 0, 6.5, 4, 4, 8, 6, 12, 3.6, 16)
    rod([*collar, *mm(3.4, 52, 4.8, 54, 3.4, 56, 3.4, 82, 0, 85)], -0.021, material, 14)
    if wards:
        with group(at=(0.04, 0, 0)):
            slab(mm(0, 0, *wards, 19, 0), 0.0036, material, bevel=0.0005)


def _bow(outline, material, enamel):
    """Enamel on both faces, inside a metal rim."""
    slab(outline, 0.005, enamel)
    wire([*outline, outline[0]], 0.0017, material, sides=6).matrix[1, 1] = 2


@key
def cabinet_key():
    _shank(BRASS, STEPPED)
    cloud = [
        *arc(0.0095, -90, 95, (0.014, -0.005), 8),
        *arc(0.0135, 5, 165, (-0.001, 0.005), 9),
        *arc(0.0115, 80, 270, (-0.017, -0.003), 8),
    ]
    with group(at=(-0.039, 0, 0.004), turn=(0, -40, 0)):
        _bow(cloud, BRASS, glaze("#e6f0f6"))


@key
def pantry_key():
    _shank(COPPER, FORKED)
    with group(at=BOW, turn=(0, -90, 0)):
        glass = mirrored(smooth(0, -20, 13, -20, 18, -15, 18, 9, 13, 16, 13, 19))
        _bow(glass, COPPER, glaze("#e09a2a"))
        box((0.033, 0.009, 0.008), (0, 0, 0.018), RED_ENAMEL, 0.002)
        slab(rectangle(0.024, 0.015, (0, -0.003), 0.003), 0.0062, CHINA)
        ball((0.0045, 0.0042, 0.0045), (0, 0, -0.003), glaze("#6a2448"), 10)


@key
def bedroom_key():
    _shank(SILVER, COMB)
    crescent = [*arc(0.025, -135, 135, steps=22), *arc(0.019, 108, -108, (-0.011, 0), 16)]
    with group(at=(-0.044, 0, 0)):
        _bow(crescent, SILVER, glaze("#f3e2a0"))


@key
def cellar_key():
    iron = metal("#a9b6bd", 0.4, 0.1)
    _shank(iron, FORKED)
    steps = mm(-24, -20, 20, -20, 20, 22, 9, 22, 9, 11, -2, 11, -2, 1, -13, 1, -13, -9, -24, -9)
    with group(at=BOW, turn=(0, -40, 0)):
        slab(steps, 0.009, iron, [circle(0.005, (0.009, -0.008), 12)])
        for step in range(4):
            at = (0.011 * step - 0.0195, 0, 0.0104 * step - 0.0095)
            box((0.0135, 0.012, 0.003), at, BRASS, 0.0008)


@key
def boiler_key():
    iron = metal("#9b9da4", 0.42, 0.1)
    _shank(iron, STEPPED)
    tongues = [
        *smooth(0, -20, 13, -15, 18, -3, 13, 15),
        *smooth(9, 7, 6, 20, -3, 32),
        *smooth(-4, 20, -9, 8, -14, 15),
        *smooth(-17, 5, -18, -4, -13, -15, -3, -20),
    ]
    with group(at=BOW, turn=(0, -90, 0)):
        slab(tongues, 0.005, iron)
        slab(np.array(tongues) * 0.84, 0.0066, glaze("#e4521e"))
        slab(mirrored(smooth(0, -14, 7, -9, 5, 0, 0, 9)), 0.008, glaze("#ffcf48"))


def _workshop_bow():
    with group(at=BOW):
        slab(circle(0.021), 0.005, BRASS, [circle(0.011)], 0.0015)


@key
def key_blank():
    _shank(BRASS)
    _workshop_bow()
    with group("key_blank_bit", at=(0.0495, 0, -0.011)):
        slab(rectangle(0.025, 0.026, (0, -0.001)), 0.0036, metal("#5f83b8"))
        line = np.array(mm(*FORKED)) - (0.0095, -0.011)
        for side in (-1, 1):
            wire([(-0.0095, 0.007), *line, (0.0095, 0.007)], 0.0005, CHINA, side * 0.0019, 4)


@key
def filed_key():
    _shank(BRASS)
    _workshop_bow()
    with group(at=(0.04, 0, 0)):
        slab(mm(0, 0, *FORKED, 19, 0), 0.0036, metal("#ffe6a6", 0.2), bevel=0.0005)


@item(size=0.36, tilt=(0, 30, 0), seen_from=(-10, 12))
def childs_key(thread=True):
    bow = [(x * r, z * r) for x, z, a in around(9, 1) for r in [0.008 + 0.0007 * np.sin(a)]]
    with group(at=(-0.015, 0, 0)):
        slab(bow, 0.002, BRASS, [circle(0.0038, (-0.001, 0.0005), 10)], 0.0004)
    wire(mm(-8, 0, 2, 0.3, 8, 1.6, 20, 0.6), 0.0017, BRASS, sides=7)
    bit = mm(11, 1, 10, -7, 13, -7.5, 14, -3.5, 16, -4, 16.5, -8, 19.5, -6.5, 19, 0.5)
    slab(bit, 0.0016, BRASS, bevel=0.0003)
    if thread:
        loop = [(-18, -2, 1), (-27, -2, 8), (-24, 0, 20), (-8, 1, 22), (2, 0, 14), (-6, 0, 10)]
        loop += [(-16, 2, 13), (-21, 3, 8), (-18, 2, 1), (-17.5, 0, 0.5), (-18, -2, 1)]
        red = fabric("#e0352c", 0.02)
        tube(np.array(curve(loop, 4)) / 1000, 0.0007, red, sides=5)
        ball(0.0016, (0.002, 0, 0.014), red, 8)
