"""The puzzle boards of episode 1, each seen square on under the same lamps.

A millimetre on a board's face is a pixel of the screen. Scenes/Puzzles/ puts the looks to work.
"""

from kit import *
from rooms._board_boxes import frames, hall_locker, seed_box, shape_box, toy_locker
from rooms._board_keypads import door_keypad, hall_keypad, pendant_lock, telephone
from rooms._board_sets import bookshelf, tile_safe
from rooms._board_works import boiler, fuse_box


def build(room):
    spotlight((-1.15, -1.5, 1.35), (0.05, 0, -0.1), 210, WARM, 75, 0.16)
    softbox((1.9, -0.9, 0.2), (0.3, 0, 0), 9, MOON, 0.8)
    softbox((-1.0, -3.2, 1.0), (0, 0, 0), 9, WARM, 1.3)
    room.film(vignette=0.62, fill=0.14, samples=8, bloom=0.12)
    for board in (
        hall_keypad,
        door_keypad,
        telephone,
        pendant_lock,
        seed_box,
        shape_box,
        frames,
        hall_locker,
        toy_locker,
        bookshelf,
        tile_safe,
        boiler,
        fuse_box,
    ):
        board(room)
