"""The bathroom stripped for sale: snow through the skylight, and what the mirror used to hide."""

from items.attic import curtain_hook, small_wheel
from kit import *
from rooms._bathroom import *
from rooms._close_up import close_up
from rooms._crayon import placed
from rooms._removal import *

# Column and row from the bottom left. The steps between them are the answer at the blind.
TRAIL = [(0, 0), (1, 0), (2, 0), (2, 1), (1, 1), (1, 2), (2, 2), (3, 2), (3, 1)]
COLUMNS, ROWS, TILE = 4, 3, 0.2
COBALT = "#1c3c88"
SKYLIGHT, HATCH, HATCH_SIZE = (-0.72, 1.55), (1.62, 1.3), 0.8


def build(room):
    walls = shell(ceiling=None, moon=None, light=26)
    height = SIZE[2]
    holes = [rectangle(1, 0.8, SKYLIGHT), rectangle(HATCH_SIZE, HATCH_SIZE, HATCH)]
    plate(rectangle(SIZE[0] + 0.4, SIZE[1] + 0.4), 0.1, (0, 0, height), CEILING, holes, turn=FLAT)
    skylight(at=(*SKYLIGHT, height))
    hatch = ceiling_hatch(at=(*HATCH, height))
    with walls.back:
        fixed = fittings(curtain=None)
        snowy_night(at=(BATH_AT[0], THICKNESS, 2))
        panel_ = old_tiles(at=np.add(MIRROR_AT, (0, 0, 0.06)))
        sconce(on=False, at=(0.06, 0, 1.92))
        towel_rail(at=(1.85, 0, 1.02))
        knob(0.022, at=(-2.14, 0, 2))
        crate_stack(2, (0.62, 0.5, 0.5), at=(-2.08, -0.42, 0))
        snow_heap(0.8, 0.2, 0.06, 1, at=(BATH_AT[0], -0.01, 1.46))
        with group(at=(0.26, -0.95, 0)):
            stool(0.42)
            storm_lantern(30, at=(0, 0, 0.42))
    with walls.left:
        pale_patch(rectangle(0.62, 0.5, (1.75, 1.85)), wallpaper("#e0f0dc", "#a8ccb4", "sprigs"))
    with fixed["bath"] as tub:
        snow_heap(1.56, 0.66, 0.3, at=(0, 0, 0.52))
        wheel = small_wheel(at=(-0.3, -0.02, 0.88), turn=(-22, 10, 12), scale=7.5, hidden=True)
    with fixed["rail"]:
        hook = curtain_hook(at=(0.62, -0.92, -0.34), turn=30, scale=2.7, hidden=True)
    spotlight((*SKYLIGHT, height - 0.05), (*SKYLIGHT, 0), 70, SNOW_LIGHT, 95, 0.3)
    softbox((0, -2.2, 1.3), (0.3, 2.4, 2.2), 34, "#88acff", 2)
    room.film(fill=0.17, exposure=1.25, vignette=0.4)

    view = room.view("snowy_bathroom", (0, -2.3, 1.6), (0, 2.4, 1.52), lens=21.5)
    view.hotspot("old_tiles", panel_)
    view.hotspot("bath", tub)
    # The cabinet shows between the rails of the lowered ladder, and answers there itself.
    view.hotspot("cabinet", fixed["cabinet"], order=10)
    view.hotspot("basin", fixed["basin"])
    view.hotspot("ceiling_hatch", hatch["leaf"], hatch["casing"])
    view.look("hook", hook)
    view.look("wheel", wheel, touch=[wheel, tub])
    lowered = [move(hatch["leaf"], turn=(80, 0, 0)), hatch["ladder"], hatch["dawn"]]
    view.look("ladder", *lowered, touch=[hatch["casing"], hatch["ladder"]], order=9)

    close_up(room, "zoom_old_tiles", panel_, (0, 0, 0), 1.85, exposure=1.35)


@prop
def old_tiles():
    """Set in the oval of clean wall that the mirror has left."""
    plate(circle((0.56, 0.5), steps=64), 0.003, (0, 0, 0.04), plaster("#d4dccc"), bevel=0)
    width, height = COLUMNS * TILE, ROWS * TILE
    box((width, 0.012, height), (0, -0.006, -height / 2), plaster("#4a4840"), 0)
    frame(rectangle(width, height), 0.03, glaze(COBALT), 0.03)
    for column, x in enumerate(spread(COLUMNS, width)):
        for row, z in enumerate(spread(ROWS, height)):
            shade = paint(("#eef0e6", "#bcd6d4")[(column + row) % 2], 0.55)
            plate(rectangle(TILE - 0.008, TILE - 0.008), 0.02, (x, 0, z), shade, bevel=0.004)
    drawing = printed(trail(), COLUMNS * 100, ROWS * 100, None, shadow=False)
    sheet((width, height), (0, -0.021, 0), drawing)


def trail():
    """A wren, its tracks along a dotted line, and a window; a tile is 100 wide. A bird's track looks
    like an arrow, so these are drawn to point the way that it went."""
    stops = np.array([(50 + 100 * column, 100 * ROWS - 50 - 100 * row) for column, row in TRAIL])
    line, svg = stops.copy(), ""
    line[0] += (stops[1] - stops[0]) * 2 // 5
    line[-1] += (stops[-2] - stops[-1]) * 2 // 5
    dots = "L".join(f"{x} {y}" for x, y in line)
    svg += f'<path d="M{dots}" stroke-width="3" stroke-dasharray=".1 7"/>'
    for start, end in zip(stops, stops[1:]):
        heading = np.degrees(np.arctan2(*(end - start)[::-1]))
        for share, side in [(0.32, -11), (0.68, 11)]:
            x, y = start + (end - start) * share
            if min(np.hypot(*((x, y) - stops[each])) for each in (0, -1)) > 40:
                turned = f"translate({x} {y}) rotate({heading}) translate(0 {side})"
                svg += f'<path transform="{turned}" d="M-11 0H9M3 0l-11-7M3 0l-11 7"/>'
    bird = "L".join(f"{74 * x:.1f} {-74 * z:.1f}" for x, z in WREN)
    wren_ = f"""<path d="M{bird}z" fill="{COBALT}" stroke="none"/><path d="M-3 19l1 12h8M6 19l1 12h8"/>
      <circle cx="18.5" cy="-13" r="2.6" fill="#fff" stroke="none"/>"""
    casement = '<path d="M-26-32h52v62h-52zM0-32v62M-26-1h52M-33 35h66" fill="#f4d888"/>'
    svg += placed(wren_, *stops[0]) + placed(casement, *stops[-1])
    return f'<g fill="none" stroke="{COBALT}" stroke-width="3" stroke-linecap="round">{svg}</g>'


@prop
def skylight():
    """Seen from below, with a pane gone."""
    frame(rectangle(0.98, 0.78), 0.09, WHITE_PAINT, turn=FORWARD)
    for x in (-0.17, 0.17):
        box((0.03, 0.8, 0.03), (x, 0, 0.02), WHITE_PAINT)
    box((1.3, 1.5, 0.01), (0, 0.2, 0.105), glowing("#9cbcf8", 1.1), 0)
    for x in spread(9, 0.9):
        icicle = [(0, -0.07 - 0.06 * np.sin(40 * x) ** 2), (0.016, 0)]
        lathe(icicle, (x, 0.4, -0.02), glaze("#dcecff"), 8)


@prop
def ceiling_hatch():
    """Parts: the `casing`, the `leaf` that drops on its far edge, and the hidden `ladder` and
    `dawn`."""
    size = HATCH_SIZE
    frame(rectangle(size - 0.02, size - 0.02), 0.1, OAK, 0.06, turn=FORWARD, name="casing")
    with group("leaf", at=(0, size / 2 - 0.02, -0.005)):
        for x in spread(5, size - 0.04):
            box((0.148, size - 0.04, 0.03), (x, 0.02 - size / 2, 0), paint("#3c7c72"))
        cylinder(0.04, 0.015, (0, 0.16 - size, -0.015), BRASS)
        ring(0.06, 0.012, (0, 0.16 - size, -0.065), BRASS)
    box((1.2, 1.6, 0.02), (0, 0.3, 0.5), PINE)
    for side in (-1, 1):
        box((0.02, 1.6, 0.4), (side * 0.6, 0.3, 0.1), PINE)
        box((1.2, 0.02, 0.4), (0, 0.3 + side * 0.8, 0.1), PINE)
    spotlight((0, -0.3, 0.12), (0.3, 0.6, 0.5), 30, "#ffb890", 130, name="dawn", hidden=True)
    with group("ladder", at=(0, -0.12, -SIZE[2]), turn=(-7, 0, 0), hidden=True):
        for side in (-1, 1):
            box((0.04, 0.08, 3.15), (side * 0.24, 0, 0), PINE)
        for z in np.arange(0.3, 3.1, 0.29):
            box((0.46, 0.09, 0.03), (0, 0, z), OAK)
