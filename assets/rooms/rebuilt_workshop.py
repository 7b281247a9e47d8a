"""The workshop that burned, built again from memory in new pale wood."""

from items.hidden_room import left_wing, right_wing, wingless_wren
from kit import *
from rooms._board_parts import sign
from rooms._close_up import close_up
from rooms._crayon import DARK, emblem, hide_and_seek, placed, stroke
from rooms._screen_locks import PALE_WOOD, TINS, hatch_lock, mounted
from rooms._workshop_fittings import *

WIDTH, DEPTH, HEIGHT = 6.8, 5, 3.1
DOORWAY, FANLIGHT, HATCHWAY = (-2.56, 0.95, 0, 2.1), (0.15, 1.3, 2.2, 2.7), (2.3, 0.8, 0, 1.45)
TIN_NUMBERS = ("1 4", "2 3 5", "3 4")
SAGE = paint("#5f9a86", 0.5)
DOOR_SWING = 108


def build(room):
    walls = Interior(
        (WIDTH, DEPTH, HEIGHT),
        plaster("#4a3826"),
        wood("#b08a5c", 0.5),
        PALE_WOOD,
        trim=None,
        back=[DOORWAY, FANLIGHT, HATCHWAY],
    )
    for side in (walls.left, walls.right):
        with side:
            boarding(-DEPTH / 2, DEPTH / 2, 0, HEIGHT)
    with walls.back:
        lining()
        old_door = plank_door(at=(DOORWAY[0], -0.01, 0))
        stove = glue_stove(at=(1.42, -0.42, 0))
        workbench(1.8, at=(0.12, -0.02, 0))
        bench_clutter(at=(0.08, -0.02, 0.9))
        grip = vice(at=(0.74, -0.5, 0.9))
        rack = tool_rack(at=(0.5, -0.02, 1.66))
        drawing = pinned_drawing(at=(-0.46, -0.022, 1.66), turn=(0, -3, 0))
        stools = [
            stool(height, BEECH, at=(x, y, 0), scale=(0.6 + height * 0.65,) * 2 + (1,))
            for x, y, height in [(-0.36, -0.85, 0.62), (0.2, -0.8, 0.56), (0.7, -0.95, 0.3)]
        ]
        shavings(36, (2.6, 0.7), 1, at=(0, -1, 0))
        hideout = cabinet(at=(-1.35, -0.02, 0))
        paints = paint_cupboard(at=(-1.35, -0.02, 1.62))
        chimney = fireplace_back(at=(HATCHWAY[0], 0, 0))
        bird = wingless_wren(at=(0.26, -0.42, 0.9), turn=-12, scale=2.1, hidden=True)
    with grip:
        held = left_wing(at=(0.01, -0.02, 0.19), turn=(0, 68, 0), scale=3.2, hidden=True)
    with stove:
        kept = right_wing(at=(-0.1, -0.2, 0.53), turn=(-22, -5, 0), scale=2.9, hidden=True)
    for x in (-0.7, 1.3):
        pendant_lamp(0.52, 52, COPPER.shaded(0.45), at=(x, 1.1, HEIGHT))
    spotlight((-2.6, -0.6, 2.6), (-2, 2.4, 0.9), 90, MOON, 65, 0.3)
    softbox((0.9, -2.4, 1.3), (0.6, 2.5, 0.7), 34, DAY)
    room.film(fill=0.15, exposure=1.4, samples=8, vignette=0.45)

    view = room.view("workshop", (0, -2.3, 1.5), (0, 2.5, 1.25), lens=25)
    # The stools' remark is theirs alone: the papers and the clock on the bench say nothing.
    view.hotspot("stools", *stools)
    for name, node in [
        ("plank_door", old_door),
        ("stove", stove["body"]),
        ("drawing", drawing),
        ("tool_rack", rack),
        ("cabinet", hideout),
        ("paint_cupboard", paints),
        ("hatch", chimney["leaf"]),
    ]:
        view.hotspot(name, node)
    view.hotspot("vice", grip, order=2)
    view.look("wren", bird)
    view.look("vice_wing", held, touch=[held, grip])
    unlatched = move(stove["door"], turn=-118)
    view.look("stove_open", unlatched, touch=stove["body"])
    view.look("stove_wing", unlatched, kept, touch=stove["body"])
    unlocked = [move(paints["left"], turn=-100), move(paints["right"], turn=100)]
    view.look("paint_cupboard_open", *unlocked, touch=paints, order=9)
    view.look("hatch_ready", chimney["handle"], touch=chimney["leaf"], order=8)
    pushed = move(chimney["leaf"], turn=-80)
    view.look("hatch_open", pushed, chimney["handle"], touch=chimney["surround"], order=8)

    room.film(samples=6, exposure=1.25)
    close = close_up(room, "zoom_cabinet", hideout, (0, -0.4, 0.66), 3.55, rise=0.3)
    for number in (3, 4, 1, 2):
        leaf, space = hideout[f"door_{number}"], hideout[f"space_{number}"]
        swung = move(leaf, turn=DOOR_SWING * (-1) ** number)
        view.look(f"cabinet_{number}", swung, touch=())
        close.hotspot(f"door_{number}", leaf)
        close.look(f"door_{number}_open", swung, touch=leaf)

    close_up(room, "zoom_drawing", drawing, O, 1.62, exposure=0.9)
    close_up(room, "zoom_paints", paints, (0, -0.2, 0.25), 1.3, 0.08, unlocked, exposure=0.95)
    close = close_up(room, "zoom_hatch", chimney["lock"], O, 1.25)
    close.hotspot("keys_bare", chimney["lock"])
    close.look("keys_ready", chimney["handle"], touch=chimney["lock"])


@prop
def lining():
    """The back wall's boards and beams, and a fanlight with snow light behind it."""
    for span in [
        (-3.4, -3.04, 0, HEIGHT),
        (-3.04, -2.08, 2.1, HEIGHT),
        (-2.08, -0.5, 0, HEIGHT),
        (-0.5, 0.8, 0, 2.2),
        (-0.5, 0.8, 2.7, HEIGHT),
        (0.8, 1.85, 0, HEIGHT),
        (2.8, 3.4, 0, HEIGHT),
    ]:
        boarding(*span)
    box((WIDTH, 0.14, 0.16), (0, -0.07, 2.82), BEECH, 0.01)
    for x in spread(8, WIDTH):
        box((0.1, DEPTH, 0.14), (x, -DEPTH / 2, 2.96), BEECH, 0.008)
    x, width, low, high = FANLIGHT
    window(width, high - low, BEECH, (4, 1), None, 14, at=(x, -0.02, low))
    sheet((1.7, 1), (x, 0.22, 2.55), lit("#7fb0f0", 1.3))
    wren_relief(0.3, BEECH, at=(DOORWAY[0], -0.02, 2.5))


@prop
def pinned_drawing():
    sheet((0.5, 0.6), (0, -0.003, 0), printed(hide_and_seek(), 400, 480, "#f6f0e0"))
    for x in (-0.225, 0.225):
        ball(0.012, (x, -0.005, 0.275), glaze("#c8322a"), 12)


@prop
def cabinet(width=0.86, depth=0.4, height=1.3):
    """Parts, numbered by rows: `door_1` and the `space_1` behind it, and so on."""
    carcass(width, depth, height, BEECH)
    box((0.03, depth, height - 0.1), (0, -depth / 2, 0.08), BEECH)
    box((width - 0.02, depth - 0.004, 0.03), (0, -depth / 2, 0.66), BEECH)
    leaf, tall, spaces = width / 2 - 0.012, 0.575, []
    for number, (side, z) in enumerate([(-1, 0.683), (1, 0.683), (-1, 0.088), (1, 0.088)], 1):
        with group(f"door_{number}", at=(side * (width / 2 - 0.005), -depth - 0.002, z)):
            box((leaf, 0.02, tall), (-side * leaf / 2, -0.01, 0), SAGE)
            panel(leaf - 0.13, tall - 0.13, SAGE, at=(-side * leaf / 2, -0.02, tall / 2))
            knob(0.018, at=(-side * (leaf - 0.035), -0.02, tall / 2))
        with group(f"space_{number}", at=(side * width / 4, -depth / 2, z)) as space:
            spaces.append(space)
            box((leaf - 0.04, depth - 0.03, 0.008), O, LIME)
            box((leaf - 0.04, 0.01, tall - 0.01), (0, depth / 2 - 0.03, 0), LIME)
    with spaces[0]:
        box((0.32, 0.3, 0.09), (0, -0.02, 0.008), wallpaper("#a83830", "#e8c890", repeat=0.1), 0.04)
    with spaces[1]:
        book_pile(4, 2, at=(0, -0.06, 0.008))
        jar(0.16, at=(0, -0.07, 0.17))
    with spaces[2]:
        for x, colour in [(-0.08, "#28492c"), (0.07, "#6a3a14")]:
            bottle(0.3, glaze(colour), at=(x, -0.08, 0.008))
    with spaces[3]:
        basket(0.16, 0.09, handle=0, at=(0, -0.02, 0.015))
        ball(0.06, (0.02, -0.05, 0.1), fabric("#c84a5a", 0.06))


@prop
def paint_tin(kind, colour, numbers):
    cylinder(0.105, 0.25, O, STEEL, 40)
    lathe([(0.1065, 0.015), (0.1065, 0.232)], O, paint(colour), 40)
    cylinder(0.109, 0.012, (0, 0, 0.245), SILVER, 40)
    cylinder(0.09, 0.004, (0, 0, 0.256), glaze(colour), 40)
    with group(at=(0, -0.107, 0.125)):
        plate(rectangle(0.16, 0.17, radius=0.012), 0.002, O, PAPER)
        sign(kind, 0.062, INK, at=(0, 0.002, 0.036))
        text(numbers, 0.038, (0, -0.002, -0.042), INK, font=SANS)


@prop
def paint_cupboard():
    """Parts: `left` and `right`, its doors."""
    case_ = cupboard(0.84, 0.3, 0.56, 0, paint("#a84c38", 0.5))
    for x, (kind, colour), numbers in zip(spread(3, 0.75), TINS, TIN_NUMBERS):
        paint_tin(kind, colour, numbers, at=(x, -0.16, 0.08), turn=-44 * x)
    with case_["right"]:
        escutcheon(0.11, at=(-0.385, -0.022, 0.13))
    with case_["left"]:
        cut = stroke("M14 78H86", "#8a8f98", 9) + stroke("M14 78h18", DARK, 13)
        label = printed(placed(emblem("key"), 50, 38, 0.7) + cut, 100, 100)
        sheet((0.16, 0.16), (0.205, -0.034, 0.22), label, turn=(0, 5, 0))


@prop
def fireplace_back():
    """Parts: the iron `leaf` in its `surround`, its `lock` and `handle`, and the light `beyond`."""
    _, width, _, height = HATCHWAY
    x, bricks = width / 2, brick()
    breast = [(-0.5, 0), (-x, 0), (-x, height), (x, height), (x, 0), (0.62, 0)]
    plate([*breast, (0.62, HEIGHT), (-0.5, HEIGHT)], 0.14, (0, 0.002, 0), bricks)
    opening = [(x, 0), (x, height), (-x, height), (-x, 0)]
    frame(opening, 0.06, IRON, 0.03, closed=False, at=(0, -0.138, 0), name="surround")
    box((1.12, 0.19, 0.14), (0.06, -0.095, height + 0.06), stone("#9a9488"), 0.01)
    wall_clock(0.15, BEECH, hour=4, minute=40, at=(0.05, -0.14, 2.2))
    with group("leaf", at=(x, -0.09, 0)), group(at=(-x, 0, 0)):
        box((width - 0.01, 0.03, height - 0.01), (0, 0.015, 0.005), paint("#747a80", 0.45))
        panel(0.6, 0.46, paint("#747a80", 0.45), at=(0, 0, 0.36))
        for z in np.linspace(0.08, height - 0.08, 9):
            for side in (-1, 1):
                ball(0.012, (side * (x - 0.04), 0, z), STEEL, 10)
        mounted(hatch_lock, 0.43, (0, 0, 1.02), name="lock")
    with group("beyond"):
        box((2.6, 0.03, 2.4), (0.7, 1.7, 0), wallpaper("#4a6a88", "#6484a0"))
        floorboards(2.6, 1.5, at=(0.7, 0.95, 0))
        spotlight((0.2, 0.5, 1.9), (0.5, 1.4, 0.4), 110, MOON, 120)
