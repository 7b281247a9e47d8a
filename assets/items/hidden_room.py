"""From the foot of the hidden stair, and from the rebuilt workshop."""

from items._makings import *

DIAGONAL = {"tilt": (0, -42, 0), "seen_from": (-14, 14)}


@item(size=0.34, **DIAGONAL)
def battery():
    rod(mm(0, 0, 14, 0, 15, 1, 15, 57, 14, 58, 5, 58, 5, 62, 0, 62), -0.031, SILVER, 24)
    rod(mm(15.3, 2, 15.3, 38), -0.031, paint("#28508c", 0.3), 24)
    rod(mm(15.3, 38, 15.3, 56), -0.031, paint("#e8a030", 0.3), 24)
    for size, x, ink in [((11, 3), 16, INK), ((3, 11), 16, INK), ((3, 11), -17, CHINA)]:
        plate(rectangle(*np.array(size) / 1000), 0.002, (x / 1000, -0.0138, 0), ink, bevel=0)


@item(size=0.37, pose=-38, tilt=(0, 0, 75), seen_from=(0, 28))
def torch():
    """It lies along x and shines to the left; the cap is at the right."""
    with group(scale=(-1, 1, 1)):
        rod(mm(16, 10, 16, 0, 19, 0, 19, 100), -0.07, RED_ENAMEL, 24)
        rod(mm(18, 0, 20.5, 1, 20.5, 61, 18, 62), -0.062, IRON, flutes=12)
        head = [*smooth(20, 0, 22, 12, 33, 30), *mm(35, 31, 35, 44, 31, 44, 30, 38, 8, 24, 0, 24)]
        rod(head, 0.028, SILVER, 28)
        ball(0.007, (0.058, 0, 0), glaze("#f4e8b0"), 12)
    box((0.022, 0.012, 0.007), (-0.012, 0, 0.017), IVORY, 0.002)
    with moving("torch_battery", (0.038, 0, 0)):
        battery()
    with moving("torch_cap", at=(0.066, 0, 0)):
        rod(mm(21, 0, 21, 13), 0, BRASS, flutes=12)
        rod(mm(22, 12, 20, 16, 0, 16), 0, BRASS, 24)
        box((0.002, 0.03, 0.004), (0.0153, 0, -0.002), SOOT, 0)


@item(size=0.3, seen_from=(-28, 20))
def washer():
    lathe(mm(8, 0, 19, 0, 19, 1.4, 18, 2, 9, 2, 8, 1.4, 8, 0), (0, 0, 0), STEEL, 40, turn=FORWARD)
    ring(0.013, 0.0003, (0, -0.002, 0), IRON)


@item(size=0.42, **DIAGONAL)
def nail():
    iron = metal("#dfe4ec", 0.4, 0.05).but(metallic=0.3)  # A mirror would be lost in the gloom.
    rod(smooth(0, 0, 11, 1.5, 13, 4, 4.5, 7), -0.065, iron, 14)
    wire(mm(-60, 0, -10, 0, 20, 0.6, 48, 2.5), 0.0042, iron, sides=8)
    wire(mm(48, 2.5, 66, 4), (0.0042, 0.0002), SILVER, sides=8)
    for x in (-0.052, -0.048, -0.044):
        ring(0.004, 0.0007, (x, 0, 0), RUST, turn=90)


@item(size=0.3, seen_from=(-42, 18))
def switch_knob():
    """Its stem points away from the viewer."""
    lathe(mm(0, -12, 4, -12, 4, 0, 11, 0, 11, 4, 8, 7), (0, 0, 0), BRASS, 20, turn=FORWARD)
    pearl = smooth(7, 6, 10, 10, 18, 16, 19, 23, 12, 31, 0, 33)
    lathe(pearl, (0, 0, 0), glaze("#f6f2ec"), 28, turn=FORWARD)
    ring(0.0125, 0.0007, (0, -0.0305, 0), BRASS)


@item(size=0.32, pose=(14, 0, 0), seen_from=(-22, 20))
def toffee_tin():
    outline, teal = rectangle(0.14, 0.095, radius=0.02), paint("#2f9488", 0.35)
    inside = rectangle(0.136, 0.091, radius=0.018)
    plate(outline, 0.042, (0, 0, 0), teal, [inside], 0.0005, turn=FLAT)
    plate(inside, 0.03, (0, 0, 0), OLD_BRASS, turn=FLAT)
    plate(rectangle(0.144, 0.099, radius=0.022), 0.004, (0, 0, 0), BRASS, turn=FLAT)
    for x, y, colour in [
        (-0.046, -0.02, "#4c8ae0"),
        (0.044, 0.015, "#e0503c"),
        (-0.04, 0.02, "#e8c040"),
    ]:
        ball(0.009, (x, y, 0.039), glaze(colour), 12)
    switch_knob(name="toffee_tin_knob", at=(0, 0.008, 0.038), turn=(-35, 0, 15))
    with moving("toffee_tin_lid", at=(0, 0.0495, 0.04)), group(at=(0, -0.0495, 0), turn=FLAT):
        rim = rectangle(0.145, 0.1, radius=0.022)
        plate(rim, 0.03, (0, 0, 0), RED_ENAMEL, [outline], 0.0005)
        plate(rim, 0.004, (0, -0.029, 0), RED_ENAMEL, bevel=0.0015)
        plate(rectangle(0.148, 0.103, radius=0.023), 0.007, (0, 0.002, 0), RUST, [outline])
        sweet = """<rect x="4" y="4" width="122" height="78" rx="16" fill="#f4e4bc"
            stroke="#d8a040" stroke-width="3"/>
          <g stroke="#6a3418" stroke-width="2" stroke-linejoin="round" transform="rotate(-12 65 43)">
          <path d="M46 43 18 25l5 18-5 18zM84 43l28-18-5 18 5 18z" fill="#2f9488"/>
          <rect x="41" y="25" width="48" height="36" rx="14" fill="#d8862c"/>
          <path d="M55 26q8 17 0 34M72 26q8 17 0 34" fill="none" stroke="#f4e4bc" stroke-width="4"/></g>"""
        decal(sweet, 130, 86, (0, -0.0333, 0))
        for x, z, reach in [(-0.05, -0.05, 0.014), (0.02, -0.05, 0.009), (0.05, -0.05, 0.012)]:
            ball((reach, reach * 0.9, 0.0012), (x, -reach, z), RUST, 10)


@item(size=0.45, **DIAGONAL)
def file():
    rod(smooth(0, 0, 11, 3, 16, 22, 12, 52, 9, 68), -0.115, OAK.but(tile=0.15))
    rod(mm(9.5, 0, 9.5, 12, 0, 13), -0.048, BRASS)
    cuts = "".join(f"M{x} 0l14 28M{x} 28l22-28" for x in range(-20, 150, 5))
    teeth = f'<path d="M0 0h150v28H0z" fill="#c0c6ce"/><path d="{cuts}" stroke="#4c525c"/>'
    blade = mm(
        -36, -3, -26, -4, -18, -13, 70, -13, 114, -8, 114, 8, 70, 13, -18, 13, -26, 4, -36, 3
    )
    slab(blade, 0.005, printed(teeth, 150, 28, roughness=0.4, metallic=0.5))


@prop
def wooden_button():
    """Bare, with its face at y = -0.022. The middle door has three more."""
    turned = [*mm(0, -14, 12, -14, 12, 0, 43, 0), *smooth(45, 4, 44, 17, 37, 22), (0, 0.022)]
    lathe(turned, (0, 0, 0), PINE.but(tile=0.25), 36, turn=FORWARD)


@item(size=0.31)
def door_button():
    wooden_button()
    blue = paint("#1f4f94")
    with group(at=(0, -0.022, 0), turn=(0, -30, 0)):
        plate(circle(0.013, (-0.018, 0)), 0.001, (0, 0, 0), blue, [circle(0.006, (-0.018, 0))], 0)
        bit = mm(-6, -3, 14, -3, 14, -14, 19, -14, 19, -8, 23, -8, 23, -14, 28, -14, 28, 3, -6, 3)
        plate(bit, 0.0011, (0, 0, 0), blue, bevel=0)


@prop
def _wing(engraved):
    """Its shoulder is at the origin and its tip to the right."""
    for feather in range(7):
        length = 0.078 - 0.0062 * feather
        with group(at=(0, -0.0005 * feather, 0), turn=(0, -18 + 11 * feather, 0)):
            quill = np.array(smooth(0, 0, 45, -7, 90, -7, 100, 1, 88, 7, 40, 6, 2, 2))
            slab(quill * (length * 10, 1), 0.002, BRASS, bevel=0.0006)
            if feather < engraved:
                barbs = "".join(f"M{x + 4} 3L{x} 7l4 4" for x in range(22, int(length * 900), 4))
                lines = f'<path d="M0 7H{length * 950:.0f}{barbs}" {PEN} stroke-width=".55"/>'
                for side in (-1, 1):
                    decal(lines, 80, 14, (0.04, side * 0.00115, 0))
    ball((0.021, 0.0055, 0.015), (0.012, -0.0015, -0.003), OLD_BRASS, 14, turn=(0, 15, 0))
    disc(0.003, 0.016, (0.003, 0.008, 0), STEEL, 10)


@item(size=0.42, seen_from=(-10, 12))
def left_wing():
    _wing(7, turn=180, scale=(1, -1, 1))


@item(size=0.36, seen_from=(-10, 12))
def right_wing():
    _wing(3)


@item(size=0.34, seen_from=(-25, 25))
def hatch_handle():
    """A tee whose square spindle points away from the viewer."""
    box((0.008, 0.02, 0.008), (0, 0.008, -0.004), TOOL_STEEL, 0.0008)
    stem = [(0, 0), *smooth(15, 0, 13, 3, 6, 7, 5, 22)]
    lathe(stem, (0, 0, 0), OLD_BRASS, 20, turn=FORWARD)
    with group(at=(0, -0.026, 0)):
        ball(0.0095, (0, 0, 0), BRASS, 14)
        for side in (-1, 1):
            with group(scale=(side, 1, 1)):
                rod(smooth(5, 0, 5.5, 8, 9, 20, 6, 27, 0, 29), 0.005, metal("#8a7658", 0.5, 0.16))


@item(size=0.35, pose=(0, 0, -52), tilt=(0, 0, 28), seen_from=(0, 14))
def wingless_wren():
    """It stands facing right."""
    cylinder(0.042, 0.012, (0, 0, 0), WALNUT.but(tile=0.2))
    for side in (-1, 1):
        tube([(-0.002, side * 0.014, 0.05), (0.004, side * 0.012, 0.012)], 0.003, BRASS)
        for toe in (-0.008, 0, 0.008):
            tube([(0.004, side * 0.012, 0.014), (0.022, side * 0.012 + toe, 0.013)], 0.002, BRASS)
        ball(0.0045, (0.046, side * 0.021, 0.142), glaze("#101014"), 10)
    ball(0.027, (0.034, 0, 0.136), BRASS)
    tube([(0.056, 0, 0.138), (0.088, 0, 0.142)], (0.007, 0.0005), OLD_BRASS)
    for fan in (-14, 0, 14):
        with group(at=(-0.045, 0, 0.09), turn=(fan, -28, 0)):
            ball((0.004, 0.011, 0.04), (0, 0, 0.03), OLD_BRASS, 12)
    with group(at=(0.02, 0, 0.08)):
        rump = [*smooth(0, -75, 18, -66, 36, -36, 42, 0), *mm(39, 0, 30, -22, 0, -30)]
        rod(rump, 0, BRASS, 28)
        rod(mm(38.5, -0.5, 29.5, -21, 0, -29), 0, fabric("#a02830", 0.06), 20)
        with moving("wingless_wren_handle", (-0.018, 0, 0)):
            hatch_handle(turn=90, scale=0.95)
        hinge(0.02, 0.003, STEEL, at=(0.002, 0, -0.042), turn=90)
        with moving("wingless_wren_breast", at=(0, 0, -0.042)), group(at=(0, 0, 0.042)):
            rod(arc((0.042, 0.032), 0, 90, steps=8), 0.0005, COPPER, 28)
    with group("wingless_wren_back", at=(-0.006, 0, 0.098)):
        for side in (-1, 1):
            with group(at=(0, side * 0.0335, 0), turn=(-28, 0, 90 + 90 * side)):
                plate(rectangle(0.03, 0.013, radius=0.004), 0.003, (0, 0, 0), STEEL)
                plate(rectangle(0.022, 0.005), 0.0035, (0, 0, 0), SOOT)
    for name, side, engraved in [("left", -1, 7), ("right", 1, 3)]:
        with group(f"wingless_wren_{name}", (-0.006, side * 0.039, 0.1), hidden=True):
            _wing(engraved, turn=(0, -25, 180 - side * 78), scale=(1, -side, 1))
