"""The items with a puzzle built in, and the disc that holds the safe's code."""

from items._makings import *
from items.hardware import gear_blank, magnet
from items.keys import bedroom_key
from items.parlour import PHONE, disc_body, phone_shell
from phone import layout

SAFE_GREEN = "#2f7d55"
CREAM = "#f0e4c8"
WEDGE = mm(-9, -5, 9, -5, 0, 7)


@prop
def _die(radius, width):
    """Ten faces round the x axis. Each digit follows from below."""
    cylinder(radius, width, (-width / 2, 0, 0), IVORY, 30, turn=ALONG)
    for digit in range(10):
        with group(turn=(36 * digit, 0, 0)):
            text(digit, radius * 0.43, (0, -radius + 0.0004, 0), INK, 0.001, SANS)


def _safe_door(width, height, enamel):
    """Centred on the origin. A die's name starts with its place in the code."""
    places, level, radius = spread(4, 0.152) - 0.024, -0.002, 0.036
    windows = [rectangle(0.029, 0.028, (x, level)) for x in places]
    plate(rectangle(width, height, radius=0.006), 0.008, (0, 0, 0), enamel, windows)
    wire(
        [*(line := rectangle(width - 0.014, height - 0.014, radius=0.006)), line[0]],
        0.0009,
        BRASS,
        -0.008,
    )
    box((0.166, 0.07, 0.084), (-0.024, 0.035, level - 0.042), enamel.shaded(0.7))
    for x, z, reach in [(-0.07, 0, 0.03), (-0.024, 0.012, 0.02), (0.018, -0.006, 0.028)]:
        gear(reach, 14, STEEL, at=(x, 0.07, z), turn=180)
    for index, x in enumerate(places):
        bezel = rectangle(0.035, 0.034, radius=0.003)
        plate(bezel, 0.003, (x, -0.008, level), BRASS, [rectangle(0.029, 0.028)])
        _die(radius, 0.028, name=f"{index}_green_safe_die", at=(x, radius - 0.0095, level))
        for side, sign in [("plus", 1), ("minus", -1)]:
            with group(f"green_safe_{side}_{index}", (x, -0.008, level + sign * 0.036)):
                plate(rectangle(0.032, 0.026, radius=0.005), 0.006, (0, 0, 0), BRASS, bevel=0.002)
                plate(WEDGE, 0.001, (0, -0.006, 0), INK, turn=(0, 90 - 90 * sign, 0))
    disc(0.016, 0.003, (0.078, -0.008, 0.022), OLD_BRASS)
    with moving("green_safe_handle", (0.078, -0.011, 0.022)):
        disc(0.009, 0.016, (0, 0, 0), STEEL)
        tube([(0, -0.012, 0), (0, -0.014, -0.03), (0, -0.016, -0.054)], (0.005, 0.008), STEEL)
        ball(0.011, (0, -0.016, -0.056), RED_ENAMEL)


@item(size=0.42, seen_from=(-24, 24))
def green_safe():
    width, depth, height, enamel = 0.23, 0.14, 0.155, paint(SAFE_GREEN, 0.3)
    with group(at=(0, depth / 2, height / 2 + 0.01), turn=FORWARD):
        tray((width, height, depth), enamel.shaded(0.85), 0.012)
    for x in (-0.095, 0.095):
        for y in (-0.05, 0.05):
            ball((0.014, 0.014, 0.008), (x, y, 0.007), BRASS, 12)
    box((width - 0.026, 0.002, height - 0.026), (0, 0.055, 0.023), fabric("#8a2f2c", 0.08), 0)
    box((0.07, 0.03, 0.014), (0.01, 0.03, 0.022), fabric("#8a2f2c", 0.08), 0.006)
    gear_blank(name="green_safe_gear", at=(0.01, 0.04, 0.084), scale=0.95)
    emblem = f"""<g transform="translate(50 50)"><circle r="46" fill="#dfe4e8" stroke="#dfb057"
      stroke-width="3"/><path d="M0 0 20-40 33-30zM0 0-20 40-33 30z" fill="#a8c8ff"/>
      <circle r="14" fill="none" stroke="#7d858c" stroke-width="1.500"/>
      <circle r="7" fill="{SAFE_GREEN}"/></g>"""
    decal(emblem, 100, 100, (0, 0, height + 0.0106), turn=FLAT)
    door = width - 0.014
    for z in (0.045, 0.13):
        cylinder(0.005, 0.024, (-door / 2, -depth / 2 - 0.005, z - 0.012), BRASS, 12)
    with moving("green_safe_door", (-door / 2, -depth / 2, height / 2 + 0.01)):
        with group(at=(door / 2, 0, 0)):
            _safe_door(door, height - 0.014, enamel)


@item(size=0.38, seen_from=(-22, 18))
def lamp_box():
    """The lamps are white, for the puzzle to tint."""
    width, depth, height, front = 0.22, 0.09, 0.128, -0.045
    tray((width, depth, height), MAHOGANY.but(tile=0.3), 0.006)
    box((width + 0.008, depth + 0.008, 0.008), (0, 0, 0), OLD_BRASS, 0.003)
    box((width - 0.014, depth - 0.014, 0.02), (0, 0, height - 0.03), fabric("#27505c", 0.08), 0.008)
    with moving("lamp_box_magnet", (0, 0, height + 0.004)):
        magnet(at=(0.038, 0, 0), turn=(-90, 0, -90), scale=0.9)
    with moving("lamp_box_lid", (0, depth / 2, height)), group(at=(0, -depth / 2, 0)):
        tray(
            (width + 0.004, depth + 0.004, 0.024),
            MAHOGANY.but(tile=0.3),
            0.005,
            at=(0, 0, 0.024),
            turn=(180, 0, 0),
        )
        wren_relief(0.05, at=(0, 0, 0.024), turn=FLAT)
    with moving("lamp_box_catch", (0.086, front - 0.002, height - 0.012)):
        plate(rectangle(0.012, 0.034, (0, 0.01), 0.005), 0.003, (0, 0, 0), BRASS)
        screw(0.003, STEEL, at=(0, -0.003, 0))
    with group(at=(-0.02, front, 0.04)):
        plate(rectangle(0.164, 0.054), 0.001, (0, 0, 0), paint("#1c2026"), bevel=0)
        plate(rectangle(0.168, 0.058), 0.013, (0, 0, 0), OLD_BRASS, [rectangle(0.162, 0.052)])
        for index, x in enumerate(spread(4, 0.16)):
            ring(0.0165, 0.002, (x, -0.002, 0), BRASS)
            with moving(f"lamp_box_lamp_{index}", (x, -0.001, 0)):
                ball((0.0155, 0.011, 0.0155), (0, 0, 0), glaze("#ffffff"))
        hinge(0.15, 0.002, at=(0, -0.014, 0.029))
        with moving("lamp_box_flap", (0, -0.014, 0.029)), group(at=(0, 0, -0.029)):
            plate(rectangle(0.168, 0.057), 0.002, (0, 0.001, 0), BRASS)
            bulb = f"""<g {PEN} stroke-width="2.200" transform="translate(30 24)">
              <path d="M-5 12C-5 6-11 4-11-4a11 11 0 0 1 22 0C11 4 5 6 5 12z" fill="#fff0b0"/>
              <path d="M-5 16H5M-3 20H3M-17-4h-6M17-4h6M-13-16l-4-4M13-16l4-4"/></g>"""
            decal(bulb, 60, 48, (0, -0.0014, 0))
            decal(bulb, 60, 48, (0, 0.0014, 0), turn=(180, 0, 0))
    with moving("lamp_box_slot", (0.087, front, 0.044)):
        plate(rectangle(0.032, 0.062, radius=0.006), 0.004, (0, 0, 0), STEEL)
        plate(rectangle(0.006, 0.032, (0, 0.01), 0.002), 0.0006, (0, -0.004, 0), SOOT, bevel=0)
        disc(0.008, 0.0015, (0, -0.004, -0.018), BRASS)


def _shoe(x, turn, side):
    """A sole print, as on a chart of dance steps."""
    return f"""<g transform="translate({x} 43) rotate({turn}) scale({side} 1)" fill="{CREAM}">
      <path d="M-7 8C-9-2-14-10-12-21-10-33-2-37 2-36 9-34 13-22 11-11 10-3 7 2 7 8z"/>
      <path d="M-7 13H7v11c0 12-15 12-15 0z"/></g>"""


SHOES = _shoe(22, -9, -1) + _shoe(54, 9, 1)


@item(size=0.36, pose=(62, 0, 0), seen_from=(-14, 4))
def dance_case():
    """The arrows are dark, for the puzzle to light."""
    width, depth, height, plum = 0.2, 0.115, 0.028, leather("#8c3558").but(tile=0.15)
    tray((width, depth, height), plum, 0.005)
    box((width - 0.011, depth - 0.011, 0.014), (0, 0, 0.004), fabric("#27404c", 0.06), 0.005)
    bedroom_key(name="dance_case_key", at=(0, 0, 0.021), turn=(-90, 0, 10))
    for x in (-0.06, 0.06):
        hinge(0.03, at=(x, depth / 2 + 0.001, height))
    with moving("dance_case_catch", (0, -depth / 2 - 0.001, height - 0.008)):
        plate(rectangle(0.026, 0.022, (0, 0.006), 0.004), 0.004, (0, 0, 0), BRASS)
    with moving("dance_case_lid", (0, depth / 2, height)), group(at=(0, -depth / 2, 0)):
        box((width, depth, 0.011), (0, 0, 0), plum, 0.004)
        box((width - 0.016, depth - 0.016, 0.002), (0, 0, -0.001), fabric("#d8c09a", 0.06), 0.001)
        with group(at=(0, 0, 0.011), turn=FLAT):
            line = rectangle(width - 0.01, depth - 0.01, radius=0.005)
            wire([*line, line[0]], 0.001, BRASS)
            decal(SHOES, 76, 84, (-0.052, -0.0004, 0))
            with group(at=(0.042, 0, 0)):
                disc(0.048, 0.002, (0, 0, 0), OLD_BRASS)
                ball((0.005, 0.003, 0.005), (0, -0.002, 0), BRASS, 12)
                arrow = mm(-8, -14, 8, -14, 8, -3, 17, -3, 0, 17, -17, -3, -8, -3)
                with group("dance_case_arrows"):
                    for name, (x, z, turn) in zip(
                        ("up", "right", "down", "left"), around(4, 0.027)
                    ):
                        with group(f"dance_case_{name}", (x, -0.002, z)):
                            plate(
                                arrow,
                                0.006,
                                (0, 0, 0),
                                glaze("#17383c"),
                                bevel=0.0015,
                                turn=(0, turn, 0),
                            )


def _on_display(spot, lift=0.0):
    x, y = spot
    return (x - layout.WIDTH / 2) / 1000, -0.0072 - lift, (layout.HEIGHT / 2 - y) / 1000


def _touch_area(name, spot, size):
    sheet((size / 1000,) * 2, _on_display(spot), INK, name=name, hidden=True)


@item(size=0.37, tilt=(0, 14, 0))
def phone():
    phone_shell()
    sheet((0.066, 0.024), (0, PHONE[1] / 2 + 0.001, 0.034), INK, name="phone_shapes", hidden=True)
    keys = "".join(f'<circle cx="{x}" cy="{y}" r="7.500"/>' for x, y in layout.KEYS.values())
    rings = "".join(f'<circle cx="{x}" cy="{y}" r="2.200"/>' for x, y in layout.DOTS)
    awake = f'<path d="M0 0h62v118H0z" fill="#5fb4d0"/><g fill="#e4f6fa">{keys}{rings}</g>'
    picture = printed(awake, layout.WIDTH, layout.HEIGHT, glow=0.8)
    with group("phone_display"):
        for layer in range(2):
            size, at = (layout.WIDTH / 1000, layout.HEIGHT / 1000), (0, -0.0068 - 0.0001 * layer, 0)
            sheet(size, at, picture, name=f"phone_layer_{layer}")
    group("phone_clock", _on_display(layout.CLOCK))
    with group("phone_keypad"):
        for token, spot in layout.KEYS.items():
            _touch_area(token, spot, layout.KEY)
        with moving("phone_dots", (0, 0, 0)):
            for index, spot in enumerate(layout.DOTS):
                disc(
                    0.0025,
                    0.0002,
                    _on_display(spot),
                    CHINA,
                    20,
                    name=f"phone_dot_{index}",
                    hidden=True,
                )
    with group("phone_home"):
        _touch_area("phone_envelope", layout.ENVELOPE, layout.ENVELOPE_SIZE)
        corner = np.add(layout.ENVELOPE, (12, -12))
        with group("phone_unread", _on_display(corner), hidden=True):
            disc(0.0052, 0.0002, (0, 0, 0), glaze("#e0402f"), 24)
            text("!", 0.0062, (0, -0.0002, 0), glaze("#ffffff"), 0.0001, SANS)
    with group("phone_message"):
        group("phone_code", _on_display(layout.CODE))
        _touch_area("phone_back", layout.BACK, layout.BACK_SIZE)


@item(size=0.35, seen_from=(-22, 14))
def silver_disc():
    """The digits appear on its dark side, in the four frames above the hole."""
    bird = "L".join(f"{40 * x:.1f} {-40 * z:.1f}" for x, z in WREN)
    wheels = "".join(f'<path d="M{x} 31h4.400v7h-4.400z"/>' for x in (-15, -9, -3, 3))
    label = f"""<path d="M{bird}z" transform="translate(0 -34)" fill="#6b3d22"/>
      <path d="M-2-23v6h4M3-23v6h4" {PEN} stroke-width="1.200"/>
      <circle cx="10" cy="-41" r="1.200" fill="#fff"/>
      <path d="M-20 22h40v25h-40zM-17 47v3h5v-3M12 47v3h5v-3" fill="{SAFE_GREEN}" stroke="#17402c"
        stroke-width="1.400" stroke-linejoin="round"/><g fill="{CREAM}">{wheels}</g>
      <path d="M13.500 30v10" stroke="#dfb057" stroke-width="2.600" stroke-linecap="round"/>"""
    disc_body("#d5dbe0", label)
    tints = ["#7a3fa0", "#2f5fc0", "#2fa08a", "#b0a040", "#b04a40"]
    sheen = "".join(
        f'<path d="M0 0 70-5V5z" fill="{tint}" transform="rotate({start + 8 * step})"/>'
        for start in (15, 130)
        for step, tint in enumerate(tints)
    )
    grooves = "".join(f'<circle r="{radius}"/>' for radius in range(20, 58, 3))
    frames = "".join(
        f'<rect x="{x - 8.500}" y="-41" width="17" height="24" rx="2"/>' for x in spread(4, 76)
    )
    underside = f"""<filter id="soft"><feGaussianBlur stdDeviation="2"/></filter>
      <g transform="translate(60 60)"><circle r="90" fill="#c4ccd4"/><circle r="57.500" fill="#2c3648"/>
      <clipPath id="track"><circle r="57.500"/></clipPath>
      <g clip-path="url(#track)"><g filter="url(#soft)">{sheen}</g></g>
      <g fill="none" stroke="#fff"><g stroke-opacity=".1" stroke-width=".3">{grooves}</g>
      <g stroke-opacity=".4" stroke-width=".5">{frames}</g></g><circle r="14" fill="#c4ccd4"/></g>"""
    with group(at=(0, 0.0002, 0), turn=180):
        face = printed(underside, 120, 120, roughness=0.3, metallic=0.2)
        plate(circle(0.06, steps=56), 0.0002, (0, 0, 0), face, [circle(0.0075, steps=20)], 0)
        with group("silver_disc_digits", (0, -0.0008, 0.029)):
            for index, x in enumerate(spread(4, 0.076)):
                group(f"silver_disc_digit_{index}", (x, 0, 0))
