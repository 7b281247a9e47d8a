"""The pantry as the police first see it: in Choi's torch, and then with the bulb on."""

from items.kitchen import jam_jar
from kit import *
from rooms.pantry import PRESERVES, SIZE, pantry


def build(room):
    store = pantry()
    with store["jam_shelf"]:
        jam_jar(at=(0, -0.2, 0), scale=2.3)
    for node in store.family():
        if node.material in PRESERVES:
            node.material = node.material.but(glow=0)
    eye, target, bulb = (0.1, -0.6, 1.5), (0, 2.2, 1.5), (-0.42, 0.95, SIZE[2])
    spotlight((0.9, 2.05, 2.45), (0.2, 0.6, 0), 60, MOON, cone=62, size=0.15)

    with group(hidden=True) as dark:
        pendant_lamp(0.5, 0, None, on=False, at=bulb)
        spotlight((0.45, -0.7, 1.3), (0, 2.2, 1.5), 420, "#dce8ff", 44, 0.03)
    room.picture(
        "Cutscenes/pantry_dark", eye, target, lens=25, given=[dark], fill=0.04, vignette=0.6
    )

    with group(hidden=True) as light:
        pendant_lamp(0.5, 62, None, at=bulb)
        softbox((0.2, -1.9, 1.7), (0, 2, 0.8), 16, WARM, 1.2)
    room.picture("Cutscenes/pantry_lit", eye, target, lens=25, given=[light], fill=0.16)
