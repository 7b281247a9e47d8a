"""The five locks of episode 2, at the size at which their screens show them: a millimetre to the
pixel. Scenes/Puzzles/episode_2.yaml lays its buttons and lamps over these places."""

from items.hidden_room import door_button, hatch_handle, switch_knob, wooden_button
from kit import *
from rooms._board_parts import *
from rooms._crayon import emblem, engine, placed

TINS = [("triangle", "#d0402f"), ("square", "#3f7fd8"), ("circle", "#f0c030")]
BAG_LEATHER = leather("#7a4526")
PALE_WOOD = wood("#e0bc88", 0.55)
DOOR_BLUE = paint("#3f7486", 0.5)
SOOTY_IRON = paint("#34373c", 0.5)


def mounted(lock, scale, at, name=None, **options):
    """A lock made small, with its back on a surface at `at`."""
    return lock(at=np.add(at, (0, -WALL * scale, 0)), scale=scale, name=name, **options)


@prop
def arrow_key(radius, degrees, face=KEY_IVORY):
    """It points that far clockwise from straight up."""
    bezel(radius + 0.004)
    cap(radius, face)
    tip = np.array(mirrored([(0.18, -0.5), (0.18, -0.02), (0.5, -0.02), (0, 0.56)])) * radius
    plate(tip, 0.002, spot(0, 0, 0.024), WELL, bevel=0, turn=(0, degrees, 0))


@prop
def cuckoo(width, material):
    """Calling, with its long tail down, so that nobody takes it for the wren."""
    back = curve([(0.27, 0.24), (0.16, 0.27), (0.05, 0.14), (-0.2, 0.02)], 3)
    belly = curve([(-0.16, -0.13), (0.06, -0.16), (0.24, -0.02), (0.3, 0.1)], 3)
    beak = [(0.46, 0.08), (0.34, 0.16), (0.47, 0.26)]
    with group(scale=width):
        plate([*back, (-0.56, -0.12), (-0.5, -0.24), *belly, *beak], 0.04, O, material, bevel=0.012)
        ball((0.2, 0.03, 0.07), (-0.03, -0.04, -0.01), material, 12, turn=(0, -24, 0))
        ball(0.022, (0.22, -0.038, 0.18), SOOT, 8)


@prop
def bag_lock():
    """Part: `at_rest`, the digits and the bolt, which the screen shows itself."""
    lock_plate(1.3, 0.92, enamel("#23402f"))
    cuckoo(0.25, GILT, at=spot(0, 0.3))
    for side in (-1, 1):
        flourish(0.3, at=spot(side * 0.32, 0.31))
    recess(0.62, 0.056, at=spot(0, -0.335))
    for x in spread(4, 0.92):
        recess(0.15, 0.17, at=spot(x, -0.03))
        plate(rectangle(0.13, 0.17), 0.006, spot(x, -0.03), enamel("#e2d2ae"))
        arrow_key(0.046, 0, GILT, at=spot(x, 0.135))
        arrow_key(0.046, 180, GILT, at=spot(x, -0.195))
    with group("at_rest"):
        box((0.4, 0.02, 0.04), (0.1, -0.01, -0.355), STEEL, 0.008)
        for x in spread(4, 0.92):
            lettering("0", 0.09, WELL, at=spot(x, -0.03, 0.006))


@prop
def light_panel():
    """Parts: `knob`, which is missing at first; `sum`, which the screen shows itself; `on`."""
    lock_plate(1.44, 0.9, enamel("#2b3448"))
    knobs = []
    for z, weight in [(0.23, 6), (0, 10), (-0.23, 15)]:
        bezel(0.072, at=spot(-0.52, z))
        disc(0.016, 0.012, spot(-0.52, z), BRONZE)
        knobs.append(switch_knob(at=spot(-0.52, z), scale=(3.3, 1.8, 3.3), hidden=weight == 10))
        recess(0.17, 0.11, enamel("#e2d2ae"), at=spot(-0.315, z))
        lettering(f"+{weight}", 0.05, WELL, at=spot(-0.315, z, 0.003))
        for x in -0.15 + 0.095 * np.arange(5):
            bezel(0.027, at=spot(x, z))
            ball((0.027, 0.016, 0.027), spot(x, z, 0.004), glaze("#34100e"))
        lead = [(0.275, z), (0.32, z), (0.32, -0.12), (0.37, -0.12)]
        for start, end in zip(lead, lead[1:]):
            tube(upright([start, end]), 0.005, GILT)
    knobs[1].name = "knob"
    recess(0.22, 0.16, at=spot(0.49, -0.12))
    tube(upright([(0.49, -0.03), (0.49, 0.07)]), 0.005, GILT)
    jewel(AMBER_GLASS, at=spot(0.49, 0.17), scale=1.4)
    lettering("43", 0.09, IVORY, at=spot(0.49, -0.12, 0.003), name="sum")
    with group("on", hidden=True):
        ball((0.067, 0.045, 0.067), spot(0.49, 0.17, 0.009), glowing("#ffb030", 5))
        for z, count in [(0.23, 3), (0, 1), (-0.23, 1)]:
            for x in -0.15 + 0.095 * np.arange(count):
                ball((0.028, 0.018, 0.028), spot(x, z, 0.004), glowing("#ff3020", 4))


@prop
def door_lock():
    """Part: `button`, which is missing at first."""
    case(1.36, 0.9, wood("#8a5a34").but(tile=1.6))
    recess(0.46, 0.33, enamel("#e8d9b4"), 0.04, at=spot(0, 0.175))
    ink(placed(engine(), 230, 302, 1.66), 460, 330, spot(0, 0.175, 0.004))
    jewel(RED_GLASS, at=spot(-0.42, 0.175))
    jewel(GREEN_GLASS, at=spot(0.42, 0.175))
    for x, name in zip(spread(4, 1.12), ("wren", "gear", "key", "snowflake")):
        bezel(0.108, at=spot(x, -0.185))
        if name == "key":
            door_button(
                at=spot(x, -0.185, 0.004), scale=(2.3, 1.5, 2.3), name="button", hidden=True
            )
        else:
            wooden_button(at=spot(x, -0.185, 0.004), scale=(2.3, 1.5, 2.3))
            ink(placed(emblem(name), 80, 80, 1.35), 160, 160, spot(x, -0.185, 0.038))


@prop
def hatch_lock():
    """Parts: `handle`, which is missing at first; `keys`, which the screen shows itself."""
    lock_plate(1.5, 0.9, SOOTY_IRON.but(tile=2))
    keys = group("keys")
    for z, (kind, colour) in zip((0.22, 0, -0.22), TINS):
        sign(kind, 0.125, enamel(colour), at=spot(-0.56, z))
        for number, x in enumerate(-0.38 + 0.17 * np.arange(5), 1):
            bezel(0.064, at=spot(x, z))
            with keys:
                round_key(number, 0.058, glaze(colour).shaded(0.5), IVORY, at=spot(x, z))
    plate(cog(24, 0.085, 0.007), 0.008, spot(0.535, 0), BRONZE)
    recess(0.045, 0.045, radius=0.003, at=spot(0.535, 0, 0.008))
    hatch_handle(at=spot(0.535, 0, 0.022), turn=(0, 90, 0), scale=4.4, name="handle", hidden=True)


@prop
def blind_control():
    lock_plate(1.4, 0.86, enamel("#2f4a62"))
    with group(at=spot(-0.3, -0.07)):
        recess(0.53, 0.4)
        for column, x in enumerate(spread(4, 0.52)):
            for row, z in enumerate(spread(3, 0.39)):
                shade = ("#dfe6e2", "#a9c6c6")[(column + row) % 2]
                plate(rectangle(0.124, 0.124), 0.008, spot(x, z), enamel(shade), bevel=0.003)
        wren_relief(0.115, BRONZE.shaded(0.6), at=spot(-0.198, -0.13, 0.008))
    jewel(RED_GLASS, at=spot(-0.42, 0.255), scale=0.85)
    jewel(GREEN_GLASS, at=spot(-0.18, 0.255), scale=0.85)
    with group(at=spot(0.32, 0)):
        bead(circle(0.175, steps=64), 0.004)
        screw(0.022, GILT)
        for x, z, degrees in around(4, 0.175):
            arrow_key(0.076, degrees, at=spot(x, z, 0.005))
