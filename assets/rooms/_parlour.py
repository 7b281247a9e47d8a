"""The living room with the armchair, which both episodes show, and what joins the living rooms."""

from kit import *
from rooms._parlour_locks import door_keypad

MUSTARD = wallpaper("#a67f30", "#b9943f", "stripes", 0.24)
OXBLOOD = wallpaper("#5c2a26", "#723830", "damask", 0.3)
GARDEN_BRICK = brick(("#b9b4a6", "#a9a89e", "#c2baa8", "#9c9c96"), "#5c5a54")
VELVET = fabric("#2b6664")
SIZE = (6, 6, 3.1)
ARCH = (1.0, 2.4)
WINDOW = (1.2, 1.5)
SILL = 1.1
HALL_DOOR_X, KITCHEN_DOOR_X = -2.25, 2.25
CAMERA = dict(eye=(0, -2.4, 1.55), target=(0, 3, 1.18), lens=22.5)
ARMCHAIR = dict(at=(-1.08, 1.5, 0), turn=52)


def parlour_shell(beyond=0.3, moon=(0.52, 0.68), window_light=30):
    """The bare room, as an `Interior`. On its back wall are `hall_door`, `window`, `kitchen_door`
    and `keypad`; each side wall has an `archway`, behind which the next room glows by `beyond`."""
    doors = [(x, 0.9, 0, 2.15) for x in (HALL_DOOR_X, KITCHEN_DOOR_X)]
    room = Interior(
        SIZE,
        MUSTARD,
        OAK.shaded(0.8),
        dado=0.95,
        back=[*doors, (0, WINDOW[0], SILL, SILL + WINDOW[1])],
        left=[archway_opening(2.3)],
        right=[archway_opening(-2.3)],
    )
    with room.back:
        door(0.9, material=OAK.shaded(0.85), hinge=1, at=(HALL_DOOR_X, 0, 0), name="hall_door")
        door(
            0.9, material=paint("#d9cca8"), hinge=1, at=(KITCHEN_DOOR_X, 0, 0), name="kitchen_door"
        )
        passage(tiles("#e6dcc0", size=0.2), 0.45, tiles("#b4653f", size=0.25), 1.2, at=(2.3, 0, 0))
        door_keypad(name="keypad", at=(1.47, 0, 1.3))
        window(*WINDOW, moon=moon, light=window_light, at=(0, 0, SILL), name="window")
    with room.left:
        archway(GARDEN_BRICK.but(colour="#8fb4e6"), beyond, at=(2.3, 0, 0), name="archway")
    with room.right:
        archway(OXBLOOD, beyond * 2, at=(-2.3, 0, 0), name="archway")
    return room


def archway_opening(x):
    return x, ARCH[0], 0, ARCH[1]


@prop
def archway(walls, glow, trim=WALNUT):
    """Stands in an `archway_opening`, with a glimpse of the next room's walls. Part: `opening`."""
    width, height = ARCH
    outline = arch(width - 0.02, height - 0.01, 0.4)
    with group("opening"):
        frame(outline, 0.11, trim, 0.06, closed=False)
    head = [
        *outline[1:-1],
        *np.array([(-1, -4), (-1, 1), (1, 1), (1, -4)]) * (width / 2 + 0.1, 0.1) + (0, height),
    ]
    plate(head, THICKNESS + 0.012, (0, THICKNESS + 0.002, 0), trim)
    box((width + 0.32, 0.1, 0.045), (0, -0.05, height + 0.1), trim, 0.01)
    for side in (-1, 1):
        box((0.02, THICKNESS + 0.01, height - 0.4), (side * (width / 2 - 0.004), 0.1, 0), trim)
    passage(walls, glow)


@prop
def passage(walls, glow, floor=OAK, width=1.3):
    """What is seen of the room behind an opening."""
    walls, woodwork, depth = walls.but(glow=glow), WALNUT.but(glow=glow / 2), 1.5
    middle = THICKNESS + depth / 2
    box((width, 0.05, 2.7), (0, THICKNESS + depth, 0), walls, 0)
    box((width, 0.1, 0.18), (0, THICKNESS + depth, 0), woodwork)
    for side in (-1, 1):
        box((0.05, depth, 2.7), (side * width / 2, middle, 0), walls, 0)
        box((0.09, depth, 0.18), (side * width / 2, middle, 0), woodwork)
        with group(at=(side * (width / 2 - 0.025), middle, 0), turn=-side * 90):
            box((depth, 0.02, 0.88), (0, 0, 0), woodwork)
            box((depth, 0.07, 0.07), (0, 0, 0.88), woodwork, 0.02)
            for x in spread(3, depth):
                panel(0.38, 0.56, woodwork, at=(x, -0.01, 0.53))
    box((width, depth, 0.05), (0, middle, 2.7), CEILING, 0)
    box((width, depth, 0.05), (0, middle, -0.049), floor.but(glow=glow / 3), 0)


@prop
def wing_chair(cloth_=VELVET):
    sofa(cloth_, 1, back=1.14)
    for side in (-1, 1):
        box((0.1, 0.3, 0.52), (side * 0.36, 0.25, 0.6), cloth_, 0.049, turn=(-9, 0, side * 14))


@prop
def dust_sheet(width, depth, height, seed=0):
    """Over something of that size, down to the floor."""
    cloth(width, depth, height - 0.03, LINEN, seed, at=(0, 0, height))


@textures.texture
def _trodden():
    pile = textures.carpet("#7c2c26", "#24484c", "#c9a56a")
    pile = pile.paint(*pile.args)[..., :3]
    v, u = np.mgrid[-1 : 1 : pile.shape[0] * 1j, -1 : 1 : pile.shape[1] * 1j]
    path = np.exp(-(((np.hypot(u / 0.68, v / 0.6) - 1) / 0.17) ** 2))
    threads = 0.75 + 0.16 * textures.noise(2, 90, stretch=3, shape=path.shape)
    return textures.blend(pile, textures.rgb("#ab9068"), path * threads)


@prop
def worn_carpet():
    """With the round that Ha walks every night trodden into it."""
    box((4.3, 2.1, 0.008), (0, 0, 0), fabric("#24484c"), 0.003)
    sheet((4.3, 2.1), (0, 0, 0.009), picture(_trodden(), 1), turn=FLAT)


def torch(node, power=40, at=(0.5, -1.1, 0.7)):
    """Choi's torch on the origin of a node, for a close-up."""
    with node:
        return spotlight(at, (0, 0, 0), power, DAY, cone=64, size=0.15, hidden=True)
