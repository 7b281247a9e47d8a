"""Ha's window in the care home: open on the spring, or shut against the winter."""

from kit import *
from rooms._daylight import SNOW, day_sky
from rooms.lamp_bench import open_lock

WHITE = paint("#f0ece0")
BLOSSOM = [Material(colour, 0.7, glow=0.55) for colour in ("#ffd0dc", "#fff0f2", "#f8a8c0")]
WIDTH, HEIGHT, SILL = 1.3, 1.15, 1.0


@prop
def _casement():
    """Hinged at the origin, on its left."""
    panes = [
        rectangle(WIDTH / 2 - 0.1, HEIGHT / 3 - 0.05, (WIDTH / 4, HEIGHT / 2 + z))
        for z in spread(3, HEIGHT - 0.05)
    ]
    plate(
        rectangle(WIDTH / 2, HEIGHT, (WIDTH / 4, HEIGHT / 2)), 0.04, (0, 0, 0), WHITE, panes, 0.004
    )
    knob(at=(WIDTH / 2 - 0.025, -0.04, HEIGHT / 2))


def _casements(angle):
    for side in (-1, 1):
        _casement(at=(side * WIDTH / 2, 2.2, SILL), turn=-side * angle, scale=(-side, 1, 1))


def _trees(foliage):
    for seed, (x, y, tall) in enumerate([(-2, 6.5, 4.4), (2.3, 7.5, 5), (-3.6, 12, 5)]):
        tree(tall, seed + 4, 6 - bool(foliage), foliage=foliage, at=(x, y, -1))


def build(room):
    paper = wallpaper("#cfd8b8", "#b4c4a0", "sprigs")
    opening = [(0, WIDTH, SILL, SILL + HEIGHT)]
    ward = Interior((5, 4, 2.8), paper, OAK, back=opening, trim=WHITE, dado=0.8, panelling=WHITE)
    with ward.back:
        frame(rectangle(WIDTH, HEIGHT, (0, SILL + HEIGHT / 2)), 0.08, WHITE, 0.04)
        box((WIDTH + 0.3, 0.42, 0.04), (0, 0.02, SILL - 0.03), WHITE, 0.01)
        curtains(2.2, 1.75, fabric("#e8c880"), 0.5, at=(0, 0, 2.4))
        painting(0.36, 0.28, material=OAK, border=0.03, at=(1.5, 0, 1.65))
        painting(0.24, 0.3, material=OAK, border=0.03, oval=True, seed=1, at=(-1.5, 0, 1.7))
    sofa(fabric("#6c94a0"), 1, OAK, 1.15, at=(-0.95, 1.15, 0), turn=28)
    round_table(0.28, 0.74, OAK, at=(0.62, 1.45, 0))
    teacup(at=(0.55, 1.4, 0.74))
    eye, target = (0, -0.05, 1.2), (0, 2, 1.12)

    with group(hidden=True) as spring:
        _casements(72)
        _trees(BLOSSOM)
        box((60, 40, 0.1), (0, 23, -1.1), stone("#6c9850"), 0)
        day_sky(44, (0, 30, 4), "#4890e0", "#a8d0f4", "#ffffff", -0.3, 0.9)
        moonlight((0.5, -0.55, -0.65), 4, DAY)
        softbox((0, 2.5, 1.8), (0, 0, 0.9), 30, DAY, 1.2)
        softbox((0.3, -1, 2), (0, 2, 1.1), 34, "#ffe8c8")
        with group(at=(0.02, 1.93, SILL + 0.1), turn=-12, scale=1.2):
            open_lock()
            twig = curve([(0, -0.02, 0.04), (-0.02, -0.02, 0.13), (0.03, -0.02, 0.24)])
            tube(twig, (0.004, 0.002), EBONY, sides=5)
            for seed, at in enumerate(twig[3::2]):
                bush((0.034, 0.02, 0.022), 30, 0.024, seed, BLOSSOM[::2], at=at)
    room.picture(
        "Cutscenes/spring_window",
        eye,
        target,
        lens=25,
        given=[spring],
        ambient="#c8d4e0",
        fill=0.2,
        exposure=1.05,
        bloom=0.16,
        blur=3,
    )

    with group(hidden=True) as winter:
        _casements(0)
        _trees(None)
        box((60, 40, 0.1), (0, 23, -1.1), SNOW, 0)
        box((WIDTH, 0.16, 0.11), (0, 2.29, SILL - 0.01), SNOW.but(bump=0, glow=0.3), 0.05)
        day_sky(44, (0, 30, 4), "#8494ac", "#d0d4dc", "#a0a8b8", 0.8, 0.9)
        softbox((0, 2.6, 1.8), (0, 0, 0.9), 30, "#b8ccf0", 1.2)
        softbox((0.3, -1, 2), (0, 2, 1.1), 13, MOON)
    room.picture(
        "Cutscenes/winter_window",
        eye,
        target,
        lens=25,
        given=[winter],
        ambient="#8898b4",
        fill=0.14,
        exposure=1.0,
        vignette=0.5,
        blur=3,
    )
