"""The lock from the workshop door under Jay's lamp: shut, and with its cover off."""

from items._makings import mm, smooth, wire
from items.attic import LOCK_SCREWS, burnt_lock, lock_case, lock_cover
from items.hardware import screwdriver
from items.keys import childs_key
from kit import *

BRIGHT = metal("#f4cc74", 0.3, 0.015)


@prop
def open_lock():
    """The fire never reached the works. The bolt is drawn back, well clear of its mouth."""
    lock_case()
    plate(rectangle(0.16, 0.11, radius=0.004), 0.012, (0, -0.003, 0), metal("#7a5c2c", 0.45, 0.02))
    with group(at=(0, -0.015, 0)):
        bolt = mm(-66, 22, 14, 22, 14, 15, 56, 15, 56, 45, 14, 45, 14, 40, -66, 40)
        plate(bolt, 0.013, (0, 0, 0), SILVER, [rectangle(0.04, 0.006, (-0.026, 0.031), 0.003)])
        disc(0.004, 0.016, (-0.01, 0, 0.031), BRIGHT, 14)
        for z in (0.0115, 0.0485):
            box((0.04, 0.016, 0.004), (0.061, -0.008, z - 0.002), BRIGHT, 0.001)
        box((0.002, 0.015, 0.031), (0.0805, -0.0085, 0.0145), SOOT, 0)
        lever = smooth(-8, -6, 20, -13, 48, -17, 66, -10, 72, 8, 54, 14, 20, 8, -6, 7)
        gate = mm(38, -6, 46, -8, 46, -2, 54, -2, 54, -8, 61, -5, 61, 6, 38, 6)
        for index in range(4):
            with group(at=(-0.052, -0.0032 * index, -0.014), turn=(0, 17 - 8 * index, 0)):
                plate(lever, 0.0024, (0, 0, 0), BRIGHT.shaded(0.82 + 0.06 * index), [gate], 0.0005)
        screw(0.005, SILVER, at=(-0.052, -0.013, -0.014))
        wire(spiral(0.013, 0.002, 3, 0, (-0.058, -0.039)), 0.0009, metal("#6c8cd0"), -0.004)
        gear(0.017, 12, BRIGHT, 4, 0.004, at=(0.06, 0, -0.022))
        disc(0.014, 0.008, (0.034, 0, -0.032), BRIGHT)
        plate(keyhole(0.017, (0.034, -0.032)), 0.0085, (0, 0, 0), SOOT)
    for x, z in LOCK_SCREWS:
        disc(0.005, 0.03, (x * 1.04, 0, z * 1.1), BRIGHT, 14)
        disc(0.0024, 0.0305, (x * 1.04, 0, z * 1.1), SOOT, 10)


def build(room):
    floorboards(1.2, 3, wood("#a87c50", 0.5), 0.2, turn=90)
    wall(3, 1.5, wood("#4c4038"), trim=None, at=(0, 0.6, 0))
    for x, z, radius in [(-0.34, 0.1, 0.22), (0.02, 0.2, 0.16), (0.42, 0.06, 0.26)]:
        gear(radius, at=(x, 0.58, z))
    oil_lamp(5, at=(-0.19, 0.25, 0))
    spotlight((-0.2, -0.2, 0.7), (0, 0, 0), 15, cone=62, size=0.14)
    softbox((0.7, 0.2, 0.5), (0, 0, 0), 2.4, MOON, 0.5)
    softbox((0.1, 0.4, 0.9), (0, 0, 0), 1.3, WARM, 0.6)
    room.film(fill=0.08, vignette=0.6, blur=7, exposure=1.15)

    with group(hidden=True) as shut:
        box((0.13, 0.05, 0.05), (0, 0.065, 0), OAK.but(tile=0.3))
        burnt_lock(at=(0, 0.026, 0.046), turn=(-45, 0, -4))
        childs_key(at=(-0.04, -0.1, 0.002), turn=(-90, 0, 14), scale=1.25)
        screwdriver(at=(0.085, -0.085, 0.012), turn=(0, 4, 205), scale=0.75)
    room.picture("Cutscenes/lock_shut", (0, -0.62, 0.34), (0, 0, 0.04), lens=38, given=[shut])

    with group(hidden=True) as opened:
        open_lock(turn=(-90, 0, 3))
        lock_cover(at=(-0.19, 0.02, 0.001), turn=(-90, 0, 68))
        for x, y, angle in [
            (0.125, 0.05, 20),
            (0.148, 0.03, 80),
            (0.135, 0.008, 150),
            (0.17, 0.056, 230),
        ]:
            with group(at=(x, y, 0.004), turn=angle):
                screw(0.005, STEEL)
                disc(0.002, 0.018, (0, 0.018, 0), STEEL, 8)
        childs_key(at=(0.15, -0.05, 0.002), turn=(-90, 0, 30))
    room.picture(
        "Cutscenes/lock_open", (0, -0.14, 0.55), (0, -0.016, 0.02), lens=42, given=[opened]
    )
