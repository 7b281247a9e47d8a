"""The hallway: midnight-blue paper and a red runner; four stopped clocks, and four doors."""

from items.parlour import sum_note
from items.puzzles import SHOES
from kit import *
from rooms._board_keypads import STEAMING_MIRROR

SIZE = (6.5, 5.4, 3.05)
DOOR_WIDTH, DOOR_HEIGHT = 0.88, 2.15
DOORS = {"bathroom": -1.85, "bedroom": 1.85, "cellar": -1.98, "library": 1.8}
PAINTWORK, LOCKER_STEEL = paint("#d8d0b8"), paint("#66786e", 0.45)
# Each case's outline round its dial, its material, and the hour at which it has stopped.
CLOCKS = [
    (circle(0.2, steps=48), MAHOGANY, 7),
    (rectangle(0.39, 0.39), OAK, 2),
    (np.array(arch(0.39, 0.52)) - (0, 0.29), paint("#2f7a6c"), 4),
    ([(0.265, 0), (0, 0.32), (-0.265, 0), (0, -0.32)], paint("#a83a30"), 9),
]
CLOCK_PLACES = (-0.83, -0.3, 0.22, 0.79)
DANCE = "up up left down down right right right".split()


def build(room):
    def openings(*names):
        return [(DOORS[name], DOOR_WIDTH, 0, DOOR_HEIGHT) for name in names]

    walls = Interior(
        SIZE,
        wallpaper("#26365a", "#405684", repeat=0.3),
        dado=0.95,
        back=openings("bathroom", "bedroom"),
        front=openings("cellar", "library"),
    )
    room.film(exposure=1.5, fill=0.22)
    sides = []
    for wall_, furnish in ((walls.back, clock_wall), (walls.front, locker_wall)):
        with wall_:
            for x in (-2.1, 0, 2.1):
                rug(2.1, 0.85, "#9a2628", "#5c1618", at=(x, -0.95, 0))
            sides.append((furnish(), hall_lights(hidden=True)))
    clock_shots(room, *sides[0])
    locker_shots(room, *sides[1])


@prop
def hall_lights():
    """Each wall has its own, so that neither picture pays for the other's."""
    spotlight((0.2, -2.7, 2.85), (0, 0, 1.2), 190, cone=112, size=0.3)
    softbox((-3.1, -1.3, 1.7), (1, -0.2, 0.9), 42, MOON, 1.1)
    lamp((2.75, -0.26, 2.1), 18)
    softbox((0, -4.9, 1.5), (0, 0, 1.3), 14, "#ffe0bc", 2.2)


def view_of(room, name, side, given):
    return room.view(
        name, side.point((0, -4.95, 1.6)), side.point((0, 0, 1.3)), lens=27, given=given
    )


def facing(room, name, node, distance, given, **options):
    eye = node.point((0, -distance, 0))
    return room.close_up(name, eye, node.point((0, 0, 0)), given=given, samples=6, **options)


def clock_shots(room, side, lights):
    given = [lights, side["glow"]]
    view = view_of(room, "clocks", side, given)
    view.hotspot("four_clocks", side["clocks"])
    view.hotspot("trunk", side["trunk"])
    for name in ("bathroom", "bedroom"):
        view.hotspot(f"{name}_door", side[name])
    view.look("bedroom_open", move(side["bedroom"]["leaf"], turn=-62), touch=side["bedroom"])
    facing(room, "zoom_four_clocks", side["clocks"], 3.45, given)


def locker_shots(room, side, lights):
    given, steel = [lights, side["glow"]], side["locker"]
    with side["pinboard"]:
        note = sum_note(at=(0.03, -0.03, -0.08), turn=(0, -5, 0), scale=2.5, hidden=True)
    view = view_of(room, "lockers", side, given)
    for name in ("locker", "pinboard", "dance_card", "hat"):
        view.hotspot(name, side[name])
    view.look("sum_note", note, touch=side["pinboard"], order=13)
    unlocked = move(steel["door"], turn=118), hide(steel["padlock"])
    opened = view.look("locker_open", *unlocked, touch=steel)
    for name, turn in (("cellar", 62), ("library", -62)):  # in the order of the story
        view.hotspot(f"{name}_door", side[name])
        swung = move(side[name]["leaf"], turn=turn)
        opened = view.look(f"{name}_open", swung, touch=side[name], over=opened)
    facing(room, "zoom_dance_card", side["dance_card"], 1.3, given, exposure=1.1)
    facing(room, "zoom_hall_locker", steel["padlock"], 0.95, given).hotspot(
        "padlock", steel["padlock"]
    )
    facing(room, "zoom_library_keypad", side["keypad"], 0.95, given).hotspot(
        "keypad", side["keypad"]
    )


@prop
def clock_wall():
    with group("clocks", at=(0, 0, 1.86)):
        for x, (outline, material, hour) in zip(CLOCK_PLACES, CLOCKS):
            with group(at=(x, 0, 0)):
                plate(outline, 0.06, (0, 0, 0), material, bevel=0.006)
                frame(outline, 0.022, BRASS, 0.075)
                face = dial(0.168, hour, None, roman=False, at=(0, -0.06, 0))
                face["hour"].matrix[:3, :3] *= (1.7, 1, 1.02)
    with group(at=(0, -0.24, 0)):
        table(1.7, 0.4, 0.8, MAHOGANY)
        table_lamp(0, height=0.5, at=(-0.6, 0, 0.8))
        lamp((-0.6, 0, 1.2), 20, name="glow", hidden=True)
        book_pile(2, 3, at=(0.05, 0, 0.8))
        wren(0.15, at=(0.05, 0, 0.88))
        vase(0.3, glaze("#d8d4c4"), at=(0.58, 0, 0.8))
        trunk((0.8, 0.3, 0.32), at=(0, 0, 0), name="trunk")
    sconce(0, at=(2.75, 0, 1.85))
    painting(0.42, 0.56, seed=5, oval=True, border=0.05, at=(-2.82, 0, 1.85))
    potted_fern(at=(2.78, -0.3, 0))
    with hall_door("bathroom", PAINTWORK, -1, "#6cc0a8"), door_sign():
        tub = [
            (-0.09, 0.0),
            *arc((0.08, 0.055), 180, 360, steps=10),
            (0.09, 0.0),
            (0.09, 0.014),
            (-0.09, 0.014),
        ]
        plate(tub, 0.004, (0, 0, 0), CHINA)
        tube(upright([(-0.06, 0), *arc(0.025, 180, 10, (-0.035, 0.05), 8)], -0.003), 0.005, CHINA)
        for x in (-0.05, 0.05):
            ball(0.011, (x, 0, -0.058), CHINA, 8)
    with hall_door("bedroom", WALNUT, 1, "#e0948c"), door_sign():
        moon = [*arc(0.085, -135, 135, steps=22), *arc(0.064, 108, -108, (-0.038, 0), 16)]
        plate(moon, 0.005, (0, 0, 0), glaze("#f3e2a0"))


@prop
def locker_wall():
    with hall_door("cellar", DRIFTWOOD, -1, "#27425e"):
        for z in (0.32, 1.9):
            box((0.66, 0.012, 0.06), (-0.1, -0.018, z), IRON)
        with door_sign():
            treads = [
                (0.035 * (step + on) - 0.07, 0.033 * step - 0.037)
                for step in range(4)
                for on in (0, 1)
            ]
            plate([(-0.07, -0.07), (0.07, -0.07), *treads[::-1]], 0.005, (0, 0, 0.005), CHINA)
    with hall_door("library", MAHOGANY, 1, "#7ca860"):
        keypad(name="keypad", at=(0, -0.018, 1.36))
    locker(name="locker", at=(-1.02, 0, 0))
    pinboard(name="pinboard", at=(0.02, 0, 1.55))
    dance_card(name="dance_card", at=(0.82, 0, 1.55))
    sconce(0, at=(0.42, 0, 2.12))
    lamp((0.42, -0.24, 2.36), 20, name="glow", hidden=True)
    sconce(0, at=(2.75, 0, 1.85))
    with group(at=(0.42, -0.25, 0)):
        table(1.25, 0.38, 0.45, WALNUT)
        box((1.18, 0.34, 0.06), (0, 0, 0.45), fabric("#a8803c"), 0.028)
        hat(at=(0.3, 0, 0.51), name="hat")
        for x in (-0.3, -0.16):
            boot(at=(x, 0, 0), scale=0.8, turn=-12)
    potted_fern(at=(-2.85, -0.3, 0))


@prop
def potted_fern():
    round_table(0.17, 0.62, MAHOGANY)
    flowerpot(0.13, 0.2, glaze("#d8d4c4"), at=(0, 0, 0.62))
    fern(0.36, 20, at=(0, 0, 0.8))


def hall_door(name, material, hinge, beyond):
    """Returns its face, to build on. `beyond` is the colour of the next room's light."""
    with group(at=(DOORS[name], 0, 0)):
        box((1.9, 0.05, 2.5), (-0.3 * -hinge, 1.15, 0), lit(beyond, 0.55))
        box((1.9, 1, 0.05), (-0.3 * -hinge, 0.7, -0.05), WALNUT)
        return door(DOOR_WIDTH, DOOR_HEIGHT, material, hinge=hinge, name=name)["face"]


def door_sign():
    """Returns the face of an enamel round."""
    disc(0.13, 0.008, (0, -0.018, 1.55), glaze("#1c3060"))
    ring(0.13, 0.008, (0, -0.026, 1.55), BRASS)
    return group(at=(0, -0.026, 1.55))


@prop
def locker():
    """Parts: `door` and `padlock`. Jay's coat hangs inside."""
    width, depth, height = 0.62, 0.36, 1.95
    box((width - 0.04, depth - 0.04, 0.08), (0, -depth / 2, 0), IRON)
    with group(at=(0, -0.05, height / 2 + 0.04), turn=FORWARD):
        tray((width, height - 0.08, depth - 0.05), LOCKER_STEEL, 0.02)
    coat(fabric("#7c7a3c").but(roughness=0.45), at=(0, -0.14, 1.75))
    box((0.5, 0.3, 0.2), (0, -0.2, height), leather("#7c5230"), 0.02)
    with group("door", at=(width / 2, -depth, 0.09)), group(at=(-width / 2, 0, 0)):
        box((width - 0.01, 0.02, height - 0.1), (0, -0.01, 0), LOCKER_STEEL)
        for z in (0.16, 0.22, 0.28, 1.5, 1.56, 1.62, 1.68):
            box((0.34, 0.004, 0.014), (0, -0.021, z - 0.012), SOOT, 0)
            ball((0.18, 0.012, 0.012), (0, -0.02, z + 0.008), LOCKER_STEEL)
        box((0.2, 0.006, 0.07), (-0.19, -0.023, 1.13), STEEL)
        ring(0.022, 0.006, (-0.14, -0.04, 1.165), STEEL, turn=90)
        with group("padlock", at=(-0.14, -0.03, 1.07)):
            bow = [(0.05, 0), *arc(0.05, 0, 180, (0, 0.05), 14), (-0.05, 0)]
            tube(upright(bow, -0.015), 0.009, SILVER, sides=14)
            plate(rectangle(0.2, 0.14, (0, -0.05), 0.02), 0.032, (0, 0, 0), BRASS, bevel=0.004)
            plate(rectangle(0.18, 0.12, (0, -0.05), 0.014), 0.034, (0, 0, 0), paint("#1a2c4c"))
            for x in spread(4, 0.16):
                box((0.032, 0.012, 0.05), (x, -0.034, -0.075), IVORY, 0.005)
                text(0, 0.024, (x, -0.04, -0.05), INK)
                for way in (-1, 1):
                    arrow = [(-0.011, 0), (0.011, 0), (0, 0.013 * way)]
                    plate(arrow, 0.002, (x, -0.034, 0.034 * way - 0.05), BRASS, bevel=0)


@prop
def keypad():
    plate(rectangle(0.48, 0.3, radius=0.02), 0.02, (0, 0, 0), BRASS, bevel=0.004)
    plate(rectangle(0.455, 0.275, radius=0.014), 0.023, (0, 0, 0), paint("#17484f"))
    with group(at=(0, -0.023, 0)):
        for index, key in enumerate("123456789*0#"):
            x, z = 0.058 * (index % 3 - 1) + 0.01, 0.058 * (1.5 - index // 3)
            plate(rectangle(0.046, 0.044, (x, z), 0.006), 0.01, (0, 0, 0), IVORY, bevel=0.003)
            text(key, 0.021, (x, -0.01, z), INK)
        sheet(
            (0.125, 0.133),
            (-0.15, -0.001, 0.045),
            printed(STEAMING_MIRROR, 320, 340),
            turn=(0, -5, 0),
        )
        escutcheon(0.07, at=(-0.15, 0, -0.075))
        knob(0.038, at=(0.165, 0, -0.03))
        for x, colour in [(0.14, "#8c2018"), (0.19, "#1c6c40")]:
            ball(0.014, (x, 0, 0.08), glaze(colour), 14)


@prop
def pinboard():
    painting(0.56, 0.62, stone("#a87c4c").but(tile=0.15), OAK, 0.035)
    for index, (x, z) in enumerate([(-0.18, 0.19), (-0.01, 0.2), (0.17, 0.18), (-0.21, -0.2)]):
        pinned_note(0.11, 0.14, index, at=(x, -0.006, z))


@prop
def dance_card():
    svg = f'<rect x="8" y="8" width="284" height="184" fill="#7c2c4c"/>'
    svg += f'<g transform="translate(104 16) scale(1.2)">{SHOES}</g>'
    svg += '<rect x="8" y="126" width="284" height="52" fill="#f0e4c8"/>'
    for x, way in zip(spread(len(DANCE), 276) + 150, DANCE):
        angle = 90 * ("up", "right", "down", "left").index(way)
        place = f"translate({x:.1f} 152) rotate({angle})"
        svg += f'<path d="M-4.500 14h9V0H12L0-15-12 0h7.500z" fill="#2a1c28" transform="{place}"/>'
    painting(0.6, 0.4, printed(svg, 300, 200), border=0.045)
