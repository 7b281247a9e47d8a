"""What Mina finds in the shut-up house and its attic."""

from items._makings import *
from items.keys import childs_key

DIAGONAL = {"tilt": (0, -45, 0), "seen_from": (-8, 10)}
LOCK = (0.17, 0.036, 0.12)
LOCK_SCREWS = [(x * 0.07, z * 0.045) for x in (-1, 1) for z in (-1, 1)]


@item(size=0.31)
def tape_reel():
    windows = [
        [
            *arc(0.052, start + 18, start + 102, steps=8),
            *arc(0.022, start + 88, start + 32, steps=4),
        ]
        for start in (30, 150, 270)
    ]
    for y in (0, -0.009):
        plate(circle(0.064, steps=44), 0.0015, (0, y, 0), SILVER, [circle(0.004), *windows], 0)
    wound = mm(17, 2, 45, 2, 45, 8.5, 17, 8.5)
    lathe(wound, (0, 0, 0), paint("#7a4222", 0.3), 36, turn=FORWARD)
    lathe(mm(4, -1, 13, -1, 13, 12, 4, 12), (0, 0, 0), RED_ENAMEL, 20, turn=FORWARD)


@item(size=0.29, seen_from=(-20, 18))
def parcel():
    """It stands on its edge. Four flaps of paper meet in the middle of its face."""
    width, depth, kraft = 0.15, 0.036, paint("#c0925a", 0.85)
    half = width / 2
    with group(at=(0, depth / 2, half)):
        tray((width, width, depth), kraft, 0.003, turn=FORWARD)
        tape_reel(name="parcel_reel", at=(0, -0.016, 0))
    with group("parcel_paper", at=(0, -depth / 2, half)):
        for index, side in enumerate(("top", "right", "bottom", "left")):
            with group(turn=(0, 90 * index, 0)), moving(f"parcel_{side}", at=(0, 0, half)):
                flap = mm(-75, 0, -8, -78, 8, -78, 75, 0)
                shade = kraft.shaded((1, 0.88, 0.95, 0.84)[index])
                plate(flap, 0.0005, (0, -0.0006 * ((1, 0, 2, 0.1)[index] + 0.1), 0), shade, bevel=0)
    with group("parcel_wire", at=(0, 0, half)):
        loop = rectangle(width + 0.003, depth + 0.007, (0, -0.001), 0.004)
        for turn in (0, 90):
            with group(turn=(0, turn, 0)):
                for z in (-0.002, 0.002):
                    tube([(x, y, z) for x, y in [*loop, loop[0]]], 0.0014, STEEL, sides=5)
        front = -depth / 2 - 0.006
        wire(spiral(0.009, 0.004, 2.5), 0.0016, STEEL, front)
        wire(smooth(-20, 16, -6, 4, 6, -6, 22, -20), 0.0014, STEEL, front - 0.002)
        with group(at=(0.036, front, -0.036), turn=(0, 42, 0)):
            plate(mm(-24, -5, -16, -13, 26, -13, 26, 13, -16, 13, -24, 5), 0.0006, (0, 0, 0), PAPER)
            words = scribble(3, 10, 4, 1.3) + scribble(3, 20, 8, 1.3)
            decal(f'<path d="{words}" {PEN} stroke-width=".8"/>', 36, 24, (0.007, -0.0008, 0))


@item(size=0.42, **DIAGONAL)
def snips():
    for side in (-1, 1):
        with group(at=(0, side * 0.002, 0), turn=(0, -side * 9, 0), scale=(1, 1, side)):
            blade = [*mm(-30, -13, -6, -10, 12, 0, 64, 0), *smooth(56, 8, 24, 17, -4, 11, -30, -4)]
            slab(blade, 0.004, TOOL_STEEL, bevel=0.001)
            wire(smooth(-26, -8, -58, -17, -100, -9), (0.0065, 0.009, 0.007), RED_ENAMEL, sides=10)
            ball(0.007, (-0.1, 0, -0.009), RED_ENAMEL, 10)
    disc(0.0075, 0.013, (0, 0.0065, 0), BRASS, 6)


def _rod():
    """0.6 long, lying along x. Returns where its socket opens."""
    rod(mm(13, 0, 12, 520), -0.28, OAK, 14)
    rod(smooth(0, 0, 19, 12, 13, 30, 18, 70, 18, 120, 13, 150), -0.3, IVORY)
    ring(0.014, 0.003, (-0.148, 0, 0), BRASS, turn=90)
    return 0.3


def _socket(**place):
    rod(mm(12, 0, 17, 3, 15, 8, 17, 52, 23, 58, 23, 66, 12, 66, 12, 30), 0.234, BRASS, **place)


@item(size=0.48, pose=(0, -24, -20), tilt=(0, -20, 0), seen_from=(10, 10))
def blind_rod():
    _rod()
    _socket(name="blind_rod_socket")


@item(size=0.36, tilt=(0, 20, 0))
def curtain_hook():
    """It stands on its peg."""
    peg = [*mm(0, 0, 10, 0, 10, 26), *smooth(17, 27, 16, 34, 9, 40, 12, 46, 7, 54)]
    lathe(peg, (0, 0, 0), BRASS, 18)
    crook = [*smooth(0, 50, 4, 66, 26, 84), *arc(0.034, -15, 205, (-0.003, 0.106), 16)]
    wire(crook, (0.007, 0.008, 0.007, 0.005), BRASS, sides=10)
    ball(0.009, (crook[-1][0], 0, crook[-1][1]), CHINA, 12)


@item(size=0.48, pose=(0, -24, 0), tilt=(0, -20, 0), seen_from=(-8, 10))
def hatch_pole():
    mouth = _rod()
    _socket()
    curtain_hook(at=(mouth - 0.026, 0, 0), turn=ALONG)


def _wheel(teeth, material, spokes):
    """All three have teeth of one size, so they mesh at the sum of their pitch radii."""
    gear(0.0021 * teeth + 0.004, teeth, material, spokes, 0.005)
    disc(0.0018, 0.0005, (0, -0.008, 0), SOOT, 10)


@item(size=0.23)
def small_wheel():
    _wheel(7, SILVER, 0)


@item(size=0.28)
def middle_wheel():
    _wheel(12, COPPER, 4)


@item(size=0.32)
def large_wheel():
    _wheel(19, BRASS, 6)


@item(size=0.33, pose=(24, 0, 0), seen_from=(-18, 10))
def casket():
    width, depth, height = 0.2, 0.125, 0.06
    lacquer = wood("#3c7068", 0.25).but(tile=0.3)
    box((width + 0.012, depth + 0.012, 0.01), (0, 0, 0.006), MAHOGANY)
    tray((width, depth, height - 0.012), lacquer, 0.009, at=(0, 0, 0.012))
    box((width - 0.016, depth - 0.016, 0.028), (0, 0, 0.026), fabric("#e8dcc0", 0.08), 0.013)
    childs_key(name="casket_key", at=(0.004, -0.008, 0.056), turn=(-76, 0, 0), scale=1.7)
    with group(at=(0, -depth / 2, 0.038)):
        plate(rectangle(0.07, 0.024, radius=0.01), 0.002, (0, 0, 0), BRASS)
        name = f'<path d="{scribble(17, 16, 7, 2)}" {PEN} stroke-width="1.1"/>'
        decal(name, 70, 24, (0, -0.0022, 0))
    for x in (-1, 1):
        hinge(0.03, at=(x * 0.06, depth / 2 + 0.001, height))
        for y in (-1, 1):
            ball(0.009, (x * 0.092, y * 0.054, 0.005), BRASS, 10)
            cylinder(0.005, 0.044, (x * 0.098, y * 0.0605, 0.016), BRASS, 10)
    with moving("casket_lid", at=(0, depth / 2, height)), group(at=(0, -depth / 2, 0), turn=FLAT):
        outline = rectangle(width + 0.008, depth + 0.008)
        plate(outline, 0.016, (0, 0, 0), lacquer, [rectangle(width - 0.02, depth - 0.02)], 0.002)
        plate(outline, 0.006, (0, -0.015, 0), MAHOGANY.but(tile=0.3), bevel=0.002)
        border = rectangle(width - 0.008, depth - 0.008, radius=0.006)
        wire([*border, border[0]], 0.0012, BRASS, -0.021)
        wheels = [("small", small_wheel, -70, 7), ("middle", middle_wheel, -28, 12)]
        wheels += [("large", large_wheel, 39, 19)]
        with group("casket_pins", at=(0, -0.021, 0)):
            for size, wheel, x, teeth in wheels:
                disc(0.003, 0.013, (x / 1000, 0, 0), SILVER, 10)
                disc(0.006, 0.002, (x / 1000, 0, 0), BRASS, 14)
                ring(0.0021 * teeth, 0.0005, (x / 1000, 0, 0), IVORY)
                wheel(name=f"casket_{size}", at=(x / 1000, -0.002, 0), hidden=True)


SCORCHED = metal("#77716e", 0.5, 0.13).but(metallic=0.55, tile=0.15)


@textures.texture
def _scorch():
    """Iron that the fire has licked from the lower left: black, then brown, then blued."""
    shape = (360, 510)
    y, x = np.mgrid[: shape[0], : shape[1]] / shape[0]
    heat = 0.42 + 0.5 * y - 0.3 * x + 0.11 * textures.noise(41, 5, 1.3, 0.5, shape)
    tints = [textures.rgb(c) for c in ("#8a8886", "#6c7080", "#6a4c38", "#2c2624", "#1c1a1a")]
    iron = np.dstack([np.interp(heat, (0, 0.25, 0.42, 0.65, 1), each) for each in zip(*tints)])
    return iron * (1 + 0.07 * textures.noise(42, 70, shape=shape))[..., None]


@prop
def lock_case():
    """Without its cover, open towards the viewer, with its back at y = 0."""
    width, depth, height = LOCK
    outline = rectangle(width, height, radius=0.008)
    plate(outline, 0.003, (0, 0, 0), SCORCHED)
    inside = rectangle(width - 0.008, height - 0.008, radius=0.005)
    plate(outline, depth - 0.005, (0, -0.002, 0), SCORCHED, [inside])
    box((0.005, depth + 0.008, height + 0.03), (width / 2, -depth / 2, -0.075), SCORCHED, 0.002)


@prop
def lock_cover():
    """It closes the case at y = -0.033."""
    face = picture(_scorch(), 0.5, metallic=0.35)
    plate(rectangle(LOCK[0], LOCK[2], radius=0.008), 0.003, (0, 0, 0), face)
    border = rectangle(0.122, 0.096, radius=0.012)
    wire([*border, border[0]], 0.0012, OLD_BRASS, -0.003)
    wren_relief(0.056, OLD_BRASS, at=(-0.022, -0.003, 0))
    escutcheon(0.046, OLD_BRASS, at=(0.034, -0.003, 0))


@item(size=0.37)
def burnt_lock():
    lock_case()
    lock_cover(at=(0, -0.033, 0))
    for index, (x, z) in enumerate(LOCK_SCREWS):
        screw(0.007, STEEL, at=(x, -0.036, z), turn=(0, 50 * index + 20, 0))
