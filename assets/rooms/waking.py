"""The foot of the hidden stair as Mina sees it from the floor, with her torch beside her."""

from items.hidden_room import torch
from kit import *
from rooms._staging import borrowed, dim
from rooms.hidden_stair import build as hidden_stair


def build(room):
    place = borrowed(hidden_stair)
    for node in place.family():
        if node.light and node.light.colour != MOON:
            dim(node, 0.06)
    with group(at=(-2.62, 0.62, 0.05), turn=222):
        torch(scale=1.4)
        disc(0.04, 0.002, (-0.095, 0, 0), glowing(DAY, 30), turn=90)
        spotlight((-0.11, 0, 0.02), (-2, 0, 0), 150, "#ffdca0", 75, 0.03)
    softbox((-2.4, -0.6, 0.9), (-2.4, 2, 1), 22, MOON, 1)
    room.picture(
        "Cutscenes/stair_foot",
        (-2.35, -0.6, 0.16),
        (-2.1, 2.5, 0.62),
        lens=15.5,
        fill=0.07,
        exposure=1.5,
        vignette=0.5,
    )
