"""The first ending: the patrol car leaves the hill, and the attic window is still lit."""

from kit import *
from rooms._daylight import day_sky
from rooms._estate import ROAD, grounds, on_ground, patrol_car, vapour

BEACONS = ("#ff2a20", "#2a6cff")


def build(room):
    grounds()
    here, ahead = (on_ground(x, y, 0.1) for x, y, _ in ROAD[[79, 83]])
    x, y, z = ahead - here
    car = patrol_car(
        at=here, turn=np.degrees((0, -np.arctan2(z, np.hypot(x, y)), np.arctan2(y, x)))
    )
    for node in car.family():
        if node.light and node.light.colour in BEACONS:
            node.hidden = True
        elif node.material and node.material.colour in BEACONS:
            node.material = glaze(node.material.colour)
    lamp(car.point((-2.9, 0, 0.7)), 70, "#ff2414", 0.3)

    day_sky(560, (95, 130, 40), "#56667c", "#ffd0a0", "#6c7484", 0.5, 0.8, turn=-38)
    moonlight((-0.6, 0.3, -0.4), 2.4, "#ffd8b8", 0.3)
    for seed, at in enumerate([(-20, 10, -3), (26, -8, -6), (22, -34, -11), (40, -20, -8)]):
        vapour((70, 12), at, "#b4bcc8", 0.5, seed, turn=-35)
    room.picture(
        "Cutscenes/hill_dawn",
        (-27, -56, -6),
        (7, -16, -0.5),
        lens=26,
        level=True,
        ambient="#98a4b8",
        fill=0.15,
        exposure=1.2,
        haze=0.0022,
        haze_colour="#8892a2",
    )
