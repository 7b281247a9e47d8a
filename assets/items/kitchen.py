"""From the kitchen and the pantry."""

from items._makings import *
from items.hardware import axle
from items.keys import pantry_key


@item(size=0.38)
def gas_hose():
    rubber = paint("#e2702a", 0.5)
    turns = np.linspace(0, 4 * np.pi, 48)
    reach = 0.062 + 0.0012 * turns
    coil = np.column_stack([reach * np.sin(turns), -0.0022 * turns, -reach * np.cos(turns)])
    ends = (-0.075, 0, -0.066), (0.075, -0.028, -0.08)
    tube([ends[0], *coil, ends[1]], 0.0095, rubber)
    nozzle = mm(0, 0, 12, 0, 12, 14, 15, 14, 15, 25, 8, 25, 8, 38, 5, 38, 5, 30)
    for side, end in zip((-1, 1), ends):
        lathe(nozzle, end, BRASS, 12, turn=(0, 90 * side, 0))


@item(size=0.34)
def gas_valve():
    rod(mm(7, 8, 7, 0, 10, 0, 10, 84, 7, 84, 7, 76), -0.042, BRASS)
    for x in (-0.034, 0.021):
        rod(mm(0, 0, 16, 0, 16, 13, 0, 13), x, OLD_BRASS, 6)
    ball(0.019, (0, 0, 0), BRASS)
    cylinder(0.007, 0.036, (0, 0, 0), BRASS, 12)
    with group(at=(0, 0, 0.036)):
        wings = mirrored(smooth(0, -5, 9, -4, 26, -5, 35, 6, 27, 17, 9, 8, 0, 8))
        slab(wings, 0.009, RED_ENAMEL, bevel=0.003)
        ball((0.008, 0.008, 0.01), (0, 0, 0.002), BRASS, 12)


@item(size=0.35, seen_from=(-18, 20))
def ice_block():
    size = (0.14, 0.06, 0.085)
    ice = Material("#7fd0ff", 0.12, opacity=0.4, glow=0.8, shadow=False)
    frost = Material("#f0faff", 0.6, opacity=0.75, shadow=False)
    pantry_key(at=(0.002, 0, 0.043), turn=(0, 14, 0), scale=0.9)
    box(size, (0, 0, 0), ice, 0.0125)
    for side in (-1, 1):
        wire(rectangle(0.124, 0.069, (0, 0.0425), 0.008)[4:17], 0.0012, frost, side * 0.0292, 4)
    for crack in [mm(62, 72, 48, 64, 44, 54), mm(48, 64, 36, 68), mm(-58, 10, -44, 18, -30, 14)]:
        wire(crack, 0.0007, frost, -0.03, 4)
    for x, y, z in np.random.default_rng(2).uniform(-1, 1, (9, 3)):
        ball(0.002, (x * 0.055, y * 0.02, 0.043 + z * 0.03), frost, 6)


@item(size=0.42, tilt=(0, -42, 0))
def jar_opener():
    """It lies along x, jaws to the right."""
    for side in (-1, 1):
        with group(at=(0, side * 0.002, 0), scale=(1, 1, side)):
            teeth = [
                (0.05 + r * np.cos(a), r * np.sin(a))
                for a, r in zip(np.radians(np.linspace(165, 25, 15)), [0.034, 0.029] * 8)
            ]
            jaw = [*mm(-30, -19, 4, -4), *teeth, *arc(0.043, 25, 150, (0.05, 0), 12)]
            slab([*jaw, *mm(-4, 5, -30, -10)], 0.004, TOOL_STEEL, bevel=0.0005)
            grip = smooth(-26, -13, -60, -23, -105, -21)
            wire(grip, (0.007, 0.009, 0.0095, 0.008), paint("#3f9a6c", 0.35), sides=10)
            ball(0.008, (-0.105, 0, -0.021), paint("#3f9a6c", 0.35), 10)
    disc(0.006, 0.012, (0, 0.006, 0), BRASS, 14)


@item(size=0.31, seen_from=(-8, 16))
def jam_jar():
    jam = glaze("#7a1f40").but(roughness=0.1)
    lathe([*smooth(0, 0, 38, 1, 45, 12, 45, 76, 38, 92), (0, 0.092)], (0, 0, 0), jam)
    neck = mm(38, 90, 37, 96, 39, 98, 37, 100, 39, 102, 37, 104, 37, 108, 34, 108, 34, 92)
    lathe(neck, (0, 0, 0), Material("#c8dce0", 0.1, opacity=0.5))
    plums = """<path d="M3 3h64v44H3z" fill="none" stroke="#9c2a20" stroke-width="1.2"/>
      <ellipse cx="27" cy="30" rx="11" ry="12" fill="#6a2c78"/>
      <ellipse cx="44" cy="31" rx="10" ry="11" fill="#8c3a80"/>
      <path d="M28 19q2-8 8-11q5 4 7 13" fill="none" stroke="#4a3420" stroke-width="1.6"/>
      <path d="M36 9q11-7 20 3q-11 6-20-3z" fill="#4c8a3c"/>
      <path d="M21 25q-3 5 0 10" fill="none" stroke="#d8b0e0" stroke-width="1.6"/>"""

    def label(u, v):
        angle = (u - 0.5) * 1.8
        return 0.0456 * np.sin(angle), -0.0456 * np.cos(angle), 0.02 + 0.05 * v

    surface(label, (12, 1), (0, 0, 0), printed(plums, 70, 50))
    with moving("jam_jar_axle", (0, 0, 0.068)):
        axle(turn=ALONG)
    with moving("jam_jar_lid", at=(0, 0, 0.096)):
        lathe(mm(41, 0, 41, 15), (0, 0, 0), BRASS, flutes=16)
        lathe(mm(43, 14, 42, 18, 36, 19, 0, 19), (0, 0, 0), BRASS)
        cylinder(0.034, 0.001, (0, 0, 0.019), RED_ENAMEL)


@item(size=0.42, tilt=(0, -35, 0), seen_from=(-18, 35))
def oven_handle():
    """Its feet stand against a door at y = 0, 0.2 apart."""
    with group(at=(0, -0.045, 0)):
        rod(smooth(11, 0, 17, 40, 19, 90, 17, 140, 11, 180), -0.09, glaze("#3a72b4"))
    for side in (-1, 1):
        with group(at=(side * 0.1, 0, 0)):
            lathe(smooth(22, 0, 20, 5, 9, 11, 8, 36), (0, 0, 0), SILVER, 20, turn=FORWARD)
            disc(0.022, 0.002, (0, 0.001, 0), SILVER, 20)
            ball(0.017, (0, -0.045, 0), SILVER, 16)
            ball(0.008, (side * 0.02, -0.045, 0), SILVER, 10)
