"""The cellar's boiler, and the signs by which it says what it lacks."""

from items.keys import boiler_key
from kit import *

RUSTY = metal("#7a5440", 0.6, 0.16).but(metallic=0.35)
BLACKED = metal("#3c4248", 0.36, 0.08).but(metallic=0.45)
RADIUS, AXIS, LENGTH = 0.76, 1.36, 0.9

FLAME = "M0 30C-30 28-26 0-16-10-14-4-12-2-10-1-10-16-4-24 2-32 4-18 22-10 22 10 22 22 12 30 0 30z"
DROP = "M0-32C8-16 22-4 22 9a22 21 0 0 1-44 0C-22-4-8-16 0-32z"
KEY = "M-8-6h44v12h-4v14h-8V6h-5v10h-8V6H-8a16 16 0 1 1 0-12zM-23-7a7 7 0 1 0 .1 0z"
CROSS = '<path d="M-24-24 24 24M24-24-24 24" stroke="#ff5a48" stroke-width="11"/>'
TICK = '<path d="M-26 2-8 20 26-22" fill="none" stroke="#7dffb0" stroke-width="11"/>'
STEAM = "".join(
    f'<path d="M{x} 28q-12-14 0-28t0-28" fill="none" stroke="#fff0d8" stroke-width="7"/>'
    for x in (-20, 0, 20)
)
SIGNS = {
    "no_power": (KEY, "#ffd070", CROSS),
    "no_water": (DROP, "#70c0ff", CROSS),
    "cold_water": (DROP, "#70c0ff", TICK),
    "hot_water": (FLAME, "#ff8a30", STEAM),
}


@prop
def boiler():
    """Parts: `front`, `panel`, `keyhole`, `controls`; hidden, `key`, `fire`, `buttons_lit`,
    `lamps_lit` and each of the SIGNS."""
    box((1.3, LENGTH - 0.04, 0.8), (0, -LENGTH / 2, 0), RUSTY, 0.03)
    box((1.46, LENGTH + 0.08, 0.1), (0, -LENGTH / 2 - 0.02, 0), BLACKED, 0.02)
    disc(RADIUS, LENGTH, (0, 0, AXIS), paint("#28443c", 0.3), 64)
    for y in (0.25, 0.6):
        ring(RADIUS, 0.016, (0, -y, AXIS), BRASS)
    funnel = curve([(0.27, 0), (0.17, 0.14), (0.16, 0.5), (0.24, 0.62), (0.15, 0.68), (0.15, 0.92)])
    lathe(funnel, (0, -0.58, AXIS + RADIUS - 0.07), BLACKED)
    ring(0.24, 0.018, (0, -0.58, AXIS + RADIUS + 0.55), COPPER, turn=FLAT)
    for side in (-1, 1):
        cylinder(0.018, 0.36, (side * 0.46, -0.8, AXIS + 0.55), BRASS)
        _gauge(35 * side - 20, at=(side * 0.46, -0.8, AXIS + 0.97))
    with group("front", at=(0, -LENGTH, AXIS)):
        frame(circle(RADIUS - 0.11, steps=64), 0.12, COPPER, 0.05)
        for x, z, _ in around(28, RADIUS - 0.075):
            ball(0.016, (x, -0.022, z), BRASS, 10)
        disc(RADIUS - 0.1, 0.02, (0, 0, 0), BLACKED, 64)
        wren_relief(0.2, at=(0, -0.02, 0.47))
        scroll(0.4, BRASS, at=(0, -0.025, -0.47))
        _panel(at=(0, -0.02, 0), name="panel")
    with group(at=(0, -LENGTH + 0.02, 0.16)):
        plate(arch(0.62, 0.38, 0.14), 0.004, (0, 0, 0), SOOT)
        frame(arch(0.62, 0.38, 0.14), 0.05, BLACKED, 0.04)
        for x in spread(7, 0.62):
            box((0.03, 0.02, 0.38 - 0.9 * x * x), (x, -0.025, 0), BLACKED)
        embers = lit("#ff7a20", 4)
        plate(arch(0.62, 0.38, 0.14), 0.006, (0, 0, 0), embers, name="fire", hidden=True)


@prop
def _gauge(reading):
    disc(0.1, 0.05, (0, 0.02, 0), BRASS)
    disc(0.085, 0.002, (0, -0.03, 0), IVORY)
    for x, z, angle in around(12, 0.06):
        box((0.005, 0.002, 0.018), (x, -0.033, z), INK, 0, turn=(0, angle, 0))
    box((0.008, 0.002, 0.07), (0, -0.035, 0), glaze("#b02820"), 0, turn=(0, reading, 0))


@prop
def _panel():
    plate(rectangle(0.98, 0.64, radius=0.05), 0.02, (0, 0, 0), paint("#262b31", 0.4), bevel=0.004)
    frame(rectangle(0.96, 0.62, radius=0.05), 0.022, BRASS, 0.03)
    with group(at=(-0.14, -0.02, 0.17)):
        frame(rectangle(0.4, 0.17), 0.018, BRASS, 0.014)
        sheet((0.4, 0.17), (0, -0.001, 0), glaze("#10161a"))
        for name, (outline, colour, verdict) in SIGNS.items():
            svg = f"""<path d="M0 0h200v85H0z" fill="#10161a"/>
              <path d="{outline}" transform="translate(60 43)" fill="{colour}" fill-rule="evenodd"/>
              <g transform="translate(146 43)" stroke-linecap="round">{verdict}</g>"""
            sign = printed(svg, 200, 85, glow=1)
            sheet((0.4, 0.17), (0, -0.002, 0), sign, name=name, hidden=True)
    with group(at=(0.33, -0.02, 0)):
        mark = f'<path d="{FLAME}" transform="translate(35 35)" fill="#f07828"/>'
        sheet((0.15, 0.15), (0, -0.001, 0.17), printed(mark, 70, 70, None))
        with group("keyhole", at=(0, 0, -0.08)):
            frame(circle(0.085), 0.02, COPPER)
            disc(0.085, 0.004, (0, 0, 0), BRASS)
            plate(keyhole(0.09), 0.001, (0, -0.004, 0), SOOT)
        boiler_key(at=(0.03, -0.035, -0.09), turn=(0, -32, 142), scale=2.8, name="key", hidden=True)
    with group(at=(-0.14, -0.02, -0.11)):
        with group("controls"):
            for x in spread(5, 0.6):
                ring(0.04, 0.007, (x, 0, 0.09), BRASS)
                ball((0.036, 0.022, 0.036), (x, 0, 0.09), glaze("#4a3014"))
                tube([(x, -0.002, -0.05), (x, -0.002, 0.05)], 0.006, COPPER)
                disc(0.05, 0.008, (x, 0, -0.09), COPPER)
                disc(0.038, 0.018, (x, 0, -0.09), IVORY.shaded(0.45))
        with group("buttons_lit", hidden=True):
            for x in spread(5, 0.6):
                disc(0.039, 0.024, (x, 0, -0.09), lit("#d8ffe4", 1.4))
        with group("lamps_lit", hidden=True):
            for x in spread(5, 0.6):
                ball((0.037, 0.024, 0.037), (x, 0, 0.09), glowing("#ffa030", 3))
