"""The six items of the opening."""

from kit import *

VELVET = fabric("#6e1c28", 0.08)
WAX = glaze("#a5281f").but(roughness=0.35)
KEY_IRON = metal("#9097a0", 0.36, 0.09)
PEN = 'fill="none" stroke="#2a2030" stroke-linecap="round" stroke-linejoin="round"'
BORDER = f'<path d="M7 7h126v86H7z" {PEN} stroke-width=".9"/><path d="M9.5 9.5h121v81H9.500z" {PEN} stroke-width=".3"/>'
TURN_OVER = f"""{BORDER}<g {PEN} stroke-width="2.2">
  <path d="M44 68C20 74 44 83 70 83S116 76 100 69"/><path d="M103 77 99 68.5 109 66.5"/></g>"""
LANTERN = f"""{BORDER}<g {PEN} stroke-width="1.6">
  <circle cx="56" cy="16" r="3.5"/><path d="M52 20h8l15 12H37zM40 32l4 34h24l4-34M48 32l2 34M64 32l-2 34"/>
  <path d="M41 66h30v4H41zM43 70h26v13H43zM47 73h18v7H47zM56 83v4"/><circle cx="56" cy="76.5" r=".8"/>
  <path d="M56 60c-6-4-3-10 0-16c3 6 6 12 0 16z" fill="#d9982e"/>
  <path d="M33 42l-9-3M33 51l-11 1M79 42l9-3M79 51l11 1" stroke-width="1"/>
  <path d="M120 52C120 70 100 77 77 77M86 70l-9 7 10 6" stroke="#9c2a20" stroke-width="3"/></g>"""


@item(tilt=(0, 28, 0))
def winding_key():
    wing = curve(
        [
            (0, 0.05),
            (0.012, 0.053),
            (0.036, 0.06),
            (0.047, 0.08),
            (0.036, 0.099),
            (0.016, 0.095),
            (0.005, 0.083),
            (0, 0.084),
        ]
    )
    eyes = [circle((0.011, 0.012), (side * 0.027, 0.079), 20) for side in (-1, 1)]
    plate(mirrored(wing), 0.005, (0, 0.0025, 0), BRASS, eyes, 0.0012)
    for side in (-1, 1):
        ring(0.0122, 0.0014, (side * 0.027, -0.0022, 0.079), BRASS, scale=(0.94, 1, 1))
    barrel = [
        (0.0045, 0.012),
        (0.0045, 0),
        (0.008, 0),
        (0.008, 0.02),
        (0.0062, 0.022),
        (0.0062, 0.04),
    ]
    collar = curve(
        [
            (0.0062, 0.041),
            (0.0095, 0.044),
            (0.006, 0.048),
            (0.0075, 0.056),
            (0.005, 0.08),
            (0, 0.088),
        ],
        3,
    )
    lathe(barrel + collar, (0, 0, 0), BRASS, 20)
    cylinder(0.0046, 0.002, (0, 0, 0.004), SOOT, 12)


@item(size=0.4, tilt=(0, -8, 0), seen_from=(-14, 10))
def porch_note():
    box((0.14, 0.0012, 0.1), (0, 0, 0), PAPER, 0.0004)
    sheet((0.139, 0.099), (0, -0.0008, 0.05), printed(TURN_OVER, 140, 100))
    sheet((0.139, 0.099), (0, 0.0008, 0.05), printed(LANTERN, 140, 100), turn=180, name="target")
    with group(at=(0, -0.0008, 0.061)):
        blob = [
            (x * r, z * r)
            for x, z, a in around(36, 1)
            for r in [0.0225 + 0.0012 * np.sin(a * 0.087) + 0.0008 * np.sin(a * 0.14)]
        ]
        plate(blob, 0.002, (0, 0, 0), WAX, bevel=0.0009)
        ring(0.0185, 0.0014, (0, -0.002, 0), WAX)
        wren_relief(0.026, paint("#e0a04c"), at=(-0.001, -0.002, 0))


@item(size=0.38, pose=(0, 0, -62), seen_from=(-8, 16), tilt=(0, -12, 0))
def crank():
    """Its square end points away from the viewer; the origin is where that end leaves a socket."""
    box((0.02, 0.04, 0.02), (0, 0.015, -0.01), KEY_IRON, 0.002)
    disc(0.017, 0.012, (0, -0.003, 0), BRASS, 20)
    arm = [
        (0, -0.01, 0),
        (0, -0.04, 0),
        (0, -0.058, -0.02),
        (0, -0.06, -0.07),
        (0, -0.062, -0.12),
        (0, -0.08, -0.14),
        (0, -0.11, -0.14),
    ]
    tube(curve(arm, 4), 0.009, KEY_IRON, sides=12)
    with group(at=(0, -0.1, -0.14), turn=FORWARD):
        cylinder(0.014, 0.012, (0, 0, 0), BRASS)
        lathe(
            curve([(0.012, 0.012), (0.013, 0.03), (0.02, 0.07), (0.017, 0.092), (0, 0.1)]),
            (0, 0, 0),
            WALNUT.but(tile=0.2),
            20,
        )
        ball(0.007, (0, 0, 0.099), BRASS, 10)


@item(size=0.3, seen_from=(-32, 24))
def signet_ring():
    """Its face looks at the viewer; the origin is the middle of the face's back."""
    hoop = [(x, y, 0) for x, y in arc(0.0125, -90, 270, (0, 0.0115), 36)]
    tube(hoop, (0.0042, 0.003, 0.0021, 0.0019, 0.0021, 0.003, 0.0042), BRASS, scale=(1, 1, 1.7))
    head = [
        (0, -0.002),
        (0.008, -0.002),
        (0.0125, 0.003),
        (0.013, 0.006),
        (0.012, 0.007),
        (0.011, 0.006),
    ]
    lathe(head, (0, 0, 0), BRASS, turn=FORWARD)
    disc(0.0112, 0.001, (0, -0.005, 0), glaze("#174a50"))
    wren_relief(0.0165, at=(-0.0005, -0.006, 0))


@item(size=0.42, pose=(0, 0, 0), tilt=(0, -42, 0), seen_from=(-12, 12))
def front_key():
    """It lies along x, bow to the left."""
    gear(0.03, 14, BRASS, depth=0.006, at=(-0.062, 0.003, 0))
    collar = curve([(0.004, 0), (0.008, 0.005), (0.005, 0.01), (0.0075, 0.015), (0.0046, 0.02)], 3)
    shank = [*collar, (0.0042, 0.088), (0.006, 0.09), (0.0042, 0.093), (0.0042, 0.126), (0, 0.13)]
    lathe(shank, (-0.037, 0, 0), KEY_IRON, 16, turn=(0, 90, 0))
    wards = [
        (0, 0),
        (0, -26),
        (6, -26),
        (6, -17),
        (10, -17),
        (10, -26),
        (16, -26),
        (16, -21),
        (20, -21),
        (20, -26),
        (26, -26),
        (26, -15),
        (21, -15),
        (21, -10),
        (26, -10),
        (26, 0),
    ]
    plate(np.array(wards) / 1000, 0.004, (0.06, 0.002, 0), KEY_IRON, bevel=0.0006)


@item(size=0.33, seen_from=(-24, 22))
def wren_box():
    width, depth, height, lid = 0.22, 0.14, 0.095, 0.045
    walnut = WALNUT.but(colour="#96603a", tile=0.3)
    box((width + 0.012, depth + 0.012, 0.012), (0, 0, 0.008), walnut)
    _tray(width, depth, height - 0.01, 0.01, walnut)
    box((width - 0.018, depth - 0.018, 0.03), (0, 0, height - 0.027), VELVET, 0.013)
    with group("wren_box_key", at=(-0.002, 0.004, height + 0.017), turn=(-48, 0, 0)):
        front_key(scale=0.92)
    with group("wren_box_seal", at=(0, -depth / 2, 0.055)):
        hollow = [(0.035, 0), (0.034, 0.006), (0.029, 0.008), (0.026, 0.002)]
        lathe(hollow, (0, 0, 0), BRASS, turn=FORWARD)
        disc(0.027, 0.002, (0, 0, 0), metal("#4c3a20", 0.5))
        wren_relief(0.039, at=(-0.001, -0.002, 0))
    signet_ring(
        name="wren_box_ring", at=(0, -depth / 2 - 0.011, 0.055), turn=180, scale=2, hidden=True
    )

    with group("wren_box_lid", at=(0, depth / 2, height + 0.001)), group(at=(0, -depth / 2, 0)):
        _tray(width, depth, lid, 0, walnut)
        box((width, depth, 0.008), (0, 0, lid - 0.004), walnut, 0.003)
        box((width - 0.02, depth - 0.02, 0.002), (0, 0, lid - 0.0062), VELVET, 0)
        with group(at=(0, 0, lid + 0.004), turn=FLAT):
            inlay = [(0, 0), (0, 0.001), (0.002, 0.001), (0.002, 0)]
            moulding(rectangle(width - 0.055, depth - 0.045, radius=0.012), inlay, (0, 0, 0), BRASS)
            gear(0.028, 16, depth=0.0015)
            for side in (-1, 1):
                gear(0.016, 9, spokes=0, depth=0.0015, at=(side * 0.04, 0, 0))
        _corners(width, depth, lid - 0.019)
    _corners(width, depth, 0.019)
    for x in (-1, 1):
        cylinder(
            0.004, 0.03, (x * 0.06 - 0.015, depth / 2 + 0.001, height), BRASS, 12, turn=(0, 90, 0)
        )
        scroll(0.05, BRASS, at=(x * 0.068, -depth / 2, 0.062), scale=(-x, 1, 1))
        for y in (-1, 1):
            ball(0.009, (x * (width / 2 - 0.008), y * (depth / 2 - 0.008), 0.006), BRASS, 12)


def _tray(width, depth, height, z, material):
    for side in (-1, 1):
        box((width, 0.01, height), (0, side * (depth / 2 - 0.005), z), material, 0.0015)
        box((0.01, depth - 0.02, height), (side * (width / 2 - 0.005), 0, z), material, 0.0015)


def _corners(width, depth, z):
    for x in (-1, 1):
        for y in (-1, 1):
            box(
                (0.024,) * 3,
                (x * (width / 2 - 0.0105), y * (depth / 2 - 0.0105), z + 0.0005),
                BRASS,
                0.002,
            )
