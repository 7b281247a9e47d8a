"""Ha's house from outside, with its hill, its road and its gate. The front door is at the origin."""

from kit import *

STONE = masonry(("#7d7f7c", "#6c7476", "#847e70"), 0.8)
DRESSING = stone("#a5a59c")
SLATES = Material(
    roughness=0.33,
    texture=textures.bond(("#3c4b58", "#33414f", "#465563"), "#161c22", 8, 12, 0.5, 0.1, 0.07),
    tile=3.6,
    bump=0.04,
)
TRIM = paint("#23484c")
DARK_PANE, LIT_PANE = glaze("#16283a"), lit("#ffbe68", 2.6)
GRASS = Material("#35483f", 0.9, texture=textures.mottle(0.13), tile=11, bump=0.9)
COBBLES = wet(masonry(("#464e56", "#384048", "#50555a"), 0.42, 2))
SHRUBS = [Material(colour, 0.5) for colour in ("#28452f", "#1f3a30", "#38563a")]
GATE_Y = -15
ROAD = np.array(
    curve(
        [
            (0, -1.5, 0),
            (0, -9, 0),
            (0, -17, 0),
            (-4, -24, 0),
            (-11, -30, 0),
            (-10, -38, 0),
            (-1, -44, 0),
            (5, -52, 0),
            (2, -62, 0),
            (-8, -74, 0),
            (-14, -90, 0),
        ],
        14,
    )
)


def height(x, y):
    """Of the ground: level round the house, then falling away on all sides."""
    beyond = np.maximum(np.hypot(x, y * 0.8) - 8, 0)
    swell = np.sin(x * 0.17 + 1) * np.cos(y * 0.13) * np.minimum(beyond / 30, 0.7)
    return 15 * (np.exp(-((beyond / 27) ** 1.7)) - 1) + swell


def on_ground(x, y, lift=0):
    return np.array([x, y, height(x, y) + lift])


@textures.texture
def mist(seed):
    y, x = np.mgrid[-1:1:128j, -1:1:512j]
    wisps = np.clip(0.6 + 0.3 * textures.noise(seed, 4, 0.8, 2, x.shape), 0, 1)
    return np.dstack([np.ones((*x.shape, 3)), wisps * ((1 - x**2) * (1 - y**2)) ** 2.5])


def vapour(size, at, colour, opacity, seed=0, **place):
    """Mist, smoke, or the glow of a lamp in wet air."""
    material = picture(mist(seed), colour=colour, glow=1, opacity=opacity, cut=True, shadow=False)
    return sheet(size, at, material, **place)


@prop
def grounds(cover=GRASS):
    """Parts: those of the house and of the gate."""
    surface(
        lambda u, v: (x := 220 * u - 110, y := 170 * v - 100, height(x, y)), 170, (0, 0, 0), cover
    )
    across = unit(np.cross(np.gradient(ROAD, axis=0), (0, 0, 1)))

    def road(u, v):
        x, y, _ = (ROAD[:, None] - across[:, None] * (u[..., None] - 0.5) * 3.6).transpose(2, 0, 1)
        return x, y, height(x, y) + 0.07

    surface(road, (4, len(ROAD) - 1), (0, 0, 0), COBBLES)
    for side in (-1, 1):
        posts = [on_ground(x, y) for x, y, _ in (ROAD + side * across * 2.3)[34::4]]
        for at in posts:
            box((0.16, 0.16, 1.2), at - (0, 0, 0.2), DRIFTWOOD, 0)
        for lift in (0.45, 0.85):
            tube(np.add(posts, (0, 0, lift)), 0.035, DRIFTWOOD, sides=4)
    house()
    gate(at=on_ground(0, GATE_Y))
    for seed, (x, y, tall) in enumerate(
        [
            (-11.5, 1, 12),
            (12.5, 3, 11),
            (-19, -5, 8),
            (20, -6, 8),
            (29, 2, 9),
            (-31, 3, 8),
            (13, -31, 7),
            (-24, -27, 7),
        ]
    ):
        tree(tall, seed + 3, 6 if seed < 2 else 5, at=on_ground(x, y, -0.2))
    random = np.random.default_rng(5)
    for seed, (x, y) in enumerate(random.uniform((-42, -48), (42, 2), (110, 2))):
        if np.hypot(*(ROAD[:, :2] - (x, y)).T).min() > 4.2 and np.hypot(x, y) > 10:
            size = random.uniform(0.6, 1.4)
            bush((size * 1.4, size, size), 520, size * 0.26, seed, SHRUBS, at=on_ground(x, y, 0.2))
    for x in (-6.4, -4.6, -3, 3, 4.8, 7):
        bush(
            (1.1, 0.7, 0.9), 700, 0.2, round(abs(x) * 3), SHRUBS, at=(x, -1 if x < 4 else -1.9, 0.4)
        )
    for ridge, y in enumerate((70, 110)):
        x = np.linspace(-260, 260, 400)
        crest = -13 + 7 * ridge + 3 * textures.noise(ridge, 5, 0.85, 1, (8, 400))[0]
        plate(
            [(260, -60), *zip(x[::-1], crest), (-260, -60)], 0.1, (0, y - 12, 0), SHRUBS[1], bevel=0
        )


@prop
def house():
    """Parts: `lamplight`, hidden, in some of the windows, and `attic_light`."""
    gabled(7, 11.5, 7, 3.6, at=(-6.5, 4, 0), turn=-90)
    gabled(5.2, 8, 8.4, 4.4)
    tower(at=(5.6, 0.7, 0))
    for x, tall in [(-5.4, 12.6), (-1.7, 13.4)]:
        box((1.1, 0.9, tall), (x, 4, 0), STONE)
        box((1.35, 1.15, 0.25), (x, 4, tall - 0.3), DRESSING)
        for dx in (-0.28, 0.28):
            cylinder(0.16, 0.75, (x + dx, 4, tall), TERRACOTTA, 10)
    for x in np.linspace(-6.2, 4, 26):
        finial(0.5, IRON, at=(x, 4, 10.7))
    gabled(1.5, 2.5, 1.5, 0.9, at=(-4.3, 0.9, 7.2))

    lamplight = group("lamplight", hidden=True)
    windows = [
        (-5.4, 0.5, 1.1, 1),
        (-3.7, 0.5, 1.1, 1),
        (-5.4, 0.5, 4.4, 0),
        (-3.7, 0.5, 4.4, 1),
        (-1.15, 0, 4.7, 0),
        (1.15, 0, 4.7, 0),
        (3.3, 0.5, 4.4, 1),
        (5.6, -0.9, 1.2, 1),
        (5.6, -0.9, 4.6, 0),
        (5.6, -0.9, 7.6, 1),
    ]
    for x, y, z, is_lit in windows:
        sash(at=(x, y, z))
        if is_lit:
            with lamplight:
                plate(arch(0.95, 1.9), 0.01, (x, y - 0.02, z), LIT_PANE, bevel=0)
    sash(at=(-4.3, 0.9, 7.55), scale=0.66)
    with group(at=(0, 0, 9.5)):
        disc(1, 0.02, (0, 0, 0), DARK_PANE)
        disc(1, 0.04, (0, 0, 0), lit("#ffc878", 4), name="attic_light")
        frame(circle(1), 0.26, DRESSING, 0.2)
        gear(0.55, 12, IRON, 6, 0.05, at=(0, -0.05, 0))
        for x, z, _ in around(12, 1):
            tube([(x / 2, -0.07, z / 2), (x, -0.07, z)], 0.025, IRON, sides=4)

    box((1.2, 0.06, 2.2), (0, 0, 0.1), paint("#1f7478"))
    gear(0.36, 14, at=(0, -0.03, 1.55))
    plate(arc((0.6, 0.42), 0, 180, (0, 2.36)), 0.04, (0, 0, 0), LIT_PANE)
    casing(1.25, 2.85)
    box((5.6, 2.2, 0.14), (0, -0.8, 0), DRESSING)
    box((5.7, 1.75, 0.12), (0, -0.7, 3.35), SLATES, turn=(24, 0, 0))
    box((5.4, 0.18, 0.22), (0, -1.3, 2.9), WALNUT)
    for x in (-2.5, 2.5):
        box((0.2, 0.2, 3), (x, -1.3, 0), WALNUT)
    ball((0.11, 0.11, 0.17), (-1.1, -0.4, 1.8), glowing(WARM, 24))
    ivy([(-2.4, 3), (-2, 5), (-2.3, 7), (-1.5, 8.4)], 0.6, 700, 0.22, at=(0, -0.02, 0))


@prop
def gabled(width, depth, eaves, rise):
    """A block with its gable at the origin, facing the viewer."""
    plate(
        mirrored([(width / 2, 0), (width / 2, eaves), (0, eaves + rise)]),
        depth,
        (0, depth, 0),
        STONE,
    )
    drop = 0.4 * rise / (width / 2)
    slope = [
        (0, eaves + rise),
        (width / 2 + 0.4, eaves - drop),
        (width / 2 + 0.4, eaves - drop + 0.2),
        (0, eaves + rise + 0.24),
    ]
    for side in (-1, 1):
        plate(np.array(slope) * (side, 1), depth + 0.6, (0, depth + 0.3, 0), SLATES)
        plate(np.array(slope) * (side, 1) - (0, 0.16), 0.08, (0, -0.26, 0), DRESSING)
        for z in np.arange(0, eaves - 0.4, 0.8):
            box((0.5, 0.5, 0.4), (side * (width / 2 - 0.21), 0.21, z), DRESSING, 0.02)
    finial(rise * 0.3, IRON, at=(0, -0.2, eaves + rise + 0.15))
    for z in np.arange(3.7, eaves, 3.7):
        box((width + 0.14, depth + 0.14, 0.16), (0, depth / 2, z), DRESSING)


@prop
def tower():
    box((3.2, 3.2, 13.4), (0, 0, 0), STONE)
    for z in (3.7, 7, 10.2, 13.2):
        box((3.5, 3.5, 0.22), (0, 0, z), DRESSING, 0.04)
    lathe(curve([(2.9, 13.4), (1.5, 14.9), (0.08, 19)]), (0, 0, 0), SLATES, 4)
    dial(1.05, 11, 55, at=(0, -1.68, 11.75))
    cylinder(0.04, 1, (0, 0, 18.8), IRON, 6)
    plate(np.array(WREN) * 1.3, 0.04, (0, 0, 20.1), BRASS)
    for radius, x, z in [(1.25, 1.75, 9.2), (0.8, 2.05, 7.35)]:
        gear(radius, round(radius * 14), COPPER, at=(x, -0.6, z))


@prop
def sash():
    outline = arch(0.95, 1.9)
    plate(outline, 0.01, (0, 0, 0), DARK_PANE, bevel=0)
    frame(outline, 0.15, DRESSING, 0.12)
    box((0.07, 0.1, 1.9), (0, 0, 0), TRIM)
    for z in (0.7, 1.38):
        box((0.95, 0.09, 0.055), (0, 0, z), TRIM)
    box((1.4, 0.4, 0.1), (0, 0, -0.2), DRESSING)


@prop
def gate():
    """It stands open. Part: `gate_lamps`, hidden."""
    lamps = group("gate_lamps", hidden=True)
    for side in (-1, 1):
        x = side * 2.35
        box((0.7, 0.7, 3.3), (x, 0, -0.5), STONE.but(tile=2), 0.02)
        box((0.9, 0.9, 0.14), (x, 0, 2.8), DRESSING, 0.03)
        lathe(curve([(0.25, 0), (0.09, 0.14), (0.14, 0.22)]), (x, 0, 2.94), DRESSING)
        ball(0.22, (x, 0, 3.34), glaze("#7d8c98"))
        with lamps:
            ball(0.23, (x, 0, 3.34), glowing(WARM, 6))
        with group(at=(side * 2, 0, 0.15), turn=-side * 56, scale=(-side, 1, 1)):
            for bar in np.linspace(0.05, 1.95, 13):
                _railing(bar, 0, 2.2 + 0.7 * np.sin(bar / 2 * np.pi / 2) ** 2)
            for z in (0.12, 0.65, 1.95):
                box((2, 0.04, 0.05), (1, 0, z), IRON)
            gear(0.42, 16, metal("#a88a4c"), at=(1, -0.02, 1.32))
            for along in (0.5, 1.5):
                scroll(0.9, IRON, at=(along, -0.02, 0.42))
        for along in np.arange(3.2, 20):
            z = height(along * side, GATE_Y) - height(0, GATE_Y)
            box((1.02, 0.4, 1.4), (side * along, 0, z - 0.6), STONE.but(tile=2), 0.02)
            box((1.02, 0.04, 0.05), (side * along, 0, z + 1.9), IRON)
            for bar in spread(5, 1):
                _railing(side * along + bar, z + 0.8, 1.35)


def _railing(x, z, tall):
    lathe([(0.018, 0), (0.018, tall), (0.045, tall + 0.03), (0, tall + 0.2)], (x, 0, z), IRON, 6)


@prop
def patrol_car():
    """It drives to the right, with all its lamps on."""
    white, navy = glaze("#b8bec4"), glaze("#1d3260")
    body = [
        (-2.1, 0.3),
        (2.1, 0.3),
        (2.15, 0.72),
        (1.95, 0.84),
        (0.9, 0.93),
        (-1.9, 0.93),
        (-2.15, 0.8),
    ]
    plate(body, 1.7, (0, 0.85, 0), white, bevel=0.07)
    plate(
        [(-1.45, 0.9), (1, 0.9), (0.4, 1.4), (-0.95, 1.4)], 1.5, (0, 0.75, 0), DARK_PANE, bevel=0.05
    )
    box((1.45, 1.5, 0.07), (-0.28, 0, 1.38), white, 0.03)
    box((4.1, 1.72, 0.16), (0, 0, 0.56), navy)
    box((4.45, 1.66, 0.12), (0, 0, 0.3), STEEL, 0.05)
    for side, colour in ((-1, "#ff2a20"), (1, "#2a6cff")):
        for x, lean in [(-1.42, 45), (-0.25, 0), (0.97, -50)]:
            box((0.09, 0.06, 0.7 if lean else 0.5), (x, side * 0.74, 0.9), white, turn=(0, lean, 0))
        for x in (-1.3, 1.35):
            disc(0.35, 0.24, (x, side * 0.76 + 0.12, 0.35), INK)
            disc(0.19, 0.27, (x, side * 0.76 + 0.135, 0.35), STEEL)
        box((0.3, 0.5, 0.16), (-0.25, side * 0.3, 1.46), glowing(colour, 60), 0.04)
        lamp((-0.25, side * 1.7, 2.1), 170, colour, 0.2)
        box((0.06, 0.36, 0.13), (-2.14, side * 0.58, 0.66), glowing("#ff2414", 9))
        box((0.1, 0.32, 0.15), (2.12, side * 0.58, 0.58), glowing(DAY, 40))
    spotlight((2.3, 0, 1), (12, 0, 0), 9000, "#ffe2b0", 62, 0.2)
