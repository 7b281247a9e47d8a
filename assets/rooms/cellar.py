"""The cellar: wet brick and rust, and a boiler like a locomotive."""

from items.hardware import copper_pipe, valve_wheel
from items.hardware import rope as cork_line
from items.keys import boiler_key
from items.parlour import phone_shell
from kit import *
from rooms._board_boxes import CRAYON
from rooms._boiler import RUSTY, boiler
from rooms._strongbox import reading_light

BRICK = brick(("#7c4a3a", "#684236", "#865640", "#54392f"), "#2a2826").but(roughness=0.45)
FLAGS = wet(masonry(("#5c6062", "#50565a", "#66625c"), 0.6, 1))
TOY_BLUE = wood("#3a6c94", 0.6)
COAL = Material("#1c1d22", 0.3)
SUMP_X, KERB = -2.02, 0.5
PIT, GRATE = (-0.3, 0.58), (0.3, 0.58)


def build(room):
    openings = [(SUMP_X, 1.3, 0, 1.9), (2.08, 0.9, 1.95, 2.5)]
    walls = Interior((5.8, 5.2, 2.95), BRICK, FLAGS, stone("#4a443e"), trim=None, back=openings)
    with walls.back:
        well = sump(at=(SUMP_X, 0, 0))
        engine = boiler(at=(0.18, 0, 0))
        locker = toy_locker(at=(2.08, 0, 0))
        window(0.9, 0.55, RUSTY, (4, 1), (0.56, 0.44), 42, at=(2.08, 0, 1.95))
        heap = coal_heap(at=(-0.98, -0.95, 0))
        gap, elbow = feed_pipe(at=(-0.76, -0.16, 2.25))
        valve, wheel = stop_valve(at=(1.27, -0.42, 1.42))
        pendant_lamp(0.42, 62, paint("#2f5548"), at=(1.0, -1.55, 2.95))
        crate(at=(2.45, -1.25, 0), turn=-12)
        crate((0.45, 0.35, 0.3), at=(2.5, -1.22, 0.43), turn=10)
        for x, y in [(2.0, -1.2), (1.9, -1.36)]:
            bottle(at=(x, y, 0))
        for x in (-2.45, -1.2, 1.55, 2.6):
            box((0.16, 5.2, 0.2), (x, -2.6, 2.75), DRIFTWOOD.shaded(0.6), 0.012)
    with walls.right:
        shelf(1.2, 0.24, DRIFTWOOD, at=(-1.7, 0, 1.6))
        for index, x in enumerate(spread(4, 1)):
            jar(0.16 + 0.04 * (index % 2), glaze("#6a7a58"), RUSTY, at=(x - 1.7, -0.12, 1.6))
    with walls.left:
        chain(1.1, 0.07, RUSTY, at=(1.75, -0.04, 2.2))
        pipe([(-2, -0.1, 2.45), (2.3, -0.1, 2.45), (2.3, -0.1, 0)], 0.04, RUSTY)
    spotlight((-0.7, -0.8, 2.5), (0.1, 2, 1.1), 180, cone=92, size=0.35)
    softbox((2.6, 0.2, 2.2), (0, 2, 0.8), 26, MOON, 1)
    with heap:
        spare = copper_pipe(at=(0.1, -0.2, 0.62), turn=(-14, -24, 0), scale=1.5, hidden=True)
    phone_lit = [well["phone"], hide(well["gloom"])]
    room.film(fill=0.22, exposure=1.45, samples=8)

    view = room.view("boiler_room", (0, -2.3, 1.6), (0, 2.6, 1.28), lens=26)
    view.hotspot("boiler", engine["front"])
    view.hotspot("sump", well["gloom"])
    view.hotspot("locker", locker)
    view.hotspot("pipe_gap", gap, order=5)
    view.hotspot("valve", valve, order=5)
    view.look("sump_lit", *phone_lit, touch=well["mouth"], order=2)
    view.look("boiler_hot", engine["fire"], engine["lamps_lit"], touch=engine["front"], order=3)
    view.look("spare_pipe", spare)
    view.look("pipe_fitted", elbow)
    view.look("valve_fitted", wheel)
    view.look("locker_open", move(locker["leaf"], turn=104), touch=locker, order=4)
    view.look("boiler_keyed", engine["key"], touch=())
    view.look("boiler_awake", engine["buttons_lit"], touch=())

    room.film(samples=6)
    front = locker["front"]
    room.close_up(
        "zoom_toy_locker",
        front.point((0, -1.9, 0.05)),
        front.point(),
        given=[reading_light(front, 22, -1)],
    ).hotspot("padlock", locker["padlock"])

    with well:
        glow = softbox((0, 0.45, 1.5), (0, 0.62, 0), 10, "#cfe6ff", 0.5, hidden=True)
    close = room.close_up(
        "zoom_sump",
        well.point((0, 0.14, 1.78)),
        well.point((0, 0.68, KERB)),
        lens=29,
        given=[*phone_lit, glow],
    )
    close.hotspot("pit", well["pit"])
    close.hotspot("grate", well["grate"])
    close.look("rope_sunk", well["rope_sunk"], touch=well["pit"])
    flooded = close.look("pit_wet", well["water"], touch=well["pit"], order=25)
    close.look("rope_afloat", well["rope_afloat"], touch=well["pit"], over=flooded)
    close.look("key_below", well["key"], touch=well["grate"])

    panel_ = engine["panel"]
    close = room.close_up(
        "zoom_boiler",
        panel_.point((0, -1.85, 0.04)),
        panel_.point(),
        given=[reading_light(panel_, 16, -1)],
    )
    close.hotspot("keyhole", engine["keyhole"])
    close.hotspot("controls", engine["controls"])
    close.look("keyhole_keyed", engine["key"], touch=engine["keyhole"])
    close.look("controls_awake", engine["buttons_lit"], touch=engine["controls"])
    close.look("controls_hot", engine["lamps_lit"], touch=engine["controls"])
    for sign in ("no_power", "no_water", "cold_water", "hot_water"):
        close.cutout(f"sign_{sign}", engine[sign])


def feed_pipe(at):
    """Returns the two open ends, and the hidden elbow that joins them."""
    with group(at=at):
        with group(at=(-0.17, 0.16, -0.17)):
            plate(rectangle(0.66, 0.66, radius=0.03), 0.02, (0, 0, 0), stone("#b9c0b8"))
            for x, z in rectangle(0.57, 0.57):
                screw(0.016, RUSTY, at=(x, -0.02, z))
        pipe([(-0.34, 0, 0), (-2.14, 0, 0)], 0.039, COPPER)
        pipe([(0, 0, -0.34), (0, 0, -0.9), (0.4, 0, -0.9)], 0.039, COPPER)
        with group() as ends:
            cylinder(0.066, 0.04, (-0.34, 0, 0), BRASS, turn=(0, 90, 0))
            cylinder(0.066, 0.04, (0, 0, -0.34), BRASS)
        return ends, copper_pipe(scale=1.5, hidden=True)


def stop_valve(at):
    """Returns its body, and its hidden wheel."""
    with group(at=at):
        pipe([(0, 0, 1.53), (0, 0, -0.55), (-0.6, 0, -0.55)], 0.042, COPPER)
        with group() as body:
            ball((0.085, 0.085, 0.11), (0, 0, 0), BRASS)
            for z in (-0.15, 0.12):
                cylinder(0.075, 0.03, (0, 0, z), BRASS)
            disc(0.05, 0.12, (0, 0, 0), BRASS, 6)
            disc(0.022, 0.17, (0, 0, 0), STEEL, 4)
        return body, valve_wheel(at=(0, -0.14, 0), scale=1.6, hidden=True)


@prop
def coal_heap():
    random = np.random.default_rng(3)
    lathe([(0.5, 0), (0.3, 0.24), (0, 0.42)], (0, 0, 0), COAL.but(roughness=0.9), 12)
    for _ in range(210):
        reach, angle = 0.58 * random.random() ** 0.6, random.uniform(0, 2 * np.pi)
        at = reach * np.cos(angle), reach * np.sin(angle), max(0.02, 0.47 - 1.5 * reach**1.8)
        size = tuple(random.uniform(0.035, 0.07, 3))
        ball(size, at, COAL, 5, turn=tuple(random.uniform(0, 180, 3)))
    with group(at=(-0.2, 0.22, 0.25), turn=(-22, -7, 0)):
        plate(np.array(arch(0.2, 0.28, 0.05)), 0.01, (0, 0, 0), RUSTY)
        cylinder(0.016, 0.75, (0, -0.01, 0.22), OAK, 10)
        ring(0.055, 0.012, (0, -0.01, 1.02), OAK)


@prop
def sump():
    """An alcove with a raised floor. `gloom` hides it and its light until the `phone` is there."""
    for side in (-1, 1):
        box((0.1, 1.1, 1.9), (side * 0.701, 0.75, 0), BRICK, 0)
    box((1.5, 0.1, 2), (0, 1.2, 0), BRICK, 0)
    box((1.5, 1.1, 0.1), (0, 0.75, 1.901), BRICK, 0)
    box((1.3, 1.1, 0.1), (0, 0.6, 0.02), stone("#8c8a7a"), 0)
    holes = [circle(0.23, PIT), rectangle(0.42, 0.42, GRATE)]
    plate(rectangle(1.298, 1.2, (0, 0.56)), KERB, (0, 0, 0), stone("#74766e"), holes, turn=FLAT)
    with group("mouth"):
        for x, z, angle in around(26, 1, 90 - 180 / 26):
            if z > 0.1:
                at = (0.62 * x, 0, 1.5 + 0.36 * z)
                box((0.13, 0.08, 0.24), at, stone("#6c665c"), 0.012, turn=(0, (angle + 7), 0))
        box((1.4, 0.1, KERB + 0.02), (0, -0.02, 0), masonry(size=0.35), 0.015)
    dark = Material("#020305", 1, opacity=0.985, shadow=False)
    sheet((1.3, 1.42), (0, 0.02, 1.2), dark, name="gloom")
    box((0.7, 0.22, 0.07), (-0.05, 1.04, KERB), stone("#8a867a"), 0.012)
    spotlight((0.1, 0.25, 1.0), (-0.2, 1.1, 0.75), 16, "#a8d4ff", 110, 0.1)
    with group("phone", at=(-0.1, 1.0, KERB + 0.07), turn=(-24, 0, 0), hidden=True):
        with group(at=(0, 0, 0.055), turn=(0, 90, 0), scale=1.5):
            phone_shell()
            sheet((0.06, 0.12), (0, -0.007, 0), lit("#8cc8ff", 1.3))
    with group(at=(*PIT, 0)):
        ring(0.235, 0.018, (0, 0, KERB), RUSTY, turn=FLAT, name="pit")
        cork_line(at=(0, 0.1, 0.15), turn=(-90, 0, 20), scale=1.35, name="rope_sunk", hidden=True)
        with group("water", at=(0, 0, KERB - 0.05), hidden=True):
            cylinder(0.23, 0.002, (0, 0, 0), glaze("#1f5468").but(roughness=0.1), 40)
            for radius in (0.13, 0.185):
                ring(radius, 0.002, (0, 0, 0.002), glaze("#6aa4b8"), turn=FLAT)
        afloat = dict(at=(0, -0.01, KERB - 0.025), turn=(-90, 0, -12), scale=1.8)
        cork_line(name="rope_afloat", hidden=True, **afloat)
    with group(at=(*GRATE, 0)):
        with group("grate", at=(0, 0, KERB), turn=FLAT):
            frame(rectangle(0.41, 0.41), 0.035, RUSTY, 0.016)
            for x in spread(5, 0.42):
                tube([(x, -0.004, -0.21), (x, -0.004, 0.21)], 0.007, RUSTY)
        boiler_key(at=(0.05, 0.11, 0.135), turn=(-90, 0, 18), scale=2.7, name="key", hidden=True)
    litter((1.1, 0.16), 9, 0.06, 2, at=(0, 0.25, KERB))


@prop
def toy_locker():
    """Parts: `leaf`, and on it `front`, the middle of its drawing and its `padlock`."""
    carcass(0.9, 0.45, 1.45, TOY_BLUE)
    box((0.84, 0.4, 0.02), (0, -0.22, 0.5), PINE)
    apron = mirrored([(0, 0), (0.17, 0.01), (0.15, 0.3), (0.09, 0.34), (0.08, 0.48), (0, 0.48)])
    plate(apron, 0.012, (-0.14, -0.3, 0.72), leather("#b8763c"), bevel=0.004)
    tube(upright(arc((0.07, 0.13), 0, 180, (-0.14, 1.2)), -0.305), 0.007, ROPE)
    box((0.03, 0.006, 0.2), (-0.14, -0.318, 0.86), STEEL, turn=(0, 12, 0))
    box((0.16, 0.014, 0.11), (-0.14, -0.318, 0.8), leather("#8a5428"))
    for index, colour in enumerate(("#c8483c", "#e0b040", "#4a9070")):
        at = (0.1 * index - 0.3, -0.34, 0.08 + 0.11 * (index % 2))
        box((0.11, 0.11, 0.11), at, paint(colour), 0.008, turn=14 * index)
    with group("leaf", at=(0.44, -0.45, 0.085)):
        for x in spread(7, 0.88):
            box((0.124, 0.02, 1.32), (x - 0.44, -0.01, 0), TOY_BLUE)
        with group("front", at=(-0.44, -0.02, 0.88)):
            strokes = f'<g stroke-linecap="round" stroke-linejoin="round">{CRAYON}</g>'
            sheet((0.39, 0.7), (0.2, -0.001, 0), printed(strokes, 400, 720, None))
            plate(rectangle(0.3, 0.06, (-0.29, 0.13), 0.012), 0.006, (0, 0, 0), IRON)
            with group("padlock", at=(-0.24, -0.006, -0.04)):
                tube(upright(arc((0.06, 0.11), 0, 180, (0, 0.07)), -0.02), 0.011, STEEL)
                plate(rectangle(0.26, 0.17, radius=0.02), 0.04, (0, 0, 0), paint("#a82c24"))
                for x in spread(4, 0.22):
                    box((0.044, 0.012, 0.075), (x, -0.04, -0.0375), IVORY, 0.005)
                    text(0, 0.036, (x, -0.046, 0), INK)
    with group(at=(-0.2, -0.24, 1.45)):
        ball(0.09, (0, 0, 0.09), paint("#c8483c"))
        ring(0.09, 0.006, (0, 0, 0.09), IVORY, turn=(60, 20, 0))
