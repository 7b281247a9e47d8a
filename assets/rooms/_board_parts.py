"""What the puzzle boards are made of. A board's face lies at y = 0, and its wall behind that."""

from kit import *

LENS = 70
DISTANCE = LENS / 19.06 * 1.08  # from which a metre is 1000 pixels
WALL = 0.09
O = (0, 0, 0)

GILT = metal("#e2b45c", 0.34, 0.035).but(tile=0.9)
BRONZE = metal("#96703a", 0.4, 0.06).but(tile=0.9)
KEY_IVORY, JET = glaze("#e2d2ae"), glaze("#15161b")
WELL = Material("#1e2024", 0.6, metallic=1)  # as a metal, it takes no sheen from the lamps
DARK_WALNUT = wood("#573520").but(tile=1.6)
TEAL, GARNET = "#17484f", "#b3261e"


def photograph(room, name, board):
    """The backdrop of a board that is built hidden."""
    return room.board(name, (0, -DISTANCE, 0), O, lens=LENS, given=[board])


def spot(x, z, out=0):
    """A place on the face, `out` in front of it."""
    return x, -out, z


def enamel(colour):
    return paint(colour, 0.42).but(tile=2)


def backing(material):
    box((2.4, 0.02, 1.3), (0, WALL + 0.01, -0.65), material, 0)


def panelling(material):
    backing(material)
    for x in (-1.2, 0, 1.2):
        panel(1.04, 1.5, material, at=(x, WALL, 0))


def scooped(width, height, corner):
    """The outline of a lock plate."""
    signs = [(1, 1), (-1, 1), (-1, -1), (1, -1)]
    return [
        point
        for turn, (x, z) in enumerate(signs)
        for point in arc(
            corner, 270 + 90 * turn, 180 + 90 * turn, (x * width / 2, z * height / 2), 7
        )
    ]


def bead(outline, radius=0.004, material=GILT, at=O):
    """A wire laid round a counter-clockwise outline."""
    moulding(outline, arc(radius, 180, 0, steps=5), at, material)


def corners(width, height):
    return [(x * width / 2, z * height / 2) for x in (-1, 1) for z in (-1, 1)]


@prop
def flourish(width, material=GILT):
    """Two scrolls about a lozenge."""
    plate(star(2, width * 0.055, width * 0.035), 0.006, O, material, bevel=0.002)
    for side in (-1, 1):
        with group(at=(side * width * 0.28, 0, 0), turn=(0, 0, 0) if side < 0 else (0, 0, 180)):
            scroll(width * 0.44, material, 0.004)


@prop
def lock_plate(width, height, face):
    """Enamel in a rim of brass."""
    plate(scooped(width, height, 0.06), WALL, (0, WALL + 0.004, 0), GILT, bevel=0.008)
    field = scooped(width - 0.07, height - 0.07, 0.085)
    plate(field, 0.01, (0, 0.01, 0), face)
    bead(field, 0.007)
    bead(scooped(width - 0.12, height - 0.12, 0.09), 0.002)
    for x, z in corners(width - 0.135, height - 0.135):
        screw(0.013, GILT, at=(x, 0.004, z))


@prop
def case(width, height, material):
    """The front of a box, with brass on its corners."""
    box((width, WALL, height), (0, WALL / 2, -height / 2), material, 0.008)
    frame(rectangle(width - 0.09, height - 0.09), 0.045, material, 0.022)
    bead(rectangle(width - 0.13, height - 0.13), 0.003)
    guard = [(0, 0), (0.15, 0), *arc(0.105, -90, -180, (0.15, 0.15), 6), (0, 0.15)]
    for x, z in corners(width + 0.006, height + 0.006):
        inwards = -np.sign((x, z))
        plate(np.array(guard) * inwards, 0.03, spot(x, z), GILT, bevel=0.004)
        for along in [(0.028, 0.028), (0.12, 0.022), (0.022, 0.12)]:
            screw(0.009, BRONZE, at=spot(*(inwards * along + (x, z)), 0.03))


@prop
def bezel(radius, well=WELL):
    """A brass rim round an opening of that radius."""
    rim = [(radius + 0.017, 0), (radius + 0.015, 0.008), (radius + 0.005, 0.014), (radius, 0.004)]
    lathe(rim, O, GILT, 56, turn=FORWARD)
    disc(radius + 0.002, 0.003, O, well)


@prop
def recess(width, height, well=WELL, radius=0.016):
    outline = rectangle(width, height, radius=radius)
    plate(outline, 0.003, O, well, bevel=0)
    moulding(outline, [(0, 0), (0.003, 0.012), (0.012, 0.012), (0.017, 0)], O, GILT)


@prop
def cap(radius, material):
    """A round key, whose flat top stands 0.024 proud."""
    shoulder = arc(0.014, 0, 90, (radius - 0.014, 0.01), 4)
    lathe([(radius, 0), *shoulder, (0, 0.024)], O, material, 56, turn=FORWARD)


@prop
def round_key(label, radius=0.066, face=KEY_IVORY, ink=WELL):
    cap(radius, face)
    lettering(label, radius * 0.92, ink, at=spot(0, 0, 0.024))


@prop
def lettering(label, height, ink):
    text(label, height * (1.5 if label == "*" else 1), O, ink, 0.002)


@prop
def jewel(colour):
    """A lamp that is out. Image/Boards has it lit."""
    plate(cog(28, 0.074, 0.006), 0.005, O, BRONZE)
    bezel(0.047, at=spot(0, 0, 0.004))
    ball((0.047, 0.03, 0.047), spot(0, 0, 0.006), glaze(colour), 32)


GREEN_GLASS, RED_GLASS, AMBER_GLASS = "#14482e", "#581410", "#4a2c0c"


@prop
def sign(kind, size, material):
    """A circle, a triangle or a square of about the same weight."""
    outline = {
        "circle": circle(size * 0.5, steps=48),
        "triangle": [(x, z - size * 0.06) for x, z, _ in around(3, size * 0.62)][::-1],
        "square": rectangle(size * 0.86, size * 0.86),
    }[kind]
    plate(outline, 0.006, O, material, bevel=0.002)


def ink(svg, width, height, at):
    """A drawing in pixels on whatever lies behind it."""
    return sheet((width / 1000, height / 1000), at, printed(svg, width, height, None))


def keypad_places(labels, centre, pitch):
    """Yields each label with its place, in rows of three."""
    for index, label in enumerate(labels):
        row, column = divmod(index, 3)
        yield label, spot(centre + (column - 1) * pitch[0], (1.5 - row) * pitch[1])
