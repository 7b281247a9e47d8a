"""The living room by the light of the television. The cutscene puts Ha on its screen."""

from kit import *
from rooms._staging import dim
from rooms._television import TUBE_X
from rooms.parlour import parlour

# These make the tube 800 pixels wide and put it 70 above the middle, as the cutscene expects.
LENS, DISTANCE, RISE = 40, 2.03, 0.061


def build(room):
    with group() as place:
        shell = parlour()
    dim(place, 0.16)
    tv = shell.back["tv"]
    tv["glow"].material = lit("#4c8cf0", 0.6)
    with tv["front"]:
        softbox((TUBE_X, -0.06, 0), (TUBE_X - 0.5, -2, -0.3), 20, "#9fd0ff", 0.5)
        softbox((0.3, -1.4, 0.5), (0, 0, 0), 3, MOON, 1, shine=False)
    switched_on = [tv[name] for name in ("glow", "led", "power_key", "eject_key")]
    room.film(fill=0.08, vignette=0.5, bloom=0.26)

    eye, target = (tv["front"].point((TUBE_X, y, -RISE)) for y in (-DISTANCE, 0))
    room.picture("Cutscenes/television", eye, target, lens=LENS, given=switched_on, blur=8)

    lamplight = spotlight((-0.7, 0.6, 2.6), (-1, 1.5, 0.5), 110, cone=70, size=0.3, hidden=True)
    eye, target = (-1.2, -1.7, 1.45), (-0.35, 1.7, 0.62)
    room.picture("Cutscenes/armchair", eye, target, lens=27, given=[*switched_on, lamplight])
