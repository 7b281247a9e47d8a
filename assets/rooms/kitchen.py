"""The kitchen: cream tiles and copper round a blue range, and a paper label on everything."""

from items.keys import pantry_key
from items.kitchen import gas_valve, ice_block, jar_opener
from items.puzzles import green_safe
from kit import *
from rooms._range import BLUE, BURNERS, PAN_FLOOR, cooking_range, gas_supply, hood

RANGE_X, WINDOW_X, DOOR_X = 0.14, -1.03, 1.98
SAGE, CREAM = paint("#7f9c84"), glaze("#ece2c6").but(roughness=0.25)
SPICES = ("#8a5424", "#b88a28", "#5c6830", "#5e3a22", "#a87030", "#3c3430", "#7c5c34", "#84803c")
JAR_PITCH = 0.128
# The ground, the sign and its colour for each digit of the seed box's code, as on its buttons.
SEALS = [
    ("#f4ecd8", circle(0.022), "#15161b"),
    ("#b3261e", [(x, z - 0.002) for x, z, _ in around(3, 0.029)][::-1], "#f4ecd8"),
    ("#2456b4", rectangle(0.04, 0.04), "#f4ecd8"),
]


def build(room):
    house = kitchen()
    cooker, gas, rack, box_, top = (
        house[name] for name in ("range", "gas", "spice_rack", "icebox", "drawer_0")
    )
    pendant_lamp(0.42, 50, COPPER, at=(-1.25, 0.9, 3))
    spotlight((RANGE_X, 2.12, 1.99), (RANGE_X, 2.3, 0.9), 22, cone=140, size=0.1)
    spotlight((0.9, -0.4, 2.8), (0.9, 2.6, 0.9), 75, cone=84, size=0.3)
    softbox((0, -2.4, 1.3), (0, 2.6, 0.8), 12, "#ffe0bc", 2.2)

    with cooker:
        lamp((0.19, -0.58, 0.63), 0.7, size=0.02)
        safe = green_safe(at=(0.19, -0.44, 0.245), scale=1.6)
        with group(at=(*BURNERS[1], PAN_FLOOR)):
            ice = ice_block(turn=8, scale=1.5, hidden=True)
            water = cylinder(0.148, 0.002, (0, 0, 0.032), glaze("#4f9cc4"), 40, hidden=True)
            key = pantry_key(at=(0.005, 0, 0.052), turn=(-58, 0, 12), scale=1.8, hidden=True)
    with top:
        box(
            (0.6, 0.26, 0.2),
            (0, 0.145, 0.018),
            wallpaper("#efe8d4", "#b8483c", "stripes", 0.05),
            0.02,
        )
        spare = gas_valve(at=(0, 0.08, 0.262), turn=(-12, 0, 8), scale=3.3, hidden=True)
    with box_:
        block = ice_block(at=(0.02, -0.42, 0.96), turn=10, scale=2.6, hidden=True)
    with house["utensils"]:
        opener = jar_opener(at=(0.02, -0.07, -0.2), turn=(0, -90, 0), scale=2.2, hidden=True)
    lit_ = cooker["flames"], move(cooker["knob"], turn=(0, 90, 0))

    room.film(exposure=1.2, fill=0.2)
    view = room.view("kitchen", (0, -2.25, 1.68), (0, 2.6, 1.24), lens=27)
    for name in ("icebox", "utensils", "spice_rack", "oven", "pantry_door", "labels", "counter"):
        view.hotspot(name, house[name])
    view.hotspot("stove", cooker["hob"], gas["valve_gap"], gas["hose_gap"], order=2)
    pulled, swung = move(top, by=(0, -0.3, 0)), move(box_["door"], turn=-88)
    view.look("drawer_open", pulled, touch=house["counter"])
    view.look("drawer_valve", pulled, spare, touch=[house["counter"], spare])
    view.look("icebox_open", swung, touch=box_)
    view.look("icebox_ice", swung, block, touch=box_)
    view.look("opener", opener, touch=[house["utensils"], opener])
    view.look("oven_fitted", cooker["handle"], touch=cooker["oven"])
    dropped = cooker["handle"], move(cooker["door"], turn=(86, 0, 0))
    view.look("oven_open", *dropped, touch=[cooker["oven"], safe])
    view.look("oven_empty", *dropped, hide(safe), touch=cooker["oven"])
    view.look("pantry_open", move(house["leaf"], turn=-62), touch=house["pantry_door"], order=8)
    view.look("far_hose", gas["hose"], touch=())
    view.look("far_valve", gas["valve"], touch=())
    view.look("far_flames", *lit_, touch=(), order=12)
    view.look("far_ice", ice, touch=(), order=13)
    far_water = view.look("far_water", water, touch=(), order=13)
    view.look("far_key", key, touch=(), over=far_water)

    close = room.close_up(
        "zoom_stove", cooker.point((0.3, -2.15, 1.66)), cooker.point((0.3, -0.3, 0.97)), lens=38
    )
    for name in ("hose_gap", "valve_gap", "switch", "pan"):
        close.hotspot(name, house[name], order=22 if name == "pan" else 21)
    close.look("hose", gas["hose"])
    close.look("valve", gas["valve"])
    close.look("flames", *lit_, touch=cooker["switch"])
    close.look("pan_ice", ice, touch=[cooker["pan"], ice], order=25)
    melted = close.look("pan_water", water, touch=cooker["pan"], order=25)
    close.look("pan_key", key, touch=cooker["pan"], over=melted)

    close = room.close_up("zoom_spices", rack.point((0, -1.85, 0.1)), rack.point((0, 0, 0.1)))
    for index in range(len(SPICES)):
        close.hotspot(f"jar_{index}", rack[f"seal_{index}"])
    for digit, look in enumerate(SEALS):
        with rack:
            close.cutout(f"seal_{digit}", seal(*look, at=(0, -0.125, 0.075), hidden=True))


@prop
def kitchen():
    glazed = tiles("#e9dcb8", "#e4d4ac", "#eee2c4", size=0.15, joint="#a08c68")
    floor = tiles("#a85a3a", "#d8c8a4", size=0.3).but(roughness=0.35)
    openings = [(WINDOW_X, 0.8, 1.3, 2.45), (DOOR_X, 0.85, 0, 2.15)]
    walls = Interior((5.9, 5.2, 3), glazed, floor, trim=SAGE, back=openings)
    with walls.back:
        window(0.8, 1.15, SAGE, (2, 3), light=60, at=(WINDOW_X, 0, 1.3))
        drape(
            0.96, 0.26, wallpaper("#efe8d4", "#b8483c", "stripes", 0.08), at=(WINDOW_X, -0.1, 2.56)
        )
        flowerpot(0.07, 0.12, at=(WINDOW_X - 0.22, -0.03, 1.31))
        bush((0.09, 0.07, 0.1), 130, 0.04, at=(WINDOW_X - 0.22, -0.03, 1.51))
        icebox(name="icebox", at=(-1.95, 0, 0))
        counter(name="counter", at=(WINDOW_X + 0.03, 0, 0))
        with group(at=(WINDOW_X, 0, 0.9)):
            bowl(0.14, 0.09, BLUE, at=(-0.26, -0.2, 0))
            for x, z in [(-0.31, 0.09), (-0.22, 0.09), (-0.265, 0.125)]:
                ball(0.045, (x, -0.2, z), glaze("#d8762a"), 14)
            teacup(at=(0.33, -0.2, 0), scale=1.3)
        with group("labels", at=(-1.98, 0, 1.72)):
            cupboard(0.86, 0.32, 0.8, material=SAGE)
            for index, at in enumerate([(-0.22, 0.52), (0.2, 0.55), (0.23, 0.28), (-0.2, 0.25)]):
                label(index, at=(at[0], -0.356, at[1]))
        with group(at=(RANGE_X, 0, 0)):
            cooking_range(name="range")
            gas_supply(name="gas")
            hood(at=(0, 0, 2.02))
            spice_rack(name="spice_rack", at=(0, 0, 1.53))
        utensils(name="utensils", at=(1.13, 0, 2.02))
        wall_clock(0.13, BLUE, roman=False, hour=11, minute=40, at=(1.15, 0, 2.45))
        with group(at=(DOOR_X, 0, 0)):
            pantry_door(name="pantry_door")
            box((1.6, 0.05, 2.4), (0.3, 1.1, 0), lit("#e09a3c", 0.7))
            box((1.6, 1, 0.05), (0.3, 0.7, -0.05), stone("#6e5a48"))
            shelf(1, 0.2, SAGE, at=(0, 0, 2.52))
            for x in spread(4, 0.9):
                bowl(
                    0.1, 0.02, BLUE if x * x < 0.05 else CHINA, at=(x, -0.04, 2.62), turn=(78, 0, 0)
                )
    with walls.right:
        for index, x in enumerate((-2.25, -1.85)):
            hanging_pan(0.15 - 0.03 * index, at=(x, 0, 2.2))
    rug(1.7, 0.6, "#35587c", "#c9b48a", "#e8dcc0", at=(-0.5, 1.5, 0))
    with group(at=(1.95, 0.25, 0)):
        table(1.1, 0.9, material=PINE)
        cloth(1.1, 0.9, 0.14, wallpaper("#efe8d4", "#7c9cc0", "trellis", 0.12), at=(0, 0, 0.76))
        teapot(BLUE, at=(-0.28, 0.22, 0.77))


@prop
def label(seed=0):
    """One of Kang's, taped on."""
    paper(0.17, 0.085, seed, turn=(0, seed * 5 % 9 - 4, 0))
    sheet((0.05, 0.025), (0, -0.003, 0.042), paint("#d8b868"))


@prop
def icebox():
    """Part: `door`, the upper one."""
    width, depth = 0.76, 0.58
    box((width - 0.08, depth - 0.08, 0.1), (0, -depth / 2, 0), IRON)
    box((width, depth, 0.84), (0, -depth / 2, 0.1), CREAM, 0.02)
    with group(at=(0, 0, 1.19), turn=FORWARD):
        tray((width, 0.54, depth), CREAM, 0.04)
    box((width - 0.08, 0.01, 0.47), (0, -0.2, 0.95), paint("#3c6484").but(glow=0.7))
    box((width + 0.02, depth + 0.01, 0.06), (0, -depth / 2, 1.43), CREAM, 0.028)
    for name, z, height in [("door", 0.94, 0.48), (None, 0.14, 0.77)]:
        with group(name, at=(0.02 - width / 2, -depth, z)):
            box((width - 0.04, 0.05, height), (width / 2 - 0.02, -0.025, 0), CREAM, 0.022)
            box((0.03, 0.04, 0.18), (width - 0.12, -0.065, 0.08 if name else 0.52), SILVER, 0.013)
            for share in (0.2, 0.8):
                box((0.13, 0.012, 0.035), (0.06, -0.052, height * share), SILVER, 0.005)
            if name:
                snowflake(0.09, BLUE, at=(0.36, -0.052, 0.25))
            else:
                label(2, at=(0.34, -0.052, 0.55))


@prop
def counter():
    chest_of_drawers(0.96, 0.56, 0.87, 3, SAGE)
    box((1.04, 0.62, 0.035), (0, -0.31, 0.868), OAK, 0.008)
    for index, z in enumerate((0.21, 0.46)):
        label(index + 1, at=(0, -0.574, z))


@prop
def spice_rack():
    """Parts: `seal_0` and so on, the blank rounds on which the game spells the code."""
    width = JAR_PITCH * len(SPICES) + 0.06
    plate(arch(width, 0.32, 0.07), 0.015, (0, 0, -0.03), WALNUT, bevel=0.004)
    box((width, 0.15, 0.025), (0, -0.075, -0.025), WALNUT, 0.006)
    tube([(-width / 2, -0.14, 0.016), (width / 2, -0.14, 0.016)], 0.003, BRASS)
    wren_relief(0.06, at=(0, -0.015, 0.245))
    for side in (-1, 1):
        box((0.018, 0.15, 0.12), (side * width / 2, -0.075, -0.025), WALNUT, 0.006)
    for index, (x, colour) in enumerate(zip(spread(8, JAR_PITCH * 8), SPICES)):
        box((0.108, 0.095, 0.15), (x, -0.072, 0), glaze(colour), 0.018)
        cylinder(0.036, 0.02, (x, -0.072, 0.148), GLASS.but(opacity=0.5))
        cylinder(0.043, 0.028, (x, -0.072, 0.166), BRASS)
        disc(0.046, 0.003, (x, -0.119, 0.075), PAPER, name=f"seal_{index}")


@prop
def seal(ground, sign, colour):
    disc(0.045, 0.002, (0, 0, 0), paint(ground))
    ring(0.045, 0.0022, (0, -0.002, 0), BRASS)
    plate(sign, 0.001, (0, -0.002, 0), paint(colour), bevel=0)


@prop
def hanging_pan(radius):
    """By its handle, from the origin."""
    box((0.026, 0.012, 0.24), (0, -0.03, -0.24), IRON, 0.005)
    bowl(radius, 0.05, COPPER, at=(0, -0.07, -0.22 - radius), turn=(-90, 0, 0))


@prop
def utensils():
    """The middle hook is the jar opener's."""
    pipe([(-0.22, 0, 0), (-0.22, -0.06, 0), (0.24, -0.06, 0), (0.24, 0, 0)], 0.009, BRASS)
    for x in (-0.16, 0.02, 0.19):
        ring(0.018, 0.004, (x, -0.06, -0.012), BRASS, turn=70)
    tube([(-0.16, -0.06, -0.02), (-0.16, -0.05, -0.36)], 0.007, COPPER)
    bowl(0.05, 0.04, COPPER, at=(-0.16, -0.03, -0.39), turn=FORWARD)
    tube([(0.19, -0.06, -0.02), (0.19, -0.05, -0.3)], 0.008, OAK)
    ball((0.032, 0.008, 0.05), (0.19, -0.05, -0.33), OAK, 12)


@prop
def pantry_door():
    """Its sign is the jar of its key."""
    with door(0.85, 2.15, SAGE, SAGE.shaded(0.85), hinge=1)["face"]:
        with group(at=(0, -0.018, 1.55)):
            disc(0.13, 0.008, (0, 0, 0), CHINA)
            ring(0.13, 0.007, (0, -0.008, 0), BRASS)
            plate(rectangle(0.12, 0.13, (0, -0.015), 0.025), 0.012, (0, 0, 0), glaze("#e09a2a"))
            plate(rectangle(0.1, 0.032, (0, 0.066), 0.006), 0.014, (0, 0, 0), glaze("#b3261e"))
            plate(rectangle(0.07, 0.05, (0, -0.02), 0.006), 0.015, (0, 0, 0), CHINA)
        escutcheon(0.15, COPPER, at=(-0.35, -0.006, 0.88))
