"""The last ending: the house in snow, with every window dark."""

from kit import *
from rooms._daylight import SNOW, day_sky
from rooms._estate import COBBLES, DARK_PANE, SHRUBS, SLATES, grounds, vapour


def build(room):
    under_snow = {SLATES: SNOW.but(bump=0), COBBLES: SNOW.shaded(0.8)}
    under_snow |= {shrub: SNOW.but(bump=0).shaded(0.9) for shrub in SHRUBS[1:]}
    for node in grounds(SNOW).family():
        if node.light:
            node.hidden = True
        elif node.material:
            glows = node.material.glow
            node.material = DARK_PANE if glows else under_snow.get(node.material, node.material)

    day_sky(400, (0, 170, 38), "#26344e", "#9a9cb4", "#48546c", 0.8, 0.8)
    moonlight((0.7, 0.25, -0.45), 1.0, "#b8ccff", 0.2)
    for seed, at in enumerate([(-26, 14, -3), (30, 16, -4)]):
        vapour((70, 11), at, "#8898b8", 0.4, seed)
    room.picture(
        "Cutscenes/hill_snow",
        (-6, -66, -3.5),
        (-0.5, 0, 2),
        lens=30,
        level=True,
        ambient="#6c80a8",
        fill=0.08,
        exposure=1.15,
        haze=0.004,
        haze_colour="#5c6c8c",
    )
