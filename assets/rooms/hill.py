"""The house on its hill in the rain: the title, and the drive up to it in the intro."""

from kit import *
from rooms._estate import GATE_Y, ROAD, grounds, on_ground, patrol_car, vapour


def build(room):
    estate = grounds()
    moonlight((0.62, -0.3, -0.6), 2.2, "#9cc4ff")
    lamp((-1.1, -0.8, 1.9), 260)
    for seed, (x, y, z) in enumerate([(-26, 14, -3), (30, 16, -4), (-30, -22, -8), (26, -24, -8)]):
        vapour((70, 11), (x, y, z), "#6888a8", 0.4, seed)
    room.film(exposure=1.35, fill=0.1, ambient="#4a6890", haze=0.003, rain=0.8, bloom=0.3)

    with group(hidden=True) as title:
        sky(260, (0.485, 0.385), 0.085, 1.15, at=(18, 170, 38))
        lamp(on_ground(0, GATE_Y - 1.5, 3.4), 520, size=0.3)
        spotlight((-3, -12, 0.5), (1, 0, 7), 1500, cone=85, size=1)
    lights = [estate["lamplight"], estate["gate_lamps"]]
    room.picture(
        "Title/backdrop",
        (-7, -68, -1.5),
        (0.6, 0, 6.6),
        lens=41,
        level=True,
        given=[title, *lights],
        rain=0.4,
    )

    with group(hidden=True) as arrival:
        sky(400, (0.53, 0.41), 0.03, 0.9, at=(0, 170, 38))
        here, ahead = (on_ground(x, y, 0.1) for x, y, _ in ROAD[[88, 84]])
        x, y, z = ahead - here
        patrol_car(at=here, turn=np.degrees((0, -np.arctan2(z, np.hypot(x, y)), np.arctan2(y, x))))
    room.picture(
        "Cutscenes/hill_road",
        (-6, -76, -5.5),
        (-2, 0, 1),
        lens=29,
        level=True,
        given=[arrival],
        rain=1,
    )

    with group(hidden=True) as headlamps:
        sky(500, (0.4, 0.26), 0.028, 0.9, at=(0, 170, 92))
        spotlight(on_ground(0.4, GATE_Y - 8, 1.6), (0, 0, 3), 4200, "#ffe2b0", 44, 0.3)
        for x, colour in ((-3.2, "#ff3020"), (3.2, "#3070ff")):
            lamp(on_ground(x, GATE_Y - 2.6, 2.2), 120, colour, 0.3)
        vapour((12, 3.6), on_ground(0, GATE_Y + 3, 1), "#e8cc9c", 0.14)
    room.picture(
        "Cutscenes/gate",
        on_ground(-0.3, GATE_Y - 5.4, 2.5),
        (0.4, 0, 7.8),
        lens=15.5,
        level=True,
        given=[headlamps],
        rain=0.9,
    )
