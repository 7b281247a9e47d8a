"""The puzzle screens of episode 2: each lock square on, against what it is fixed to."""

from kit import *
from rooms._board_parts import DISTANCE, LENS, O, WALL, backing
from rooms._parlour import MUSTARD
from rooms._screen_locks import *


def build(room):
    spotlight((-1.15, -1.5, 1.35), (0.05, 0, -0.1), 210, WARM, 75, 0.16)
    softbox((1.9, -0.9, 0.2), (0.3, 0, 0), 9, MOON, 0.8)
    softbox((-1.0, -3.2, 1.0), O, 9, WARM, 1.3)
    room.film(vignette=0.62, fill=0.14, samples=6, bloom=0.12)
    for lock, ground, shown, left_out in [
        (bag_lock, _hide, (), ["at_rest"]),
        (light_panel, _laths, ["knob"], ["sum"]),
        (door_lock, _planks, ["button"], ()),
        (hatch_lock, _iron, ["handle"], ["keys"]),
        (blind_control, _wallpaper, (), ()),
    ]:
        with group(hidden=True) as screen:
            ground()
            lock()
        given = [screen, *(screen[part] for part in shown), *(hide(screen[p]) for p in left_out)]
        room.picture(f"Screens/{lock.__name__}", (0, -DISTANCE, 0), O, lens=LENS, given=given)


def _hide():
    backing(BAG_LEATHER.but(tile=1))
    for x in (-0.85, 0.85):
        box((0.17, 0.03, 1.3), (x, WALL, -0.65), BAG_LEATHER.shaded(0.6), 0.008)
        for z in spread(26, 1.3):
            for side in (-0.062, 0.062):
                box((0.005, 0.006, 0.03), (x + side, WALL - 0.015, z), ROPE, 0.002)


def _laths():
    backing(plaster("#3c3e40"))
    for index, z in enumerate(spread(9, 1.3)):
        box((2.4, 0.02, 0.115), (0, WALL, z - 0.06), DRIFTWOOD.shaded(0.7 + 0.1 * (index % 3)))


def _planks():
    for x in spread(6, 2.4):
        box((0.396, 0.04, 1.3), (x, WALL + 0.02, -0.65), DOOR_BLUE.but(tile=2), 0.01)


def _iron():
    backing(paint("#747a80", 0.45).but(tile=2))
    for x in (-0.87, 0.87):
        for z in spread(4, 1.3):
            ball(0.028, (x, WALL, z), STEEL)


def _wallpaper():
    backing(MUSTARD.but(tile=MUSTARD.tile * 3))
