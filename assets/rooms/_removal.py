"""What the shut-up house of episode 2 is full of: crates, sheets, pale squares and snow light."""

from kit import *
from rooms._crayon import placed
from rooms._daylight import day_sky

SNOW_LIGHT = "#a6c6ff"
DRIFT = Material("#f2f6ff", 0.8, texture=textures.mottle(0.02), tile=0.5, bump=0.02)
SHEET = fabric("#d8dce0")
STENCIL = "#33261e"
THIS_WAY_UP = (
    "M-34 22v-26h-11l17-24l17 24h-11v26zM22 22v-26h-11l17-24l17 24h-11v26zM-45 28h90v8h-90z"
)
FRAGILE = "M-22-34h44q2 34-18 40v20h14v8h-36v-8h14v-20q-20-6-18-40z"
FLAME = "M0-40q4 20 18 30q4-8 3-15q18 22 8 44q-8 18-29 18t-29-18q-7-18 8-34q1 12 8 15q-3-24 13-40z"


@prop
def packing_crate(size=(0.7, 0.55, 0.55), sign=THIS_WAY_UP, ink=STENCIL):
    """Nailed shut, with a sign stencilled on its front."""
    _, depth, height = size
    crate(size)
    stencil = printed(placed(f'<path d="{sign}" fill="{ink}"/>', 50, 50, 1), 100, 100, None)
    sheet((height * 0.62,) * 2, (0, -depth / 2 - 0.002, height / 2), stencil)


@prop
def crate_stack(count=3, size=(0.8, 0.55, 0.58)):
    """Each a little smaller than the one below, and none quite straight."""
    z = 0
    for index in range(count):
        measures = tuple(np.array(size) * (1 - 0.1 * index))
        sign, askew = (THIS_WAY_UP, FRAGILE)[index % 2], (0, 7, -6, 4)[index]
        packing_crate(measures, sign, at=(askew / 200, 0, z), turn=askew)
        z += measures[2] + 0.01


@prop
def sheeted(*blocks, seed=0):
    """A dust sheet over furniture, which is given as blocks (x, y, width, depth, height)."""
    blocks = np.array(blocks, float)
    low = (blocks[:, :2] - blocks[:, 2:4] / 2).min(axis=0)
    high = (blocks[:, :2] + blocks[:, 2:4] / 2).max(axis=0)
    middle, half, hem = (low + high) / 2, (high - low) / 2, 0.17

    def point(u, v):
        angle = 2 * np.pi * u
        rim = [np.sign(c) * np.abs(c) ** 0.3 for c in (np.cos(angle), np.sin(angle))]
        inside, skirt = np.minimum((1 - v) / 0.6, 1), np.clip((0.4 - v) / 0.4, 0, 1)
        x, y = (middle[axis] + rim[axis] * half[axis] * inside for axis in (0, 1))
        z = np.zeros_like(x)
        for block_x, block_y, width, depth, height in blocks:
            off_x = np.maximum(np.abs(x - block_x) - width / 2, 0)
            off_y = np.maximum(np.abs(y - block_y) - depth / 2, 0)
            sag = np.hypot(np.hypot(off_x, off_y), 0.03) - 0.03
            z = np.maximum(z, height - 2.4 * sag)
        z += 0.014 * np.sin(29 * x + 4 * np.sin(9 * y + seed)) + 0.016
        pleats = np.sin(30 * (x - 0.9 * y) + 2.6 * np.sin(7 * (x + y) + seed) + 3 * skirt)
        out = np.sqrt(skirt) * (0.035 + hem * (0.3 + 0.27 * pleats))
        return x + rim[0] * out, y + rim[1] * out, z * (1 - skirt) + 0.008

    surface(point, (360, 80), (0, 0, 0), SHEET)


@prop
def sheeted_armchair():
    sheeted(
        (0, -0.03, 0.8, 0.76, 0.52),
        (0, 0.3, 0.72, 0.16, 1.14),
        (-0.38, 0, 0.14, 0.7, 0.72),
        (0.38, 0, 0.14, 0.7, 0.72),
    )


@prop
def pale_patch(outline, paper_):
    """Wallpaper that a picture has kept from the smoke, with a line of dust and the nail."""
    plate(outline, 0.002, (0, 0, 0), paper_, bevel=0)
    tube(upright([*outline, outline[0]], -0.001), 0.004, paint("#3a2c26"), sides=4)
    (x, _), (_, top) = np.mean(outline, axis=0), np.max(outline, axis=0)
    disc(0.011, 0.03, (x, 0, top - 0.07), IRON, 8)


@prop
def snow_heap(width, depth, height, seed=0):
    """Rounded in plan."""

    def point(u, v):
        angle, reach = 2 * np.pi * u, 1 - v
        x, y = (reach * np.sign(c) * np.abs(c) ** 0.7 for c in (np.cos(angle), np.sin(angle)))
        lumps = 1 + 0.2 * np.sin(5 * x + seed) + 0.12 * np.sin(11 * x + 4 * y + 2 * seed)
        return x * width / 2, y * depth / 2, height * lumps * (1 - reach**2.2)

    surface(point, (56, 18), (0, 0, 0), DRIFT)


@prop
def snowy_night(width=3.6):
    """What a window shows; the origin is on the outer face of the wall, behind its middle."""
    day_sky(width * 1.6, (0, 1.5, 0.3), "#4868a8", "#b4c8ec", "#8ca4d4", 0.3)
    snow = glowing("#dce8ff", 0.9)
    ball((width, 0.2, 0.75), (-0.7, 1.3, -1.05), snow)
    tree(2.3, 3, 5, Material("#28344e", shadow=False), at=(0.3, 1.05, -1.15), scale=(1, 0.25, 1))
    for x, y, z, size in np.random.default_rng(2).random((150, 4)):
        at = (2 * x - 1, 0.1 + 0.6 * y, 2.2 * z - 0.9)
        ball(0.004 + 0.007 * size, at, glowing("#ffffff", 1.3), 6)


@prop
def storm_lantern(power=40):
    """Jay's; 0.36 high under its handle."""
    red = paint("#a8322a")
    lathe([(0, 0), (0.085, 0), (0.085, 0.05), (0.05, 0.075), (0.04, 0.09)], (0, 0, 0), red)
    lathe(curve([(0.04, 0.09), (0.068, 0.16), (0.04, 0.26)]), (0, 0, 0), lit("#ffd08c", 4))
    lathe([(0.058, 0.26), (0.036, 0.29), (0.036, 0.33), (0.05, 0.335), (0, 0.36)], (0, 0, 0), red)
    for side in (-1, 1):
        stay = [(0.075, 0.04), (0.1, 0.1), (0.098, 0.26), (0.03, 0.31)]
        tube(upright(np.array(curve(stay)) * (side, 1)), 0.008, red)
    tube(upright(arc((0.098, 0.2), 0, 180, (0, 0.26))), 0.003, STEEL)
    lamp((0, 0, 0.17), power, size=0.05)
