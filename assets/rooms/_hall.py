"""The entrance hall, which is seen twice: by night, and again before dawn."""

from items.hardware import fuse
from kit import *
from rooms._likenesses import SEOL
from rooms.door import TEAL, bolt, umbrella_stand

GREEN = paint("#276048", 0.32)
PAPERED = wallpaper("#6b6a4c", "#807b56", "damask", 0.27)
ENAMEL = metal("#6f8a88", 0.38, 0.07).but(metallic=0.3)
DIODE, UNLIT_GLASS = glowing("#7dffb0", 6), glaze("#16221e")
SIZE = (6.4, 6.4, 3.25)


@prop
def hall():
    """The clock is on the back wall and the front door on the left one. Parts are named for what
    can be touched."""
    floor = tiles("#d6cdb6", "#2a3432", size=0.42)
    doors = dict(back=[(1.75, 1, 0, 2.2)], left=[(0, 1.2, 0, 2.2)], right=[(0.6, 1.2, 1.2, 2.7)])
    room = Interior(SIZE, PAPERED, floor, dado=1.15, panelling=GREEN, **doors)
    with room.back:
        great_clock(name="clock")
        door(1, 2.2, OAK.shaded(0.85), at=(1.75, 0, 0), name="inner_door")
        box((2, 0.1, 2.6), (1.75, 1.3, 0), lit("#ffc47c", 0.9))
        box((2, 1.2, 0.1), (1.75, 0.7, -0.099), OAK)
        keypad(name="keypad", at=(2.62, 0, 1.45))
        painting(
            0.36,
            0.48,
            SEOL,
            oval=True,
            border=0.05,
            at=(0.85, 0, 1.72),
            scale=0.95,
            name="portrait",
        )
        web_cases(name="webs", at=(-1.85, 0, 1.42))
        with group("table", at=(-1.85, -0.27, 0)):
            table(1.5, 0.44, 0.82)
            cloth(0.9, 0.42, 0.12, fabric("#6a2426"), at=(0, 0, 0.82))
        oil_lamp(34, at=(-1.2, -0.36, 0.82))
        vase(0.26, at=(-2.42, -0.27, 0.82))
        book_pile(2, at=(-2.16, -0.27, 0.83))
        sconce(30, at=(2.72, 0, 2.15))
        for index, (x, radius) in enumerate([(-2.45, 0.11), (-1.85, 0.16), (-1.25, 0.11)]):
            wall_clock(radius, hour=2 + 4 * index, minute=17 * index + 5, at=(x, 0, 2.58))
        wall_clock(0.13, hour=5, minute=40, at=(1.75, 0, 2.68))
        flowerpot(0.2, 0.42, COPPER, at=(2.75, -0.5, 0))
        fern(0.6, at=(2.75, -0.5, 0.38))
        rug(2.6, 1.5, at=(0, -1.55, 0))
    with room.left:
        bolted_door(name="front_door")
        coat_rack(at=(-1.8, 0, 0))
        fuse_box(name="fuse_box", at=(1.6, 0, 1.62))
        umbrella_stand(name="umbrella", at=(0.98, -0.25, 0))
        sconce(48, at=(-0.98, 0, 2.05))
        sconce(on=False, at=(0.98, 0, 2.05))
        painting(0.5, 0.66, at=(2.55, 0, 1.95), seed=2)
        chair(at=(2.35, -0.36, 0), turn=-8)
        rug(1.4, 0.8, "#28484c", "#5c2424", at=(0, -0.62, 0))
    with room.right:
        window(at=(0.6, 0, 1.2), light=45)


@prop
def great_clock():
    """Part: `hollow`, the round recess that takes the pendant."""
    depth = 0.62
    for width, low, high in [
        (1.16, 0, 0.14),
        (1.06, 0.14, 0.62),
        (1.14, 0.62, 0.68),
        (0.9, 0.68, 2.0),
        (1.14, 2.0, 2.07),
    ]:
        reach = depth + (width - 0.9) / 2
        box((width, reach, high - low), (0, -reach / 2, low), MAHOGANY, 0.014)
    panel(0.86, 0.36, WALNUT, at=(0, -depth - 0.08, 0.38))
    wren_relief(0.2, at=(0, -depth - 0.095, 0.38))
    with group(at=(0, -depth, 0)):
        plate(arch(0.56, 1.16), 0.004, (0, 0, 0.76), EBONY)
        frame(arch(0.56, 1.16), 0.035, BRASS, at=(0, 0, 0.76))
        for x, z, radius in [(0, 1.7, 0.15), (-0.15, 1.53, 0.09), (0.15, 1.53, 0.09)]:
            gear(radius, material=COPPER if x else BRASS, at=(x, -0.006, z))
        for side in (-1, 1):
            baluster(1.32, 0.048, WALNUT, at=(side * 0.43, -0.04, 0.68))
            chain(0.4 + 0.06 * side, at=(side * 0.215, -0.03, 1.5))
            cylinder(0.035, 0.2, (side * 0.215, -0.04, 0.9 - 0.06 * side), BRASS)
        with group("hollow", at=(0, -0.004, 1.22)):
            disc(0.1, 0.004, (0, 0, 0), fabric("#173c44", 0.08))
            frame(circle(0.095, steps=48), 0.05, BRASS, 0.045)
    with group(at=(0, 0, 2.07)):
        plate(arch(1.06, 0.98, 0.3), depth + 0.04, (0, 0, 0), MAHOGANY, bevel=0.01)
        frame(arch(1.04, 0.97, 0.3)[1:-1], 0.09, WALNUT, depth + 0.14, closed=False)
        gear(0.43, 48, spokes=0, depth=0.012, at=(0, -depth - 0.04, 0.46))
        dial(0.35, 12, 10, at=(0, -depth - 0.066, 0.46))
        for side in (-1, 1):
            baluster(0.68, 0.035, WALNUT, at=(side * 0.52, -depth - 0.08, 0))
            finial(0.2, at=(side * 0.58, -depth - 0.06, 0.76))


@prop
def bolted_door():
    """The front door from inside, with its eleven bolts. Parts: `glass`, `bolts` and `handle`."""
    casing(1.2, 2.2)
    box((1.18, 0.06, 2.19), (0, 0.07, 0), TEAL)
    with group(at=(0, 0.04, 0)):
        for x in (-0.17, 0.17):
            panel(0.28, 0.6, TEAL, at=(x, 0, 0.5))
        plate(
            arch(0.56, 0.86),
            0.004,
            (0, 0, 1.16),
            picture(textures.mottle(0.11), colour="#4a76b0", glow=1),
            name="glass",
        )
        frame(arch(0.56, 0.86), 0.035, BRASS, at=(0, 0, 1.16))
        for x in (-0.1, 0.1):
            box((0.01, 0.014, 0.84), (x, 0, 1.16), IRON)
        with group("bolts"):
            for side in (-1, 1):
                for z in np.linspace(0.24, 1.96, 5):
                    bolt(0.25, at=(side * 0.35, 0, z), scale=(side, 1, 1))
            bolt(0.15, at=(0, 0, 2.05), turn=(0, -90, 0))
        gear(0.09, at=(0, 0, 0.98))
        knob(0.045, at=(0, -0.01, 0.98), name="handle")


@prop
def coat_rack():
    """Parts: `coat`, `boots` and `trunk`."""
    shelf(1.3, 0.26, at=(0, 0, 2.1))
    hat(at=(-0.3, -0.15, 2.1), turn=(8, 0, 0))
    crate((0.36, 0.22, 0.2), OAK, at=(0.3, -0.13, 2.1))
    box((1.3, 0.025, 0.11), (0, -0.012, 1.8), WALNUT)
    for x in spread(4, 1.24):
        knob(0.022, at=(x, -0.025, 1.86), scale=(1, 2, 1))
    coat(fabric("#b08a56"), 1.08, at=(0.155, -0.04, 1.87), name="coat")
    drape(0.17, 0.85, fabric("#a03a34"), at=(-0.465, -0.08, 1.86))
    with group("boots", at=(0.42, -0.42, 0), scale=1.2):
        for x, angle in [(-0.08, -32), (0.08, 8)]:
            boot(glaze("#b8902c").but(roughness=0.4), at=(x, 0, 0), turn=angle)
    trunk((0.8, 0.42, 0.44), at=(-0.42, -0.27, 0), name="trunk")


@prop
def web_cases():
    """Parts: `webs_lit`, hidden, and `case_0` to `case_3`, whose origins are the webs' middles."""
    box((1.66, 0.03, 0.76), (0, -0.015, -0.04), WALNUT)
    for z in (-0.05, 0.7):
        box((1.72, 0.15, 0.04), (0, -0.075, z), WALNUT, 0.01)
    webs = group("webs_lit", hidden=True)
    for index, x in enumerate(spread(4, 1.6)):
        with group(f"case_{index}", at=(x, -0.03, 0.345)):
            plate(arch(0.33, 0.62), 0.004, (0, 0, -0.31), UNLIT_GLASS)
            frame(arch(0.33, 0.62), 0.022, BRASS, 0.05, at=(0, 0, -0.31))
        with webs, group(at=(x, -0.035, 0.345)):
            plate(arch(0.33, 0.62), 0.001, (0, 0, -0.31), lit("#cfeedd", 0.75), bevel=0)
            spokes = np.array([(dx * 0.165, -0.006, dz * 0.305) for dx, dz, _ in around(12, 1)])
            for tip in spokes:
                tube([(0, -0.006, 0), tip], 0.0012, STEEL, sides=4)
            for share in np.linspace(0.16, 0.94, 6):
                tube(np.vstack([spokes, spokes[:1]]) * (share, 1, share), 0.001, STEEL, sides=4)


@prop
def keypad():
    """Parts: `keypad_lit`, hidden; `window_0` to `window_3`; `key_0` to `key_9`, `key_*`, `key_#`."""
    plate(rectangle(0.27, 0.4, radius=0.025), 0.04, (0, 0, 0), BRASS, bevel=0.006)
    plate(rectangle(0.24, 0.37, radius=0.015), 0.042, (0, 0, 0), EBONY)
    pipe([(0, -0.02, -0.2), (0, -0.02, -0.3)], 0.011, COPPER)
    power = group("keypad_lit", hidden=True)
    for index, x in enumerate(spread(4, 0.216)):
        with group(f"window_{index}", at=(x, -0.042, 0.13)):
            plate(rectangle(0.04, 0.06), 0.001, (0, 0, 0), UNLIT_GLASS)
            frame(rectangle(0.04, 0.06), 0.005, BRASS)
        with power:
            sheet((0.04, 0.06), (x, -0.0435, 0.13), lit("#a0ffcc", 1.1))
    for index, label in enumerate("123456789*0#"):
        with group(
            f"key_{label}", at=(0.068 * (index % 3 - 1), -0.042, 0.052 - 0.063 * (index // 3))
        ):
            disc(0.027, 0.006, (0, 0, 0), BRASS, 28)
            disc(0.023, 0.011, (0, 0, 0), IVORY, 28)
            text(label, 0.024, (0, -0.011, 0), INK, 0.0004)


# The pieces of the fuse box's board, row by row from the top, and their quarter turns to the left
# as the board starts them, and as they lie once both lines have run: the line to the lower end
# was made last.
FUSE_BOARD = ("corner", "straight", "straight", *["corner"] * 6)
FUSE_BOARD_START = (0, 90, 90, 270, 90, 270, 90, 180, 180)
FUSE_BOARD_SOLVED = (180, 0, 0, 90, 180, 90, 270, 0, 270)


def fuse_pieces(turns):
    """The board's pieces in small, each a tile whose pipe joins the sides that the board's does."""
    frame(rectangle(0.33, 0.33), 0.014, BRASS)
    rows = [(x, z) for z in spread(3, 0.32)[::-1] for x in spread(3, 0.32)]
    for (x, z), shape, turn in zip(rows, FUSE_BOARD, turns):
        # Unturned, the board's corner joins the left side and the top, and its straight runs across.
        spin = -(turn + 90) if shape == "corner" else -turn
        with group(at=(x, 0, z), turn=(0, spin, 0)):
            box((0.098, 0.012, 0.098), (0, 0, -0.049), glaze("#1c3a34"), 0.005)
            if shape == "corner":
                tube(upright(arc(0.047, 180, 270, (0.047, 0.047), 8), -0.007), 0.006, COPPER)
            else:
                tube(upright([(-0.047, 0), (0.047, 0)], -0.007), 0.006, COPPER)


@prop
def fuse_box():
    """Parts: `cover`, `shutter`, `wiring`, `socket`, and the hidden `fuse`, `live`, and the
    `wiring_start` and `wiring_solved` that show the board's pieces in place of `wiring`."""
    tray((0.6, 0.46, 0.1), ENAMEL, 0.012, turn=FORWARD)
    box((0.57, 0.02, 0.43), (0, -0.02, -0.215), marble("#3a4248"))
    for x in (-0.16, 0.12):
        pipe([(x, -0.04, 0.23), (x, -0.04, 1.55)], 0.015, COPPER)
    ball(0.028, (-0.02, -0.06, 0.25), UNLIT_GLASS)
    ball(0.03, (-0.02, -0.06, 0.25), DIODE, name="live", hidden=True)
    with group("socket", at=(-0.195, -0.03, 0)):
        box((0.11, 0.012, 0.26), (0, -0.006, -0.13), CHINA)
        box((0.052, 0.014, 0.11), (0, -0.006, -0.055), SOOT)
        for side in (-1, 1):
            tray((0.075, 0.03, 0.04), COPPER, 0.004, at=(0, -0.012, side * 0.075), turn=FORWARD)
            screw(0.008, at=(0, -0.012, side * 0.112))
            tube(
                curve(
                    [
                        (0, -0.012, side * 0.112),
                        (0.03, -0.02, side * 0.175),
                        (0.11, -0.006, side * 0.17),
                    ]
                ),
                0.005,
                fabric("#b03428"),
            )
        fuse(name="fuse", at=(0, -0.042, 0), turn=(0, -90, 0), scale=1.7, hidden=True)
    with group("wiring", at=(0.085, -0.03, 0)):
        frame(rectangle(0.33, 0.33), 0.014, BRASS)
        for index, (x, z) in enumerate((x, z) for x in spread(3, 0.32) for z in spread(3, 0.32)):
            with group(at=(x, 0, z), turn=(0, 90 * (index * index % 5), 0)):
                box((0.098, 0.012, 0.098), (0, 0, -0.049), glaze("#1c3a34"), 0.005)
                tube(upright(arc(0.047, 180, 270, (0.047, 0.047), 8), -0.007), 0.006, COPPER)
    for name, turns in (("wiring_start", FUSE_BOARD_START), ("wiring_solved", FUSE_BOARD_SOLVED)):
        with group(name, at=(0.085, -0.031, 0), hidden=True):
            fuse_pieces(turns)
    with group("shutter", at=(0.085, -0.04, 0)):
        for z in spread(9, 0.33):
            box((0.33, 0.008, 0.036), (0, -0.004, z - 0.018), STEEL)
    with group("cover", at=(-0.3, -0.1, 0)), group(at=(0.3, 0, 0)):
        plate(rectangle(0.61, 0.47, radius=0.015), 0.01, (0, 0, 0), ENAMEL, bevel=0.003)
        plate([(-0.13, -0.1), (0.13, -0.1), (0, 0.13)], 0.002, (0, -0.01, 0), paint("#e0b030"))
        flash = [(12, 70), (-30, -12), (-4, -8), (-14, -78), (32, 12), (6, 8)]
        plate(np.array(flash) / 1000, 0.002, (0, -0.012, -0.005), INK)
        frame(rectangle(0.4, 0.36), 0.012, ENAMEL, at=(0, -0.01, 0))
        for z in (-0.18, 0.18):
            screw(0.024, at=(0.25, -0.01, z), turn=(0, 200 * z, 0))
            cylinder(0.009, 0.07, (-0.305, -0.006, z * 0.8 - 0.035), STEEL)
