"""The fireside: oxblood walls in firelight, from the gear door to Seol's piano."""

from kit import *
from rooms._fireside import (
    BREAST,
    CAMERA,
    CAST_IRON,
    PIANO_X,
    TRAIN,
    fireplace,
    fireside_shell,
    piano,
)
from rooms._likenesses import FAMILY
from rooms._parlour import torch, wing_chair
from rooms._parlour_locks import shape_box
from rooms.parlour import FRAME_TURNS


def build(room):
    back = fireside().back
    works, door_, frames, casket = (
        back[n] for n in ("gear_box", "gear_door", "frames", "shape_box")
    )
    room.film(fill=0.17, exposure=1.5)

    view = room.view("fireside", vignette=0.2, **CAMERA)
    for side in ("left", "right"):
        view.hotspot(f"archway_{side}", back[f"archway_{side}"]["opening"])
    for name in ("gear_door", "piano", "guard", "family_photo"):
        view.hotspot(name, back[name])
    for name in ("gear_box", "frames", "shape_box"):
        view.hotspot(name, back[name], order=2)
    view.hotspot("flames", back["flames"])
    drawn = move(door_["bolt"], by=(-0.5, 0, 0))
    view.look("gear_door_open", drawn, move(door_["leaf"], turn=92), touch=door_, order=5)
    solved = [move(frames[f"wren_{i}"], turn=(0, 90 * n, 0)) for i, n in enumerate(FRAME_TURNS)]
    view.look("frames_open", hide(frames["cover"]), *solved, touch=frames)
    view.look("shape_box_open", move(casket["lid"], turn=(-62, 0, 0)), touch=casket)
    for name in ("big", "small"):
        view.look(f"box_{name}", works[name], touch=())

    eye, target = frames.point((0, -2.35, -0.05)), frames.point((0.02, -0.07, -0.05))
    close = room.close_up("zoom_mantel", eye, target, given=[torch(frames, 45, (0.7, -1.7, 0.8))])
    close.hotspot("mantel_lock", frames)

    eye, target = casket.point((-0.16, -1.35, 0.36)), casket.point((0.01, -0.14, 0.17))
    close = room.close_up("zoom_shape_box", eye, target, given=[torch(casket, 20)], blur=6)
    close.hotspot("shape_lock", casket)

    eye, target = works.point((0.02, -1.75, 0)), works.point((0.02, -0.06, 0))
    given = [torch(works, 34), hide(works["driver"]), hide(works["driven"])]
    close = room.close_up("zoom_gear_box", eye, target, given=given)
    for name in ("big_axle", "small_axle"):
        close.hotspot(name, works[name], order=25)
    for name, *_ in TRAIN:
        close.cutout(f"gear_{name}", works[name])


def fireside():
    """The room furnished and lit."""
    shell = fireside_shell()
    face = -BREAST[1]
    with shell.back:
        fireplace()
        fire(name="flames", at=(0, -0.26, 0.13))
        fire_guard(name="guard", at=(0, face - 0.3, 0.04))
        for side in (-1, 1):
            candle(at=(side * 0.85, face - 0.14, 1.26))
        wall_clock(0.17, hour=11, minute=20, at=(0, face, 2.62))
        rug(3.4, 1.3, "#24484c", "#6a2426", at=(0, -1.7, 0))
        with group(at=(-1.72, 0, 0)):
            bookcase(0.95, 0.92, 2, seed=3)
            painting(0.6, 0.42, at=(0, 0, 2.35), seed=1)
        wing_chair(fabric("#a07c3c"), at=(-1.5, -1.3, 0), turn=55, scale=0.92)
        with group(at=(1.28, -0.85, 0)):
            basket(0.22, 0.26, handle=0)
            for index, (x, y, _) in enumerate(around(5, 0.08)):
                tube([(x, y, 0.02), (x * 1.7, y * 1.7, 0.36 + 0.02 * index)], 0.045, BARK)
        table_lamp(50, height=1.55, at=(1.33, -0.35, 0))
        with group(at=(PIANO_X, 0, 0)):
            with piano(name="piano"):
                with group(at=(0, -0.43, 0.96), turn=(-12, 0, 0)):
                    for side in (-1, 1):
                        sheet((0.21, 0.29), (side * 0.106, -0.012, 0), waltz(side), turn=side * -6)
            shape_box(name="shape_box", at=(-0.3, -0.22, 1.25))
            vase(0.24, CHINA, at=(0.52, -0.22, 1.25))
            bush((0.13, 0.1, 0.1), 110, 0.05, 2, FALLEN, at=(0.52, -0.22, 1.56))
            painting(0.84, 0.56, FAMILY, at=(0.1, 0, 2.28), name="family_photo")
            with group(at=(0.1, -1, 0)):
                table(0.7, 0.36, 0.46, MAHOGANY)
                box((0.66, 0.33, 0.07), (0, 0, 0.45), fabric("#2b5a5c"), 0.033)
        for side in (-1, 1):
            sconce(34, at=(side * 3.58, 0, 1.85))
            flowerpot(0.18, 0.4, COPPER, at=(side * 5.0, -0.55, 0))
            fern(0.5, seed=side + 1, at=(side * 5.0, -0.55, 0.36))
    for wall_, x in ((shell.left, 2.55), (shell.right, -2.55)):
        with wall_:
            painting(0.5, 0.7, at=(x, 0, 1.85), seed=4)
    lamp((0, 2.52, 0.42), 46, CANDLE, 0.12)
    softbox((0, -0.6, 2.7), (0, 3, 1.2), 62, "#ffd9b0", 3)
    return shell


@prop
def fire():
    random = np.random.default_rng(4)
    for x, y, z, angle in [(0, 0.06, 0.03, 4), (0, -0.05, 0.03, -7), (0.03, 0, 0.11, 20)]:
        with group(at=(x, y, z), turn=angle):
            tube([(-0.26, 0, 0), (0.26, 0, 0.01)], 0.048, BARK.shaded(0.6))
    for x, y in random.uniform(-1, 1, (26, 2)) * (0.26, 0.1):
        ball(0.024, (x, y, -0.03), glowing("#ff4a10", 3), 6)
    for x in random.uniform(-0.23, 0.23, 26):
        height = random.uniform(0.5, 1) * (0.52 - 1.2 * abs(x))
        y, sway = random.uniform(-0.07, 0.07), random.uniform(-0.035, 0.035)
        spine = curve(
            [
                (x, y, 0.05),
                (x + sway, y, height * 0.45),
                (x - sway, y, height * 0.8),
                (x, y, height + 0.08),
            ]
        )
        tongue = glowing("#ff7a1c" if height > 0.22 else "#ffb040", 4).but(opacity=0.55)
        tube(spine, (0.02, 0.038, 0.022, 0.008, 0.001), tongue, sides=6)


@prop
def fire_guard():
    """Three padlocks hold it shut."""
    plan = [(-0.56, 0.26), (-0.5, 0), (0.5, 0), (0.56, 0.26)]
    for z in (0.03, 0.52, 0.66):
        tube([(x, y, z) for x, y in plan], 0.011, BRASS if z > 0.6 else CAST_IRON)
    for x in np.linspace(-0.5, 0.5, 15):
        tube([(x, 0, 0), (x, 0, 0.66)], 0.005, CAST_IRON, sides=6)
    for x, y in plan:
        tube([(x, y, 0), (x, y, 0.68)], 0.012, BRASS)
        finial(0.08, at=(x, y, 0.68))
    for x in (-0.3, 0, 0.3):
        ring(0.03, 0.006, (x, -0.016, 0.5), STEEL)
        box((0.09, 0.03, 0.08), (x, -0.022, 0.41), BRASS, 0.01)
        plate(keyhole(0.04), 0.002, (x, -0.037, 0.45), SOOT)


def waltz(side):
    random, svg = np.random.default_rng(side + 1), ""
    for top in range(14, 130, 24):
        svg += "".join(f'<path d="M8 {top + 3 * line}h84" stroke-width=".5"/>' for line in range(5))
        for x in range(16, 90, 9):
            y = top + 1.5 * random.integers(1, 9)
            svg += f'<circle cx="{x}" cy="{y}" r="1.5"/><path d="M{x + 1.5} {y}v-9"/>'
    return printed(f'<g stroke="#2a2030" fill="#2a2030">{svg}</g>', 100, 138)
