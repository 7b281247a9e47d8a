"""The niche behind the hall clock, where Ha has counted his nights."""

from kit import *

BRICKS = brick(("#96604a", "#84523e", "#a06a4e", "#74483c"))


def _tallies(width, height, seed):
    """Chalked in fives, and less steadily from row to row."""
    random, strokes = np.random.default_rng(seed), ""
    for y in range(6, round(height * 100) - 12, 15):
        for x in range(5, round(width * 100) - 16, 17):
            shake = random.normal(0, 0.3 + y / 260, (5, 4))
            for bar, (a, b, c, d) in enumerate(shake[:4]):
                strokes += f"M{x + 2.8 * bar + a / 2:.1f} {y + b:.1f}l{c:.1f} {10 + d:.1f}"
            strokes += f"M{x - 2} {y + 8 + shake[4, 0]:.1f}l13 {-6 + shake[4, 1]:.1f}"
    chalk = f'<path d="{strokes}" stroke="#f4ecdc" stroke-width=".8" opacity=".85"/>'
    return printed(chalk, round(width * 100), round(height * 100), None)


def build(room):
    niche = Interior((3.1, 3, 2.5), BRICKS, masonry(courses=1), BRICKS, trim=None)
    with niche.back:
        for side in (-1, 1):
            sheet((1.3, 1.7), (side * 0.65, -0.003, 1.25), _tallies(1.3, 1.7, side + 1))
        vault = [(-1.55, 0), (-1.3, 0), *arc((1.3, 0.65), 180, 0, (0, 1.55)), (1.3, 0), (1.55, 0)]
        plate([*vault, (1.55, 2.5), (-1.55, 2.5)], 0.3, (0, 0, 0), BRICKS.shaded(0.85))
    for side, offset in ((niche.left, 0.5), (niche.right, -0.5)):
        with side:
            sheet((1.3, 1.7), (offset, -0.003, 1.25), _tallies(1.3, 1.7, 0))
    with niche.left:
        gear(0.42, 28, at=(0.1, -0.08, 1.9))
    for x, drop in ((-1.12, 1.0), (-0.98, 1.45)):
        chain(drop, 0.045, at=(x, 0.5, 2.5))
        cylinder(0.05, 0.26, (x, 0.5, 2.24 - drop), BRASS)

    stool(at=(-0.1, 1.05, 0))
    stool(0.88, at=(0.86, 0.95, 0), scale=(1.3, 1.3, 1))
    oil_lamp(34, at=(0.88, 0.98, 0.88))
    wren(0.11, at=(0.74, 0.86, 0.88), turn=200)
    cylinder(0.008, 0.06, (0.9, 0.8, 0.888), CHINA, 8, turn=(0, 90, 20))
    softbox((-0.9, -1.2, 1.7), (0, 1.5, 1.1), 11, MOON, 0.8)
    room.picture(
        "Cutscenes/last_room", (0, -1.3, 1.2), (0, 1.5, 1.2), lens=27, fill=0.1, vignette=0.55
    )
