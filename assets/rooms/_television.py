"""Ha's television, and the pictures on its two discs."""

from items._makings import flake_art
from items.parlour import eject_button, gold_disc, power_button
from items.puzzles import silver_disc
from kit import *
from portraits.cast import ha
from rooms._board_parts import bezel, cap, recess, spot

TUBE = (0.7, 0.525)
TUBE_X, CONTROLS_X = -0.17, 0.385
PHOSPHOR = "#d8f2ff"
DARK_GLASS = printed(
    """<radialGradient id="bulge" cx=".42" cy=".36" r=".72"><stop stop-color="#4c5e5c"/>
      <stop offset="1" stop-color="#101818"/></radialGradient>
      <filter id="soft" y="-1" height="3"><feGaussianBlur stdDeviation="6"/></filter>
      <path d="M0 0h400v300H0z" fill="url(#bulge)"/>
      <path d="M36 110q0-72 130-78q-100 24-130 78" fill="#9cb4b4" filter="url(#soft)"/>""",
    400,
    300,
    roughness=0.22,
)
CHANNELS = [
    ('<circle r="42"/>', "264"),
    ('<path d="M0-46 50 40H-50z"/>', "342"),
    ('<path d="M-39-39h78v78h-78z"/>', "513"),
]
CODE_PLACES = [(x, 232) for x in (92, 164, 236, 308)]  # in the second disc's picture


def _broadcast(svg):
    """A picture of 400 by 300 as the tube shows it."""
    lines = "".join(f"M0 {y}h400" for y in range(0, 300, 3))
    return printed(
        f"""<radialGradient id="beam" r=".7"><stop stop-color="#3a6c90"/>
          <stop offset="1" stop-color="#0c2034"/></radialGradient>
          <path d="M0 0h400v300H0z" fill="url(#beam)"/><g fill="{PHOSPHOR}">{svg}</g>
          <path d="{lines}" stroke="#04101c" stroke-opacity=".3"/>""",
        400,
        300,
        glow=1.1,
        roughness=0.3,
    )


def _channel(number):
    """Its pips say how many channels there are, and which this is."""
    sign, digits = CHANNELS[number]
    pips = "".join(
        f'<path d="M{154 + 33 * pip} 250h26v7h-26z" opacity="{1 if pip == number else 0.25}"/>'
        for pip in range(len(CHANNELS))
    )
    bird = "L".join(f"{200 + 52 * x:.1f} {60 - 52 * z:.1f}" for x, z in WREN)
    return _broadcast(
        f"""<path d="M{bird}z" opacity=".55"/><g transform="translate(92 152)">{sign}</g>{pips}
          <text x="258" y="187" text-anchor="middle" font-family="DejaVu Sans" font-weight="bold"
            font-size="94">{digits}</text>"""
    )


def _confession():
    windows = "".join(f"M{x - 30} {y - 39}h60v78h-60z" for x, y in CODE_PLACES)
    return _broadcast(
        f"""<filter id="pale"><feColorMatrix
            values=".2 .45 .1 0 0 .26 .58 .13 0 .03 .28 .62 .14 0 .1 0 0 0 1 0"/></filter>
          <g filter="url(#pale)"><g transform="translate(8 -14) scale(.37)">{ha.on_record().whole("")}</g></g>
          <g transform="translate(300 102)">{flake_art(52, PHOSPHOR, 5)}</g>
          <path d="M0 184h400v116H0z" fill="#0c2034" opacity=".88"/>
          <path d="{windows}" fill="none" stroke="{PHOSPHOR}" stroke-opacity=".5" stroke-width="2"/>"""
    )


@textures.texture
def _static():
    grains = np.random.default_rng(1).random((240, 160)).repeat(2, axis=1) ** 2.2
    return grains[..., None] * (0.72, 0.86, 1) + 0.08


def _screen(material, name=None):
    """Any but the bare glass lies hidden on top of it."""
    outline = rectangle(*TUBE, radius=0.075)
    return plate(
        outline,
        0.002,
        spot(0, 0, 0.006 if name else 0.003),
        material,
        bevel=0,
        name=name,
        hidden=bool(name),
    )


@prop
def television():
    """Parts: `front`, the middle of its face; `left` and `right`, the channel keys; the sockets
    `power` and `eject`; `tray`; `digit_0` to `digit_3`, where the code goes. Hidden: `channel_0` to
    `channel_2`, `confession`, `noise`, `glow`, `led`, `keys_lit`, `power_key`, `eject_key`,
    `silver` and `gold`."""
    box((1.2, 0.52, 0.72), (0, 0, 0.36), WALNUT, 0.035)
    for x in (-1, 1):
        for y in (-1, 1):
            foot, hip = np.array([(x * 0.54, y * 0.23, 0), (x * 0.45, y * 0.16, 0.38)])
            tube([foot, hip], (0.014, 0.03), WALNUT, sides=14)
            tube([foot, foot + (hip - foot) * 0.16], (0.016, 0.018), BRASS, sides=14)
    with group("front", at=(0, -0.26, 0.72)):
        face = rectangle(1.11, 0.63, radius=0.03)
        plate(face, 0.003, (0, 0, 0), paint("#cdbb92"))
        frame(face, 0.012, BRASS, 0.012)
        with group(at=spot(TUBE_X, 0, 0.003)):
            _tube()
        with group(at=spot(CONTROLS_X, 0, 0.003)):
            _controls()
    with group(at=(0.3, 0.05, 1.08)):
        lathe(arc((0.07, 0.05), 0, 90, steps=8), (0, 0, 0), EBONY)
        for reach in (-0.2, 0.26):
            tube([(0, 0, 0.03), (reach, 0.03, 0.46)], 0.004, SILVER)
            ball(0.009, (reach, 0.03, 0.46), SILVER)
    wren(0.15, at=(-0.36, -0.05, 1.08), turn=-15)


def _tube():
    _screen(DARK_GLASS)
    frame(rectangle(TUBE[0] - 0.01, TUBE[1] - 0.01, radius=0.07), 0.028, EBONY, 0.03)
    for number in range(len(CHANNELS)):
        _screen(_channel(number), f"channel_{number}")
    _screen(_confession(), "confession")
    _screen(picture(_static(), 1, glow=1), "noise")
    _screen(lit("#9fd0ff", 1.1), "glow")
    for index, (x, y) in enumerate(CODE_PLACES):
        at = spot((x / 400 - 0.5) * TUBE[0], (0.5 - y / 300) * TUBE[1], 0.002)
        disc(0.01, 0.0005, at, SOOT, 8, name=f"digit_{index}")


def _controls():
    recess(0.22, 0.1, fabric("#4a3420", 0.1), at=spot(0, 0.225), scale=(1, 0.6, 1))
    for x in spread(9, 0.22):
        box((0.005, 0.008, 0.1), (x, -0.003, 0.175), BRASS, 0.002)
    glowing_keys = group("keys_lit", hidden=True)
    for side, name in ((-1, "left"), (1, "right")):
        arrow = [(side * x, z) for x, z in [(-0.011, -0.018), (0.019, 0), (-0.011, 0.018)]]
        with group(name, at=spot(side * 0.066, 0.09)):
            bezel(0.07, scale=0.52)
            cap(0.066, glaze("#24211f"), scale=0.52)
            plate(arrow, 0.001, spot(0, 0, 0.0125), paint("#8c8068"), bevel=0)
        with glowing_keys:
            plate(arrow, 0.001, spot(side * 0.066, 0.09, 0.014), glowing("#ffc060", 3), bevel=0)
    for x, name, key in ((-0.066, "power", power_button), (0.066, "eject", eject_button)):
        with group(name, at=spot(x, -0.025)):
            recess(0.12, 0.12, scale=0.6)
            disc(0.009, 0.01, (0, 0, 0), STEEL, 12)
            ring(0.018, 0.002, spot(0, 0, 0.004), COPPER)
        key(at=spot(x, -0.025, 0.006), scale=1.7, name=f"{name}_key", hidden=True)
    ball(0.009, spot(0, -0.025), glaze("#401410"))
    ball(0.0095, spot(0, -0.025), glowing("#ff5030", 9), name="led", hidden=True)
    recess(0.42, 0.09, at=spot(0, -0.135), scale=0.55)
    with group("tray", at=spot(0, -0.135, 0.002)):
        plate(rectangle(0.222, 0.04, radius=0.005), 0.01, (0, 0, 0), STEEL, bevel=0.002)
        for reach in (0.013, 0.004):
            ring(reach, 0.0015, spot(0, 0, 0.01), INK)
        with group(at=(0, 0.112, 0), turn=FLAT):
            plate(rectangle(0.21, 0.22), 0.004, (0, 0, 0), paint("#3a3e44"))
            plate(circle(0.096), 0.001, spot(0, 0, 0.004), paint("#15171a"), [circle(0.02)])
            ring(0.097, 0.002, spot(0, 0, 0.005), STEEL)
            silver_disc(at=spot(0, 0, 0.007), scale=1.55, name="silver", hidden=True)
            gold_disc(at=spot(0, 0, 0.007), scale=1.55, name="gold", hidden=True)
    wren_relief(0.06, at=spot(0, -0.235))
