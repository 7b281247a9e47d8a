"""The attic: the works of the house round one window, with the dawn in it."""

from items.attic import burnt_lock, casket, large_wheel, tape_reel
from items.hardware import screwdriver
from kit import *
from rooms._close_up import close_up
from rooms._daylight import day_sky
from rooms._great_works import *
from rooms._removal import packing_crate, sheeted

WIDTH, DEPTH, EAVES, RIDGE = 7.8, 6, 1.7, 4.7
WINDOW_Z, WINDOW_RADIUS = 2.5, 0.8
NICHE_X, NICHE_Z, NICHE = 1.05, 0.32, (0.52, 0.62)
DAWN = "#ffb890"
PLUM = wood("#6c5c6c", 0.7)


def build(room):
    gable = attic()
    chest, deck, niche = (gable[name] for name in ("trunk", "recorder", "niche"))
    room.film(samples=7, fill=0.11, exposure=1.5, bloom=0.14, vignette=0.42)

    moving = [gable[name] for name in ("pendulum", *(name for name, *_ in GOING_TRAIN))]
    view = room.view("attic", (0, -2.6, 1.6), (0, 3, 1.55), lens=21.5, given=map(hide, moving))
    # The pendulum swings in front of the large wheel; the two small wheels lie over the outline
    # of the weight shaft, and the works over the round window's, and each takes its own taps.
    orders = {"pendulum": 3, "going_large": 2}
    for node in moving:
        view.cutout(node.name, node, order=orders.get(node.name, 4))
    view.hotspot("works", gable["works"], order=2)
    view.hotspot("round_window", gable["round_window"])
    for name in ("trunk", "recorder", "lamp_bench", "shaft"):
        view.hotspot(name, gable[name], order=3)
    view.look("casket", gable["casket"], touch=chest)
    view.look("wheel", gable["wheel"])
    view.look("reel", deck["reel"], touch=deck)
    slid = hide(niche["panel"])
    opened = move(niche["leaf"], turn=-115)
    view.look("niche_shown", slid, touch=niche["lining"])
    view.look("niche_open", slid, opened, touch=niche["lining"])

    close = close_up(
        room, "zoom_niche", niche, (0, 0, 0.3), 1.75, 0.12, [slid], exposure=1.15, samples=5
    )
    close.hotspot("little_door", niche["leaf"])
    ajar = close.look("little_door_open", opened, niche["glow"], touch=niche["lining"])
    close.look("lock", niche["lock"], over=ajar)

    room.picture(
        "Title/attic", (0.1, -1.2, 1.2), (0, 3, 2.1), lens=25, size=(1020, 540), level=True
    )


def attic():
    """The room furnished and lit. Everything in it is a part of the gable, which is returned."""
    floorboards(WIDTH + 0.4, DEPTH + 0.4, wood("#94704e", 0.5), 0.22)
    with group(at=(0, DEPTH / 2, 0)) as gable:
        gable_wall()
        roof()
        round_window(name="round_window", at=(0, 0, WINDOW_Z))
        great_wheels(name="works", at=(-2, -0.3, 0))
        large_wheel(name="wheel", at=(-1.22, -0.62, 1.2), scale=4.4, hidden=True)
        going_train(at=(1.62, -0.1, 2.15))
        child_niche(name="niche", at=(NICHE_X, 0, NICHE_Z))
        weight_shaft(name="shaft", at=(2.2, -1.15, 0))
        lamp_bench(name="lamp_bench", at=(-2.45, -1.3, 0), turn=14)
        with group(at=(0, -1.2, 0)):
            packing_crate((0.9, 0.6, 0.68))
            recorder(name="recorder", at=(0, -0.05, 0.69))
        with group(at=(-1.12, -1.55, 0), turn=10):
            open_trunk(name="trunk")
            casket(name="casket", at=(0, -0.06, 0.39), turn=(8, 0, -8), scale=2.2, hidden=True)
        stool(at=(0.85, -1.65, 0))
        teacup(at=(0.85, -1.65, 0.46), scale=1.3)
        papers(4, 2, at=(1.2, -1.85, 0))
        sheeted((0, 0, 0.6, 0.7, 0.9), (0, 0.2, 0.4, 0.2, 1.3), at=(3.35, -0.55, 0))
    moonlight((0.62, -1, -1.45), 13, DAWN)
    softbox((0, 2.75, WINDOW_Z), (0, 0, 1), 55, "#ffc8b4", 1.1)
    softbox((0.8, -1.6, 2), (0, 3, 1.7), 42, "#a8b8ff", 2.4)
    spotlight((-0.8, -1.4, 1.5), (0.1, 3, 1.5), 200, cone=80, size=0.3)
    spotlight((0.2, -1, 2.2), (1.8, 3, 1.5), 260, DAWN, cone=42, size=0.3)
    return gable


@prop
def gable_wall():
    """Brick over panelling, one panel of which is the niche's."""
    half, (width, height) = WIDTH / 2, NICHE
    outline = [(-half, 0), (half, 0), (half, EAVES), (0, RIDGE), (-half, EAVES)]
    holes = [
        circle(WINDOW_RADIUS, (0, WINDOW_Z), 48),
        rectangle(width, height, (NICHE_X, NICHE_Z + height / 2)),
    ]
    bricks = brick(("#6a5058", "#5a4652", "#765658", "#4c3e4c"), "#2c262e")
    plate(outline, 0.25, (0, 0.25, 0), bricks, holes)
    for x, z, degrees in around(30, WINDOW_RADIUS + 0.005):
        voussoir = stone(("#b08c78", "#9c7c70", "#a88470")[round(degrees / 12) % 3])
        box((0.16, 0.06, 0.2), (x, -0.01, WINDOW_Z + z), voussoir, 0.01, turn=(0, degrees, 0))
    for low, high in [(-half, NICHE_X - width / 2), (NICHE_X + width / 2, half)]:
        count = round((high - low) / width)
        for x in spread(count, high - low) + (low + high) / 2:
            wainscot((high - low) / count, 0, 1.2, at=(x, 0, 0))
            panel(0.42, height - 0.08, PLUM, at=(x, -0.02, NICHE_Z + height / 2))
    wainscot(width, 0, NICHE_Z, at=(NICHE_X, 0, 0))
    wainscot(width, NICHE_Z + height, 1.2, at=(NICHE_X, 0, 0))
    box((WIDTH, 0.09, 0.06), (0, -0.03, 1.2), PLUM, 0.015)
    box((WIDTH, 0.06, 0.16), (0, -0.03, 0), PLUM, 0.012)


@prop
def wainscot(width, low, high):
    box((width, 0.02, high - low), (0, -0.01, low), PLUM, 0.001)


@prop
def roof():
    half, rise = WIDTH / 2, RIDGE - EAVES
    length, pitch = np.hypot(half, rise), np.degrees(np.arctan2(rise, half))
    for side in (-1, 1):
        box((0.2, DEPTH, EAVES), (side * (half + 0.1), -DEPTH / 2, 0), PLUM)
        with group(at=(side * half / 2, 0, EAVES + rise / 2), turn=(0, side * pitch, 0)):
            for x in spread(18, length + 0.3):
                box((0.29, DEPTH + 0.6, 0.04), (x, -DEPTH / 2, 0), DRIFTWOOD, 0.006)
            for y in np.arange(-0.08, -3.4, -0.62):
                box((length, 0.12, 0.2), (0, y, -0.2), BEAM, 0.012)
    box((3.2, 0.14, 0.2), (0, -0.09, 3.55), BEAM, 0.012)


@prop
def round_window():
    """Its bars are a snowflake."""
    frame(circle(WINDOW_RADIUS - 0.07, steps=48), 0.08, BEAM, 0.1, at=(0, 0.12, 0))
    snowflake(WINDOW_RADIUS - 0.04, IRON, at=(0, 0.1, 0), scale=(1, 0.5, 1))
    day_sky(5, (0, 1.2, 0.45), "#5c78c8", "#ffb070", "#f4a0a0", -0.1, 1.1)
    ball((0.2, 0.02, 0.2), (-0.3, 1.15, -0.2), glowing("#ffd890", 5))
    for x, y, z, colour in [(-0.8, 1.1, -0.72, "#b090b8"), (0.9, 1, -0.88, "#8c80b4")]:
        ball((1.5, 0.04, 0.5), (x, y, z), glowing(colour, 0.8), 40)


@prop
def recorder():
    """It stands upright. Part: the hidden `reel`, with its tape."""
    box((0.74, 0.24, 0.56), (0, 0, 0), WALNUT, 0.025)
    with group(at=(0, -0.12, 0)):
        plate(rectangle(0.68, 0.5, (0, 0.28), 0.02), 0.006, (0, 0, 0), paint("#2c5860"))
        plate(rectangle(0.68, 0.15, (0, 0.105), 0.02), 0.01, (0, 0, 0), IVORY)
        for side in (-1, 1):
            disc(0.05, 0.012, (side * 0.185, 0, 0.43), INK)
            disc(0.009, 0.05, (side * 0.185, 0, 0.43), SILVER)
            disc(0.016, 0.035, (side * 0.13, 0, 0.225), SILVER)
        box((0.14, 0.05, 0.06), (0, -0.02, 0.195), STEEL, 0.012)
        tape_reel(at=(0.185, -0.014, 0.43), scale=2.6)
        for index, x in enumerate(spread(5, 0.26)):
            box((0.045, 0.04, 0.06), (x, -0.02, 0.07), glaze("#c8322a") if index == 4 else INK)
        plate(rectangle(0.12, 0.075, radius=0.01), 0.014, (-0.24, 0, 0.105), lit("#ffc060", 1.5))
        tube([(-0.24, -0.016, 0.07), (-0.27, -0.016, 0.13)], 0.002, INK)
        for x in (0.2, 0.28):
            knob(0.024, at=(x, -0.01, 0.105))
        with group("reel", hidden=True):
            tape_reel(at=(-0.185, -0.014, 0.43), turn=(0, 40, 0), scale=2.6)
            run = [(-0.29, 0.38), (-0.14, 0.21), (0.14, 0.21), (0.29, 0.38)]
            tube(upright(run, -0.028), 0.004, paint("#7a4222"), sides=4)


@prop
def open_trunk():
    chest = trunk((0.85, 0.5, 0.46), leather("#7a3430"))
    chest["lid"].matrix = chest["lid"].matrix @ placement(turn=(-104, 0, 0))
    with chest["lid"]:
        lining = wallpaper("#d8c8a0", "#b89c78", "stripes", 0.08)
        box((0.77, 0.42, 0.004), (0, -0.25, -0.003), lining, 0)
    box((0.79, 0.44, 0.14), (0, 0, 0.25), fabric("#e0d4c0"), 0.06)
    for x in (-0.41, 0.41):
        box((0.045, 0.03, 0.36), (x, -0.24, 0.002), BRASS)


@prop
def lamp_bench():
    table(1.15, 0.6, 0.86, OAK)
    with group(at=(0, 0, 0.86)):
        oil_lamp(34, at=(-0.25, 0.08, 0), scale=1.25)
        box((0.46, 0.34, 0.006), (0.2, -0.08, 0), leather("#27503f"))
        screwdriver(at=(0.2, -0.16, 0.03), turn=(0, 4, 200), scale=1.7)
        jar(0.14, STEEL, at=(-0.48, -0.1, 0))
        book_pile(2, 1, at=(0.38, 0.19, 0))
    basket(0.2, 0.26, handle=0, at=(-0.1, 0, 0))


@prop
def child_niche():
    """Behind its `panel` is a doll's front door, the `leaf`; behind that the `lining`, and the
    hidden `lock` and `glow`. The origin is the middle of its sill."""
    width, height = NICHE
    with group("panel"):
        wainscot(width, 0, height)
        panel(0.42, height - 0.08, PLUM, at=(0, -0.02, height / 2))
    with group(at=(0, 0.25, height / 2)):
        tray((width - 0.004, height - 0.004, 0.24), PINE, turn=FORWARD, name="lining")
    doorway = arch(0.32, 0.44)
    front = [(x, z + height / 2) for x, z in rectangle(width - 0.02, height - 0.02)]
    with group(at=(0, 0.04, 0)):
        plate(front, 0.012, (0, 0, 0), paint("#e8d4a4"), [np.add(doorway, (0, 0.05))])
        frame(doorway, 0.028, OAK, closed=False, at=(0, -0.012, 0.05))
        box((0.42, 0.2, 0.04), (0, 0.05, 0.012), OAK)
        wren_relief(0.075, at=(0, -0.012, 0.56))
        with group("leaf", at=(-0.16, -0.012, 0.053)), group(at=(0.16, 0, 0)):
            plate(arch(0.314, 0.434), 0.014, (0, 0.008, 0), paint("#c03c30"))
            for x in (-0.078, 0, 0.078):
                box((0.003, 0.002, 0.41), (x, -0.006, 0), paint("#701c18"), 0)
            for z in (0.08, 0.27):
                box((0.13, 0.004, 0.02), (-0.092, -0.008, z), BRASS, 0.002)
            escutcheon(0.09, at=(0.085, -0.007, 0.19), turn=(0, 14, 0))
    box((0.3, 0.14, 0.06), (0, 0.14, 0.05), fabric("#e0d4c0", 0.1), 0.028)
    burnt_lock(name="lock", at=(-0.005, 0.15, 0.215), turn=(-8, 0, 0), scale=1.45, hidden=True)
    spotlight((0.05, -0.1, 0.5), (0, 0.2, 0.2), 2.5, cone=70, name="glow", hidden=True)
