"""The boards with numbered keys: the hall's keypad, the doors', the telephone and the last lock."""

from items._makings import flake_art
from items.keepsakes import PENDANT_RADIUS, pendant_left, pendant_right
from items.parlour import disc_body
from kit import *
from rooms._board_parts import *

KEYS = "123456789*0#"
KEY_NAMES = {"*": "star", "#": "hash"}
DOOR_KEY_SCALE = 0.8  # at which the game shows the door's keys


@prop
def _web(radius):
    for x, z, _ in around(8, radius):
        tube([O, (x, 0, z)], 0.002, SILVER, sides=5)
    for share in (0.3, 0.58, 0.86):
        bead([(x, z) for x, z, _ in around(8, radius * share)][::-1], 0.002, SILVER)


def hall_keypad(room):
    places = {}
    with group(hidden=True) as board:
        panelling(paint("#1f4434"))
        lock_plate(1.6, 0.98, enamel("#12302b"))
        for label, at in keypad_places(KEYS, 0.4, (0.195, 0.195)):
            bezel(0.069, at=at)
            places[f"key_{KEY_NAMES.get(label, label)}"] = round_key(label, at=at)
        for index, x in enumerate(spread(4, 0.76) - 0.32):
            _web(0.08, at=spot(x, 0.27, 0.002))
            plate([(-0.018, 0), (0, -0.026), (0.018, 0)], 0.005, spot(x, 0.168), GILT)
            places[f"window_{index}"] = recess(0.135, 0.19, at=spot(x, 0.01))
        places["green"] = jewel(GREEN_GLASS, at=spot(-0.14, -0.25))
        places["red"] = jewel(RED_GLASS, at=spot(-0.5, -0.25))
        wren_relief(0.15, GILT, at=spot(-0.325, -0.25))
        flourish(0.4, at=spot(-0.32, -0.37))
    shot = photograph(room, "hall", board)
    for name, node in places.items():
        shot.hotspot(f"hall_{name}", node)


@prop
def sun_and_cloud():
    bezel(0.135, enamel("#3f7fb4"))
    plate(star(12, 0.085, 0.058), 0.004, spot(-0.028, 0.03, 0.003), glaze("#f0a828"))
    disc(0.05, 0.005, spot(-0.028, 0.03, 0.007), glaze("#ffd050"))
    cloud = [
        *arc(0.03, -90, 95, (0.045, -0.016), 8),
        *arc(0.043, 5, 165, (-0.003, 0.016), 9),
        *arc(0.036, 80, 270, (-0.054, -0.01), 8),
    ]
    plate(cloud, 0.008, spot(0.025, -0.038, 0.012), glaze("#eef4f8"), bevel=0.003)


STEAMING_MIRROR = """
  <ellipse cx="160" cy="215" rx="78" ry="102" fill="#a9cdd2" stroke="#8a6226" stroke-width="14"/>
  <g fill="none" stroke-linecap="round">
  <path d="M118 200l52-52M124 240l78-78" stroke="#f4fbfb" stroke-width="9"/>
  <path d="M112 104c-24-26 22-40 0-68M160 92c-24-26 22-40 0-68M208 104c-24-26 22-40 0-68"
    stroke="#3c6470" stroke-width="10"/></g>
  <path d="M180 250q16 24 0 30q-16-6 0-30M146 264q12 18 0 23q-12-5 0-23" fill="#3c6470"/>"""


def door_keypad(room):
    keys = {}
    with group(hidden=True) as board:
        panelling(DARK_WALNUT)
        lock_plate(1.6, 0.98, enamel(TEAL))
        for label, at in keypad_places(KEYS, 0, (0.2, 0.195)):
            recess(0.156, 0.15, at=at)
            with group(at=at, scale=1 / DOOR_KEY_SCALE, hidden=True) as key:
                outline = rectangle(0.146, 0.14, radius=0.016)
                plate(outline, 0.024, spot(0, 0, 0.012), KEY_IVORY, bevel=0.01)
                lettering(label, 0.066, WELL, at=spot(0, 0, 0.036))
            keys[KEY_NAMES.get(label, label)] = key
        sun_and_cloud(at=spot(-0.52, 0.17))
        escutcheon(0.24, GILT, at=spot(-0.52, -0.17))
        flourish(0.3, at=spot(-0.52, -0.35))
        with group(at=spot(-0.52, 0.17, 0.026), turn=(0, -5, 0), hidden=True) as sticker:
            sheet((0.34, 0.36), O, printed(STEAMING_MIRROR, 320, 340))
        green, red = jewel(GREEN_GLASS, at=spot(0.61, 0.25)), jewel(RED_GLASS, at=spot(0.43, 0.25))
        with group(at=spot(0.52, -0.1)):
            plate(cog(24, 0.165, 0.012), 0.008, O, BRONZE)
            knob_profile = [(0.13, 0), (0.125, 0.02), (0.105, 0.05), (0.07, 0.068), (0, 0.072)]
            lathe(curve(knob_profile, 3), O, GILT, flutes=16, turn=FORWARD)
            disc(0.066, 0.076, O, enamel(TEAL))
            wren_relief(0.09, GILT, at=spot(-0.004, 0, 0.076))
        flourish(0.3, at=spot(0.52, -0.35))
    shot = photograph(room, "door", board)
    shot.hotspot("door_green", green)
    shot.hotspot("door_red", red)
    shot.cutout("door_sticker", sticker)
    for name, key in keys.items():
        shot.cutout(f"door_key_{name}", key)


def _glyph(path, colour, at):
    style = f'fill="none" stroke="{colour}" stroke-width="9"'
    ink(f'<path d="{path}" {style}/>', 100, 100, at)


@prop
def receiver(length, material):
    """Upright, with its cups to the right."""
    grip = [(0.03, 0, -0.4), (-0.07, 0, -0.27), (-0.1, 0, 0), (-0.07, 0, 0.27), (0.03, 0, 0.4)]
    cup = [(0, 0), (0.07, 0.015), (0.125, 0.09), (0.13, 0.15), (0, 0.15)]
    with group(scale=length):
        tube(curve(grip), (0.065, 0.052, 0.065), material, sides=16)
        for z in (-0.4, 0.4):
            lathe(curve(cup, 3), (-0.03, 0, z), material, turn=(0, 90, 0))


def telephone(room):
    keys = {}
    with group(hidden=True) as board:
        backing(wallpaper("#8a6a26", "#a07f34", "stripes", 0.2))
        with group(at=spot(0.12, 0)):
            case(1.42, 1.0, WALNUT.but(tile=1.6))
        for label, at in keypad_places([*"123456789", "clear", "0", "del"], -0.22, (0.19, 0.195)):
            bezel(0.069, at=at)
            with group(at=at, hidden=True) as keys[label]:
                if label.isdigit():
                    round_key(label)
                else:
                    cap(0.066, JET)
                    path = (
                        "M28 28l44 44M72 28l-44 44"
                        if label == "clear"
                        else "M80 50H22l22-22M22 50l22 22"
                    )
                    _glyph(path, "#f4ead5", spot(0, 0, 0.025))
        for x in (0.27, 0.55):
            dome = arc((0.105, 0.07), 0, 90, steps=10)
            lathe(dome, spot(x, 0.3), GILT, 48, turn=FORWARD)
            ball(0.017, spot(x, 0.3, 0.07), BRONZE)
        tube([spot(0.41, 0.2, 0.01), spot(0.41, 0.3, 0.03)], 0.005, STEEL)
        ball(0.018, spot(0.41, 0.3, 0.03), STEEL)
        recess(0.54, 0.13, at=spot(0.41, 0.09))
        bezel(0.09, at=spot(0.52, -0.115))
        with group(at=spot(0.52, -0.115), hidden=True) as keys["call"]:
            cap(0.087, glaze("#1f7a48"))
            receiver(0.115, KEY_IVORY, at=spot(0.004, 0.004, 0.03), turn=(0, -45, 0))
        jewel("#2c2c28", at=spot(0.27, -0.115))
        recess(0.54, 0.1, at=spot(0.41, -0.33))
        with group(at=spot(0.41, -0.33)) as front:
            plate(rectangle(0.53, 0.09, radius=0.012), 0.014, O, GILT, bevel=0.004)
            wren_relief(0.07, BRONZE, at=spot(0, 0, 0.014))
        with group(at=spot(0.41, -0.335, 0.003), turn=(-48, 0, 0), hidden=True) as tray:
            plate(rectangle(0.5, 0.26, (0, -0.11), 0.012), 0.01, O, fabric("#5c1a22"))
            bead(rectangle(0.5, 0.26, (0, -0.11), 0.012), 0.012, at=spot(0, 0, 0.008))
            with group(at=spot(0, -0.115, 0.014), scale=1.8):
                disc_body("#d8dce2")
        receiver(0.72, JET, at=spot(-0.73, 0.0, 0.02))
        tube(
            [spot(-0.59, 0.13, -0.02), spot(-0.85, 0.13, -0.02), spot(-0.87, 0.18, 0.03)],
            0.012,
            GILT,
        )
        coil = np.linspace(0, 1, 200)
        turns = coil * 2 * np.pi * 12
        cord = [
            -0.72 + 0.024 * np.cos(turns) + 0.1 * coil**2,
            0.024 * np.sin(turns),
            -0.36 - 0.24 * coil,
        ]
        tube(np.transpose(cord), 0.007, JET, sides=6)
    shot = photograph(room, "phone", board)
    shot.look("phone_tray", tray, hide(front), touch=())
    for name, key in keys.items():
        shot.cutout(f"phone_key_{name}", key)


def pendant_lock(room):
    places = {}
    with group(hidden=True) as board:
        panelling(MAHOGANY.but(tile=1.6).shaded(0.8))
        for side in (-1, 1):
            gear(0.24, 36, BRONZE, at=spot(side * 0.62, 0.24, -0.07), depth=0.016)
            gear(0.15, 22, GILT, at=spot(side * 0.63, -0.36, -0.07), depth=0.016)
            bar = rectangle(0.4, 0.2, radius=0.098)
            plate(bar, 0.05, spot(side * 0.58, -0.08, -0.054), GILT, bevel=0.006)
        disc(0.52, WALL, (0, WALL + 0.004, 0), GILT, 96)
        disc(0.49, 0.006, (0, 0.006, 0), enamel("#142a4a"), 96)
        for radius, wire in [(0.49, 0.007), (0.47, 0.002), (0.27, 0.002)]:
            bead(circle(radius, steps=96), wire)
        for digit, (x, z, _) in enumerate(around(10, 0.37)):
            bezel(0.069, at=spot(x, z))
            places[f"key_{digit}"] = round_key(str(digit), at=spot(x, z))
        for x, z, _ in around(10, 0.435, 72):
            ink(
                f'<g transform="translate(25 25)">{flake_art(19, "#cfe0f0", 2.5)}</g>',
                50,
                50,
                spot(x, z, 0.001),
            )
        places["solved"] = jewel(RED_GLASS, at=spot(0.67, -0.08))
        places["refused"] = jewel(AMBER_GLASS, at=spot(-0.67, -0.08))
        bezel(0.225)
        with group(hidden=True) as pendant:
            with group(
                at=spot(0, 0, 0.004), scale=(0.22 / PENDANT_RADIUS, 4, 0.22 / PENDANT_RADIUS)
            ):
                pendant_left(cord=False)
                pendant_right()
        with group(hidden=True) as works:
            disc(0.222, 0.002, spot(0, 0, 0.003), lit("#ffb860", 1.6))
            gear(0.125, 22, BRONZE, at=spot(-0.075, 0.04, 0.008))
            gear(0.085, 15, BRONZE, at=spot(0.11, -0.035, 0.008))
            gear(0.06, 11, BRONZE, at=spot(-0.01, -0.135, 0.008))
            snowflake(0.2, SILVER, at=spot(0, 0, 0.035))
    shot = photograph(room, "pendant", board)
    shot.cutout("pendant_shut", pendant)
    shot.cutout("pendant_open", works)
    for name, node in places.items():
        shot.hotspot(f"pendant_{name}", node)
