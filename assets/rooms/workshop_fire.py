"""Twelve years ago: the workshop's door from outside, with the fire behind it."""

from kit import *
from rooms._estate import vapour

BOARDS = wet(wood("#544c44").but(bump=0.004))
STRAP = metal("#55565a", 0.4, 0.12)
FIRE = picture(textures.mottle(0.2), colour="#ff7a22", glow=9, shadow=False)
LOCK = np.array([0.34, -0.05, 1.1])


def build(room):
    random = np.random.default_rng(3)
    wall(7, 3, wet(brick(("#6a4438", "#573a32", "#71503f"))), [(0, 1.3, 0, 2.3)], trim=None)
    for side in (-1, 1):
        box((0.14, 0.26, 2.4), (side * 0.655, 0.08, 0), BOARDS, 0.012)
    sheet((1.4, 2.4), (0, 0.004, 1.2), FIRE)
    z = np.linspace(0, 2.3, 40)
    for index, x in enumerate(spread(6, 1.14)):
        gaps = [
            np.maximum(
                0.002 * np.sin(z * 3 + random.uniform(0, 6)) + random.normal(0, 0.0005, 40), -0.0003
            )
            for _ in "lr"
        ]
        outline = [*zip(0.095 - gaps[0], z), *zip((gaps[1] - 0.095)[::-1], z[::-1])]
        plate(outline, 0.014, (x, 0, 0), BOARDS.shaded(0.8 + 0.1 * (index % 3)), bevel=0.002)
    for z in (0.72, 1.56):
        strap = [
            (-0.64, -0.04),
            (0.1, -0.025),
            (0.16, -0.055),
            (0.27, 0),
            (0.16, 0.055),
            (0.1, 0.025),
            (-0.64, 0.04),
        ]
        plate(strap, 0.008, (0, -0.014, z), STRAP, bevel=0.002)
        for x in np.linspace(-0.5, 0.16, 5):
            ball(0.012, (x, -0.022, z), STRAP, 10)
    with group(at=LOCK):
        plate(
            rectangle(0.22, 0.36, (0, 0.04), 0.03),
            0.036,
            (0, 0.036, 0),
            metal("#a8874a", 0.35, 0.1),
            bevel=0.006,
        )
        frame(rectangle(0.18, 0.32, (0, 0.04), 0.02), 0.008, BRASS)
        plate(keyhole(0.11, (0, -0.03)), 0.001, (0, 0, 0), glowing("#ff9a38", 16))
        frame(keyhole(0.11, (0, -0.03)), 0.008, STRAP)
        wren_relief(0.09, at=(0, 0, 0.125))
        lamp((0, -0.09, -0.03), 1.6, "#ff8a30", 0.03)
        vapour((0.36, 0.36), (0, -0.12, -0.03), "#ff8a30", 0.16)
    for side in (-1, 1):
        vapour((2.6, 0.26), (side * 0.58, -0.1, 1.3), "#ff6a20", 0.22, side + 2, turn=(0, 90, 0))
    vapour((3, 0.8), (0, -0.3, 1.75), "#4a4448", 0.5, 5)
    for x, y, z, size in random.uniform(
        (-0.9, -0.6, 0.6, 0.0006), (1.1, -0.1, 1.8, 0.002), (60, 4)
    ):
        ball((size, size, size * 3), (x, y, z), glowing("#ff8a30", 14), 6, turn=(0, 25 + 30 * x, 0))
    softbox((0, -0.35, 0.1), (0, 0, 1.2), 7, "#ff6a24", 0.9)
    moonlight((0.75, 0.45, -0.5), 2.4)
    room.picture(
        "Cutscenes/burning_door",
        (-0.3, -2.0, 1.12),
        (0.1, 0, 1.14),
        lens=33,
        fill=0.08,
        rain=0.5,
        shelter=-5,
        bloom=0.28,
        vignette=0.6,
    )
