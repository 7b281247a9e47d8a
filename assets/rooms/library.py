"""The library: green leather and brass, and shelves to the ceiling."""

from items.keepsakes import IVY, NEST, SUN, envelope, figure_man, letter_knife
from items.keepsakes import ivy_emblem, nest_emblem, sun_emblem
from items.sets import VOLUME, book_7, spine_art, volume
from kit import *
from rooms._library_desk import SCREENS, writing_desk
from rooms._strongbox import reading_light, strongbox

GREEN_LEATHER = leather("#2c6248")
BOOK_SCALE, EMBLEM_SCALE = 1.5, 2.5
BOOK_PITCH = VOLUME[0] * BOOK_SCALE + 0.001
BOOKS_AT_FIRST, BOOKS_MISSING = (3, 0, 5, 2, 7, 1, 6, 4), (2, 7)
EMBLEMS = {
    "sun": (SUN, sun_emblem, (0, 0.115)),
    "ivy": (IVY, ivy_emblem, (-0.115, -0.1)),
    "nest": (NEST, nest_emblem, (0.115, -0.1)),
}


def build(room):
    paper_ = wallpaper("#27493c", "#3a6250", "stripes", 0.16)
    walls = Interior((6, 5.2, 3.22), paper_, OAK.shaded(0.8), back=[(2.12, 1, 1.2, 2.75)])
    with walls.back:
        for seed, x in enumerate((-2.42, -1.28)):
            bookcase(1.1, 3.2, 7, seed=seed + 1, at=(x, 0, 0))
        middle = bookcase(1.1, 3.2, 7, seed=5, bare=(3,), at=(-0.14, 0, 0))
        with middle["shelf_3"]:
            secret = secret_shelf()
        bookcase(0.8, 3.2, 7, seed=8, bare=(3, 4), at=(0.85, 0, 0))
        box((0.76, 0.03, 0.86), (0.85, -0.315, 1.36), WALNUT)
        safe = emblem_safe(at=(0.85, -0.33, 1.79))
        cylinder(0.014, 4.2, (-2.97, -0.42, 2.68), BRASS, turn=(0, 90, 0))
        for x in (-2.95, -1.85, -0.71, 0.43, 1.22):
            tube([(x, -0.3, 2.68), (x, -0.43, 2.68)], 0.018, BRASS)
        steps = ladder(at=(-1.42, -1.0, 0))
        window(1, 1.55, moon=(0.62, 0.3), light=46, at=(2.12, 0, 1.2))
        curtains(1.45, 1.9, fabric("#9a7434"), 0.34, at=(2.12, 0, 2.95))
        bureau = writing_desk(at=(2.12, -0.22, 0))
        world = globe(at=(-1.85, -1.3, 0))
        sofa(GREEN_LEATHER, 1, at=(0.78, -1.2, 0), turn=-24, back=0.95)
        round_table(0.24, 0.6, at=(-0.08, -0.95, 0))
        oil_lamp(24, at=(-0.08, -0.95, 0.6))
        rug(3.6, 2, "#6c2a28", "#1f3a30", at=(0, -1.75, 0))
        book_pile(5, 2, at=(-0.72, -0.62, 0))
        book_pile(3, 4, at=(-0.62, -0.92, 0.01))
    with walls.left:
        bookcase(1.3, 3.2, 7, seed=11, at=(1.2, 0, 0))
    with walls.right:
        painting(0.6, 0.8, at=(-1.7, 0, 1.95), seed=1)
    spotlight((-0.6, -0.7, 2.9), (-0.6, 2.3, 1.4), 190, cone=105, size=0.35)

    with steps:
        stray = book_7(at=(-0.08, 0.17, 1.215), turn=-58, scale=1.25, hidden=True)
    lid_up = move(world["lid"], turn=(-104, 0, 0))
    aside = move(secret["cradle"], by=(-0.66, -0.3, 0))
    missing = [secret[f"book_{index}"] for index in BOOKS_MISSING]
    in_order = [
        move(secret[f"place_{index}"], by=((index - slot) * BOOK_PITCH, 0, 0))
        for slot, index in enumerate(BOOKS_AT_FIRST)
    ]
    room.film(fill=0.2, exposure=1.45, samples=8)

    view = room.view("shelves", (0, -2.35, 1.6), (0, 2.6, 1.42), lens=26)
    view.hotspot("desk_corner", bureau)
    view.hotspot("key_shelf", secret["cradle"])
    view.hotspot("safe", safe)
    view.hotspot("globe", world["ball"], order=2)
    view.look("book", stray, order=14)
    view.look("globe_figure", lid_up, world["figure"], touch=world["ball"])
    view.look("globe_empty", lid_up, touch=world["ball"])
    view.look("safe_open", move(safe["leaf"], turn=-112), touch=safe)
    view.look("shelf_whole", *missing, touch=secret["cradle"])
    for index, book_ in zip(BOOKS_MISSING, missing):
        view.look(f"shelf_book_{index}", book_, touch=())
    for name in EMBLEMS:
        view.look(f"safe_{name}", safe[name], touch=())
    opened = view.look("shelf_open", aside, *missing, *in_order, touch=secret["niche"], order=5)
    emblem = view.look("niche_emblem", secret["sun"], touch=secret["niche"], over=opened)
    view.look("niche_envelope", secret["envelope"], touch=secret["niche"], over=emblem)

    view = room.view(
        "desk",
        bureau.point((-0.02, -1.95, 1.62)),
        bureau.point((-0.02, -0.36, 0.98)),
        level=False,
        lens=32,
        given=[reading_light(bureau["pc"], 22, -1)],
    )
    view.hotspot("pc", bureau["pc"])
    view.hotspot("plans", bureau["plans"], order=2)
    with bureau["blotter"]:
        knife = letter_knife(at=(0, 0, 0.012), turn=(-90, 0, 24), scale=1.6, hidden=True)
    view.look("knife", knife, touch=bureau["blotter"])

    room.film(samples=6)

    def facing(name, node, distance, power, height=0):
        eye, light = node.point((0, -distance, height + 0.03)), reading_light(node, power)
        return room.close_up(name, eye, node.point((0, 0, height)), given=[light])

    close = facing("zoom_bookshelf", secret["cradle"], 1.35, 16, 0.19)
    close.hotspot("spines", secret["cradle"])
    for index, book_ in zip(BOOKS_MISSING, missing):
        close.hotspot(f"gap_{index}", secret[f"gap_{index}"], order=26)
        close.look(f"book_{index}", book_, touch=())

    close = facing("zoom_emblem_safe", safe["face"], 1.7, 18)
    for name in EMBLEMS:
        close.hotspot(f"hollow_{name}", safe[f"hollow_{name}"])
        close.look(f"emblem_{name}", safe[name])

    close = facing("zoom_pc", bureau["glass"], 1.3, 14, -0.04)
    for name in ("button_left", "button_right"):
        close.hotspot(name, bureau[name])
    for name in SCREENS:
        close.cutout(f"screen_{name}", bureau[name])


@prop
def secret_shelf():
    """Eight volumes in a `cradle`, each where the board starts it, before a `niche`."""
    pitch, tall = BOOK_PITCH, VOLUME[2] * BOOK_SCALE
    for side in (-1, 1):
        box((0.22, 0.3, 0.4), (side * 0.41, 0, 0), WALNUT)
        panel(0.16, 0.32, GREEN_LEATHER, at=(side * 0.41, -0.15, 0.2))
        wren_relief(0.09, at=(side * 0.41, -0.163, 0.2), scale=(-side, 1, 1))
    sheet((0.6, 0.4), (0, 0.138, 0.2), fabric("#27505c"), name="niche")
    cylinder(0.008, 1.5, (-1.0, -0.19, -0.014), BRASS, turn=(0, 90, 0))
    with group("cradle", at=(0, -0.15, 0)):
        frame(rectangle(8 * pitch, tall + 0.004, (0, tall / 2 + 0.012)), 0.024, BRASS, 0.02)
        box((8 * pitch + 0.03, 0.27, 0.012), (0, 0.135, 0), EBONY)
        for side in (-1, 1):
            box((0.012, 0.27, tall + 0.02), (side * (4 * pitch + 0.008), 0.135, 0), WALNUT)
        for x, index in zip(spread(8, 8 * pitch), BOOKS_AT_FIRST):
            with group(f"place_{index}", at=(x, 0.004, 0.012)):
                is_missing = index in BOOKS_MISSING
                volume(index, scale=BOOK_SCALE, name=f"book_{index}", hidden=is_missing)
                if is_missing:
                    ghost = printed(_faded(spine_art(index)), 45, 240)
                    sheet((pitch, tall), (0, 0.07, tall / 2), ghost, name=f"gap_{index}")
    sun_emblem(at=(0.17, 0.02, 0.12), turn=(-14, 0, 0), scale=3.4, name="sun", hidden=True)
    envelope(at=(-0.1, -0.08, 0.12), turn=(-14, 0, 6), scale=2.2, name="envelope", hidden=True)


def _faded(spine):
    """The mark that a volume has left on the back of its place, which tells the gaps apart."""
    return f'<path d="M0 0h45v240H0z" fill="#14100e"/><g opacity=".3">{spine}</g>'


@prop
def emblem_safe():
    """Parts: each of the EMBLEMS and its hollow, and those of a strongbox."""
    with strongbox(0.54, paint("#24503f", 0.28), 0.1)["face"]:
        frame(rectangle(0.44, 0.44, radius=0.04), 0.008, BRASS)
        for side in (-1, 1):
            scroll(0.12, BRASS, at=(side * 0.15, -0.003, 0.13), turn=(0, side * 60, 0))
        for name, (outline, emblem, (x, z)) in EMBLEMS.items():
            with group(at=(x, 0, z), scale=EMBLEM_SCALE):
                shape_ = np.array(outline)
                plate(shape_ * 1.14, 0.003, (0, 0, 0), BRASS, [shape_], 0.0006)
                plate(shape_ * 1.05, 0.0005, (0, 0, 0), EBONY, bevel=0, name=f"hollow_{name}")
                emblem(at=(0, -0.001, 0), name=name, hidden=True)


@prop
def ladder():
    """It leans back on to the shelves' rail."""
    for side in (-1, 1):
        box((0.035, 0.09, 2.8), (side * 0.24, 0, 0.03), OAK, 0.008, turn=(-11.5, 0, 0))
        disc(0.04, 0.025, (side * 0.27, 0, 0.04), BRASS, turn=side * 90)
    for z in np.arange(0.3, 2.6, 0.45):
        box((0.46, 0.17, 0.028), (0, z * 0.203, z - 0.013), OAK)
    drape(0.4, 0.43, LINEN, at=(0, 0.37, 1.66), scale=(1, 0.5, 1))


@prop
def globe():
    """Parts: `ball`, and in it the `lid` and the hidden `figure`."""
    radius, height = 0.28, 0.82
    coasts = """<g fill="#d2b06c" stroke="#6a4a28" stroke-width="1.200">
      <path d="M18 30q20-22 48-16l14 14-16 12 4 16-18 6 8 22-16 18-16-26 4-22z"/>
      <path d="M108 20l34 4 28 26-6 22-22-8-4 26-18 12-10-30-16-10 18-16z"/>
      <path d="M158 84l22-4 6 14-24 6z"/></g><path d="M0 34h200M0 68h200M100 0v100M52 0v100M148 0v100"
      stroke="#1c3030" stroke-width=".7" opacity=".6"/>"""
    chart = printed(coasts, 200, 100, "#3f7c80", roughness=0.3)
    foot = curve([(0.24, 0), (0.22, 0.04), (0.05, 0.14), (0.08, 0.3), (0.035, 0.46), (0.1, 0.55)])
    lathe(foot, (0, 0, 0), MAHOGANY)

    def half(way):
        lathe(arc(radius, 0, 90, steps=14), (0, 0, 0), chart, 48, scale=(1, 1, way))
        ring(radius, 0.011, (0, 0, 0.008 * way), BRASS, turn=FLAT)

    with group("ball", at=(0, 0, height)):
        half(-1)
        cylinder(radius - 0.006, 0.004, (0, 0, -0.012), fabric("#8a2430"), 40)
        box((0.05, 0.02, 0.08), (0, -radius - 0.008, -0.05), BRASS, 0.008)
        with group("lid", at=(0, radius, 0)), group(at=(0, -radius, 0)):
            half(1)
            lathe(arc(radius - 0.006, 0, 90), (0, 0, 0), fabric("#8a2430"))
            finial(0.07, at=(0, 0, radius - 0.003))
        figure_man(at=(0, -0.04, 0), turn=25, scale=4, name="figure", hidden=True)
