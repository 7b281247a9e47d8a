"""The kitchen's blue enamel range, with its copper hood and the gas that Kang has cut off."""

from items.kitchen import gas_valve, oven_handle
from kit import *

BLUE = glaze("#2f66ac").but(roughness=0.22)
CAST_IRON = paint("#2a2c30", 0.5)
WIDTH, DEPTH, HOB = 1.16, 0.62, 0.92
BURNERS = [(-0.36, -0.27), (0.1, -0.36)]
PAN_FLOOR = HOB + 0.075


@prop
def cooking_range():
    """Parts: `oven` (its `door`), `hob`, `switch`, `pan`; hidden: `handle` and `flames`."""
    box((WIDTH - 0.06, DEPTH - 0.08, 0.12), (0, -DEPTH / 2, 0), CAST_IRON)
    opening = rectangle(0.58, 0.42, (0.19, 0.46))
    front = rectangle(WIDTH, HOB - 0.14, (0, HOB / 2 + 0.04), 0.02)
    plate(front, 0.03, (0, 0.03 - DEPTH, 0), BLUE, [opening], 0.006)
    for side in (-1, 1):
        box((0.03, DEPTH - 0.02, HOB - 0.14), (side * (WIDTH / 2 - 0.015), -0.3, 0.11), BLUE)
    with group(at=(0.19, -0.16, 0.46), turn=FORWARD):
        tray((0.62, 0.46, 0.43), paint("#5a5650", 0.6))
    with group("oven", at=(0.19, -DEPTH, 0.22)), group("door"):
        _oven_door()
    for z in (0.335, 0.585):
        with group(at=(-0.36, -DEPTH, z)):
            plate(rectangle(0.32, 0.22, radius=0.03), 0.025, (0, 0, 0), BLUE, bevel=0.01)
            frame(rectangle(0.25, 0.15, radius=0.02), 0.008, SILVER, at=(0, -0.025, 0))
            wren_relief(0.11, SILVER, at=(0, -0.025, 0))
    with group("hob"):
        box(
            (WIDTH + 0.04, DEPTH + 0.02, 0.04), (0, -DEPTH / 2 - 0.01, HOB - 0.04), CAST_IRON, 0.012
        )
        plate(arch(WIDTH, 0.3, 0.1), 0.05, (0, -0.01, HOB), BLUE, bevel=0.01)
        frame(arch(WIDTH - 0.09, 0.23, 0.08), 0.01, SILVER, at=(0, -0.06, HOB + 0.03))
        plate(rectangle(WIDTH - 0.06, 0.13, radius=0.02), 0.008, (0, -DEPTH, 0.8), CHINA)
        for x, y in BURNERS:
            _burner(at=(x, y, HOB))
        teapot(COPPER, at=(*BURNERS[0], PAN_FLOOR - 0.008), scale=1.5, turn=-20)
        _pan(name="pan", at=(*BURNERS[1], PAN_FLOOR - 0.008))
        _switch(name="switch", at=(BURNERS[1][0], -DEPTH - 0.008, 0.8))
        dial(0.042, 10, None, False, at=(-0.36, -DEPTH - 0.008, 0.8))
    with group("flames", at=(*BURNERS[1], HOB + 0.025), hidden=True):
        tongue = curve([(0, 0), (0.011, 0.014), (0.006, 0.04), (0, 0.075)], 3)
        for x, y, angle in around(26, 0.1):
            lathe(tongue, (x, y, 0), glowing("#3c8cff", 5), 6, turn=(-62, 0, -angle))


def _oven_door():
    """Hinged along its foot."""
    pane = rectangle(0.38, 0.25, (0, 0.205), 0.04)
    plate(rectangle(0.64, 0.48, (0, 0.24), 0.03), 0.03, (0, 0, 0), BLUE, [pane], 0.01)
    frame(pane, 0.018, SILVER, at=(0, -0.03, 0))
    plate(pane, 0.002, (0, -0.012, 0), GLASS.but(opacity=0.22))
    for x in (-0.16, 0.16):
        disc(0.03, 0.003, (x, -0.03, 0.41), STEEL)
        disc(0.014, 0.005, (x, -0.03, 0.41), SOOT)
    oven_handle(name="handle", at=(0, -0.036, 0.41), scale=1.6, hidden=True)


@prop
def _burner():
    cylinder(0.15, 0.004, (0, 0, 0), STEEL, 32)
    cylinder(0.095, 0.03, (0, 0, 0), BRASS)
    for turn in (45, 135, 225, 315):
        arm = [(0.17, 0, 0), (0.17, 0, 0.05), (0.155, 0, 0.06), (0.05, 0, 0.06)]
        tube(arm, 0.008, CAST_IRON, sides=6, turn=turn)


@prop
def _pan():
    lathe([(0, 0), (0.125, 0), (0.14, 0.012), (0.165, 0.065)], (0, 0, 0), COPPER, 48)
    lathe([(0.161, 0.065), (0.135, 0.012), (0, 0.008)], (0, 0, 0), STEEL.but(metallic=0.4), 48)
    ring(0.164, 0.005, (0, 0, 0.065), COPPER, turn=FLAT)
    tube([(0.16, 0, 0.055), (0.24, 0, 0.08), (0.36, 0, 0.09)], (0.008, 0.015), EBONY, turn=-38)


@prop
def _switch():
    """Part: `knob`, which points up for off and right, at a flame, for on."""
    disc(0.058, 0.004, (0, 0, 0), BRASS)
    fire = mirrored(curve([(0, -0.03), (0.022, -0.012), (0.012, 0.014), (0, 0.04)], 3))
    plate(fire, 0.002, (0.1, 0, 0), glaze("#d8481c"))
    with group("knob"):
        disc(0.046, 0.022, (0, 0, 0), glaze("#b3261e"))
        plate(mirrored([(0.013, -0.046), (0.013, 0.025), (0, 0.055)]), 0.045, (0, 0, 0), IVORY)


@prop
def gas_supply():
    """Right of the range and on its axes. Parts: `valve_gap` and `hose_gap`; hidden: `valve` and
    `hose`."""
    x, y, z = 0.93, -0.09, 1.3
    yellow = paint("#d8b030")
    pipe([(x, y, 0), (x, y, 0.92)], 0.02, yellow)
    pipe([(x, y, 1.12), (x, y, z), (x - 0.2, y, z)], 0.02, yellow)
    for height in (0.3, 0.8, 1.2):
        box((0.09, 0.09, 0.022), (x, -0.045, height), IRON)
    with group("valve_gap"):
        for height in (0.9, 1.11):
            cylinder(0.032, 0.03, (x, y, height), BRASS, 6)
    gas_valve(name="valve", at=(x, y, 1.025), turn=(90, 90, 0), scale=2.1, hidden=True)
    nozzle = [(0.03, 0), (0.03, 0.025), (0.018, 0.03), (0.021, 0.05), (0.014, 0.075), (0, 0.075)]
    inlet = (0.47, -0.16, HOB)
    with group("hose_gap"):
        lathe(nozzle, (x - 0.19, y, z), BRASS, 12, turn=(0, -90, 0))
        lathe(nozzle, inlet, BRASS, 12)
    run = [
        (0.7, y, z),
        (0.61, y - 0.01, z),
        (0.5, -0.14, 1.2),
        (0.47, -0.16, 1.06),
        (0.47, -0.16, 0.96),
    ]
    tube(curve(run), 0.024, paint("#e2702a", 0.5), name="hose", hidden=True, sides=14)


@prop
def hood():
    """The origin is on the wall, behind the middle of its lower edge."""

    def skirt(u, v):
        flare = (1 - v) ** 2.2
        half, depth = 0.3 + 0.36 * flare, 0.26 + 0.28 * flare
        corners = (0, 0.25, 0.2501, 0.7499, 0.75, 1)
        x = np.interp(u, corners, (-1, -1, -1, 1, 1, 1)) * half
        return x, -np.interp(u, corners, (0, 1, 1, 1, 1, 0)) * depth, 0.1 + 0.85 * v

    surface(skirt, (4, 14), (0, 0, 0), COPPER.but(tile=0.9))
    box((1.36, 0.56, 0.1), (0, -0.28, 0), COPPER.shaded(0.8), 0.01)
    for x in spread(12, 1.3):
        ball(0.012, (x, -0.56, 0.05), BRASS, 8)
