"""The recorder under the attic's round window, playing Ha's one true tape."""

from kit import *
from rooms._staging import dim
from rooms.attic import attic


def build(room):
    with group() as place:
        gable = attic()
    for node in place.family():
        if node.light:
            dim(node, 0.4)
    spotlight((-0.9, 0.5, 2.1), (0, 1.7, 1), 45, cone=42, size=0.2)
    room.picture(
        "Cutscenes/recorder",
        (-0.32, -0.55, 0.72),
        (0.2, 2.2, 1.36),
        lens=20,
        given=[gable["recorder"]["reel"]],
        fill=0.12,
        bloom=0.28,
        vignette=0.5,
    )
