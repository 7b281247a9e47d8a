"""The living rooms' locks, as they look before their boards open. Their faces are in the boards'
own measures, scaled down."""

from kit import *
from rooms._board_boxes import SEED_KEYS, SPICE_JAR, wren_frame
from rooms._board_keypads import KEYS, receiver, sun_and_cloud
from rooms._board_parts import *

LINING = fabric("#5c1a22")


@prop
def door_keypad():
    with group(at=(0, -0.025, 0), scale=0.28):
        lock_plate(0.9, 1.62, enamel(TEAL))
        sun_and_cloud(at=spot(0, 0.46), scale=1.65)
        with group(at=spot(0, -0.26)):
            for label, at in keypad_places(KEYS, 0, (0.2, 0.21)):
                plate(rectangle(0.17, 0.17, radius=0.02), 0.036, at, KEY_IVORY, bevel=0.01)
                lettering(label, 0.08, INK, at=np.add(at, spot(0, 0, 0.036)))


@prop
def telephone():
    """Hangs on a wall. Part: `tray`, which pulls out."""
    with group(scale=0.4):
        plate(arch(0.92, 1.75, 0.2), 0.05, (0, 0, -0.85), DARK_WALNUT, bevel=0.015)
        box((0.78, 0.26, 1.42), (0, -0.15, -0.74), WALNUT, 0.02)
        with group(at=spot(0, 0, 0.28)):
            bead(rectangle(0.7, 1.34, (0, -0.03)), 0.005)
            for x in (-0.16, 0.16):
                lathe(arc((0.135, 0.09), 0, 90, steps=10), spot(x, 0.46), GILT, turn=FORWARD)
                ball(0.02, spot(x, 0.46, 0.09), BRONZE)
            with group(at=spot(0, -0.09)):
                for label, at in keypad_places([*"123456789", "×", "0", "←"], 0, (0.19, 0.19)):
                    bezel(0.069, at=at)
                    round_key(label, at=at)
            with group("tray", at=spot(0, -0.59)):
                plate(rectangle(0.56, 0.13, radius=0.012), 0.02, O, GILT, bevel=0.004)
                wren_relief(0.1, BRONZE, at=spot(0, 0, 0.02))
                box((0.52, 0.26, 0.02), (0, 0.13, -0.05), LINING)
        receiver(0.8, JET, at=spot(-0.56, 0.05, 0.18))
        tube(
            [spot(-0.38, 0.26, 0.18), spot(-0.7, 0.26, 0.18), spot(-0.73, 0.31, 0.18)], 0.016, GILT
        )
        along = np.linspace(0, 1, 260)
        turns, sag = along * 2 * np.pi * 22, 0.45 * np.sin(np.pi * along)
        coil = [
            -0.55 + 0.32 * along**2 + 0.025 * np.cos(turns),
            -0.18 + 0.025 * np.sin(turns),
            -0.35 - 0.39 * along - sag,
        ]
        tube(np.transpose(coil), 0.008, JET, sides=5)


@prop
def wren_frames():
    """The panel over the mantelpiece. Parts: `wren_0` to `wren_3`, and `cover`, which slides down."""
    with group(at=(0, -0.07, 0), scale=0.78):
        case(1.68, 0.94, DARK_WALNUT, at=spot(0, -0.045))
        for index, x in enumerate(spread(4, 1.52)):
            bezel(0.165, fabric("#1d3a34"), at=spot(x, 0.125))
            wren_frame(at=spot(x, 0.125, 0.014), name=f"wren_{index}")
        recess(0.56, 0.23, LINING, at=spot(-0.13, -0.27))
        with group("cover", at=spot(-0.13, -0.27, 0.012)):
            plate(rectangle(0.56, 0.23, radius=0.016), 0.012, O, GILT, bevel=0.004)
            plate(rectangle(0.51, 0.18, radius=0.012), 0.014, O, enamel(TEAL))
            flourish(0.42, at=spot(0, 0, 0.014))
        bezel(0.09, at=spot(0.33, -0.27))
        cap(0.088, glaze(GARNET), at=spot(0.33, -0.27, 0.012))
        plate(keyhole(0.095), 0.004, spot(0.33, -0.27, 0.036), KEY_IVORY)


def _casket(width, height, material):
    """A box with a `lid`, standing on the origin. Returns its front."""
    depth = 0.7
    tray((width - 0.01, depth, height - 0.005), material, 0.05)
    box((width - 0.1, depth - 0.1, height - 0.15), O, LINING)
    with group("lid", at=(0, depth / 2, height)):
        box((width + 0.06, depth + 0.14, 0.09), (0, -depth / 2 - 0.07, 0), material, 0.03)
        box((width - 0.14, depth - 0.1, 0.01), (0, -depth / 2, -0.008), LINING)
    with group(at=(0, -depth / 2 - WALL, height / 2)) as front:
        case(width, height, material)
    return front


@prop
def shape_box():
    """Part: `lid`."""
    with group(scale=0.33), _casket(1.62, 1.0, EBONY):
        for kind, z in zip(("triangle", "square", "circle"), (0.265, 0, -0.265)):
            bezel(0.09, enamel(TEAL), at=spot(-0.58, z))
            sign(kind, 0.105, KEY_IVORY, at=spot(-0.58, z, 0.003))
            for x in (-0.33, 0.04, 0.41):
                recess(0.135, 0.19, at=spot(x, z))
                text("1", 0.12, spot(x, z, 0.003), glowing("#ffb050", 2.5), font=MONO)
                bezel(0.06, at=spot(x + 0.17, z))
                round_key("+", 0.057, at=spot(x + 0.17, z))


@prop
def seed_box():
    """Part: `lid`."""
    with group(scale=0.33), _casket(1.56, 0.96, OAK):
        recess(1.26, 0.4, enamel("#1d3f30"), 0.06, at=spot(0, -0.15))
        for (_, kind, face, mark), x in zip(SEED_KEYS, (-0.4, 0, 0.4)):
            with group(at=spot(x, -0.15, 0.003)):
                bezel(0.138)
                cap(0.134, face)
                sign(kind, 0.13, mark, at=spot(0, 0, 0.024))
        bezel(0.125, enamel("#1d3f30"), at=spot(0, 0.24))
        ink(SPICE_JAR, 140, 176, spot(0, 0.24, 0.005))
        for side, colour in ((-1, RED_GLASS), (1, GREEN_GLASS)):
            jewel(colour, at=spot(side * 0.54, 0.24))
            flourish(0.29, BRONZE, at=spot(side * 0.305, 0.24))
