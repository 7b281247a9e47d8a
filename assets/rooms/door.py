"""The porch, at night in the rain: a teal door full of clockwork, and one warm lantern."""

from items.porch import crank, signet_ring, winding_key, wren_box
from kit import *

TEAL = paint("#1f7478", 0.34)
WALL = masonry(("#6f706c", "#5f6769", "#787163", "#5b6063"), 0.4)
SLATE = wet(masonry(("#4d5964", "#444f5a", "#57606a"), 0.62, 1))
SILL = stone("#9a978e")
TIMBER = wood("#7d5236", 0.42)
LEAD = metal("#69727c", 0.35).but(metallic=0.6)
LANTERN_AT, POT_AT, GRATE_AT = (-1.08, -0.38, 1.5), (-1.14, -0.4, 0), (2.2, -0.86, 0)
POST_X, POST_Y, EAVES = 2.56, -0.7, 2.86


def build(room):
    porch = house_front()
    door, clock, lantern, pot = (porch[name] for name in ("door", "clock", "lantern", "pot"))
    moonlight((-0.62, 0.5, -0.42), 2.3, "#86b8f0", size=0.08)
    spotlight((-1.5, -2.9, 2.3), (-0.7, 0, 1.1), 200, cone=112, size=0.25)  # helps the lantern
    softbox((0.4, -5.6, 1.7), (0, 0, 1.3), 9, "#ffe0bc", 2.4)
    spotlight((-0.25, 1.3, 2.2), (0.55, -0.6, 0), 330, cone=75, size=0.2)

    spotlight((1.5, -2.2, 1.9), GRATE_AT, 90, MOON, cone=36, size=0.2)

    with porch["winch"]:
        handle = crank(at=(0, -0.2, 0), turn=(0, -62, 0), scale=1.5, hidden=True)
    raised, lowered = hoist(2.26, hidden=True), hoist(1.08, hidden=True)
    with pot:
        key = winding_key(at=(-0.035, -0.135, 0.432), turn=(-82, 0, -42), scale=1.35, hidden=True)
        pot_light = spotlight(
            (0.3, -0.7, 1.3), (0, -0.05, 0.4), 45, cone=50, size=0.15, hidden=True
        )
    with lantern["drawer"]:
        spare = crank(at=(0.052, 0.118, 0.036), turn=(0, 90, -14), scale=0.58, hidden=True)
    with group(at=GRATE_AT):
        ring_ = signet_ring(at=(-0.05, -0.085, 0.046), turn=(2, 0, 24), scale=2.5, hidden=True)
        glint = sparkle(at=(-0.04, -0.08, 0.06), hidden=True)
        torch = spotlight(
            (-0.45, -0.5, 0.7), (-0.03, -0.03, 0), 60, cone=40, size=0.12, hidden=True
        )

    room.film(exposure=1.15, ambient="#3f566c", fill=0.06)
    view = room.view("porch", (0, -5.6, 1.55), (0, 0, 1.33), lens=26.5, rain=0.55, shelter=0.2)
    for name in ("door", "mat", "window", "winch", "pot", "lantern", "bell", "clock", "drain"):
        view.hotspot(name, porch[name], order=1 if name in ("door", "window") else 2)
    view.hotspot("umbrella", porch["umbrella"], order=3)
    view.look("door_open", move(door["leaf"], turn=38), touch=door, order=5)
    view.look("winch_cranked", handle, touch=[porch["winch"], handle], order=12)
    view.look("basket_raised", raised, touch=raised["basket"])
    view.look("basket_lowered", lowered, lowered["box"], touch=lowered["basket"])
    view.look("basket_empty", lowered, touch=lowered["basket"])
    hatch = move(clock["left"], turn=-125), move(clock["right"], turn=125)
    view.look("clock_wound", *hatch, clock["wren"], clock["key"], touch=clock)
    view.look("drain_glinting", glint, touch=porch["drain"])

    room.film(samples=14)
    close = room.close_up(
        "zoom_pot",
        pot.point((0.05, -0.72, 1.02)),
        pot.point((0, -0.06, 0.42)),
        given=[pot_light],
        blur=9,
    )
    close.look("winding_key", key)
    pulled = move(lantern["drawer"], by=(0, -0.16, 0))
    with lantern:
        reading_light = spotlight(
            (0.2, -0.55, 0.45), (0, -0.15, 0), 5, cone=60, size=0.1, hidden=True
        )
    close = room.close_up(
        "zoom_lantern",
        lantern.point((0.2, -0.7, 0.56)),
        lantern.point((0, -0.12, 0.075)),
        given=[pulled, reading_light],
        blur=9,
        exposure=0.48,
    )
    close.look("crank", spare)
    grate = np.array(GRATE_AT)
    close = room.close_up(
        "zoom_drain",
        grate + (-0.2, -0.74, 0.52),
        grate + (0.02, 0, 0.05),
        given=[torch],
        blur=9,
        rain=0.45,
        shelter=-1.2,
    )
    close.look("signet_ring", ring_)


@prop
def house_front():
    """The porch with everything on it; its parts are named for what can be touched."""
    openings = [(0, 1.24, 0, 2.66), (2.08, 0.74, 1.02, 2.3)]
    wall(9, 3.8, WALL, openings, trim=None)
    for side in (-1, 1):
        box((3.7, 0.07, 0.3), (side * 2.62, -0.02, 0), SILL.shaded(0.7), 0.015)
        post(side, at=(side * POST_X, POST_Y, 0))
    box((9, 4, 0.2), (0, -2, -0.2), SLATE, 0)
    box((2 * POST_X + 0.9, 0.18, 0.22), (0, POST_Y, EAVES), TIMBER, 0.01)
    box((2 * POST_X + 1, 1.3, 0.04), (0, -0.45, EAVES + 0.3), TIMBER)
    cylinder(0.06, 2 * POST_X + 1, (-POST_X - 0.5, -1.1, EAVES + 0.29), LEAD, turn=(0, 90, 0))
    for x in spread(9, 2 * POST_X + 0.6):
        box((0.07, 1.2, 0.1), (x, -0.42, EAVES + 0.2), TIMBER)
    box((3, 0.1, 3), (0, 1.9, 0), lit("#ffc987", 1.5))
    box((3, 2, 0.1), (0, 1, -0.1), tiles("#d8cfb8", "#26302e", size=0.3))

    clockwork_door(name="door")
    doormat(name="mat", at=(0, -0.55, 0))
    porch_lantern(name="lantern", at=LANTERN_AT)
    with group("pot", at=POT_AT):
        flowerpot(0.26, 0.46, glaze("#2c5c8c").but(texture=textures.mottle(0.08), tile=0.5))
        fern(0.56, 24, 3, (-35, 215), at=(0, 0.06, 0.4))
        pebbles(0.19, at=(0, 0, 0.412))
        litter((0.1, 0.16), 3, 0.06, 5, at=(0.15, -0.02, 0.41))
    bell(name="bell", at=(0.89, 0, 2.15))
    wren_clock(name="clock", at=(1.33, 0, 1.6), scale=1.1)
    shuttered_window(0.74, 1.28, name="window", at=(2.08, 0, 1.02))
    umbrella_stand(name="umbrella", at=(1.72, -0.22, 0))
    with group(at=(-POST_X, POST_Y - 0.085, 1.2)):
        winch(name="winch", scale=1.15)
        rigging()
    with group("drain", at=GRATE_AT):
        drain()
    pipe(
        [(2.46, -0.84, 0.6), (2.46, -0.84, 2.6), (2.46, -1.1, 2.85), (2.46, -1.1, 3.2)], 0.042, LEAD
    )

    ivy(
        [(-3.1, 0), (-2.9, 1), (-3.15, 1.9), (-2.6, 2.6), (-1.7, 2.95), (-0.9, 2.9)],
        0.3,
        1100,
        seed=1,
    )
    ivy([(3.2, 0), (3.0, 0.9), (3.2, 1.8), (2.8, 2.7), (2, 2.9)], 0.26, 700, seed=2)
    for side in (-1, 1):
        bush((0.45, 0.4, 0.55), 1100, seed=side + 1, at=(side * 3.25, -0.7, 0.3))
    litter((5, 1.7), 46, seed=4, at=(0, -0.95, 0))
    for index, x in enumerate((-1.72, -1.81)):
        bottle(0.22, CHINA, at=(x, -0.16 - 0.07 * index, 0))
    flowerpot(0.11, 0.18, at=(-2.08, -0.2, 0))
    bush((0.12, 0.12, 0.12), 140, 0.05, at=(-2.08, -0.2, 0.26))


@prop
def post(side):
    box((0.27, 0.27, 0.34), (0, 0, 0), wet(SILL.shaded(0.8)), 0.02)
    box((0.17, 0.17, EAVES), (0, 0, 0), TIMBER, 0.014)
    for z in (0.34, 2.26, EAVES - 0.05):
        box((0.215, 0.215, 0.05), (0, 0, z), TIMBER, 0.012)
    brace = np.array([*arc(0.52, 180, 90, (0.6, -0.52)), *arc(0.6, 90, 180, (0.62, -0.56))])
    plate(brace * (-side, 1), 0.07, (0, 0.035, EAVES), TIMBER, bevel=0.006)


@prop
def clockwork_door():
    width, height = 1.2, 2.16
    fan = arc((width / 2, 0.42), 0, 180, (0, height + 0.07), 24)
    plate(fan, 0.01, (0, 0.1, 0), lit("#ffcf8a", 1.7))
    plate(rectangle(1.3, 0.52, (0, height + 0.29)), 0.05, (0, 0.03, 0), TIMBER, [fan])
    for x, z in fan[4:-1:4]:
        tube([(0, 0.06, height + 0.07), (x, 0.06, z)], 0.009, IRON)
    tube(upright(arc((0.4, 0.28), 0, 180, (0, height + 0.07)), 0.06), 0.007, IRON)
    gear(0.1, at=(0, 0.05, height + 0.11))
    frame(fan, 0.035, TIMBER, closed=False, at=(0, -0.02, 0))
    box((1.26, 0.16, 0.075), (0, 0.03, height), TIMBER, 0.012)
    casing(width + 0.02, 2.66, TIMBER)
    box((1.6, 0.34, 0.05), (0, -0.06, 0), wet(SILL), 0.015)

    with group("leaf", at=(-width / 2, 0.08, 0.05)), group(at=(width / 2, 0, 0)):
        box((width - 0.02, 0.06, height - 0.055), (0, 0.03, 0), TEAL)
        box((width - 0.08, 0.004, 0.13), (0, 0, 0.03), BRASS, 0.001)
        for x in (-0.27, 0.27):
            panel(0.42, 0.5, TEAL, at=(x, 0, 0.47))
        with group(at=(0, 0, 1.5)):
            disc(0.37, 0.003, (0, 0, 0), paint("#10282c"))
            frame(circle(0.36, steps=64), 0.05, BRASS, 0.04)
            gear(0.17, at=(0, -0.012, 0))
            for index, (x, z, _) in enumerate(around(6, 0.252, 60)):
                gear(
                    0.098,
                    material=(BRASS, COPPER, STEEL)[index % 3],
                    spokes=4 + index % 2,
                    at=(x, -0.008, z),
                    turn=(0, 9 * index, 0),
                )
            disc(0.085, 0.036, (0, 0, 0), TEAL)
            ring(0.085, 0.007, (0, -0.036, 0), BRASS)
            wren_relief(0.125, at=(-0.004, -0.036, 0))
            for side in (-1, 1):
                bolt(0.2, at=(side * 0.39, 0, 0), scale=(side, 1, 1))
                bolt(0.42, at=(side * 0.16, 0, 0.5), scale=(side, 1, 1))
                bolt(0.42, at=(side * 0.16, 0, -0.68), scale=(side, 1, 1))
            for z, rod in [(0.5, 0.4), (-0.68, -0.68)]:
                box((0.022, 0.012, 0.1 if z > 0 else 0.28), (0, -0.006, rod), BRASS)
                gear(0.06, at=(0, -0.012, z))
                for side in (-1, 1):
                    gear(
                        0.056,
                        material=COPPER,
                        spokes=4,
                        at=(side * 0.104, -0.006, z),
                        turn=(0, 14, 0),
                    )
        escutcheon(0.2, at=(0.45, 0, 1.04))
        knob(0.04, at=(0.45, 0, 1.24))


@prop
def bolt(length):
    cylinder(0.015, length, (0, -0.018, 0), BRASS, 14, turn=(0, 90, 0))
    for x in (length * 0.3, length - 0.045):
        box((0.04, 0.04, 0.05), (x, -0.018, -0.025), BRASS, 0.01)
        box((0.04, 0.006, 0.09), (x, -0.003, -0.045), BRASS, 0.002)


@prop
def doormat():
    coir = fabric("#b98c50", 0.7)
    box((1.05, 0.52, 0.022), (0, 0, 0), coir, 0.01)
    with group(at=(0, 0, 0.022), turn=FLAT):
        plate(rectangle(0.96, 0.44), 0.001, (0, 0, 0), coir.shaded(0.4), [rectangle(0.89, 0.37)])
        plate(np.array(WREN) * 0.36, 0.001, (0, 0, -0.03), coir.shaded(0.4))


@prop
def porch_lantern():
    """The origin is under its foot, which holds the part `drawer`."""
    for z in (0, 0.085):
        box((0.23, 0.21, 0.012), (0, 0, z), BRASS)
    box((0.2, 0.006, 0.08), (0, 0.09, 0.008), BRASS)
    for side in (-1, 1):
        box((0.008, 0.19, 0.08), (side * 0.101, 0, 0.008), BRASS, 0.002)
    with group("drawer", at=(0, -0.095, 0.013)):
        tray((0.19, 0.175, 0.046), BRASS, 0.004, at=(0, 0.088, 0))
        box((0.18, 0.165, 0.022), (0, 0.088, 0.003), fabric("#124448", 0.08), 0.002)
        box((0.194, 0.005, 0.068), (0, 0, 0.001), BRASS, 0.002)
        frame(rectangle(0.15, 0.036), 0.007, BRASS, at=(0, -0.002, 0.035))
        knob(0.011, at=(0, -0.002, 0.035))
    lathe(curve([(0, -0.07), (0.018, -0.05), (0.008, -0.03), (0.07, 0)]), (0, 0, 0), BRASS)
    lathe([(0.125, 0.097), (0.175, 0.42)], (0, 0, 0), lit("#ffb860", 2).but(opacity=0.85), 4)
    corners = np.array([(-1, -1), (1, -1), (1, 1), (-1, 1)])
    for x, y in corners:
        tube(
            [(x * 0.09, y * 0.09, 0.097), (x * 0.125, y * 0.125, 0.42)],
            0.007,
            BRASS.but(shadow=False),
        )
    box((0.28, 0.28, 0.016), (0, 0, 0.415), BRASS)
    lathe(curve([(0.19, 0.43), (0.08, 0.49), (0.035, 0.56)]), (0, 0, 0), BRASS, 4)
    ring(0.028, 0.006, (0, 0, 0.58), BRASS)
    cylinder(0.022, 0.09, (0, 0, 0.097), IVORY.but(shadow=False))
    flame(0.11, at=(0, 0, 0.19))
    lamp((0, 0, 0.28), 48, size=0.06)
    tube(curve([(0, 0.38, 0.45), (0, 0.26, 0.68), (0, 0.06, 0.69), (0, 0, 0.6)]), 0.011, IRON)
    box((0.07, 0.015, 0.34), (0, 0.375, 0.3), IRON)


@prop
def pebbles(radius):
    random = np.random.default_rng(2)
    for angle, share, size in random.random((70, 3)):
        reach, colour = (
            radius * (0.55 + 0.55 * share),
            ("#6e675c", "#4a4036", "#3d5a2c")[int(size * 30) % 3],
        )
        at = (reach * np.cos(angle * 2 * np.pi), reach * np.sin(angle * 2 * np.pi), 0)
        ball(
            np.array([1.3, 1, 0.7]) * (0.004 + 0.007 * size), at, stone(colour), 8, turn=angle * 999
        )


@prop
def bell():
    box((0.05, 0.012, 0.24), (0, -0.006, -0.08), IRON)
    tube(curve([(0, 0, 0), (0, -0.08, 0.12), (0, -0.18, 0.12), (0, -0.2, 0.03)]), 0.009, IRON)
    skirt = curve([(0.105, -0.17), (0.075, -0.12), (0.058, -0.03), (0.035, 0.015), (0, 0.03)])
    lathe(skirt, (0, -0.2, 0), BRASS)
    ball(0.022, (0, -0.2, -0.175), IRON)
    chain(0.56, 0.035, at=(0, -0.2, -0.19))
    lathe(curve([(0, -0.14), (0.026, -0.11), (0.012, -0.03), (0.008, 0)]), (0, -0.2, -0.74), BRASS)


@prop
def wren_clock():
    """Parts: the hatch's `left` and `right`, and the hidden `wren` and `key`."""
    gable = mirrored([(0.17, -0.3), (0.17, 0.3), (0, 0.46)])
    plate(gable, 0.13, (0, 0, 0), WALNUT, bevel=0.005)
    for side in (-1, 1):
        box((0.31, 0.19, 0.026), (side * 0.105, -0.09, 0.36), MAHOGANY, turn=(0, side * 43, 0))
        chain(0.12 + 0.06 * side, 0.025, at=(side * 0.07, -0.07, -0.32))
        cylinder(0.022, 0.12, (side * 0.07, -0.07, -0.56 - 0.06 * side), BRASS)
    box((0.39, 0.16, 0.028), (0, -0.08, -0.325), MAHOGANY, 0.008)
    with group(at=(0, -0.13, 0)):
        dial(0.125, 11, 55, at=(0, 0, 0.02))
        disc(0.047, 0.008, (0, 0, -0.205), BRASS)
        disc(0.026, 0.009, (0, 0, -0.205), SOOT)
        box((0.014, 0.012, 0.014), (0, -0.008, -0.212), STEEL, 0.002)
        winding_key(name="key", at=(0, 0, -0.205), turn=(62, 0, 16), scale=1.7, hidden=True)
        with group(at=(0, 0, 0.19)):
            plate(arch(0.13, 0.15), 0.002, (0, 0, 0), SOOT)
            frame(arch(0.13, 0.15), 0.012, BRASS)
            half = np.array([(0.064, 0), *arc(0.064, 0, 90, (0, 0.085), 8), (0, 0)]) * (0.98, 1) - (
                0.063,
                0,
            )
            for side, name in ((-1, "left"), (1, "right")):
                plate(half * (side, 1), 0.006, (side * 0.065, -0.004, 0), TEAL, name=name)
            with group("wren", hidden=True):
                box((0.05, 0.13, 0.008), (0, -0.06, 0), BRASS, 0.002)
                wren(0.17, at=(0, -0.1, 0.008), turn=205)


@prop
def shuttered_window(width, height):
    sheet((width, height), (0, 0.1, height / 2), lit("#ffc070", 1.7))
    frame(rectangle(width, height, (0, height / 2)), 0.07, TIMBER)
    box((width + 0.24, 0.16, 0.07), (0, -0.04, -0.12), SILL, 0.012)
    for x in spread(2, width):
        slats = [
            rectangle(width / 2 - 0.11, height / 2 - 0.09, (0, z)) for z in spread(2, height - 0.04)
        ]
        plate(
            rectangle(width / 2 - 0.006, height), 0.035, (x, 0.02, height / 2), TEAL, slats, 0.003
        )
        for z in spread(21, height - 0.06):
            box(
                (width / 2 - 0.08, 0.008, 0.054),
                (x, 0.004, z + height / 2 - 0.02),
                TEAL,
                0.002,
                turn=(-30, 0, 0),
            )
    box((0.2, 0.012, 0.03), (0, -0.022, height / 2 - 0.015), BRASS)


@prop
def umbrella_stand():
    pot = [
        (0.115, 0),
        (0.115, 0.03),
        (0.1, 0.04),
        (0.1, 0.42),
        (0.118, 0.44),
        (0.11, 0.45),
        (0.094, 0.43),
        (0.09, 0.1),
    ]
    lathe(pot, (0, 0, 0), CHINA, flutes=16)
    umbrella(at=(-0.03, 0, 0.03), turn=(2, 7, 0))


@prop
def winch():
    plate(rectangle(0.2, 0.4, radius=0.04), 0.012, (0, 0, 0), IRON)
    for x, z in rectangle(0.13, 0.33):
        screw(0.012, at=(x, -0.012, z))
    disc(0.125, 0.015, (0, -0.02, 0), BRASS)
    for y in np.linspace(-0.045, -0.135, 6):
        ring(0.085, 0.01, (0, y, 0), ROPE)
    gear(0.145, 22, at=(0, -0.15, 0), depth=0.016)
    plate(circle(0.05), 0.04, (0, -0.16, 0), BRASS, [rectangle(0.042, 0.042)], 0.004)
    disc(0.034, 0.002, (0, -0.184, 0), SOOT)


@prop
def rigging():
    rope([(0.088, -0.08, 0), (0.088, -0.08, 1.62)], 0.011)
    for x in (0.14, 0.6):
        disc(0.055, 0.03, (x, -0.065, 1.62), BRASS)
    rope([(0.14, -0.08, 1.675), (0.6, -0.08, 1.675)], 0.011)


@prop
def hoist(height):
    """The basket on its rope, with the hidden part `box`."""
    with group(at=(-POST_X + 0.655, POST_Y - 0.165, 0)):
        rope([(0, 0, height + 0.49), (0, 0, 2.83)], 0.011)
        with group("basket", at=(0, 0, height)):
            basket(0.24, 0.13, handle=0.37)
            ball((0.22, 0.22, 0.04), (0, 0, 0.135), LINEN)
            wren_box(name="box", at=(0, -0.03, 0.15), turn=(0, 0, 8), scale=1.35, hidden=True)


@prop
def drain():
    """The grate round the origin, and the foot of the downpipe."""
    pipe([(0.1, 0.02, 0.15), (0.26, 0.02, 0.3), (0.26, 0.02, 0.62)], 0.043, LEAD)
    tube(
        curve([(0.125, 0.02, 0.135), (0.075, 0.02, 0.08), (0.055, 0.02, 0)]),
        (0.009, 0.004),
        GLASS.but(opacity=0.55),
    )
    box((0.38, 0.32, 0.002), (0, 0, 0), glaze("#05080a"), 0)
    slots = [rectangle(0.026, 0.24, (x, 0), 0.012) for x in spread(7, 0.33)]
    plate(
        rectangle(0.4, 0.34, radius=0.02),
        0.018,
        (0, 0, 0.002),
        metal("#8a9096", 0.24, 0.12).but(metallic=0.7),
        slots,
        0.004,
        turn=FLAT,
    )
    for index, at in enumerate(
        [(-0.34, 0.08, 0), (0.1, -0.29, 0), (-0.1, 0.29, 0), (-0.33, -0.2, 0)]
    ):
        litter((0.1, 0.08), 4, 0.07, index, at=at)
    litter((0.2, 0.16), 3, 0.07, 7, at=(0.08, 0.02, 0.024))


@prop
def sparkle():
    plate(star(4, 0.075, 0.007), 0.001, (0, 0, 0), glowing("#ffe6a8", 9), turn=(0, 12, 0))
    ball(0.012, (0, 0, 0), glowing("#ffe6a8", 50))
