"""The boards on boxes and cupboards: the seed box, the shape box, the frames and both lockers."""

from items.keys import cabinet_key
from kit import *
from rooms._board_parts import *

SEED_KEYS = [
    ("white", "circle", KEY_IVORY, JET),
    ("red", "triangle", glaze(GARNET), KEY_IVORY),
    ("blue", "square", glaze("#2456b4"), KEY_IVORY),
]

SPICE_JAR = """
  <rect x="22" y="44" width="96" height="116" rx="22" fill="#c8822c" stroke="#3a2410" stroke-width="6"/>
  <rect x="32" y="14" width="76" height="30" rx="6" fill="#e6c070" stroke="#3a2410" stroke-width="6"/>
  <rect x="42" y="78" width="56" height="50" rx="5" fill="#f4ead5"/>
  <path d="M70 120V92m0 16c-14 0-18-8-18-14 12 0 18 6 18 14m0-4c14 0 18-8 18-16-12 0-18 8-18 16"
    fill="#4a7a3a" stroke="#2f5426" stroke-width="3"/>"""


def seed_box(room):
    places = {}
    with group(hidden=True) as board:
        backing(tiles("#2c4450", "#35525c", size=0.24))
        case(1.56, 0.96, OAK.but(tile=1.6))
        recess(1.26, 0.4, enamel("#1d3f30"), 0.06, at=spot(0, -0.15))
        for (name, kind, face, mark), x in zip(SEED_KEYS, (-0.4, 0, 0.4)):
            bezel(0.138, at=spot(x, -0.15, 0.003))
            with group(at=spot(x, -0.15, 0.003)) as places[name]:
                cap(0.134, face)
                sign(kind, 0.13, mark, at=spot(0, 0, 0.024))
        bezel(0.125, enamel("#1d3f30"), at=spot(0, 0.24))
        ink(SPICE_JAR, 140, 176, spot(0, 0.24, 0.005))
        places["refused"] = jewel(RED_GLASS, at=spot(-0.54, 0.24))
        places["solved"] = jewel(GREEN_GLASS, at=spot(0.54, 0.24))
        for x in (-0.305, 0.305):
            flourish(0.29, BRONZE, at=spot(x, 0.24))
    shot = photograph(room, "seeds", board)
    for name, node in places.items():
        shot.hotspot(f"seeds_{name}", node)


def shape_box(room):
    places = {}
    with group(hidden=True) as board:
        backing(wallpaper("#4c161a", "#66242a", repeat=0.5))
        case(1.62, 1.0, EBONY.but(tile=1.6))
        for row, (kind, z) in enumerate(zip(("triangle", "square", "circle"), (0.265, 0, -0.265))):
            bezel(0.09, enamel(TEAL), at=spot(-0.58, z))
            sign(kind, 0.105, KEY_IVORY, at=spot(-0.58, z, 0.003))
            for column, x in enumerate((-0.33, 0.04, 0.41)):
                number = 3 * row + column + 1
                places[f"led_{number}"] = recess(0.135, 0.19, at=spot(x, z))
                bezel(0.06, at=spot(x + 0.17, z))
                with group(at=spot(x + 0.17, z)) as places[f"key_{number}"]:
                    cap(0.057, KEY_IVORY)
                    for size in [(0.056, 0.013), (0.013, 0.056)]:
                        plate(
                            rectangle(*size), 0.002, spot(0, 0, 0.024 + size[0] / 50), WELL, bevel=0
                        )
        for z in (-0.132, 0.132):
            tube([spot(-0.68, z), spot(0.68, z)], 0.002, GILT)
    shot = photograph(room, "shapes", board)
    for name, node in places.items():
        shot.hotspot(f"shapes_{name}", node)


@prop
def wren_frame():
    """The beak and the arrowhead point up."""
    plate(rectangle(0.27, 0.27), 0.008, O, enamel("#e9dcbc"))
    frame(rectangle(0.25, 0.25), 0.03, GILT, 0.026)
    with group(at=spot(0, 0, 0.008), turn=(0, -90, 0)):
        wren_relief(0.2, wood("#6a3c1c"), at=spot(-0.012, -0.01))
    plate([(-0.04, 0), (0.04, 0), (0, 0.052)], 0.03, spot(0, 0.128), glaze(GARNET), bevel=0.004)


def frames(room):
    with group(hidden=True) as board:
        backing(wallpaper("#4c161a", "#66242a", repeat=0.5))
        case(1.68, 0.94, DARK_WALNUT, at=spot(0, -0.045))
        for x in spread(4, 1.52):
            bezel(0.165, fabric("#1d3a34"), at=spot(x, 0.125))
        turning = wren_frame(at=spot(0.19, 0.125, 0.014), hidden=True)
        places = [disc(0.02, 0.006, spot(x, 0.125), GILT) for x in spread(4, 1.52)]
        recess(0.56, 0.23, fabric("#5c1a22"), at=spot(-0.13, -0.27))
        with group(at=spot(-0.13, -0.27, 0.012), hidden=True) as cover:
            plate(rectangle(0.56, 0.23, radius=0.016), 0.012, O, GILT, bevel=0.004)
            plate(rectangle(0.51, 0.18, radius=0.012), 0.014, O, enamel(TEAL))
            flourish(0.42, at=spot(0, 0, 0.014))
        with group(at=spot(-0.13, -0.4, 0.014), hidden=True) as flap:
            plate(rectangle(0.58, 0.045, radius=0.008), 0.03, O, GILT, bevel=0.006)
        with group(at=spot(-0.13, -0.27, 0.02), hidden=True) as key:
            cabinet_key(scale=3.4)
        bezel(0.09, at=spot(0.33, -0.27))
        socket = cap(0.076, glaze("#5c1410"), at=spot(0.33, -0.27))
        with group(at=spot(0.33, -0.27, 0.012), hidden=True) as button:
            cap(0.088, glaze(GARNET))
            plate(keyhole(0.095), 0.004, spot(0, 0, 0.024), KEY_IVORY)
    shot = photograph(room, "frames", board)
    for index, place in enumerate(places):
        shot.hotspot(f"frames_place_{index}", place)
    shot.hotspot("frames_socket", socket)
    for name, node in dict(wren=turning, cover=cover, flap=flap, key=key, button=button).items():
        shot.cutout(f"frames_{name}", node)


@prop
def _arrow_key(way):
    plate(rectangle(0.15, 0.1, radius=0.016), 0.02, spot(0, 0, 0.003), GILT, bevel=0.007)
    arrow = [(-0.04, -0.022 * way), (0.04, -0.022 * way), (0, 0.028 * way)]
    plate(arrow, 0.002, spot(0, 0, 0.023), WELL, bevel=0)


def _padlock(room, name, board, face):
    """Hangs a padlock of four dials on a locker's door. Returns its shot and two spare keys."""
    places = {}
    with board:
        plate(rectangle(0.5, 0.15, radius=0.03), 0.012, (0.2, WALL, 0.43), IRON, bevel=0.004)
        for x in (0, 0.4):
            screw(0.02, STEEL, at=(x, WALL - 0.012, 0.43))
        staple = arc((0.125, 0.07), 90, 270, (WALL, 0.44))
        tube([(0.2, y, z) for y, z in staple], 0.02, STEEL, sides=14)
        with group(at=spot(0.2, -0.15)):
            lock_plate(1.06, 0.72, face)
            for dial, x in enumerate(spread(4, 0.8)):
                recess(0.15, 0.21, at=spot(x, 0))
                with group(at=spot(x, 0)) as places[f"dial_{dial}"]:
                    ball((0.073, 0.001, 0.103), O, WELL)
                    surface(
                        lambda u, v: (
                            0.14 * (u - 0.5),
                            -0.004 - 0.036 * np.sin(np.pi * v),
                            0.204 * (v - 0.5),
                        ),
                        (1, 16),
                        O,
                        paint("#e9dcbc", 0.5),
                    )
                for way, z in [("up", 0.205), ("down", -0.205)]:
                    places[f"{dial}_{way}"] = recess(0.156, 0.106, at=spot(x, z))
            keys = [_arrow_key(way, at=spot(0.1, 0.205 * way), hidden=True) for way in (1, -1)]
        bow = [(0.27, -0.1), *arc((0.27, 0.2), 0, 180, (0, 0.04), 28), (-0.27, -0.01)]
        shut, opened = [
            tube(upright(bow), 0.036, SILVER, at, sides=20, turn=turn, hidden=True)
            for at, turn in [((0.2, 0.05, 0.2), 0), ((0.2, 0.05, 0.25), (0, 12, 0))]
        ]
    shot = photograph(room, name, board)
    shot.look(f"{name}_shut", shut, touch=())
    shot.look(f"{name}_open", opened, touch=())
    for part, node in places.items():
        shot.hotspot(f"{name}_{part}", node)
    return shot, keys


def hall_locker(room):
    steel = paint("#56665f", 0.45).but(tile=1.8)
    with group(hidden=True) as board:
        backing(steel)
        box((0.012, 0.004, 1.3), (0.2, WALL, -0.65), WELL, 0)
        for z in spread(6, 0.6) - 0.04:
            plate(rectangle(0.4, 0.03, radius=0.014), 0.002, (-0.64, WALL, z - 0.02), WELL, bevel=0)
            ball((0.21, 0.026, 0.026), (-0.64, WALL, z), steel, 32)
        for x in (-0.93, 0.9):
            for z in spread(7, 1.1):
                ball((0.014, 0.008, 0.014), (x, WALL, z), steel)
    shot, (up, down) = _padlock(room, "locker", board, enamel("#1a2c4c"))
    shot.cutout("dial_up", up)
    shot.cutout("dial_down", down)


CRAYON = """<g fill="none" stroke-width="9">
  <path d="M60 60h62v330H60zM60 115h30M60 170h42M60 225h30M60 280h42M60 335h30" stroke="#f2c838"/>
  <path d="M140 92h150" stroke="#f4ead5" stroke-dasharray="14 16" stroke-width="6"/>
  <g stroke="#f4ead5"><circle cx="250" cy="140" r="42"/><path d="M232 152q18 18 36 0M236 130v2M264 130v2
    M212 120l-34 30M288 120l34 30M232 312l-4 76h-18M268 312l4 76h18M236 214l-54 40M264 214l54 40"/></g>
  <path d="M250 184l-58 126h116z" stroke="#f08aa8" fill="#f08aa8" fill-opacity=".4"/>
  <path d="M56 560h290v110H56zM56 596q24 34 48 0q24 34 48 0q24 34 49 0q24 34 48 0q24 34 48 0q24 34 49 0"
    stroke="#f4ead5"/>
  <path d="M81 556v-56M121 556v-56M161 556v-56M201 556v-56M241 556v-56M281 556v-56M321 556v-56"
    stroke="#8ed0f0" stroke-width="11"/>
  <path d="M81 478v-12M121 478v-12M161 478v-12M201 478v-12M241 478v-12M281 478v-12M321 478v-12"
    stroke="#ffb030" stroke-width="16"/></g>"""


def toy_locker(room):
    with group(hidden=True) as board:
        backing(WELL)
        for x in spread(8, 2.4):
            box((0.294, 0.02, 1.3), (x, WALL + 0.008, -0.65), wood("#2f5878", 0.6).but(tile=1.4))
        ink(CRAYON, 400, 720, (-0.62, WALL - 0.004, -0.06))
    _padlock(room, "toys", board, enamel("#8c2420"))
