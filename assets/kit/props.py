"""The small things that make a room lived in."""

import numpy as np

from . import textures
from .architecture import frame
from .emblems import screw
from .materials import BRASS, CHINA, GLASS, INK, IRON, PAPER, ROPE, WALNUT
from .materials import fabric, glaze, leather, metal, picture, printed, wood
from .nodes import FLAT, group, prop
from .outlines import arc, circle, curve, rectangle, upright
from .shapes import ball, box, cylinder, lathe, plate, sheet, surface, tube

GILT = metal("#c99c4e", 0.42, 0.09)
WICKER = wood("#c79c5c", 0.55)


@prop
def painting(width=0.7, height=0.5, canvas=None, material=GILT, border=0.07, oval=False, seed=0):
    """Centred on the wall. The canvas is a material, or else a landscape."""
    canvas = canvas or picture(textures.landscape(seed, "#35566a", "#e6c088", "#1f3028"))
    outline = circle((width / 2, height / 2), steps=48) if oval else rectangle(width, height)
    plate(outline, 0.006, (0, 0, 0), canvas, bevel=0)
    frame(outline, border, material)


@prop
def paper(width=0.15, height=0.21, seed=0, material=None):
    """A page in an unreadable hand, facing the viewer; `turn=FLAT` lays it down."""
    random, lines = np.random.default_rng(seed % 4), ""
    rows = round(100 * height / width)
    for y in range(16, rows - 10, 11):
        x = 12
        while x < 76:
            loops = random.integers(3, 7)
            lines += f"M{x} {y}" + "".join(
                f"q2 {random.choice((-9, -4, -4, 4))} 2.4 0" for _ in range(loops)
            )
            x += 2.4 * loops + 4
    script = f'<path d="{lines}" fill="none" stroke="#3a3040" stroke-width=".7"/>'
    sheet((width, height), (0, -0.001, 0), material or printed(script, 100, rows))


@prop
def pinned_note(width=0.11, height=0.13, seed=0):
    paper(width, height, seed, at=(0, -0.002, 0), turn=(0, seed * 7 % 13 - 6, 0))
    screw(0.006, at=(0, -0.004, height * 0.42))


@prop
def papers(count=3, seed=0):
    random = np.random.default_rng(seed)
    for index in range(count):
        with group(at=(*random.normal(0, 0.03, 2), 0.0006 * index), turn=random.normal(0, 18)):
            paper(seed=index, turn=FLAT)


@prop
def vase(height=0.3, material=glaze("#3a6f8a")):
    profile = curve([(0.16, 0), (0.3, 0.35), (0.31, 0.58), (0.11, 0.84), (0.17, 1)])
    lathe([*profile, (0.14, 0.99), (0.08, 0.84)], (0, 0, 0), material, scale=height)


@prop
def bottle(height=0.28, material=glaze("#28492c")):
    lathe(
        curve([(0.135, 0), (0.135, 0.55), (0.05, 0.76), (0.048, 0.96)]),
        (0, 0, 0),
        material,
        20,
        scale=height,
    )
    cylinder(height * 0.052, height * 0.06, (0, 0, height * 0.95), WICKER, 12)
    cylinder(height * 0.138, height * 0.26, (0, 0, height * 0.18), PAPER, 20)


@prop
def jar(height=0.16, contents=glaze("#b8701e"), lid=BRASS):
    with group(scale=height):
        lathe(
            curve([(0.3, 0), (0.35, 0.08), (0.35, 0.68), (0.28, 0.8)], 3), (0, 0, 0), contents, 20
        )
        cylinder(0.28, 0.12, (0, 0, 0.8), GLASS.but(opacity=0.4), 20)
        cylinder(0.31, 0.1, (0, 0, 0.9), lid, 20)


@prop
def bowl(radius=0.12, height=0.06, material=CHINA):
    """A low one is a plate."""
    outside = np.array(curve([(0.45, 0), (0.8, 0.4), (1, 1)])) * (radius, height)
    inside = outside[::-1] * (0.96, 0.88) + (0, height * 0.12)
    lathe([*outside, *inside, (0, height * 0.12)], (0, 0, 0), material)


@prop
def teacup(material=CHINA):
    bowl(0.07, 0.012, material)
    bowl(0.044, 0.055, material, at=(0, 0, 0.004))
    tube(upright(arc(0.016, -120, 110, (0.047, 0.036), 10)), 0.003, material, sides=6)


@prop
def teapot(material=CHINA):
    lathe(
        curve([(0.05, 0), (0.085, 0.06), (0.05, 0.125), (0.01, 0.14), (0.013, 0.155), (0, 0.165)]),
        (0, 0, 0),
        material,
    )
    tube(curve([(-0.07, 0, 0.04), (-0.115, 0, 0.07), (-0.145, 0, 0.125)]), (0.018, 0.007), material)
    tube(upright(arc(0.042, -110, 120, (0.088, 0.07), 12)), 0.006, material)


@prop
def pipe(path, radius=0.03, material=IRON):
    """Straight runs between the points, with a collared elbow at each."""
    path, line = np.array(path, float), [path[0]]
    for before, corner, after in zip(path, path[1:], path[2:]):
        back, on = [
            (end - corner) / np.linalg.norm(end - corner) * radius * 2 for end in (before, after)
        ]
        line += [corner + back * (1 - t) ** 2 + on * t**2 for t in np.linspace(0, 1, 6)]
        for way in (back, on):
            tube([corner + way, corner + way * 1.4], radius * 1.22, material, sides=16)
    tube([*line, path[-1]], radius, material, sides=16)


@prop
def rope(path, radius=0.008, material=ROPE):
    """Two strands laid along a line of points."""
    path = np.array(path, float)
    along = np.r_[0, np.cumsum(np.linalg.norm(np.diff(path, axis=0), axis=1))]
    stops = np.linspace(0, along[-1], int(along[-1] / radius * 0.8) + 2)
    core = np.column_stack([np.interp(stops, along, axis) for axis in path.T])
    ahead = np.gradient(core, stops, axis=0)
    across = np.cross(ahead, (0.13, 0.98, 0.17))
    across /= np.linalg.norm(across, axis=1, keepdims=True)
    angle = stops[:, None] / radius * 0.7
    lay = (across * np.cos(angle) + np.cross(ahead, across) * np.sin(angle)) * radius * 0.45
    for side in (-1, 1):
        tube(core + side * lay, radius * 0.62, material, sides=5)


@prop
def chain(length, link=0.03, material=BRASS):
    """Hangs from the origin."""
    oval = upright(arc((link * 0.32, link * 0.6), 0, 360, steps=10))
    for index in range(round(length / link)):
        tube(oval, link * 0.1, material, (0, 0, -(index + 0.5) * link), 5, turn=20 + 90 * index)


@prop
def basket(radius=0.2, height=0.18, material=WICKER, handle=0.24):
    angles, rows = np.linspace(0, 2 * np.pi, 85), round(height / 0.013)
    for row, share in enumerate(np.linspace(0, 1, rows)):
        reach = radius * (0.74 + 0.26 * share**0.6) + 0.005 * np.sin(14 * angles) * (-1) ** row
        weave = np.column_stack(
            [reach * np.cos(angles), reach * np.sin(angles), 0 * angles + share * height]
        )
        tube(weave, 0.0068, material, sides=5)
    cylinder(radius * 0.75, 0.01, (0, 0, -0.004), material)
    rope([(x, y, height + 0.008) for x, y in arc(radius, 0, 360, steps=40)], 0.014, material)
    if handle:
        rope(upright(arc((radius, handle), 0, 180, (0, height), 24)), 0.011, material)


@prop
def umbrella(material=fabric("#2c2d34").but(roughness=0.5)):
    """Furled, standing on its point."""
    lathe(
        curve([(0.006, 0.06), (0.03, 0.4), (0.046, 0.62), (0.012, 0.7)]),
        (0, 0, 0),
        material,
        flutes=8,
    )
    cylinder(0.005, 0.76, (0, 0, 0), BRASS, 8)
    tube(upright([(0, 0.73), *arc(0.048, 180, -20, (0.048, 0.86), 12)]), 0.012, WALNUT)


@prop
def boot(material=leather("#4a3a2c")):
    """0.38 high and open at the top; its toe points at the viewer."""
    leg = curve([(0.05, 0.03), (0.046, 0.12), (0.06, 0.28), (0.06, 0.38)])
    lathe(
        [*leg, (0.055, 0.38), (0.05, 0.2), (0, 0.2)], (0, 0, 0), material, 20, scale=(0.92, 1.1, 1)
    )
    foot = curve([(0, 0.02, 0.085), (0, -0.06, 0.062), (0, -0.13, 0.046), (0, -0.165, 0.046)])
    tube(foot, (0.045, 0.048, 0.044, 0.04), material, sides=14)
    ball((0.041, 0.045, 0.04), (0, -0.163, 0.046), material)
    plate(rectangle(0.102, 0.28, (0, -0.074), 0.048), 0.024, (0, 0, 0), INK, bevel=0.004, turn=FLAT)


@prop
def coat(material, length=1.1):
    """Hangs on a hanger from the origin, against a wall."""

    def body(u, v):
        angle = 2 * np.pi * u
        width = np.interp(v, (0, 0.6, 0.86, 0.91, 0.96, 1), (0.26, 0.2, 0.215, 0.19, 0.07, 0.055))
        folds = 1 + 0.2 * (1 - v) * np.sin(11 * angle + 3 * v)
        depth = np.interp(v, (0, 0.8, 1), (0.075, 0.07, 0.04)) * folds
        return width * np.cos(angle), depth * np.sin(angle) - 0.08, (v - 1) * length

    surface(body, (72, 30), (0, 0, 0), material)
    for side in (-1, 1):
        sleeve = [
            (0.15, -0.08, -0.13),
            (0.215, -0.09, -0.2),
            (0.245, -0.1, -0.45),
            (0.235, -0.13, -0.72),
        ]
        tube(np.array(curve(sleeve)) * (side, 1, 1), (0.04, 0.06, 0.055, 0.045), material, sides=12)
        lapel = np.array(
            [
                (0, -0.42),
                (0.115, -0.19),
                (0.075, -0.165),
                (0.11, -0.13),
                (0.05, -0.03),
                (0.035, -0.1),
            ]
        )
        plate(
            lapel * (side, 1),
            0.012,
            (0, -0.128, 0),
            material.shaded(0.82),
            bevel=0.004,
            turn=(-4, 0, 0),
        )
        box(
            (0.12, 0.02, 0.04),
            (side * 0.125, -0.148, -0.66),
            material.shaded(0.82),
            0.008,
            turn=side * 14,
        )
    for z in (-0.45, -0.57, -0.69):
        ball((0.013, 0.008, 0.013), (0.01, -0.162, z), BRASS, 10)


@prop
def hat(material=fabric("#5a4c40")):
    felt = curve(
        [(0.165, 0.012), (0.1, 0.004), (0.092, 0.02), (0.08, 0.1), (0.05, 0.115), (0, 0.1)]
    )
    lathe(felt, (0, 0, 0), material, scale=(0.92, 1.08, 1))
    lathe([(0.096, 0.012), (0.091, 0.042)], (0, 0, 0), INK, scale=(0.92, 1.08, 1))
