"""What Ha made for his family: the music box and its dancers, three emblems and the pendant."""

from items._makings import *

SKIN, DARK_HAIR, GREY_HAIR = glaze("#f0c8a0"), glaze("#2c2228"), glaze("#c4c6cc")
PENDANT_RADIUS = 0.03

# The emblems' outlines, for their hollows too.
SUN = star(12, 0.035, 0.024)
IVY = mirrored(mm(0, -19, 9, -27, 25, -24, 21, -11, 34, 6, 23, 11, 14, 10, 11, 22, 0, 36))
NEST = circle((0.035, 0.026))

dancer = item(size=0.36, seen_from=(-12, 10))
emblem = item(size=0.32, seen_from=(-14, 14))


def _limb(material, radius, *points):
    path = np.array(curve(points, 3)) / 1000
    tube(path, (radius, radius * 0.75), material, sides=7)
    return tuple(path[-1])


def _arms(sleeve, *arms):
    for points in arms:
        ball(0.0026, _limb(sleeve, 0.0028, *points), SKIN, 8)


def _head(z, hair):
    ball(0.0075, (0, 0, z), SKIN, 14)
    ball(0.0081, (0, 0.002, z + 0.0016), hair, 14)
    for side in (-1, 1):
        ball(0.0009, (side * 0.0027, -0.0068, z), INK, 6)
        ball((0.0016, 0.0008, 0.0012), (side * 0.004, -0.0056, z - 0.0025), RED_ENAMEL, 6)


def _peg():
    lathe(mm(0, -6, 2.5, -6, 2.5, 0, 11, 0, 11, 1.5, 0, 2.5), (0, 0, 0), BRASS, 16)


@dancer
def figure_woman():
    dress = glaze("#3a78c0")
    _peg()
    for x in (-3, 4):
        _limb(SKIN, 0.0024, (x, 0, 22), (x, 0, 12), (x / 2, 0, 2))
    with group(turn=(0, 5, 0)):
        lathe(smooth(0, 16, 21, 15, 15, 31, 5, 45), (0, 0, 0), dress, flutes=8)
        lathe(mm(22, 13, 21, 18), (0, 0, 0), CHINA, flutes=8)
        lathe(smooth(5, 44, 7.5, 54, 6, 59, 0, 62), (0, 0, 0), CHINA, 14)
        _arms(
            CHINA, [(6, 0, 57), (16, 0, 63), (13, 0, 77)], [(-6, 0, 57), (-16, 0, 53), (-26, 0, 57)]
        )
        _head(0.068, GREY_HAIR)
        for knot in range(6):
            at = (-0.0065 + knot * 0.0004, -0.002 - knot * 0.0011, 0.064 - knot * 0.0034)
            ball(0.0027 - knot * 0.0002, at, GREY_HAIR.shaded(0.8), 8)


@dancer
def figure_man():
    trousers = glaze("#2c5a50")
    _peg()
    _limb(trousers, 0.0044, (3, 0, 40), (3, 0, 20), (1, 0, 3))
    heel = _limb(trousers, 0.0044, (-3, 0, 40), (-11, -3, 25), (-19, 2, 14))
    for foot in (heel, (0.001, -0.002, 0.004)):
        ball((0.004, 0.006, 0.003), foot, DARK_HAIR, 8)
    lathe(smooth(0, 36, 7.5, 38, 8.5, 56, 7, 63, 0, 66), (0, 0, 0), CHINA, 14)
    apron = mirrored(mm(0, 27, 9, 28, 8, 48, 5, 51, 4.5, 60, 0, 60))
    plate(apron, 0.004, (0, -0.0055, 0), glaze("#a4602e"))
    _arms(
        CHINA,
        [(7, 0, 61), (19, -4, 60), (24, -9, 69)],
        [(-7, 0, 61), (-19, -6, 55), (-13, -17, 53)],
    )
    _head(0.072, CHINA)
    ball((0.005, 0.004, 0.0036), (0, -0.004, 0.0662), CHINA, 10)


@dancer
def figure_child():
    frock = glaze("#e8b030")
    _peg()
    _limb(SKIN, 0.0022, (2, 0, 22), (1, 0, 12), (0, 0, 2))
    ball(0.0025, _limb(SKIN, 0.0022, (-2, 0, 21), (-9, 1, 15), (-17, 2, 16)), RED_ENAMEL, 8)
    lathe(smooth(0, 19, 14, 19, 9, 27, 4.6, 32, 5.5, 38, 0, 42), (0, 0, 0), frock, flutes=6)
    ring(0.005, 0.0013, (0, 0, 0.0315), RED_ENAMEL, turn=FLAT)
    _arms(frock, [(4, 0, 38), (12, 0, 43), (17, 0, 52)], [(-4, 0, 38), (-11, 0, 35), (-18, 0, 37)])
    _head(0.048, DARK_HAIR)
    ball(0.0022, (-0.003, 0.003, 0.0575), RED_ENAMEL, 8)
    _limb(DARK_HAIR, 0.003, (-3, 3, 57), (-9, 4, 59), (-13, 4, 51))


def _enamelled(outline, colour, back):
    plate(outline, 0.004, (0, 0, 0), BRASS)
    plate(np.array(outline) * 0.88, 0.001, (0, -0.004, 0), glaze(colour), bevel=0.0004)
    if back:
        decal(f'<path d="{back}" {PEN} stroke-width=".8"/>', 30, 20, (0, 0.0002, 0), turn=180)


@emblem
def sun_emblem():
    _enamelled(SUN, "#f09a1c", scribble(6, 12, 5, 1.5))
    ball((0.017, 0.004, 0.017), (0, -0.004, 0), glaze("#ffdc50"))
    ring(0.0172, 0.0012, (0, -0.005, 0), BRASS)


@emblem
def ivy_emblem():
    _enamelled(IVY, "#2f9048", scribble(9, 12, 3, 1.5))
    for tip in mm(0, 28, 26, 5, -26, 5, 19, -20, -19, -20):
        wire([(0, -0.01), tip], (0.0011, 0.0005), BRASS, -0.005)
    wire(smooth(0, -10, 0, -22, 4, -33), 0.0016, BRASS, -0.004)


@emblem
def nest_emblem():
    _enamelled(NEST, "#5e3820", None)
    ball((0.0095, 0.004, 0.012), (0, -0.005, 0.006), glaze("#b4e4e4"), 16, turn=(0, 12, 0))
    for row in range(6):
        reach = (0.027 - 0.001 * row, 0.005 + 0.0028 * row)
        twig = wire(arc(reach, 175, 365, steps=12), 0.0014, (OLD_BRASS, COPPER)[row % 2], -0.0066)
        twig.matrix = placement(turn=(0, 7 * (-1) ** row, 0))


@item(size=0.36, pose=(8, 0, 0), seen_from=(-18, 14))
def music_box():
    lacquer, velvet = wood("#8a4a30", 0.25).but(tile=0.25), fabric("#b02c38", 0.08)
    box((0.17, 0.13, 0.008), (0, 0, 0.006), lacquer)
    box((0.16, 0.12, 0.04), (0, 0, 0.012), lacquer)
    box((0.17, 0.13, 0.006), (0, 0, 0.05), lacquer, 0.002)
    for side in (-1, 1):
        for y in (-0.052, 0.052):
            ball(0.008, (side * 0.072, y, 0.005), BRASS, 10)
        cylinder(0.004, 0.085, (side * 0.075, 0.052, 0.056), BRASS, 10)
        drape = smooth(72, 56, 72, 140, 50, 166, 4, 178, 30, 140, 62, 104, 54, 56)
        plate(np.array(drape) * (side, 1), 0.005, (0, 0.056, 0), velvet, bevel=0.002)
    with group(at=(0, 0.06, 0.056)):
        plate(arch(0.15, 0.125, 0.045), 0.004, (0, 0, 0), paint("#1f3f6c"))
        wire(arc((0.075, 0.045), 0, 180, (0, 0.082)), 0.004, BRASS, -0.007, 8)
        for x, z in mm(0, 92, -28, 66, 30, 70, -12, 40, 36, 34, -40, 28):
            plate(star(5, 0.006, 0.0026), 0.001, (x, -0.004, z), BRASS, bevel=0)
    with moving("music_box_stage", at=(0, -0.006, 0.056)):
        cylinder(0.055, 0.007, (0, 0, 0), IVORY, 36)
        ring(0.055, 0.002, (0, 0, 0.004), BRASS, turn=FLAT)
        dancers = {"child": figure_child, "woman": figure_woman, "man": figure_man}
        for (x, y, _), (name, figure) in zip(around(3, 0.034, -90), dancers.items()):
            cylinder(0.009, 0.001, (x, y, 0.007), BRASS, 14)
            cylinder(0.0055, 0.001, (x, y, 0.0073), SOOT, 12)
            figure(name=f"music_box_{name}", at=(x, y, 0.0082), hidden=True)
    for index, (x, y) in enumerate(mm(-52, -52, 0, -64, 52, -52)):
        cylinder(0.008, 0.003, (x, y, 0.056), BRASS, 14)
        ball(0.0055, (x, y, 0.06), SOOT, 12)
        with group(f"music_box_light_{index}", at=(x, y, 0.06), hidden=True):
            ball(0.0068, (0, 0, 0), glowing("#ffd470", 1), 12)
    disc(0.0155, 0.002, (0.058, -0.06, 0.032), OLD_BRASS, 20)
    with moving("music_box_button", (0.058, -0.06, 0.032)):
        disc(0.0125, 0.009, (0, 0, 0), IVORY, 20)
    with moving("music_box_drawer", at=(-0.016, -0.06, 0.019)):
        tray((0.09, 0.07, 0.012), velvet, 0.003, at=(0, 0.035, 0.002))
        box((0.1, 0.004, 0.026), (0, -0.001, 0), EBONY, 0.001)
        scroll(0.06, BRASS, at=(0, -0.003, 0.013), scale=(1, 1, 0.6))
        nest_emblem(name="music_box_nest", at=(0, 0.034, 0.012), turn=FLAT, hidden=True)


@item(size=0.44, tilt=(0, -42, 0), seen_from=(-10, 12))
def letter_knife():
    blued = metal("#5f7fc0", 0.28)
    slab(mm(-20, -4, -6, -9, 60, -7, 105, 0, 60, 7, -6, 9, -20, 4), 0.003, SILVER, bevel=0.0013)
    slab(mm(-78, -4, -40, -3, -40, 3, -78, 4), 0.005, blued)
    for x, radius in [(-0.03, 0.014), (-0.086, 0.011)]:
        slab(circle(radius, (x, 0)), 0.005, blued, [circle(radius * 0.55, (x, 0), 16)])
    for side in (-1, 1):
        wire(spiral(0.009, 0.003, side * 1.2, -90 * side, (-0.056, side * 0.011)), 0.0015, BRASS)


@item(size=0.36, tilt=(0, -8, 0), seen_from=(-12, 12))
def envelope():
    """Its sealed side faces the viewer, and it is centred on the origin."""
    manila = paint("#e6d2a4", 0.8)
    slab(rectangle(0.16, 0.105), 0.008, manila, bevel=0.003)
    folds = f'<path d="M3 102 62 52M157 102 98 52" {PEN} stroke-width=".6" opacity=".5"/>'
    decal(folds, 160, 105, (0, -0.0042, 0))
    address = f"""<path d="{scribble(44, 58, 3, 2.4)}{scribble(70, 58, 5, 2.4)}M42 72h62" {PEN}/>
      <path d="M124 10h26v30h-26z" fill="#3a78a0" stroke="#fff" stroke-width="3"
        stroke-dasharray="2 1.500"/><circle cx="137" cy="25" r="6" fill="#f0d890"/>"""
    decal(address, 160, 105, (0, 0.0042, 0), turn=180)
    with moving("envelope_ivy", (0, 0.0027, 0.005)):
        ivy_emblem(scale=(1, 0.9, 1))
    with moving("envelope_flap", at=(0, 0, 0.0525)):
        flap = mm(-79, 0, -78, -8, -8, -62, 8, -62, 78, -8, 79, 0)
        plate(flap, 0.0008, (0, -0.0045, 0), manila.shaded(0.93), bevel=0)
        wire(flap, 0.0005, manila.shaded(0.6), -0.005, 4)
        with group("envelope_seal", at=(0, -0.0053, -0.058)):
            blob = [(x * r, z * r) for x, z, a in around(30, 1) for r in [18 + np.sin(a / 11.5)]]
            plate(np.array(blob) / 1000, 0.002, (0, 0, 0), SEALING_WAX, bevel=0.0009)
            ring(0.014, 0.0012, (0, -0.002, 0), SEALING_WAX)
            wren_relief(0.02, paint("#e0a04c"), at=(-0.001, -0.002, 0))


def _pendant_half(side, enamel):
    """The origin is the middle of the whole disc."""
    crack = mm(0, 20, 2.5, 13, -2, 7, 0, 0, 2, -7, -2.5, -13, 0, -20)
    rim = [(side * x, z) for x, z in arc(PENDANT_RADIUS, -90, 90)]
    plate([*rim, *crack], 0.004, (0, 0, 0), BRASS, bevel=0.0005)
    face = [*(np.array(rim) * 0.88), *(np.array(crack) + (side * 0.0006, 0))]
    plate(face, 0.0006, (0, -0.004, 0), glaze(enamel), bevel=0)
    for angle in (30, 90, 150):
        with group(at=(0, -0.0047, 0), turn=(0, side * angle, 0)):
            wire(mm(0, 1, 0, 24), 0.0011, SILVER)
            for twig in (mm(-4.5, 15, 0, 11, 4.5, 15), mm(-3.5, 21, 0, 17.5, 3.5, 21)):
                wire(twig, 0.0009, SILVER)


@item(size=0.36, seen_from=(-12, 12))
def pendant_left(cord=True):
    _pendant_half(-1, "#1d5a68")
    if cord:
        ring(0.004, 0.0011, (-0.007, -0.002, 0.032), BRASS)
        loop = smooth(-7, 35, -24, 41, -38, 30, -42, 44, -22, 54, 6, 52, 14, 42, -7, 35)
        wire(loop, 0.0013, fabric("#9a4a78", 0.03), -0.002)


@item(size=0.32, seen_from=(-12, 12))
def pendant_right():
    _pendant_half(1, "#1d5a68")
    wire(arc(PENDANT_RADIUS - 0.0012, -80, 5), (0.0012, 0.003, 0.001), RUST.shaded(0.4), -0.0024)
