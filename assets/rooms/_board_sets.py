"""The boards whose pieces change places: the bookshelf and the tile safe."""

from items.sets import TILE, spine_art, tile
from kit import *
from rooms._board_parts import *

REST_SCALE = 0.9  # at which the game shows a piece that is not lifted
SPINE = (0.146, 0.779)
BOOKS, TILES = "30527164", "418523670"  # as they stand at first


@prop
def _spine(index):
    width, height = SPINE

    def point(u, v):
        return width * (u - 0.5), -0.03 * np.sin(np.pi * u) ** 0.6, height * (v - 0.5)

    surface(point, (24, 1), O, printed(spine_art(index), 45, 240, roughness=0.45))


def bookshelf(room):
    foot = -SPINE[1] / 2 - 0.02
    with group(hidden=True) as board:
        backing(DARK_WALNUT.shaded(0.5))
        for z in (foot - 0.15, 0.45):
            box((2.4, 0.14, 0.15), (0, 0.04, z), WALNUT.but(tile=1.6), 0.01)
            tube([spot(-1.2, z + 0.075, 0.03), spot(1.2, z + 0.075, 0.03)], 0.003, GILT)
        for side in (-1, 1):
            box((0.07, 0.12, 0.9), (side * 0.64, 0.04, foot), WALNUT.but(tile=1.6), 0.01)
            tube([spot(side * 0.64, foot, 0.02), spot(side * 0.64, 0.45, 0.02)], 0.008, GILT)
            books(0.2, 2, 0.29, at=(side * 0.98, 0.04, foot), scale=(3 * side, 3, 3))
        with group(at=spot(0, foot - 0.062, 0.032)):
            recess(0.6, 0.07, enamel("#1d3f30"))
            flourish(0.26, at=spot(0, 0, 0.003))
        spines = {
            name: _spine(int(name), at=spot(x, -0.02, 0.055), scale=1 / REST_SCALE, hidden=True)
            for name, x in zip(BOOKS, spread(8, 8 * 0.148))
        }
    shot = photograph(room, "shelf", board)
    for name, spine in spines.items():
        shot.cutout(f"shelf_book_{name}", spine, order=31)


def tile_safe(room):
    pitch, pieces = 0.27, {}
    with group(hidden=True) as board:
        backing(wallpaper("#7c4c50", "#94625f", "sprigs", 0.4))
        with group(at=spot(0.1, 0)):
            lock_plate(1.5, 1.02, enamel("#1b2a3c"))
        recess(3 * pitch + 0.01, 3 * pitch + 0.01, BRONZE.shaded(0.4), 0.006)
        for slot, name in enumerate(TILES):
            row, column = divmod(slot, 3)
            at = spot((column - 1) * pitch, (1 - row) * pitch, 0.003)
            plate(rectangle(pitch - 0.03, pitch - 0.03), 0.002, at, WELL, bevel=0)
            size = (pitch - 0.004) / TILE / REST_SCALE
            pieces[name] = tile(int(name), at=spot(at[0], at[2], 0.013), scale=size, hidden=True)
        for z in (-0.25, 0.25):
            cylinder(0.035, 0.17, (-0.655, 0, z - 0.085), GILT)
            for end in (-0.1, 0.1):
                ball(0.022, (-0.655, 0, z + end), GILT)
        flourish(0.5, at=spot(-0.51, 0), turn=(0, 90, 0))
        with group(at=spot(0.61, 0)):
            bezel(0.05, GILT)
            ring(0.12, 0.014, spot(0, 0, 0.05), GILT)
            snowflake(0.12, GILT, at=spot(0, 0, 0.05))
            ball(0.03, spot(0, 0, 0.05), GILT)
            for z in (-0.27, 0.27):
                flourish(0.26, at=spot(0, z))
    shot = photograph(room, "safe", board)
    for name, piece in pieces.items():
        shot.cutout(f"safe_tile_{name}", piece, order=31)
