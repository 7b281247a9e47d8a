"""The bedroom: faded rose, and a double bed that is slept in on one side."""

from items.puzzles import lamp_box
from items.keepsakes import figure_woman
from items.sets import TILE, book_2, tile
from kit import *
from rooms._bedroom_clues import HEIGHT_MARKS, QUILT, TALLY, fingertip
from rooms._likenesses import SEOL
from rooms._strongbox import reading_light, strongbox

ROSE = wallpaper("#a8716f", "#c59a8c", "sprigs", 0.2)
CREAM = paint("#d9ccb2")
COVERLET = wallpaper("#7d3c4c", "#a8646c", "trellis", 0.11).but(roughness=0.95)
FLEX = fabric("#c8402c", 0.04)
TILE_SCALE = 1.35
TILES_AT_FIRST, TILES_LEFT_IN = (4, 1, 8, 5, 2, 3, 6, 7, 0), (1, 6, 7)


def build(room):
    walls = Interior(
        (5.8, 5.2, 2.8),
        ROSE,
        trim=CREAM,
        dado=0.8,
        back=[(-2.32, 0.82, 0, 2.08), (2.1, 0.9, 1.2, 2.35)],
    )
    with walls.back:
        way_out = door(0.82, 2.08, WALNUT, CREAM, at=(-2.32, 0, 0))
        heights = height_board(at=(-1.68, 0, 0))
        stand = nightstand(at=(-1.26, 0, 0))
        painting(0.27, 0.36, SEOL, oval=True, border=0.04, at=(-1.22, 0, 1.88))
        double = marriage_bed(at=(-0.12, -0.02, 0))
        quilt = hanging_quilt(at=(-0.12, 0, 1.92))
        safe = tile_safe(at=(1.02, 0, 1.68))
        round_table(0.24, 0.66, at=(1.0, -0.3, 0))
        oil_lamp(17, at=(0.93, -0.36, 0.66))
        teacup(at=(1.12, -0.38, 0.66))
        window(0.9, 1.15, CREAM, moon=(0.6, 0.36), light=34, at=(2.1, 0, 1.2))
        curtains(1.3, 1.5, fabric("#5d7f86"), 0.36, at=(2.1, 0, 2.52))
        dresser = dressing_chest(at=(2.1, -0.03, 0))
        seat = chair(CREAM, seat=fabric("#5d7f86"), at=(1.38, -1.25, 0), turn=-22)
        rug(3.5, 2.2, "#56707a", "#6e3a44", at=(-0.12, -1.75, 0))
        slippers(at=(-1.25, -0.95, 0.01), turn=25)
        note = paper(0.42, 0.3, 1, at=(-0.45, -0.62, 2.735), turn=(66, 0, 5))
    with walls.left:
        coat(fabric("#b9aa8c"), 0.95, at=(1.95, -0.02, 1.85))
        knob(0.025, at=(1.95, 0, 1.87))
    with walls.right:
        painting(0.5, 0.4, at=(-1.75, 0, 1.75), seed=3)
    spotlight((-0.7, -0.6, 2.6), (-0.5, 2.2, 0.9), 105, cone=110, size=0.35)
    softbox((2.7, 0.2, 1.8), (-1, 2, 0.8), 22, MOON, 1.2)

    with double:
        dancer = figure_woman(at=(-0.36, -0.6, 0.62), turn=(-10, -14, 0), scale=4.2, hidden=True)
    with dresser:
        gadget = lamp_box(at=(-0.05, -0.32, 0.92), turn=-24, scale=2, hidden=True)
    with seat:
        novel = book_2(at=(0.08, -0.12, 0.485), turn=48, scale=1.35, hidden=True)
    lamp_on = [stand["lamp_lit"], hide(stand["lamp"])]
    pulled = move(stand["drawer"], by=(0, -0.2, 0))
    missing = {index: safe[f"tile_{index}"] for index in range(9) if index not in TILES_LEFT_IN}
    room.film(fill=0.2, exposure=1.3)

    view = room.view("bed", (0, -2.3, 1.62), (0, 2.6, 1.22), lens=26)
    view.hotspot("door", way_out["leaf"])
    view.hotspot("heights", heights, order=2)
    view.hotspot("quilt", quilt)
    view.hotspot("note", note)
    view.hotspot("safe", safe)
    view.hotspot("pillow", double["pillows"])
    view.hotspot("lamp", stand["lamp"], order=3)
    view.hotspot("nightstand", stand["drawer"], stand["door"], order=3)
    view.look("lamp_on", *lamp_on, touch=stand["lamp"], order=4)
    view.look("nightstand_open", pulled, touch=stand["drawer"])
    view.look("plate_awake", stand["fingertip_lit"], stand["diode_lit"], touch=())
    view.look("figure", dancer, touch=(dancer, double["pillows"]))
    view.look("lamp_box", gadget)
    view.look("book", novel)
    view.look("safe_whole", *missing.values(), touch=safe)
    for index, piece in missing.items():
        view.look(f"safe_tile_{index}", piece, touch=())
    view.look("safe_open", move(safe["leaf"], turn=-110), touch=safe)

    room.film(samples=6)

    def facing(name, node, distance, power, rise=0, side=1):
        eye, light = node.point((0, -distance, rise)), reading_light(node, power, side)
        return room.close_up(name, eye, node.point(), given=[light])

    facing("zoom_quilt", quilt, 2.55, 26)
    facing("zoom_heights", heights["marks"], 0.85, 26, side=0.1)

    close = facing("zoom_nightstand", stand["plate"], 0.9, 44, 0.16, -0.5)
    close.hotspot("plate", stand["plate"])
    close.cutout("fingertip", stand["fingertip_lit"])
    close.cutout("diode", stand["diode_lit"])

    close = facing("zoom_tile_safe", safe["face"], 1.65, 22, side=-1)
    close.hotspot("tiles", safe["leaf"], order=26)
    for index, piece in missing.items():
        close.look(f"tile_{index}", piece, touch=())


@prop
def marriage_bed():
    """Part: `pillows`, those of the side that is slept in."""
    half = curve([(0.76, 1.02), (0.55, 1.06), (0.3, 1.22), (0.03, 1.29)])
    plate(mirrored([(0.76, 0.2), *half]), 0.05, (0, 0, 0), MAHOGANY, bevel=0.008)
    frame(mirrored(half), 0.05, WALNUT, 0.08, closed=False)
    snowflake(0.09, at=(0, -0.055, 1.14))
    box((1.5, 0.04, 0.3), (0, -1.86, 0.2), MAHOGANY, 0.012)
    for side in (-1, 1):
        for y, height in [(-0.05, 1.16), (-1.86, 0.6)]:
            baluster(height, 0.048, MAHOGANY, at=(side * 0.78, y, 0))
            finial(0.13, at=(side * 0.78, y, height))
    box((1.46, 1.78, 0.3), (0, -0.94, 0.25), LINEN, 0.06)
    cloth(1.44, 1.12, 0.3, COVERLET, at=(0, -1.22, 0.555))
    box((0.72, 0.2, 0.03), (0.37, -0.68, 0.555), LINEN, 0.014)
    box((0.6, 0.42, 0.16), (0.37, -0.3, 0.63), LINEN, 0.078, turn=(42, 0, 0))
    box((0.28, 0.28, 0.11), (0.37, -0.47, 0.67), fabric("#5d7f86"), 0.054, turn=(58, 0, 0))
    with group("pillows"):
        box((0.6, 0.42, 0.14), (-0.36, -0.3, 0.6), LINEN, 0.068, turn=(28, 4, -9))

    def thrown_back(u, v):
        swell = (np.sin(np.pi * u) * np.sin(np.pi * v)).clip(0) ** 0.5
        folds = 0.075 + 0.03 * np.sin(15 * v + 6 * u + 2 * np.sin(7 * u))
        return 0.8 * u - 0.76, 0.6 * v - 1.42 + 0.26 * u, swell * folds

    surface(thrown_back, 40, (0, 0, 0.558), LINEN)


@prop
def hanging_quilt():
    box((1.3, 0.02, 0.86), (0, -0.02, -0.43), fabric("#7d3c4c"), 0.009)

    def quilted(u, v):
        puff = np.abs(np.sin(12 * np.pi * u) * np.sin(8 * np.pi * v)) ** 0.5
        return 1.26 * (u - 0.5), -0.004 * puff, 0.82 * (v - 0.5)

    surface(quilted, (96, 64), (0, -0.032, 0), QUILT)
    cylinder(0.013, 1.44, (-0.72, -0.025, 0.46), BRASS, turn=(0, 90, 0))
    for x in spread(6, 1.4):
        box((0.06, 0.04, 0.06), (x, -0.025, 0.42), fabric("#7d3c4c"), 0.015)
    for x in (-0.73, 0.73):
        ball(0.026, (x, -0.027, 0.46), BRASS)


@prop
def height_board():
    """A broad post beside the door. Part: `marks`, which stand at their true heights."""
    box((0.26, 0.076, 1.5), (0, -0.038, 0), CREAM)
    box((0.29, 0.09, 0.03), (0, -0.045, 1.5), CREAM, 0.01)
    wren(0.13, at=(0, -0.045, 1.53))
    for step in range(10, 74):
        length = 0.014 if step % 5 else 0.028
        box((length, 0.001, 0.002), (length / 2 - 0.127, -0.076, step * 0.02), INK, 0)
    sheet((0.25, 0.3), (0, -0.0772, 1.13), HEIGHT_MARKS, name="marks")


@prop
def nightstand():
    """Parts: `lamp`, `drawer`, `door` and `plate`; and, hidden, what lights up."""
    carcass(0.48, 0.4, 0.8, MAHOGANY)
    with group("door", at=(0, -0.4, 0.28)):
        box((0.42, 0.02, 0.4), (0, 0.01, -0.2), MAHOGANY)
        panel(0.32, 0.3, MAHOGANY)
    with group("drawer", at=(0, -0.4, 0.49)):
        tray((0.4, 0.34, 0.2), PINE, at=(0, 0.18, 0.01))
        box((0.415, 0.02, 0.27), (0, 0, 0), MAHOGANY)
        with group("plate", at=(0, -0.01, 0.135)):
            plate(rectangle(0.35, 0.21, radius=0.02), 0.005, (0, 0, 0), BRASS, bevel=0.002)
            for x, z in rectangle(0.315, 0.175):
                screw(0.006, at=(x, -0.005, z))
            sheet((0.15, 0.075), (0.08, -0.0056, -0.02), TALLY)
            with group(at=(-0.08, -0.005, 0)):
                frame(circle(0.064, steps=48), 0.009, COPPER)
                disc(0.064, 0.001, (0, 0, 0), glaze("#1a2226"))
                sheet((0.12, 0.12), (0, -0.0015, 0), fingertip("#7c8486"))
                lit_up = fingertip("#ffffff", glow=1.5)
                sheet((0.12, 0.12), (0, -0.002, 0), lit_up, name="fingertip_lit", hidden=True)
            with group(at=(0.08, -0.005, 0.055)):
                ring(0.016, 0.003, (0, 0, 0), COPPER)
                ball(0.013, (0, 0, 0), glaze("#22302c"))
                ball(0.0136, (0, 0, 0), glowing("#ffffff", 1.5), name="diode_lit", hidden=True)
    flex = [(0.03, -0.28, 0.815), (0.07, -0.4, 0.807), (0.09, -0.45, 0.795), (0.08, -0.42, 0.72)]
    tube(curve(flex), 0.005, FLEX)
    table_lamp(on=False, height=0.54, at=(-0.02, -0.22, 0.8), name="lamp")
    with table_lamp(0, height=0.54, at=(-0.02, -0.22, 0.8), name="lamp_lit", hidden=True):
        spotlight((0, 0, 0.44), (0, 1, 0.44), 6, cone=150, size=0.08)


@prop
def tile_safe():
    """Parts: `tile_0` and so on, each where the board starts it, and those of a strongbox."""
    pitch = TILE * TILE_SCALE + 0.006
    with strongbox(0.5, paint("#22344c", 0.25))["face"]:
        frame(rectangle(3 * pitch + 0.004, 3 * pitch + 0.004), 0.018, BRASS, 0.016)
        for slot, index in enumerate(TILES_AT_FIRST):
            with group(at=((slot % 3 - 1) * pitch, 0, (1 - slot // 3) * pitch)):
                plate(rectangle(pitch - 0.008, pitch - 0.008), 0.001, (0, 0, 0), EBONY)
                disc(0.012, 0.003, (0, 0, 0), BRASS, 16)
                hidden = index not in TILES_LEFT_IN
                tile(index, scale=TILE_SCALE, name=f"tile_{index}", hidden=hidden)


@prop
def dressing_chest():
    chest_of_drawers(1.1, 0.5, 0.92, 3, MAHOGANY)
    box((0.7, 0.34, 0.002), (0, -0.3, 0.919), LINEN, 0)
    vase(0.22, CHINA, at=(-0.44, -0.36, 0.92))
    blossom = [paint("#d9a0a0"), paint("#efd8c8"), paint("#55704a")]
    bush((0.11, 0.1, 0.09), 130, 0.045, 2, blossom, at=(-0.44, -0.36, 1.21))
    bottle(0.17, glaze("#7c4a78"), at=(0.36, -0.38, 0.92))
    jar(0.09, CHINA, at=(0.46, -0.42, 0.92))


@prop
def slippers():
    for x, angle in [(-0.07, 6), (0.07, -10)]:
        with group(at=(x, 0, 0), turn=angle):
            plate(rectangle(0.1, 0.27, radius=0.048), 0.018, (0, 0, 0), LINEN, turn=FLAT)
            ball((0.052, 0.085, 0.04), (0, -0.05, 0.025), fabric("#5d7f86"))
