"""The conservatory: white ironwork under the moon, a plum tree, and the yard where the workshop stood."""

from items.parlour import power_button
from kit import *
from rooms._board_keypads import sun_and_cloud
from rooms._board_parts import bead, enamel, recess
from rooms._parlour import GARDEN_BRICK, MUSTARD, OXBLOOD, archway, archway_opening, torch
from rooms._parlour_locks import seed_box

WHITE_IRON = paint("#dfe2dc", 0.35)
SAGE = paint("#5f9088")
BLOSSOM = [Material(colour, 0.7, glow=0.3) for colour in ("#f6d4dc", "#fbeeee", "#eea8bc")]
HOSE = paint("#e2702a", 0.5)
WIDTH, BACK, DWARF_WALL, EAVES = 6, 3, 0.72, 2.75


def build(room):
    house = conservatory()
    pot, plum, sign, cabinet, casket = (
        house[name] for name in ("flowerpot", "plum_tree", "shop_sign", "cabinet", "seed_box")
    )
    with pot:
        button = power_button(at=(0, -0.07, 0.265), turn=(-24, 12, 0), scale=3, hidden=True)
    room.film(fill=0.09, exposure=1.2, ambient="#3f566c", rain=0.5, shelter=5.9)

    view = room.view("conservatory", (0, -2.4, 1.55), (0, BACK, 1.32), lens=22.5)
    view.hotspot("glass", house["yard_panes"])
    for side in ("left", "right"):
        view.hotspot(f"archway_{side}", house[f"archway_{side}"]["opening"])
    for name in ("plum_tree", "shop_sign", "cabinet", "seed_box", "flowerpot", "watering_can"):
        view.hotspot(name, house[name], order=2)
    view.look("button", button, touch=pot)
    view.look("hose", plum["hose"], touch=plum)
    opened = move(cabinet["door"], turn=-118)
    view.look("cabinet_open", opened, touch=cabinet["works"], order=9)

    room.film(rain=0, blur=7)
    eye, target = sign.point((0.05, -2.1, 0.3)), sign.point((0.03, 0, 0))
    room.close_up("zoom_shop_sign", eye, target, given=[torch(sign, 40, (0.9, -1.2, 1))])

    works = cabinet["works"]
    eye, target = works.point((0.02, -1.75, 0.03)), works.point((0.02, 0, 0.03))
    given = [opened, torch(works, 26, (0.3, -1.2, 0.35))]
    close = room.close_up("zoom_weather", eye, target, given=given)
    for name in (*(f"drum_{index}" for index in range(4)), "left_gear", "right_gear"):
        close.hotspot(name, works[name])

    eye, target = casket.point((-0.14, -1.35, 0.45)), casket.point((0.01, -0.14, 0.17))
    close = room.close_up("zoom_seed_box", eye, target, given=[torch(casket, 22)])
    close.hotspot("seed_lock", casket)
    view.look("seed_box_open", move(casket["lid"], turn=(-75, 0, 0)), touch=casket)


@prop
def conservatory():
    box((WIDTH + 0.4, 6.2, 0.1), (0, 0, -0.1), tiles("#8c5a42", "#b0a58c", size=0.3), 0)
    for side, name, paper, glow in ((-1, "left", OXBLOOD, 0.6), (1, "right", MUSTARD, 0.2)):
        way = -side * 2.3
        with wall(
            6, 4.2, GARDEN_BRICK, [archway_opening(way)], None, at=(side * 3, 0, 0), turn=-side * 90
        ):
            archway(paper, glow, WHITE_IRON, at=(way, 0, 0), name=f"archway_{name}")
            ivy(
                [(way * 0.62, 0), (way * 0.66, 1.4), (way * 0.7, 2.7), (way * 1.2, 2.85)],
                0.25,
                520,
                seed=side + 2,
            )
    with group(at=(0, BACK, 0)):
        glazing()
        yard(at=(0, 0.3, -0.1))
        weather_cabinet(name="cabinet", at=(-2.1, -0.55, 0), turn=10)
        plum_tree(name="plum_tree", at=(-0.85, -1.0, 0))
        shop_sign(name="shop_sign", at=(0.42, -0.2, 0.35), turn=(-12, 0, 0))
        potting_bench(at=(1.95, -0.5, 0))
        with group(at=(1.25, -1.75, 0)):
            round_table(0.24, 0.42, WHITE_IRON)
            with group("flowerpot", at=(0, 0, 0.42)):
                flowerpot(0.16, 0.24)
                fern(0.3, 9, 2, (10, 190), at=(0, 0.06, 0.21))
        watering_can(name="watering_can", at=(0.05, -1.45, 0), turn=-15)
        for x, y, radius in ((-2.1, -1.75, 0.2), (-1.55, -0.35, 0.14), (2.3, -1.85, 0.17)):
            flowerpot(radius, radius * 1.7, glaze("#2c5c8c"), at=(x, y, 0))
            fern(radius * 2.8, seed=round(radius * 100), at=(x, y, radius * 1.5))
        for x in (-0.2, 0.15, 0.95):
            flowerpot(0.065, 0.11, at=(x, 0.02, DWARF_WALL + 0.04))
            bush((0.08, 0.07, 0.07), 70, 0.05, at=(x, 0.02, DWARF_WALL + 0.2))
        pendant_lamp(0.8, 90, COPPER, at=(1.5, -1.15, 3.25))
    spotlight((0.5, -0.4, 2.4), (1.25, 1.25, 0.6), 85, cone=34, size=0.2)  # on the flowerpot
    moonlight((-0.3, -0.66, -0.68), 2.4, "#78a8f0")
    spotlight((-0.2, -0.8, 2.7), (-1.1, 2.4, 1), 170, cone=72, size=0.3)


def glazing():
    """The back wall and the roof. Part: `yard_panes`."""
    box((WIDTH, 0.2, DWARF_WALL), (0, 0.1, 0), GARDEN_BRICK, 0)
    box((WIDTH, 0.3, 0.04), (0, 0.09, DWARF_WALL), WHITE_IRON, 0.01)
    box((WIDTH, 0.14, 0.1), (0, 0.1, EAVES), WHITE_IRON, 0.01)
    bay, tall = WIDTH / 5, EAVES - DWARF_WALL
    for x in np.linspace(-WIDTH / 2, WIDTH / 2, 6):
        baluster(tall, 0.045, WHITE_IRON, at=(x, 0.1, DWARF_WALL))
    for index, x in enumerate(spread(5, WIDTH)):
        with group(at=(x, 0.1, DWARF_WALL)):
            spring = tall - bay / 2
            for radius in (bay / 2 - 0.03, 0.2):
                tube(upright(arc(radius, 0, 180, (0, spring))), 0.015, WHITE_IRON)
            for ray in zip(arc(0.2, 30, 150, (0, spring), 4), arc(0.57, 30, 150, (0, spring), 4)):
                tube(upright(ray), 0.009, WHITE_IRON)
            box((bay, 0.03, 0.03), (0, 0, spring - 0.015), WHITE_IRON)
            for side in (-1, 1):
                ring(0.085, 0.01, (side * 0.47, 0, tall - 0.1), WHITE_IRON)
                if index != 2:
                    box((0.018, 0.02, spring), (side * 0.2, 0, 0), WHITE_IRON)
    sheet((1.5, 1.1), (0.35, 0.12, 1.5), GLASS.but(opacity=0.01), name="yard_panes")
    with group(at=(0, 0.1, EAVES + 0.06), turn=(-20, 0, 0)):
        for index, x in enumerate(np.linspace(-WIDTH / 2, WIDTH / 2, 16)):
            box((0.025 if index % 3 else 0.06, 4, 0.05), (x, -2, 0), WHITE_IRON)
        for y in (-1.2, -2.6):
            box((WIDTH, 0.04, 0.04), (0, y, -0.03), WHITE_IRON)


@prop
def yard():
    """The lawn climbs away from the house, so the burnt ground shows over the sill."""
    with group(turn=(6.5, 0, 0)):
        box((40, 15, 0.1), (0, 7.5, -0.1), stone("#3a5540").but(tile=2.5), 0)
        with group(at=(0.35, 8.2, 0), turn=9):
            box((3, 4.2, 0.02), (0, 0, 0), SOOT, 0)
            for index, (x, y) in enumerate(rectangle(3, 4.2)):
                box((0.14, 0.14, 0.3 + 0.17 * index), (x, y, 0), SOOT, turn=(0, 5 - 4 * index, 0))
        for step in range(6):
            cylinder(0.3, 0.02, (0.12 * (-1) ** step + 0.5, 1.2 + 0.8 * step, 0), stone("#9aa0a0"))
    for index, x in enumerate(spread(13, 24)):
        bush((1.3, 0.6, 0.6 + 0.2 * (index % 3)), 420, 0.3, index, at=(x, 14, 1.8))
    for seed, (x, y) in enumerate([(-6, 11), (4.5, 12), (8, 10), (-2.8, 13)]):
        tree(6, seed, at=(x, y, y * 0.11))
    sky(44, (0.58, 0.42), 0.016, 0.8, at=(0, 17, 8.5))


@prop
def plum_tree():
    """In its tub, beside its stake. Part: the hidden `hose` that ties them."""
    lathe([(0.27, 0), (0.34, 0.44), (0.31, 0.44), (0.3, 0.38)], (0, 0, 0), OAK, flutes=14)
    cylinder(0.305, 0.02, (0, 0, 0.37), SOIL)
    for z in (0.1, 0.34):
        ring(0.283 + 0.16 * z, 0.011, (0, 0, z), IRON, turn=FLAT)
    bark, random = stone("#6a5040").but(tile=0.3), np.random.default_rng(5)
    trunk = [(0, 0, 0.36), (-0.05, 0, 0.7), (0.02, 0, 1.05), (-0.03, 0, 1.45)]
    tube(curve(trunk), (0.06, 0.045, 0.04), bark)
    for x, y, z in [
        (-0.6, 0, 2.0),
        (-0.3, 0.2, 2.35),
        (0.1, -0.15, 2.42),
        (0.45, 0.1, 2.2),
        (0.62, -0.1, 1.9),
    ]:
        bough = np.array(
            curve([trunk[-1], (x * 0.55, y / 2, 1.2 + z * 0.22), (x * 0.7, y, z - 0.2), (x, y, z)])
        )
        tube(bough, (0.03, 0.014, 0.005), bark, sides=6)
        for start in bough[4::2]:
            end = start + random.normal(size=3) * (0.13, 0.1, 0.07) + (0, 0, 0.1)
            tube([start, end], (0.006, 0.003), bark, sides=4)
            for at in (end, (start + end) / 2):
                bush((0.07, 0.07, 0.06), 44, 0.042, random.integers(999), BLOSSOM, at=at)
    box((0.035, 0.035, 1.05), (0.13, 0, 0.36), PINE)
    with group("hose", at=(0.06, 0, 1.0), hidden=True):
        angles = np.linspace(0, 6 * np.pi, 60)
        coil = np.column_stack([0.125 * np.sin(angles), -0.08 * np.cos(angles), angles * 0.007])
        ends = [(-0.15, -0.1, -0.24), (-0.11, -0.1, -0.05)], [
            (0.15, -0.12, 0.08),
            (0.2, -0.12, -0.14),
        ]
        tube([*curve([*ends[0], coil[0]]), *coil[1:-1], *curve([coil[-1], *ends[1]])], 0.019, HOSE)
        for x, y, z in (ends[0][0], ends[1][1]):
            cylinder(0.026, 0.07, (x, y, z - 0.06), BRASS, 8)


@prop
def shop_sign():
    """Gold on glass, seen from behind."""
    bird = "L".join(f"{140 * x + 215:.1f} {112 - 140 * z:.1f}" for x, z in WREN)
    svg = f"""<path d="M0 0h560v350H0z" fill="#143c3a"/>
      <path d="M60 0h90L0 240V96zM420 350 560 126v50L452 350z" fill="#fff" opacity=".06"/>
      <g transform="translate(560 0) scale(-1 1)" fill="#f0c868">
      <rect x="16" y="16" width="528" height="318" rx="22" fill="none" stroke="#f0c868" stroke-width="4"/>
      <path d="M{bird}zM60 176h440v3H60z"/><circle cx="250" cy="87" r="4" fill="#143c3a"/>
      <path d="M310 88q0-30 55-30t55 30v10h-30V84h-50v14h-30zM346 92h38l30 34v28h-98v-28z"/>
      <circle cx="365" cy="126" r="17" fill="none" stroke="#143c3a" stroke-width="8" stroke-dasharray="5 5.7" stroke-linecap="butt"/>
      <text x="280" y="292" text-anchor="middle" font-family="DejaVu Serif" font-weight="bold"
        font-size="112">739461</text></g>"""
    painting(1.0, 0.625, printed(svg, 560, 350, roughness=0.3), DRIFTWOOD, 0.04)
    for x in (-0.36, 0.36):
        ring(0.022, 0.005, (x, -0.01, 0.37), IRON)


@prop
def weather_cabinet():
    """Parts: `door`, and behind it `works` with `drum_0` to `drum_3` and two gears."""
    table(0.74, 0.42, 0.98, WHITE_IRON)
    with group(at=(0, 0.18, 1.32)):
        tray((0.72, 0.68, 0.34), SAGE, 0.025, turn=FORWARD)
        plate([(-0.42, 0.34), (0.42, 0.34), (0, 0.52)], 0.4, (0, 0.02, 0), WHITE_IRON, bevel=0.006)
        with group("works", at=(0, -0.26, 0)):
            plate(rectangle(0.67, 0.63), 0.01, (0, 0.01, 0), enamel("#1b3348"))
            bead(rectangle(0.62, 0.58), 0.003)
            sun_and_cloud(at=(0, 0, 0.17), scale=0.62)
            for side, name in ((-1, "left"), (1, "right")):
                gear(0.06, at=(side * 0.2, 0, 0.17), name=f"{name}_gear")
                scroll(0.2, BRASS, at=(side * 0.12, -0.004, -0.21), scale=(side, 1, 1))
            for index, x in enumerate(spread(4, 0.58)):
                with group(f"drum_{index}", at=(x, 0, -0.05)):
                    recess(0.18, 0.29, scale=0.62)
                    surface(_drum, (1, 16), (0, 0, 0), paint("#e9dcbc", 0.5))
        with group("door", at=(-0.36, -0.34, 0)), group(at=(0.36, 0, 0)):
            plate(rectangle(0.72, 0.68), 0.024, (0, 0, 0), SAGE, [rectangle(0.58, 0.54)], 0.004)
            for z in spread(11, 0.55):
                box((0.6, 0.006, 0.06), (0, -0.01, z - 0.028), SAGE, 0.002, turn=(-16, 0, 0))
            sun_and_cloud(at=(0, -0.026, 0.02), scale=1.2)
            escutcheon(0.11, at=(0.322, -0.024, 0))
    with group(at=(0, 0, 1.82)):
        cylinder(0.008, 0.26, (0, 0, 0), BRASS)
        for x, y, _ in around(3, 0.14, 10):
            tube([(0, 0, 0.24), (x, y, 0.24)], 0.004, BRASS)
            ball(0.032, (x, y, 0.24), COPPER)


def _drum(u, v):
    return 0.104 * (u - 0.5), -0.003 - 0.022 * np.sin(np.pi * v), 0.174 * (v - 0.5)


@prop
def potting_bench():
    table(1.45, 0.62, 0.88, DRIFTWOOD)
    box((1.3, 0.5, 0.025), (0, 0, 0.2), DRIFTWOOD)
    seed_box(name="seed_box", at=(-0.25, -0.08, 0.88), turn=-6)
    for index in range(3):
        flowerpot(0.08, 0.12, at=(0.25, -0.1, 0.88 + 0.035 * index))
        flowerpot(0.11, 0.17, at=(-0.4 + 0.27 * index, -0.08, 0.225))
    flowerpot(0.11, 0.18, at=(0.53, 0.05, 0.88))
    bush((0.16, 0.14, 0.15), 220, 0.07, at=(0.53, 0.05, 1.19))
    crate((0.3, 0.34, 0.2), at=(0.44, 0, 0.225))


@prop
def watering_can():
    zinc = metal("#9aa8ac", 0.4).but(metallic=0.5)
    cylinder(0.11, 0.25, (0, 0, 0), zinc)
    tube([(0.09, 0, 0.05), (0.3, 0, 0.26), (0.33, 0, 0.29)], (0.022, 0.012, 0.04), zinc)
    tube(upright(arc(0.12, 40, 250, (-0.08, 0.2))), 0.009, zinc)
