"""The fireside without its fire: blue with snow light, and the back of the hearth swung open."""

from items.attic import middle_wheel, parcel
from kit import *
from rooms._fireside import *
from rooms._removal import *

UNFADED = wallpaper("#94524c", "#b06c60", "damask", 0.3)
POLICE_TAPE = printed(
    "".join(f'<path d="M{x} 20l14-20h14l-14 20z" fill="#1c1a20"/>' for x in range(0, 280, 28)),
    280,
    20,
    "#f4cc28",
)


def build(room):
    shell = fireside_shell(beyond=0.3, openings=[(0, 0.94, 0, 0.9)])
    face = -BREAST[1]
    with shell.back as back:
        hearth = fireplace()
        for name in ("frames", "grate", "fireback"):
            hearth[name].hidden = True
        for name in ("big", "small"):
            back["gear_box"][name].hidden = False
        way = crawlway()
        footprints()
        wheel = middle_wheel(at=(0.55, face - 0.09, 1.41), turn=(-12, 0, 0), scale=5.2, hidden=True)
        candle(height=0.04, on=False, at=(-0.8, face - 0.14, 1.26))
        with group(at=(0, face, 0)) as over_mantel:
            pale_patch(rectangle(1.3, 0.62, (0, 1.95)), UNFADED)
            pale_patch(circle(0.21, (0, 2.62)), UNFADED)
        pale_patch(rectangle(0.72, 0.54, (GEAR_BOX_X, 2.35)), UNFADED)
        over_piano = pale_patch(rectangle(0.98, 0.7, (PIANO_X + 0.1, 2.28)), UNFADED)
        with group(at=(PIANO_X, 0, 0)) as sold:
            sheeted((0, -0.25, 1.5, 0.36, 1.25), (0, -0.55, 1.5, 0.26, 0.74))
            sale_label(at=(0.35, -0.5, 1.24), turn=(-22, 0, 0))
            sheeted((0, 0, 0.7, 0.34, 0.5), at=(-0.2, -1.15, 0), turn=8)
        with group(at=(-1.62, -0.95, 0), turn=8):
            to_burn = open_crate()
            packet = parcel(at=(0.02, -0.12, 0.56), turn=(-20, 6, 0), scale=2.2, hidden=True)
        garden_way = crate_stack(3, (0.95, 0.55, 0.62), at=(ARCH_X - 0.12, -0.36, 0))
        sheeted((0, 0, 0.28, 0.28, 1.55), at=(1.33, -0.35, 0), seed=2)
        tape = police_tape(at=(DOOR_X, -0.15, 0), hidden=True)
        for side in (-1, 1):
            sconce(on=False, at=(side * 3.58, 0, 1.85))
    for x in (-2.1, 2.6):
        spotlight((x - 3, -2.6, 2.9), (x, 3, 1.2), 1050, "#8cb8ff", 52, 0.1)
    softbox((0, -1.2, 2.5), (0, 3, 1.2), 70, "#78a4ff", 3)
    room.film(samples=7, fill=0.24, exposure=1.55)

    view = room.view("cold_fireside", vignette=0.2, **CAMERA)
    door_ = back["gear_door"]
    view.hotspot("archway", back["archway_left"]["opening"])
    view.hotspot("garden_way", back["archway_right"]["opening"], garden_way)
    view.hotspot("hearth", way["mouth"])
    view.hotspot("gear_box", back["gear_box"])
    view.hotspot("piano", sold)
    view.hotspot("over_mantel", over_mantel)
    view.hotspot("over_piano", over_piano)
    view.hotspot("crate", to_burn, order=6)
    view.look("parcel", packet, touch=[packet, to_burn])
    view.look("wheel", wheel)
    view.look("gear_door_taped", tape, touch=door_, order=5)
    drawn = move(door_["bolt"], by=(-0.5, 0, 0))
    view.look("gear_door_open", drawn, move(door_["leaf"], turn=92), touch=door_, order=5)


@prop
def crawlway():
    """The iron back of the hearth stands open on the workshop's lamplight. Part: `mouth`."""
    with group("mouth"):
        frame(arch(0.9, 0.87, 0.2), 0.02, CAST_IRON, closed=False, at=(0, -BREAST[1] + 0.02, 0))
    with group(at=(-0.45, -0.02, 0.04), turn=52):
        box((0.9, 0.03, 0.84), (0.45, 0, 0), paint("#747a80"))
        panel(0.66, 0.6, paint("#747a80"), at=(0.45, -0.015, 0.42))
    with group(at=(0, 1.5, 0)):
        floorboards(1.8, 2.6, PINE)
        box((1.8, 0.05, 1.2), (0, 1.3, 0), PINE)
        lamp((0.3, -0.5, 0.7), 32)


@prop
def footprints():
    """Mina's, in soot, from the hearth."""
    soot = Material("#0c0c10", 1, opacity=0.7, shadow=False)
    for step in range(4):
        at = (0.09 * (-1) ** step + 0.1 * step, -1.08 - 0.2 * step, 0.001)
        with group(at=at, turn=(-90, 0, 200)):
            plate(circle((0.045, 0.075), (0, 0.05)), 0.001, (0, 0, 0), soot, bevel=0)
            plate(circle(0.035, (0, -0.075)), 0.001, (0, 0, 0), soot, bevel=0)


@prop
def open_crate():
    """Marked with a flame, and full of Ha's papers."""
    packing_crate((0.8, 0.55, 0.52), FLAME, "#b0281c")
    tray((0.78, 0.53, 0.1), PINE, 0.02, at=(0, 0, 0.5))
    for index, x in enumerate(spread(5, 0.66)):
        paper(
            0.2, 0.28, index, at=(x, 0.1 + 0.02 * index, 0.6), turn=(-18, 17 * index % 30 - 15, 0)
        )


@prop
def sale_label():
    """Hangs from the origin on a string, with a red seal."""
    tube([(0, 0.1, 0.03), (0, 0, 0), (0, -0.01, -0.1)], 0.004, ROPE)
    with group(at=(0, -0.02, -0.09), turn=(0, 10, 0)):
        plate(mirrored([(0.07, -0.24), (0.07, -0.03), (0.03, 0.02)]), 0.003, (0, 0, 0), PAPER)
        disc(0.042, 0.006, (0, 0, -0.13), glaze("#c8322a"))


@prop
def police_tape():
    for index, (z, slope) in enumerate([(1.5, 32), (1.5, -32), (0.85, 6)]):
        length = 1.2 / np.cos(np.radians(slope))
        sheet((length, 0.095), (0, -0.02 - 0.004 * index, z), POLICE_TAPE, turn=(0, slope, 0))
