"""The entrance hall before dawn: Jay behind the door's glass, and the last lock in the clock."""

from items.keepsakes import PENDANT_RADIUS, pendant_left, pendant_right
from kit import *
from rooms._hall import hall

DAWN = "#c4d2e6"
HOLLOW_RADIUS = 0.088
# One side of a hooded man, from the crown down to the foot of the glass.
HALF_OF_JAY = [(0, 0.66), (0.07, 0.645), (0.115, 0.58), (0.13, 0.48), (0.12, 0.39), (0.16, 0.34)]
HALF_OF_JAY += [(0.24, 0.3), (0.268, 0.22), (0.272, 0)]


def build(room):
    house = hall()
    door_, hollow, board = (house[name] for name in ("front_door", "hollow", "fuse_box"))
    with door_, group(at=(0, 0.04, 1.16)):
        plate(arch(0.56, 0.86), 0.005, (0, 0, 0), lit(DAWN, 1.1), bevel=0)
        jay = HALF_OF_JAY + [(-x, z) for x, z in reversed(HALF_OF_JAY[1:])]
        plate(jay, 0.006, (0, 0, 0), lit("#2a3648", 0.7), bevel=0)
    with door_:
        handle = ring(0.115, 0.009, (0, 0.036, 0.98), BRASS)
    with hollow:
        size = HOLLOW_RADIUS / PENDANT_RADIUS
        halves = {
            "left": pendant_left(cord=False, at=(0, -0.016, 0), scale=size, hidden=True),
            "right": pendant_right(at=(0, -0.016, 0), scale=size, hidden=True),
        }
        beds = {
            side: plate(arc(0.092, start, start + 180), 0.005, (0, 0, 0), fabric("#173c44", 0.08))
            for side, start in (("left", 90), ("right", -90))
        }
        box((0.004, 0.008, 0.18), (0, -0.004, -0.09), BRASS)
        awake = ring(0.152, 0.006, (0, -0.03, 0), glowing("#ffcf7a", 5), hidden=True)
        lamp_on_lock = spotlight(
            (0.5, -1.1, 0.5), (0, 0, 0), 45, DAY, cone=55, size=0.15, hidden=True
        )
    spotlight((2.9, 0.5, 2.3), (-3, 0.6, 1.1), 260, DAWN, cone=100, size=0.7)
    room.film(fill=0.24, exposure=1.35)
    as_left = [
        move(board["cover"], turn=-112),
        hide(board["shutter"]),
        board["fuse"],
        board["live"],
        hide(board["wiring"]),
        board["wiring_solved"],
    ]

    view = room.view(
        "dawn",
        (2.05, -1.75, 1.55),
        (-1.75, 1.75, 1.45),
        lens=25.5,
        given=[house["webs_lit"], *as_left],
    )
    for name in ("front_door", "clock", "webs"):
        view.hotspot(name, house[name])
    for side, half in halves.items():
        view.look(f"clock_{side}_half", half, touch=())
    view.look("clock_lock_ready", awake, *halves.values(), touch=())

    close = room.close_up(
        "zoom_way_out", door_.point((0.1, -3.7, 1.5)), door_.point((0, 0, 1.42)), given=as_left
    )
    close.hotspot("handle", handle)

    close = room.close_up(
        "zoom_last_lock",
        hollow.point((0.06, -1.3, 0.05)),
        hollow.point((0, 0, 0)),
        given=[lamp_on_lock],
    )
    for side, half in halves.items():
        close.hotspot(f"{side}_hollow", beds[side])
        close.cutout(f"{side}_half", half)
    close.look("lock_ready", awake, *halves.values(), touch=hollow, order=26)
