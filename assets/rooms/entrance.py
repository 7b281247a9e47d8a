"""The entrance hall by night: the great clock, the spiders' cases, and a house without power."""

from items.entrance import pinwheel_tin
from items.hardware import fuse
from items.parlour import spider_card
from kit import *
from rooms._hall import hall

# The game hides a web's first spiders, so those that always stay come last and are spread out.
SPIDER_PLACES = [
    (0.07, -0.235),
    (-0.075, 0.09),
    (0.08, 0.05),
    (-0.08, -0.09),
    (0.085, -0.095),
    (-0.06, -0.225),
    (0.07, 0.185),
    (-0.05, 0.215),
]
SPIDER_BRASS = metal("#b07c2c", 0.28)


def build(room):
    house = hall()
    clock, webs, pad, door_, board = (
        house[name] for name in ("clock", "webs", "keypad", "inner_door", "fuse_box")
    )
    spotlight((1.1, -0.9, 3), (-1.2, 2, 1.4), 150, cone=115, size=0.3)
    moon_on_clock = moonlight((-0.42, 0.86, -0.27), 5, hidden=True)
    moon_on_coats = moonlight((-1, 0.3, -0.13), 3.2, hidden=True)
    rack_light = spotlight(
        (-0.8, -0.4, 2.6), (-3.2, -1.7, 0.9), 130, cone=62, size=0.2, hidden=True
    )
    with house["table"]:
        card = spider_card(at=(0.16, -0.08, 0.912), turn=(-18, 0, 10), scale=1.8, hidden=True)
    with house["boots"]:
        spare = fuse(at=(0.09, 0, 0.42), turn=(0, -78, 0), scale=1.7, hidden=True)
    with house["coat"]:
        tin = pinwheel_tin(at=(0.12, -0.17, -0.69), turn=(0, -16, 6), scale=0.95, hidden=True)
    room.film(fill=0.19, exposure=1.4)

    view = room.view("hall", (0, -2.45, 1.6), (0, 3.2, 1.52), lens=26.5, given=[moon_on_clock])
    for name in ("clock", "webs", "inner_door", "keypad", "portrait", "table"):
        view.hotspot(name, house[name])
    view.look("card", card)
    view.look("webs_lit", webs["webs_lit"], touch=webs, order=9)
    view.look("keypad_on", pad["keypad_lit"], touch=pad)
    view.look("inner_door_open", move(door_["leaf"], turn=72), touch=door_, order=8)

    view = room.view(
        "coats", (2.35, 0, 1.55), (-3.2, 0, 1.36), lens=29, given=[moon_on_coats, rack_light]
    )
    for name in ("front_door", "coat", "boots", "trunk", "umbrella", "fuse_box"):
        view.hotspot(name, house[name])
    view.look("fuse", spare, touch=house["boots"])
    view.look("tin", tin, touch=house["coat"])
    unscrewed = move(board["cover"], turn=-112)
    unshuttered = [hide(board["shutter"]), hide(board["wiring"]), board["wiring_start"]]
    solved = [board["live"], hide(board["wiring_start"]), board["wiring_solved"]]
    opened = view.look("fuse_box_open", unscrewed, touch=board)
    fused = view.look("fuse_box_fused", board["fuse"], *unshuttered, touch=board, over=opened)
    view.look("fuse_box_live", *solved, touch=board, over=fused)

    close = room.close_up(
        "zoom_fuse_box",
        board.point((0.05, -1.6, 0.06)),
        board.point((-0.04, -0.05, 0.02)),
        given=[torch(board)],
    )
    close.hotspot("cover", board["cover"])
    opened = close.look("cover_open", unscrewed, touch=(), order=22)
    close.hotspot("socket", board["socket"], board["wiring"], over=opened)
    close.look("socket_fused", board["fuse"], over=opened)
    ready = close.look("wiring_ready", *unshuttered, touch=board["wiring_start"], over=opened)
    close.look("wiring_live", *solved, touch=(), over=ready)

    close = room.close_up(
        "zoom_hall_keypad",
        pad.point((-0.22, -1.2, 0.05)),
        pad.point((0, -0.04, 0)),
        given=[torch(pad)],
    )
    close.hotspot("keys", pad)
    close.look("keys_on", pad["keypad_lit"], touch=pad)

    close = room.close_up(
        "zoom_webs",
        webs.point((0, -2.5, 0.345)),
        webs.point((0, 0, 0.345)),
        given=[webs["webs_lit"]],
        exposure=1.1,
    )
    for web in range(4):
        with webs[f"case_{web}"]:
            for index, (x, z) in enumerate(SPIDER_PLACES):
                at, angle = (x * (-1) ** web, -0.02, z), 67 * index + 40 * web
                close.cutout(
                    f"spider_{web}_{index}", spider(at=at, turn=(0, angle, 0), hidden=True)
                )


def torch(node):
    """Choi's torch, for a close-up."""
    with node:
        return spotlight((0.55, -1.1, 0.6), (0, 0, 0), 55, DAY, cone=50, size=0.12, hidden=True)


@prop
def spider():
    ball((0.015, 0.01, 0.02), (0, 0, -0.012), SPIDER_BRASS, 14)
    ball(0.0095, (0, 0, 0.014), SPIDER_BRASS, 12)
    for side in (-1, 1):
        for knee, foot in [(0.026, 0.045), (0.016, 0.02), (0, -0.016), (-0.012, -0.04)]:
            leg = [
                (0, 0, 0.008),
                (side * 0.024, -0.008, knee),
                (side * (0.048 - abs(foot) * 0.5), 0.004, foot),
            ]
            tube(leg, (0.003, 0.0016), SPIDER_BRASS, sides=6)
