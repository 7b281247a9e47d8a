"""The wide living room with the fireplace and the piano, which both episodes show."""

from items.hardware import big_gear, small_gear
from kit import *
from rooms._board_parts import DARK_WALNUT, TEAL, bead, enamel
from rooms._parlour import GARDEN_BRICK, MUSTARD, OXBLOOD, archway, archway_opening, passage
from rooms._parlour_locks import wren_frames

SIZE = (10.6, 6, 3.2)
BREAST = (1.9, 0.4)  # the chimney's width and depth
ARCH_X, DOOR_X, GEAR_BOX_X, PIANO_X = 4.3, -2.85, -1.72, 2.5
CAMERA = dict(eye=(0, -2.2, 1.55), target=(0, 3, 1.3), lens=25.5, size=(3060, 1080))
STONE, CAST_IRON = marble("#d2c6ae"), metal("#3c3c40", 0.5).but(metallic=0.4)
# From the motor to the bolt: each gear's name, its teeth, and its bearing from the one before.
TRAIN = [("driver", 13, 0), ("big", 19, -28), ("small", 11, 36), ("driven", 15, -34)]
TOOTH_RADIUS = 0.00462  # of pitch circle, for each tooth


def fireside_shell(beyond=0.2, openings=()):
    """The bare room, as an `Interior`, with further `openings` in its back wall. On that wall are
    `archway_left`, `gear_door`, `gear_box` and `archway_right`; beyond them the next rooms glow."""
    ways = [archway_opening(-ARCH_X), (DOOR_X, 1, 0, 2.2), archway_opening(ARCH_X)]
    room = Interior(SIZE, OXBLOOD, OAK.shaded(0.75), dado=0.95, back=[*ways, *openings])
    with room.back:
        archway(MUSTARD, beyond, at=(-ARCH_X, 0, 0), name="archway_left")
        garden = GARDEN_BRICK.but(colour="#8fb4e6")
        archway(garden, beyond, at=(ARCH_X, 0, 0), name="archway_right")
        gear_door(name="gear_door", at=(DOOR_X, 0, 0))
        hallway = wallpaper("#26386a", "#34497e", "trellis")
        passage(hallway, beyond * 3, fabric("#8a2428"), at=(DOOR_X, 0, 0))
        gear_box(name="gear_box", at=(GEAR_BOX_X, 0, 1.48))
    return room


@prop
def gear_door():
    """Parts: `leaf`, and on it `bolt`, which reaches into the gear box."""
    with door(1, 2.2, paint("#24505a"))["face"]:
        for z in (0.12, 0.82, 2.08):
            box((0.96, 0.012, 0.07), (0, -0.006, z - 0.035), BRASS)
            for x in spread(7, 0.94):
                ball(0.012, (x, -0.012, z), BRASS, 8)
        gear(0.2, 24, at=(0, -0.02, 1.6))
        for side in (-1, 1):
            gear(0.09, 11, COPPER, 4, at=(side * 0.2, -0.02, 1.775))
        with group("bolt", at=(0.08, -0.13, 1.317)):
            box((0.9, 0.025, 0.045), (0.45, 0, 0), STEEL)
            for x in spread(23, 0.888):
                box((0.016, 0.022, 0.014), (x + 0.45, 0, 0.043), STEEL, 0.003)
        for x in (0.12, 0.36):
            box((0.05, 0.145, 0.09), (x, -0.076, 1.3), BRASS, 0.008)


@prop
def gear_box():
    """Parts: the gears `driver` and `driven`, the bare `big_axle` and `small_axle`, and the hidden
    `big` and `small`."""
    size = (0.8, 0.56)
    plate(rectangle(*size), 0.05, (0, 0, 0), enamel(TEAL))
    frame(rectangle(*size), 0.05, DARK_WALNUT, 0.1)
    bead(rectangle(0.76, 0.52), 0.003, at=(0, -0.05, 0))
    wren_relief(0.09, at=(-0.27, -0.05, 0.18))
    with group(at=(0.235, -0.05, 0.055), scale=1.33):
        place, phase, before = np.zeros(2), 0, None
        for name, teeth, bearing in TRAIN:
            if before:
                heading = 180 - bearing
                (place,) = arc((teeth + before) * TOOTH_RADIUS, heading, heading, place, 0)
                # A tooth's middle is 0.3 of a pitch from its start, and a gap's is 0.8.
                rolled = (heading - phase) * before / 360 - 0.3
                phase = heading + 180 - (0.8 - rolled) * 360 / teeth
            _wheel(name, teeth, place, phase)
            before = teeth


def _wheel(name, teeth, place, phase):
    radius = teeth * TOOTH_RADIUS + 0.008
    seat = dict(at=(place[0], -0.012, place[1]), turn=(0, -phase, 0), name=name)
    missing = {"big": big_gear, "small": small_gear}.get(name)
    if not missing:
        return gear(radius, teeth, STEEL, 5, 0.012, **seat)
    missing(hidden=True, **seat)
    with group(f"{name}_axle", at=(place[0], 0, place[1])):
        plate(
            cog(teeth, radius - 0.006),
            0.0006,
            (0, 0, 0),
            paint("#0c262b"),
            bevel=0,
            turn=seat["turn"],
        )
        disc(0.017, 0.004, (0, 0, 0), BRASS)
        disc(0.007, 0.018 if name == "big" else 0.005, (0, 0, 0), STEEL if name == "big" else SOOT)


@prop
def fireplace():
    """With its chimney breast; the mantelpiece is 1.26 high. Parts: `frames`, `grate`, `fireback`."""
    width, depth = BREAST
    mouth = arch(0.92, 0.88, 0.2)
    breast = [(width / 2, 0), (width / 2, SIZE[2]), (-width / 2, SIZE[2]), (-width / 2, 0)]
    plate([*breast, *mouth[::-1]], depth, (0, 0, 0), OXBLOOD)
    sooty = brick(("#4a2c20", "#38241c", "#563424", "#2c201c"))
    box((1, 0.06, 0.9), (0, -0.04, 0), sooty, 0, name="fireback")
    with group(at=(0, -depth, 0)):
        frame([(width / 2 + 0.04, 3.04), (-width / 2 - 0.04, 3.04)], 0.16, WALNUT, 0.12, False)
        inner = arch(0.9, 0.87, 0.2)
        surround = [(0.62, 0), (0.62, 1.02), (-0.62, 1.02), (-0.62, 0), *inner[::-1]]
        plate(surround, depth - 0.06, (0, depth - 0.08, 0), tiles("#1f5654", "#286460", size=0.1))
        frame(inner, 0.035, BRASS, closed=False, at=(0, -0.02, 0))
        for side in (-1, 1):
            box((0.22, 0.12, 1.02), (side * 0.72, -0.06, 0), STONE, 0.008)
            box((0.27, 0.16, 0.18), (side * 0.72, -0.08, 0), STONE, 0.012)
            panel(0.14, 0.7, STONE, at=(side * 0.72, -0.12, 0.6))
        box((1.7, 0.14, 0.19), (0, -0.07, 1.02), STONE, 0.008)
        box((2.0, 0.26, 0.05), (0, -0.13, 1.21), STONE, 0.015)
        snowflake(0.07, at=(0, -0.143, 1.11))
        box((1.95, 0.85, 0.04), (0, -0.12, 0), marble("#4a4a4c"), 0.01)
        wren_frames(name="frames", at=(0, 0, 1.86))
    with group("grate", at=(0, -0.26, 0.04)):
        for x in spread(7, 0.6):
            tube([(x, 0.12, 0.06), (x, -0.1, 0.06), (x, -0.13, 0.17)], 0.011, CAST_IRON)
        for x in (-0.26, 0.26):
            box((0.03, 0.22, 0.06), (x, 0, 0), CAST_IRON)


@prop
def piano():
    """An upright, 1.5 wide and 1.25 high, with its back at the origin."""
    lacquer = MAHOGANY.shaded(0.8)
    box((1.5, 0.36, 1.22), (0, -0.2, 0), lacquer, 0.012)
    box((1.56, 0.42, 0.035), (0, -0.22, 1.215), lacquer, 0.012)
    box((1.5, 0.28, 0.09), (0, -0.51, 0.6), lacquer, 0.012)
    box((1.36, 0.08, 0.12), (0, -0.42, 0.69), lacquer, 0.03)
    for x, width in ((-0.52, 0.3), (0, 0.62), (0.52, 0.3)):
        panel(width, 0.3, WALNUT, at=(x, -0.38, 1.02))
    panel(1.2, 0.36, WALNUT, at=(0, -0.38, 0.36))
    for index, x in enumerate(spread(49, 1.34)):
        box((0.026, 0.17, 0.028), (x, -0.55, 0.69), IVORY, 0.002)
        if index % 7 not in (2, 6):
            box((0.014, 0.1, 0.016), (x + 0.014, -0.51, 0.716), INK, 0.002)
    for side in (-1, 1):
        box((0.075, 0.28, 0.1), (side * 0.712, -0.512, 0.68), lacquer, 0.025)
        baluster(0.6, 0.045, lacquer, at=(side * 0.69, -0.58, 0))
        box((0.04, 0.12, 0.014), (side * 0.07, -0.43, 0.05), BRASS, 0.006)
