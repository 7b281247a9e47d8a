"""The pantry: a narrow room of amber jars under one bulb, where Kang has been hiding."""

from items.kitchen import jam_jar
from items.sets import tile
from kit import *

SIZE = (3.5, 4.4, 2.85)
LEVELS = (0.86, 1.24, 1.66, 2.06)
BOARDS = wood("#9a6c3e", 0.5)
PRESERVES = [glaze(colour) for colour in ("#f0a028", "#e07c20", "#f4bc48", "#c85420", "#e89424")]
DUSTY_JAM, DUSTY_LID = paint("#6e4a48", 0.8), paint("#8a806c", 0.8)
SACKING, STONEWARE = fabric("#b59a6c", 0.5), glaze("#5a3420")
RICE = Material("#f2ecda", 0.8, texture=textures.mottle(0.05), tile=0.05, bump=0.004)


def build(room):
    store = pantry()
    chest = store["rice_bin"]
    pendant_lamp(0.55, 62, None, at=(-0.42, 0.95, SIZE[2]), name="bulb")
    with group("lights"):
        softbox((0.2, -2.1, 1.7), (0, 2, 0.8), 16, WARM, 1.2)
        spotlight((0.9, 2.05, 2.45), (0.2, 0.6, 0), 110, MOON, cone=62, size=0.15)
    with store["jam_shelf"]:
        jam = jam_jar(at=(0, -0.2, 0), scale=2.3, hidden=True)
    with chest:
        piece = tile(0, at=(0.02, -0.25, 0.68), turn=(-20, 14, 8), scale=2.2, hidden=True)

    room.film(exposure=1.45, fill=0.2)
    view = room.view("pantry", (0, -1.95, 1.55), (0, 2.2, 1.17), lens=24)
    for name in ("jam_shelf", "rice_bin", "stool", "basket"):
        view.hotspot(name, store[name])
    view.look("jam_jar", jam, touch=store["jam_shelf"])
    lifted = move(chest["lid"], turn=(-84, 0, 0))
    view.look("rice_open", lifted, touch=chest)
    view.look("rice_tile", lifted, piece, touch=chest)


@prop
def pantry():
    """Without its bulb. The parts are named for what can be touched."""
    whitewash = brick(("#8e8c7c", "#848474", "#98927e"), "#5a5648")
    flags = masonry(("#6e5a48", "#7c6650", "#5f5044"), 0.45, 1)
    walls = Interior(SIZE, whitewash, flags, trim=None, back=[(0.9, 0.7, 2.1, 2.62)])
    for y in (0.4, 1.3, 2.12):
        box((SIZE[0], 0.14, 0.13), (0, y, SIZE[2] - 0.13), WALNUT, 0.008)
    with walls.back:
        window(0.7, 0.52, paint("#4a6058"), (3, 1), light=0, at=(0.9, 0, 2.1))
        for index, (x, width, z) in enumerate(
            [(0, 2.8, 1.66), (-0.5, 1.8, 2.06), (-1.02, 0.76, 1.24), (1.02, 0.76, 1.24)]
        ):
            stocked_shelf(width, index, at=(x, 0, z))
        jam_shelf(name="jam_shelf", at=(0, 0, 1.12))
        rice_bin(name="rice_bin", at=(-0.98, -0.27, 0))
        with group("stool", at=(0.42, -0.52, 0)):
            kangs_seat()
        with group("basket", at=(1.05, -0.5, 0)):
            sorted_screws()
        crock(0.62, at=(-0.2, -0.24, 0))
        sack(at=(0.72, -0.17, 0), scale=0.85)
    for side, along in ((-1, walls.left), (1, walls.right)):
        with along, group(at=(-side * 1.1, 0, 0)):
            for index, z in enumerate(LEVELS):
                stocked_shelf(2.1, 7 + side + 4 * index, at=(0, 0, z))
            crock(0.5, at=(-side * 0.15, -0.24, 0))
            sack(at=(side * 0.32, -0.24, 0), turn=40 * side)
    for x, length in [(0.12, 5), (0.3, 4), (-1.05, 6)]:
        onion_string(length, at=(x, 1.3, SIZE[2] - 0.13))


@prop
def stocked_shelf(width, seed):
    """Jars in sets of like ones, with a bottle or a tin here and there."""
    shelf(width, 0.28, BOARDS)
    random, x = np.random.default_rng(seed), 0.03 - width / 2
    while x < width / 2 - 0.15:
        height, contents = random.choice((0.17, 0.21, 0.25)), random.choice(PRESERVES)
        is_bottle = random.random() < 0.14
        pitch = 0.1 if is_bottle else height * 0.78
        for _ in range(min(random.integers(2, 4), int((width / 2 - x) / pitch))):
            at = (x + pitch / 2, random.uniform(-0.17, -0.14), 0)
            if is_bottle:
                bottle(0.3, at=at)
            else:
                labelled_jar(height, contents, at=at)
            x += pitch
        x += random.uniform(0.01, 0.07)


@prop
def labelled_jar(height, contents, lid=BRASS):
    jar(height, contents, lid)

    def label(u, v):
        angle = (u - 0.5) * 1.4
        return 0.356 * np.sin(angle), -0.356 * np.cos(angle), 0.26 + 0.25 * v

    words = (
        '<path d="M8 16q3-12 5 0t5 0 5 0 5 0 5 0" fill="none" stroke="#4a3a40" stroke-width="1.6"/>'
    )
    surface(label, (6, 1), (0, 0, 0), printed(words, 44, 26), scale=height)


@prop
def jam_shelf():
    """Seol's jam, grey with dust. The middle is left for the jar that is not."""
    shelf(1.2, 0.32, BOARDS)
    for x in (-0.52, -0.38, -0.24, 0.24, 0.38, 0.52):
        labelled_jar(0.17, DUSTY_JAM, DUSTY_LID, at=(x, -0.17, 0))
    for x in spread(15, 1.2):
        plate(arc(0.04, 180, 360, steps=8), 0.002, (x, -0.321, -0.002), paint("#efe6d2", 0.9))


@prop
def rice_bin():
    """Part: `lid`."""
    width, depth, height = 0.72, 0.46, 0.64
    with group(at=(0, -depth / 2, 0)):
        tray((width, depth, height - 0.1), MAHOGANY, 0.025, at=(0, 0, 0.1))
        for x in (-width / 2, width / 2):
            for y in (-depth / 2, depth / 2):
                box((0.065, 0.065, height), (x * 0.96, y * 0.94, 0), MAHOGANY.shaded(0.8), 0.008)
        box((width - 0.05, depth - 0.05, 0.02), (0, 0, height - 0.05), RICE)
        ball((0.3, 0.19, 0.03), (0, 0, height - 0.032), RICE)
    panel(width - 0.16, 0.34, MAHOGANY, at=(0, -depth, 0.33))
    disc(0.055, 0.006, (0, -depth, height - 0.065), BRASS)
    with group("lid", at=(0, 0, height)):
        box((width + 0.08, depth + 0.04, 0.035), (0, -depth / 2 - 0.02, 0), MAHOGANY, 0.01)
        box((0.03, 0.008, 0.11), (0, -depth - 0.044, -0.08), BRASS, 0.003)


def kangs_seat():
    stool(0.5, OAK, scale=(1.15, 1.15, 1))
    cloth(0.36, 0.36, 0.2, fabric("#6c4058"), at=(0, 0, 0.503), turn=24)
    with group(at=(0, -0.05, 0.515), turn=-12):
        for x, colour in zip(spread(7, 0.24), ["#e8eef0", "#7cc0d8"] * 4):
            box((0.032, 0.06, 0.04), (x, 0, 0), glaze(colour), 0.006)


def sorted_screws():
    basket(0.25, 0.24, handle=0.26)
    cylinder(0.23, 0.01, (0, 0, 0.2), LINEN)
    for index, (x, y, _) in enumerate(around(7, 0.15)):
        cylinder(0.052, 0.07, (x, y, 0.21), STEEL, 14)
        turns = np.linspace(0, 10 * np.pi, 50)
        spring = np.column_stack([0.016 * np.cos(turns), 0.016 * np.sin(turns), turns * 0.003])
        tube(spring, 0.004, (BRASS, SILVER)[index % 2], (x, y, 0.27), 5, turn=(18, 0, index * 70))


@prop
def crock(height):
    belly = curve([(0.2, 0), (0.34, 0.4), (0.35, 0.62), (0.23, 0.88)])
    lid = [(0.28, 0.88), (0.29, 0.94), (0.2, 0.98), (0.04, 0.99), (0.05, 1.05), (0, 1.06)]
    lathe([*belly, *lid], (0, 0, 0), STONEWARE, scale=height)


@prop
def sack():
    body = curve([(0.15, 0), (0.21, 0.1), (0.19, 0.38), (0.045, 0.53), (0.09, 0.63)])
    lathe(body, (0, 0, 0), SACKING, flutes=7, scale=(1, 0.82, 1))
    ring(0.048, 0.009, (0, 0, 0.53), ROPE, turn=FLAT)


@prop
def onion_string(count):
    """Hangs from the origin."""
    tube([(0, 0, 0), (0, 0, -0.1 - 0.06 * count)], 0.005, ROPE)
    for index in range(count):
        at = (0.028 * (-1) ** index, -0.01 * (index % 3), -0.2 - 0.06 * index)
        onion = curve([(0, 0), (0.04, 0.02), (0.042, 0.05), (0.008, 0.085), (0.003, 0.11)], 3)
        lathe(onion, at, paint("#d8a868" if count % 2 else "#e8dcc4", 0.35), 14, flutes=8)
