"""The bathroom by night: sea-green tiles, a claw-foot bath, and a mirror that wants steam."""

from items.hardware import bucket
from items.parlour import dead_phone
from items.puzzles import dance_case
from items.sets import tile
from kit import *
from rooms._bathroom import *

GLASS_RADII = (0.4, 0.47)
ICE = Material("#8fd4ff", 0.12, opacity=0.36, glow=0.55, shadow=False)
FROST = Material("#f0faff", 0.6, opacity=0.8, shadow=False)
MIST = Material("#c9dadb", 0.7, texture=textures.mottle(0.035), tile=0.6)
SMUDGES = """<g fill="none" stroke="#e8f4f4" stroke-opacity=".035" stroke-width="6" stroke-linecap="round">
  <path d="M14 52l7-9M18 54l6-6M30 53l6-11M34 52l5-5M44 51l7-8M47 54l6-7M59 53l6-10M62 54l5-6"/></g>"""


def build(room):
    walls = shell(light=70)
    with walls.back:
        fixed = fittings()
        mirror = oval_mirror(at=MIRROR_AT)
        sconce(19, at=SCONCE_AT)
        painting(0.36, 0.26, seed=2, border=0.04, at=(1.72, 0, 2.42))
        gown = dressing_gown(at=(-2.14, 0, 1.98))
        brushes = toothbrushes(at=(1.26, 0, 0.98))
        towel_rail(fabric("#e0a884"), fabric("#efe8d4"), at=(1.85, 0, 1.02))
        rug(1.2, 0.5, "#c98a6a", "#e8dcc0", "#f4ead5", at=(-0.7, -1.22, 0))
        cylinder(
            0.3, 0.002, (1.42, -0.62, 0), glaze("#5c8a8c").but(opacity=0.45), scale=(1.3, 1, 1)
        )
        pail = bucket(at=(1.42, -0.6, 0), scale=1.45, hidden=True)
        with group(at=(BATH_AT[0] - 0.12, 0, 1.46)):
            flowerpot(0.07, 0.12, at=(-0.2, -0.04, 0))
            fern(0.2, 12, at=(-0.2, -0.04, 0.1))
            bottle(0.2, glaze("#b06a7c"), at=(0.42, -0.05, 0))
    with walls.front:
        door(material=WHITE_PAINT, trim=WHITE_PAINT, at=(-1.5, -0.14, 0))
        sconce(0, at=(-0.5, 0, 1.9))
    with walls.left:
        painting(0.5, 0.38, seed=4, at=(1.75, 0, 1.85))
    softbox((0.2, -0.3, 2.7), (0, 2.2, 0.9), 24, WARM, 0.6, shine=False)
    softbox((0, -2.3, 1.6), (0, 2.4, 1), 8, "#ffe0bc", 2, shine=False)
    lamp((-0.8, -1.8, 2), 12)  # so that the mirror has something to show

    tub, cabinet = fixed["bath"], fixed["cabinet"]
    with tub, group(at=(0.02, 0, 0.66)):
        for y in spread(7, 0.78):
            box((0.62, 0.09, 0.016), (0, y, 0.012), OAK)
        for x in (-0.3, 0.3):
            box((0.03, 0.82, 0.035), (x, 0, 0), OAK)
        box((0.17, 0.09, 0.11), (0, 0.02, 0.028), stone("#e0b860").but(tile=0.1), 0.035)
        piece = tile(3, at=(0, -0.06, 0.135), turn=(-14, 0, 0), scale=2.3, hidden=True)
        slab = ice_slab(at=(0, -0.03, 0.028), hidden=True)
    with gown:
        phone = dead_phone(at=(0.125, -0.172, -0.55), turn=(0, -8, 8), scale=1.7, hidden=True)
    with cabinet:
        for index, x in enumerate(spread(5, 0.46)):
            jar(0.11 + 0.02 * (index % 2), glaze("#c8741e"), ENAMEL, at=(x, -0.08, 0.4))
        case = dance_case(at=(0, -0.07, 0.2), turn=(78, 0, 0), scale=2, hidden=True)
    with cabinet["right"]:
        for size in [(0.16, 0.05), (0.05, 0.16)]:
            plate(rectangle(*size), 0.003 + size[0] / 99, (-0.277, -0.032, 0.3), DEEP_GREEN)

    room.film(exposure=1.15, fill=0.2)
    view = room.view("bathroom", EYE, TARGET, lens=LENS)
    for name, node in dict(gown=gown, bath=tub, mirror=mirror, cabinet=cabinet).items():
        view.hotspot(name, node)
    view.hotspot("toothbrushes", brushes, order=2)
    view.look("phone", phone, touch=gown)
    view.look("bucket", pail)
    view.look("bath_frozen", slab, piece, touch=[tub, slab])
    view.look("bath_thawed", piece, touch=[tub, piece])
    view.look("mirror_misted", mirror["mist"], touch=mirror)
    swung = move(cabinet["right"], turn=112)
    view.look("cabinet_open", swung, touch=cabinet)
    view.look("cabinet_case", swung, case, touch=cabinet)

    close = room.close_up(
        "zoom_mirror", mirror.point((0, -2.1, 0)), mirror.point((0, 0, 0)), exposure=0.95
    )
    close.hotspot("glass", mirror["glass"])
    close.look("mist", mirror["mist"], touch=())


@prop
def oval_mirror():
    """Parts: `glass`, and the hidden `mist`."""
    oval = circle(GLASS_RADII, steps=64)
    plate(oval, 0.02, (0, 0, 0), MIRROR, bevel=0, name="glass")
    frame(oval, 0.05, GILT, 0.05)
    wren_relief(0.13, GILT, at=(0, -0.02, GLASS_RADII[1] + 0.1))
    sheet((0.8, 0.94), (0, -0.021, 0), printed(SMUDGES, 80, 94, None, shadow=False))
    with group("mist", hidden=True):
        plate(oval, 0.003, (0, -0.02, 0), MIST.but(opacity=0.9), bevel=0)
        for angle, reach, size in np.random.default_rng(3).random((90, 3)):
            x, z = np.array(GLASS_RADII) * (0.96 - 0.3 * reach**2)
            at = (x * np.cos(angle * 2 * np.pi), -0.023, z * np.sin(angle * 2 * np.pi))
            ball(np.array((1, 0.6, 1.4)) * (0.002 + 0.003 * size), at, glaze("#a4c0c4"), 8)


@prop
def ice_slab():
    box((0.5, 0.24, 0.3), (0, 0, 0), ICE, 0.035)
    for crack in [
        [(0.23, 0.26), (0.16, 0.22), (0.15, 0.15)],
        [(-0.23, 0.05), (-0.16, 0.1), (-0.18, 0.2)],
    ]:
        tube(upright(crack, -0.121), 0.003, FROST, sides=4)
    for x, y, size in np.random.default_rng(1).random((16, 3)):
        ball(
            (0.05, 0.04, 0.008 + 0.008 * size), (0.38 * x - 0.19, 0.16 * y - 0.08, 0.297), FROST, 8
        )
    for index, x in enumerate(spread(7, 0.5)):
        icicle = [(0, -0.06 - 0.04 * (index % 3)), (0.014, 0)]
        lathe(icicle, (x, -0.38, -0.015), FROST, 8)


@prop
def dressing_gown():
    wool = wallpaper("#e8b070", "#f4dcb0", "stripes", 0.07).but(roughness=0.95)
    knob(0.022, at=(0, 0, 0.02))
    coat(wool, 1.25)
    box((0.18, 0.036, 0.17), (0.13, -0.18, -0.78), fabric("#b8543c"), 0.012, turn=8)
    for x, length in [(-0.02, 0.42), (-0.06, 0.34)]:
        rope([(-0.02, -0.17, -0.52), (x, -0.18, -0.52 - length)], 0.01, fabric("#b8543c"))


@prop
def toothbrushes():
    box((0.2, 0.14, 0.012), (0, -0.08, -0.012), BRASS)
    lathe([(0.035, 0), (0.048, 0.12), (0.044, 0.12), (0, 0.02)], (0, -0.09, 0), ENAMEL)
    for lean, colour in [(-13, "#e0586c"), (13, "#3c78d0")]:
        with group(at=(0, -0.09, 0.02), turn=(0, lean, 0)):
            box((0.016, 0.008, 0.24), (0, 0, 0), glaze(colour))
            box((0.02, 0.018, 0.045), (0, -0.012, 0.192), ENAMEL)
