"""Furniture. Tables and seats stand round their origin; what belongs at a wall has its back there."""

import numpy as np

from .architecture import baluster, frame, knob, panel
from .emblems import escutcheon
from .materials import BRASS, IRON, PAPER, PINE, WALNUT, fabric, leather, picture
from .nodes import FLAT, group, prop
from .outlines import curve, rectangle, spread
from .shapes import ball, box, cylinder, lathe, plate, sheet, surface
from .textures import carpet

BINDINGS = [leather(c) for c in ("#7c2d28", "#2c5450", "#2d3e60", "#a07838", "#5a3826", "#c9b890")]
LINEN = fabric("#e2dccb")


@prop
def table(width=1.2, depth=0.7, height=0.76, material=WALNUT):
    box((width, depth, 0.035), (0, 0, height - 0.035), material, 0.01)
    box((width - 0.12, depth - 0.12, 0.1), (0, 0, height - 0.135), material)
    for x in (-1, 1):
        for y in (-1, 1):
            baluster(
                height - 0.035,
                0.032,
                material,
                at=(x * (width / 2 - 0.07), y * (depth / 2 - 0.07), 0),
            )


@prop
def round_table(radius=0.3, height=0.68, material=WALNUT):
    cylinder(radius, 0.03, (0, 0, height - 0.03), material, 40)
    stem = curve(
        [
            (0.19, 0),
            (0.18, 0.04),
            (0.04, 0.14),
            (0.06, 0.35),
            (0.025, 0.7),
            (0.04, 0.9),
            (0.1, 0.96),
        ]
    )
    lathe(np.array(stem) * (1, height), (0, 0, 0), material)


@prop
def tray(size, material, thickness=0.012):
    """An open box."""
    width, depth, height = size
    box((width - thickness, depth - thickness, thickness), (0, 0, 0), material, 0.001)
    for side in (-1, 1):
        box(
            (width, thickness, height),
            (0, side * (depth - thickness) / 2, 0),
            material,
            thickness / 6,
        )
        box(
            (thickness, depth - 2 * thickness, height),
            (side * (width - thickness) / 2, 0, 0),
            material,
            thickness / 6,
        )


@prop
def drawer(width, depth, height, material=WALNUT):
    """Its origin is at the foot of its front. Pull it with `move(drawer, by=(0, -0.25, 0))`."""
    tray((width - 0.02, depth, height - 0.02), PINE, at=(0, depth / 2, 0.005))
    box((width, 0.02, height), (0, -0.01, 0), material, 0.006)
    frame(rectangle(width - 0.06, height - 0.06), 0.012, material, at=(0, -0.02, height / 2))
    for x in spread(1 + (width > 0.65), width):
        knob(at=(x, -0.02, height / 2))


@prop
def carcass(width, depth, height, material=WALNUT, plinth=0.08):
    """A case with an open front."""
    box((width + 0.03, depth + 0.015, plinth), (0, -depth / 2 - 0.008, 0), material, 0.008)
    box(
        (width + 0.06, depth + 0.04, 0.035), (0, -depth / 2 - 0.02, height - 0.035), material, 0.011
    )
    box((width - 0.01, 0.015, height - 0.01), (0, -0.01, 0), material.shaded(0.75))
    for side in (-1, 1):
        box((0.03, depth, height - 0.01), (side * (width / 2 - 0.015), -depth / 2, 0), material)


@prop
def chest_of_drawers(width=1, depth=0.48, height=0.9, rows=3, material=WALNUT):
    """Parts: `drawer_0` at the top, and so on down."""
    carcass(width, depth, height, material)
    pitch = (height - 0.12) / rows
    for row in range(rows):
        at = (0, -depth + 0.008, height - 0.035 - (row + 1) * pitch)
        drawer(width - 0.066, depth - 0.04, pitch - 0.008, material, at=at, name=f"drawer_{row}")


@prop
def cupboard(width=1, depth=0.45, height=0.9, shelves=1, material=WALNUT, hinges=(-1, 1)):
    """Parts: `left` and `right`, the doors. `turn=-100` opens the left one, 100 the right."""
    carcass(width, depth, height, material)
    for z in np.linspace(0.08, height, shelves + 2)[1:-1]:
        box((width - 0.04, depth - 0.04, 0.02), (0, -depth / 2, z - 0.02), material)
    leaf, tall = width / len(hinges) - 0.006, height - 0.125
    for side in hinges:
        with group("left" if side < 0 else "right", at=(side * width / 2, -depth, 0.085)):
            box((leaf, 0.02, tall), (-side * leaf / 2, -0.01, 0), material)
            panel(leaf - 0.12, tall - 0.12, material, at=(-side * leaf / 2, -0.02, tall / 2))
            knob(at=(-side * (leaf - 0.03), -0.02, tall * 0.55))


@prop
def desk(width=1.6, depth=0.72, material=WALNUT, top=leather("#27503f")):
    """0.78 high. Parts: `left` and `right`, each a chest of drawers."""
    for side, name in ((-1, "left"), (1, "right")):
        chest_of_drawers(
            0.44, depth - 0.06, 0.745, 3, material, at=(side * (width / 2 - 0.26), 0, 0), name=name
        )
    box((width, depth, 0.035), (0, -depth / 2, 0.743), material, 0.01)
    box((width - 0.2, depth - 0.16, 0.004), (0, -depth / 2, 0.776), top, 0.001)


@prop
def book(height=0.22, thickness=0.035, binding=BINDINGS[0], depth=0.15):
    """Upright, with its spine at the origin."""
    box((thickness, 0.012, height), (0, 0.006, 0), binding, 0.005)
    box((thickness - 0.006, depth - 0.012, height - 0.008), (0, depth / 2, 0.004), PAPER, 0)
    for side in (-1, 1):
        box(
            (0.003, depth - 0.005, height),
            (side * (thickness / 2 - 0.0015), depth / 2 + 0.0025, 0),
            binding,
            0,
        )
    for share, band in [(0.1, 0.004), (0.62, 0.022), (0.87, 0.004)]:
        box((thickness * 0.72, 0.002, band), (0, 0, height * share), BRASS, 0)


@prop
def books(length, seed=0, tallest=0.27):
    """A row that is centred on the origin, in sets of like volumes."""
    random, x = np.random.default_rng(seed), -length / 2
    while x < length / 2 - 0.05:
        size = round(tallest * random.uniform(0.68, 1), 2), round(random.uniform(0.026, 0.05), 3)
        binding = random.choice(BINDINGS)
        for _ in range(min(random.integers(1, 5), int((length / 2 - x) / size[1]))):
            book(*size, binding, at=(x + size[1] / 2, random.uniform(0, 0.015), 0))
            x += size[1] + 0.001


@prop
def book_pile(count=3, seed=0):
    """Each book adds 0.04 to its height."""
    random = np.random.default_rng(seed)
    for index in range(count):
        with group(at=(0, 0, 0.04 * index + 0.02), turn=random.uniform(-14, 14)):
            book(
                0.25 - 0.012 * index,
                0.04,
                random.choice(BINDINGS),
                at=(-0.12, -0.08, 0),
                turn=(0, 90, 0),
            )


@prop
def bookcase(width=1.2, height=2.2, shelves=5, material=WALNUT, seed=0, bare=(), depth=0.32):
    """Parts: `shelf_0` at the bottom, and so on up; those in `bare` are left for other things."""
    carcass(width, depth, height, material)
    box((width, 0.02, 0.1), (0, -depth, height - 0.13), material)
    random, pitch = np.random.default_rng(seed), (height - 0.2) / shelves
    for index in range(shelves):
        with group(f"shelf_{index}", at=(0, -depth / 2, 0.1 + index * pitch)):
            box((width - 0.04, depth - 0.01, 0.028), (0, 0, -0.028), material)
            if index not in bare:
                gap, side = random.choice((0, 0.1, 0.32)) * (width > 0.7), random.choice((-1, 1))
                books(
                    width - 0.08 - gap,
                    seed * 16 + index,
                    min(0.3, pitch - 0.06),
                    at=(side * gap / 2, 0.03 - depth / 2, 0),
                )
                if gap > 0.3:
                    book_pile(3, index, at=(-side * (width / 2 - 0.19), -0.03, 0))


@prop
def shelf(width=1, depth=0.22, material=WALNUT):
    """On brackets; its top is at the origin."""
    box((width, depth, 0.028), (0, -depth / 2, -0.028), material, 0.006)
    bracket = np.array([(0, 0), (0, -1), *curve([(0.12, -1), (0.35, -0.4), (1, -0.12)]), (1, 0)])
    for x in (-width / 2 + 0.1, width / 2 - 0.1):
        plate(bracket * depth * 0.8, 0.025, (x + 0.012, 0, -0.028), material, turn=-90)


@prop
def chair(material=WALNUT, seat=fabric("#7c3a34")):
    table(0.46, 0.46, 0.45, material)
    box((0.41, 0.41, 0.05), (0, -0.005, 0.435), seat, 0.024)
    with group(at=(0, 0.2, 0.44), turn=(-7, 0, 0)):
        box((0.46, 0.03, 0.09), (0, 0, 0.45), material, 0.013)
        for x in np.linspace(-0.19, 0.19, 5):
            baluster(0.46, 0.02 if abs(x) > 0.15 else 0.012, material, at=(x, 0, 0))


@prop
def stool(height=0.46, material=PINE):
    cylinder(0.17, 0.04, (0, 0, height - 0.04), material, 32)
    for angle in (20, 140, 260):
        with group(turn=angle):
            cylinder(0.019, height - 0.02, (0.18, 0, 0), material, 12, turn=(0, -10, 0))


@prop
def sofa(cloth, seats=2, material=WALNUT, back=1.0):
    """One seat makes an armchair. The cushions are 0.5 high."""
    width = 0.58 * seats
    box((width + 0.22, 0.74, 0.24), (0, 0, 0.13), cloth, 0.04)
    with group(at=(0, 0.3, 0.3), turn=(-9, 0, 0)):
        box((width + 0.16, 0.17, back - 0.3), (0, 0, 0), cloth, 0.08)
        for x in spread(seats * 3, width):
            box((0.215, 0.14, back - 0.5), (x, -0.07, 0.16), cloth, 0.065)
    for x in spread(seats, width):
        box((0.575, 0.62, 0.15), (x, -0.09, 0.35), cloth, 0.06)
    for side in (-1, 1):
        x = side * (width / 2 + 0.075)
        box((0.14, 0.72, 0.42), (x, -0.02, 0.16), cloth, 0.04)
        box((0.2, 0.75, 0.18), (x + side * 0.02, -0.025, 0.5), cloth, 0.085)
        for y in (-0.3, 0.3):
            baluster(0.15, 0.036, material, at=(x, y, 0))


@prop
def cloth(width, depth, drop, material, seed=0):
    """Lies on a top of that size round the origin, and hangs in folds down its sides."""

    def point(u, v):
        x, y = (u - 0.5) * (width + 2 * drop), (v - 0.5) * (depth + 2 * drop)
        top_x, top_y = np.clip(x, -width / 2, width / 2), np.clip(y, -depth / 2, depth / 2)
        over = np.hypot(x - top_x, y - top_y) + 1e-9
        folds = np.sin(21 * (x + y) + 2 * np.sin(7 * (x - y) + seed))
        out = 0.03 * (1 - np.exp(-over / 0.03)) + over * 0.07 * (1 + folds)
        rumple = 0.004 * np.sin(9 * x + 3 * np.sin(6 * y + seed)) + 0.006
        fall = np.minimum(over - 0.025 * (1 - np.exp(-over / 0.025)), drop)
        return top_x + (x - top_x) / over * out, top_y + (y - top_y) / over * out, rumple - fall

    surface(point, 90, (0, 0, 0), material)


@prop
def bed(cover, width=1.5, length=2, material=WALNUT):
    """Its head is at the wall. Parts: `pillow_0` on the left, and `pillow_1` if it is wide."""
    for y, height in [(-0.04, 1.2), (-length, 0.72)]:
        box((width, 0.04, height - 0.28), (0, y, 0.2), material, 0.012)
        for x in spread(3, width - 0.1):
            panel(width / 3 - 0.11, height - 0.44, material, at=(x, y - 0.02, height / 2 + 0.06))
        for side in (-1, 1):
            box((0.08, 0.08, height), (side * width / 2, y, 0), material, 0.01)
            ball(0.048, (side * width / 2, y, height + 0.04), material)
    box((width - 0.04, length - 0.1, 0.3), (0, -length / 2 - 0.02, 0.25), LINEN, 0.06)
    cloth(width - 0.06, length - 0.78, 0.34, cover, at=(0, -length / 2 - 0.24, 0.555))
    for index, x in enumerate(spread(1 + (width > 1.2), width - 0.1)):
        box(
            (0.62, 0.42, 0.15),
            (x, -0.3, 0.58),
            LINEN,
            0.073,
            turn=(22, 0, 0),
            name=f"pillow_{index}",
        )


@prop
def rug(width=2.4, depth=1.6, field="#76282a", border="#1e3440", thread="#c9a56a"):
    box((width, depth, 0.008), (0, 0, 0), fabric(border), 0.003)
    sheet((width, depth), (0, 0, 0.009), picture(carpet(field, border, thread), 1), turn=FLAT)


@prop
def crate(size=(0.6, 0.45, 0.42), material=PINE):
    width, depth, height = size
    for z in np.linspace(0, height, 4)[:-1]:
        box((width, depth, height / 3 - 0.004), (0, 0, z), material, 0.006)
    for side in (-1, 1):
        box(
            (0.06, depth + 0.03, height + 0.01),
            (side * (width / 2 - 0.04), 0, 0),
            material.shaded(0.85),
        )


@prop
def trunk(size=(0.85, 0.48, 0.46), material=leather("#5c3a28")):
    """Part: `lid`, which `turn=(-100, 0, 0)` opens."""
    width, depth, height = size
    tray((width, depth, height - 0.1), material, 0.025)
    with group("lid", at=(0, depth / 2, height - 0.1)):
        box((width, depth, 0.1), (0, -depth / 2, 0), material, 0.02)
        for x in (-0.3 * width, 0.3 * width):
            box((0.05, depth + 0.01, 0.105), (x, -depth / 2, 0), IRON, 0.02)
    for x in (-0.3 * width, 0.3 * width):
        box((0.05, 0.008, height - 0.1), (x, -depth / 2, 0), IRON, 0.002)
    escutcheon(0.09, at=(0, -depth / 2, height - 0.16))
