"""The sheeted living room, whose hall door stands open on the snow light."""

from kit import *
from rooms._parlour import HALL_DOOR_X, dust_sheet, parlour_shell


def build(room):
    shell = parlour_shell(beyond=0.02, moon=None, window_light=0)
    with shell.back:
        for z in np.arange(1.1, 2.65, 0.07):
            box((1.36, 0.02, 0.064), (0, -0.07, z), STEEL)
        with group(at=(HALL_DOOR_X, 0, 0)):
            sheet((4, 3.4), (0, 1.3, 1.4), glowing("#a8ccff", 1.1))
            floorboards(3, 1.2, paint("#a8c4ec").but(glow=0.6), at=(0, 0.8, 0))
            softbox((-0.1, 0.6, 1.4), (0.7, -3, 0), 130, "#c4dcff", 0.8)
        with group(at=(-1.05, -1.2, 0), turn=30):
            dust_sheet(0.75, 0.7, 0.62)
            dust_sheet(0.72, 0.2, 1.15, 1, at=(0, 0.28, 0))
        dust_sheet(0.3, 0.3, 1.65, 2, at=(-1.15, -0.35, 0))
        dust_sheet(0.5, 0.8, 0.85, 3, at=(-2.7, -1.6, 0))
        crate(at=(-0.2, -0.6, 0), turn=-8)
        crate((0.5, 0.4, 0.36), at=(-0.22, -0.6, 0.42), turn=12)
    softbox((0, -1, 2), (-2, 3, 1), 11, "#6088ff")
    room.picture(
        "Cutscenes/sheeted_room",
        (-1.5, -0.9, 1.3),
        (HALL_DOOR_X, 3, 1.1),
        lens=25,
        level=True,
        given=[move(shell.back["hall_door"]["leaf"], turn=-95)],
        fill=0.1,
        bloom=0.32,
        vignette=0.5,
    )
