"""The boards of the house's machinery: the boiler's panel and the fuse box."""

from items.hardware import fuse
from kit import *
from rooms._board_parts import *

BOILER_BUTTONS = ["01", "02", "123", "34", "24"]  # each names the lamps that it flips
PIPE_METALS = [COPPER, SILVER, GILT, metal("#6cb8a4"), metal("#c85a48")]
FLAME = [
    *curve([(0, -0.2), (0.13, -0.15), (0.18, -0.03), (0.13, 0.15)]),
    *curve([(0.09, 0.07), (0.06, 0.2), (-0.03, 0.32)]),
    *curve([(-0.04, 0.2), (-0.09, 0.08), (-0.14, 0.15)]),
    *curve([(-0.17, 0.05), (-0.18, -0.04), (-0.13, -0.15), (-0.03, -0.2)]),
]
CELL = 0.25  # from one piece of the circuit to the next


@prop
def _riveted(width, height, material):
    box((width, WALL, height), (0, WALL / 2, -height / 2), material, 0.01)
    frame(rectangle(width - 0.1, height - 0.1, radius=0.02), 0.05, IRON, 0.016)
    for side in (-1, 1):
        for x in spread(14, width):
            ball(0.012, spot(x, side * (height / 2 - 0.025), 0.012), GILT, 12)
        for z in spread(8, height - 0.1):
            ball(0.012, spot(side * (width / 2 - 0.025), z, 0.012), GILT, 12)


@prop
def _water(colour, level, bubbles):
    box((0.084, 0.01, level), (0, -0.008, -0.22), Material(colour, 0.2, glow=0.5), 0.004)
    for x, z, size in np.random.default_rng(2).random((bubbles, 3)):
        ring(0.004 + 0.006 * size, 0.0016, spot(0.056 * (x - 0.5), 0.36 * z - 0.2, 0.015), CHINA)


def boiler(room):
    columns, lamps, buttons = spread(5, 1.2) - 0.11, [], {}
    with group(hidden=True) as board:
        backing(brick().but(tile=3).shaded(0.6))
        _riveted(1.64, 1.0, enamel("#22262b"))
        for x, name, pipe_metal in zip(columns, BOILER_BUTTONS, PIPE_METALS):
            lamps.append(jewel(AMBER_GLASS, at=spot(x, 0.31, 0.04)))
            disc(0.082, 0.04, spot(x, 0.31), IRON)
            disc(0.098, 0.04, spot(x, -0.29), pipe_metal)
            disc(0.078, 0.042, spot(x, -0.29), WELL)
            for number in map(int, name):
                end, out = columns[number], 0.01 + 0.007 * (number % 3)
                near, far = np.sign(end - x) * 0.04 + x, np.sign(x - end) * 0.035 + end
                path = [(near, -0.25), (near, -0.16), (far, 0.18), (far, 0.27)]
                tube(upright(curve(path, 8), -out), 0.012, pipe_metal, sides=12)
            with group(at=spot(x, -0.29, 0.042), hidden=True) as buttons[name]:
                cap(0.075, KEY_IVORY)
                ring(0.04, 0.006, spot(0, 0, 0.024), pipe_metal)
        with group(at=spot(0.63, -0.01)):
            recess(0.1, 0.46, paint("#1a2228"), 0.02)
            for z in spread(7, 0.42):
                box((0.03, 0.004, 0.004), spot(0.085, z), GILT, 0)
            cold = _water("#2c78c8", 0.16, 0, hidden=True)
            hot = _water("#f06a20", 0.4, 16, hidden=True)
        bezel(0.066, at=spot(0.63, 0.335))
        plate(np.array(FLAME) * 0.2, 0.004, spot(0.63, 0.324, 0.003), IRON)
        with group(at=spot(0.63, 0.335, 0.008), hidden=True) as flame_sign:
            plate(np.array(FLAME) * 0.21, 0.002, spot(0, -0.011), glowing("#ff7a20", 2), bevel=0)
            plate(np.array(FLAME) * 0.1, 0.004, spot(0, -0.028), glowing("#ffe070", 2), bevel=0)
        bezel(0.056, BRONZE, at=spot(0.63, -0.345))
        with group(at=spot(0.63, -0.345, 0.03), hidden=True) as buttons["key"]:
            plate(np.array(FLAME) * 0.24, 0.008, spot(0, -0.012), STEEL, bevel=0.003)
            plate(np.array(FLAME) * 0.19, 0.01, spot(0, -0.012), glaze("#e4521e"))
    shot = photograph(room, "boiler", board)
    for number, lamp_node in enumerate(lamps):
        shot.hotspot(f"boiler_lamp_{number}", lamp_node)
    for name, node in {**buttons, "cold": cold, "hot": hot, "flame": flame_sign}.items():
        shot.cutout(f"boiler_{name}", node)


def _conductor(path):
    tube(upright(path, -0.024), 0.017, COPPER, sides=14)


@prop
def _piece(path):
    cap(0.114, KEY_IVORY)
    bead(circle(0.112, steps=56), 0.005, at=spot(0, 0, 0.012))
    _conductor(path)
    for x, z in (path[0], path[-1]):
        size = (0.026, 0.052) if abs(x) > abs(z) else (0.052, 0.026)
        plate(rectangle(*size, (x, z), 0.004), 0.046, O, GILT, bevel=0.004)


@prop
def _post(side):
    """A fixed terminal, whose conductor leaves to that side."""
    plate(rectangle(0.2, 0.2, radius=0.02), 0.012, O, glaze("#3a2418"), bevel=0.004)
    _conductor([(0, 0), (side * 0.1, 0)])
    plate(rectangle(0.026, 0.052, (side * 0.108, 0), 0.004), 0.046, O, GILT, bevel=0.004)


@prop
def _lever(way):
    tube([spot(0, 0, 0.01), spot(0, 0.055 * way, 0.06)], 0.011, STEEL)
    ball(0.034, spot(0, 0.058 * way, 0.07), glaze(GARNET), 28)


def fuse_box(room):
    left, places, loose = -0.36, {}, {}
    with group(hidden=True) as board:
        panelling(paint("#1f4434"))
        _riveted(1.66, 0.98, marble("#39434a").but(tile=2.2, roughness=0.4))
        for row in range(3):
            for column in range(3):
                at = spot(left + column * CELL, (1 - row) * CELL)
                places[f"{row}_{column}"] = disc(0.121, 0.003, at, WELL, 56)
        west = (-0.108, 0)
        corner = [west, *arc(0.06, -90, 0, (-0.06, 0.06), 8), (0, 0.108)]
        for name, path in [("corner", corner), ("straight", [west, (0.108, 0)])]:
            loose[name] = _piece(path, at=spot(left + CELL, 0, 0.003), hidden=True)
        places["start"] = _post(1, at=spot(left - CELL, 0))
        fuse(at=spot(left - CELL - 0.01, 0, 0.03), turn=(0, 90, 0), scale=2.3)
        for side in (-1, 1):
            tube(
                [spot(left - CELL - 0.01, side * z, 0.012) for z in (0.1, 0.45)],
                0.014,
                fabric("#7c2a20"),
            )
        for name, z in [("top", CELL), ("bottom", -CELL)]:
            places[name] = _post(-1, at=spot(left + 3 * CELL, z))
            _conductor([(left + 3 * CELL, z), (0.52, z)])
            ball((0.04, 0.045, 0.04), spot(left + 3 * CELL, z, 0.012), GILT)
            with group(at=spot(0.62, z)):
                recess(0.19, 0.24, paint("#2a1c14"))
                bezel(0.03)
                loose[f"{name}_off"] = _lever(1, hidden=True)
                loose[f"{name}_on"] = _lever(-1, hidden=True)
                with group(at=spot(0, 0, 0.013), hidden=True) as loose[f"{name}_cover"]:
                    plate(rectangle(0.2, 0.25, radius=0.016), 0.012, O, GILT, bevel=0.004)
                    bolt = [(4, 13), (-7, -2), (-1, -2), (-4, -13), (7, 3), (1, 3)]
                    plate(np.array(bolt) * 0.0065, 0.003, spot(0, 0, 0.012), glaze(GARNET))
                with group(at=spot(0.118, 0, 0.013), hidden=True) as loose[f"{name}_flap"]:
                    plate(rectangle(0.03, 0.26, radius=0.008), 0.06, O, GILT, bevel=0.006)
        for name, x in [("top", 0.66), ("bottom", 0.46)]:
            places[f"{name}_lamp"] = jewel(GREEN_GLASS, at=spot(x, 0))
    shot = photograph(room, "fuses", board)
    for name, node in places.items():
        shot.hotspot(f"fuses_{name}", node)
    for name, node in loose.items():
        shot.cutout(f"fuses_{name}", node)
