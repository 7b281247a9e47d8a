"""Straight down the shaft of the house's weights, after the lock."""

from items.attic import burnt_lock
from kit import *

WIDTH, DEPTH = 1.7, 16


def build(room):
    for side in range(4):
        with group(turn=90 * side):
            box((WIDTH + 0.4, 0.2, DEPTH), (0, WIDTH / 2 + 0.1, -DEPTH), brick(), 0)
            for z in np.arange(0, -DEPTH, -1.5):
                box((WIDTH + 0.1, 0.1, 0.14), (0, WIDTH / 2 - 0.02, z - 0.1 + side * 0.002), OAK)
            box((4, 1.2, 0.04), (0, WIDTH / 2 + 0.64, side * 0.002), DRIFTWOOD)
    box((2, 2, 0.1), (0, 0, -DEPTH), SOOT)
    for x, y, drop in [(-0.5, 0.3, 11), (0.52, 0.36, 3.6), (0.42, -0.42, 11), (-0.4, -0.4, 5.4)]:
        chain(drop, 0.09, at=(x, y, 1))
        lathe([(0, 0), (0.15, 0), (0.15, 0.5), (0.04, 0.6), (0, 0.6)], (x, y, 0.42 - drop), BRASS)
    burnt_lock(at=(0.02, 0.03, -0.5), turn=(-62, 18, 25), scale=1.3)
    lamp((-0.35, 0.1, 0.45), 42)
    spotlight((0.4, -0.1, 1.2), (-0.2, 0.1, -4), 130, MOON, 55, 0.2)
    room.picture(
        "Cutscenes/shaft",
        (0.05, -0.14, 0.85),
        (0, 0.04, -6),
        lens=20,
        fill=0.05,
        haze=0.2,
        haze_colour="#04070c",
        vignette=0.55,
    )
