"""The television's pieces, the phone, and what lies about the hall and the living rooms."""

from items._makings import *

PHONE = (0.072, 0.012, 0.144)
BATTERY = (0.044, 0.056)
DISC_RADIUS = 0.06


def _television_key():
    """Returns the depth of its face."""
    plate(rectangle(0.046, 0.046, radius=0.009), 0.005, (0, 0, 0), BRASS)
    plate(rectangle(0.04, 0.04, radius=0.008), 0.012, (0, -0.003, 0), IVORY, bevel=0.003)
    disc(0.005, 0.01, (0, 0.01, 0), IRON, 8)
    return -0.015


@item(size=0.3)
def power_button():
    face = _television_key()
    wire(arc(0.0105, 122, 418, (0, -0.001), 20), 0.0019, RED_ENAMEL, face)
    wire(mm(0, 0, 0, 13), 0.0019, RED_ENAMEL, face)


@item(size=0.3)
def eject_button():
    face, ink = _television_key(), glaze("#1d4f66")
    plate(mm(-12, -2, 12, -2, 0, 12), 0.0012, (0, face, 0), ink)
    plate(mm(-12, -11, 12, -11, 12, -6, -12, -6), 0.0012, (0, face, 0), ink)


@prop
def disc_body(colour, art=""):
    """A disc that faces the viewer. `art` is SVG in millimetres from its middle."""
    tints = ["#fff", "#ffd0a0", "#b0ffd0", "#a8c8ff", "#ffb8f0"]
    sheen = "".join(
        f'<path d="M0 0 70-4V4z" fill="{tint}" transform="rotate({start + 6 * step})"/>'
        for start in (-65, 115)
        for step, tint in enumerate(tints)
    )
    rings = "".join(f'<circle r="{radius}"/>' for radius in (13, 17, 57.5))
    svg = f"""<filter id="soft"><feGaussianBlur stdDeviation="1.6"/></filter>
      <g transform="translate(60 60)"><circle r="90" fill="{colour}"/>
      <g opacity=".7" filter="url(#soft)">{sheen}</g>
      <g fill="none" stroke="#000" stroke-opacity=".35" stroke-width=".6">{rings}</g>{art}</g>"""
    face = printed(svg, 120, 120, roughness=0.28, metallic=0.35)
    outline, hole = circle(DISC_RADIUS, steps=56), circle(0.0075, steps=20)
    plate(outline, 0.0006, (0, -0.001, 0), face, [hole], 0)
    plate(outline, 0.001, (0, 0, 0), metal(colour, 0.2, 0.02), [hole], 0)


@item(size=0.32, seen_from=(-22, 14))
def gold_disc():
    disc_body("#e8b64a", flake_art(52, "#17475a", 3.6) + '<circle r="13" fill="#f6e6b8"/>')


@prop
def phone_shell():
    """Centred on the origin, without a screen. The four shapes of its code are on its back."""
    width, depth, height = PHONE
    slab(rectangle(width, height, radius=0.011), depth, paint("#2f6f74", 0.3), bevel=0.003)
    glass = rectangle(width - 0.006, height - 0.006, radius=0.008)
    plate(glass, 0.0006, (0, -depth / 2, 0), glaze("#14171c"), bevel=0)
    box((0.016, 0.002, 0.002), (0, -depth / 2, 0.0635), STEEL, 0.0008)
    box((0.002, 0.004, 0.018), (width / 2, 0, 0.025), STEEL, 0.0008)
    shapes = [
        np.array(arch(0.011, 0.013)) - (0, 0.0065),
        circle(0.0062),
        mm(0, -7.5, 6.5, 0, 0, 7.5, -6.5, 0),
        rectangle(0.011, 0.011),
    ]
    with group(at=(0, depth / 2, 0), turn=180):
        for x, outline in zip(spread(4, 0.062), shapes):
            plate(outline, 0.0006, (x, 0, 0.034), paint("#fff0c8"), bevel=0)
        disc(0.0055, 0.0012, (-0.021, 0, 0.058), STEEL, 16)
        disc(0.0038, 0.0016, (-0.021, 0, 0.058), glaze("#101828"), 16)


@item(size=0.34, tilt=(0, 14, 0))
def dead_phone():
    phone_shell()
    empty = """<path d="M0 0h60v116H0z" fill="#566676"/><path d="M0 0h60L0 70z" fill="#68798a"/>
      <g fill="none" stroke="#ff9484" stroke-width="2.4" stroke-linejoin="round">
      <path d="M19 42h22v36H19zM26 42v-4h8v4M13 82 47 38"/></g>"""
    sheet((0.06, 0.116), (0, -0.0069, 0), printed(empty, 60, 116, roughness=0.2))
    with group("dead_phone_bay", at=(0, PHONE[1] / 2, -0.024), turn=180):
        plate(rectangle(0.05, 0.062), 0.0004, (0, 0, 0), paint("#16181c"), bevel=0)
        plate(rectangle(0.055, 0.067), 0.0016, (0, 0, 0), STEEL, [rectangle(0.049, 0.061)], 0.0004)
        for x in spread(3, 0.021):
            box((0.004, 0.002, 0.008), (x, -0.0004, 0.02), BRASS, 0.0004)


@item(size=0.32, tilt=(0, 12, 0))
def phone_battery():
    plate(rectangle(*BATTERY, radius=0.003), 0.006, (0, 0, 0), paint("#3a3f48"))
    label = """<path d="M0 0h38v42H0z" fill="#e8ecee"/><path d="M0 0h38v5H0z" fill="#2f8f74"/>
      <path d="M10 12h18v26H10zM16 12V9h6v3" fill="#5cc070" stroke="#222" stroke-width="1.8"/>
      <path d="M21 15l-7 12h5l-2 8 7-12h-5z" fill="#fff"/>"""
    sheet((0.038, 0.042), (0, -0.0062, -0.004), printed(label, 38, 42))
    for x in spread(3, 0.021):
        box((0.004, 0.0068, 0.007), (x, -0.003, 0.0213), BRASS, 0.0004)


@item(size=0.3)
def coin():
    lathe(mm(0, 0, 17, 0, 17, 3, 15, 3, 14.5, 2.2, 0, 2.2), (0, 0, 0), BRASS, 48, turn=FORWARD)
    for x, z, _ in around(24, 0.013):
        ball(0.0006, (x, -0.0022, z), BRASS, 6)
    with group(at=(0, -0.002, 0)):
        dark = metal("#8a5a26")
        plate(
            mm(-3.4, -5, -2, -5, -2, 4, 5, 5.5, 5, -3, 6.4, -3, 6.4, 9, -3.4, 7),
            0.001,
            (0, 0, 0),
            dark,
            bevel=0.0002,
        )
        for x, z in mm(-4.8, -5.5, 3.6, -3.5):
            ball((0.003, 0.001, 0.0022), (x, -0.0003, z), dark, 12, turn=(0, -20, 0))
    plate(star(5, 0.011, 0.0045), 0.0008, (0, 0, 0), OLD_BRASS, bevel=0.0003, turn=180)


@item(size=0.32, pose=(14, 0, 0), seen_from=(-12, 18))
def sewing_tin():
    radius, height, blue = 0.075, 0.04, paint("#2c5fa0", 0.3)
    lathe(mm(0, 0, 75, 0, 75, 40, 73, 40, 73, 30, 0, 30), (0, 0, 0), blue, 40)
    cylinder(0.0725, 0.002, (0, 0, 0.03), fabric("#a8323c", 0.06), 32)
    ring(radius, 0.002, (0, 0, 0.002), BRASS, turn=FLAT)
    for (x, y, _), colour in zip(around(9, 0.056), ["#f0e8d8", "#e0a838", "#4c9a8a"] * 3):
        with group(at=(x, y, 0.032), turn=FLAT):
            holes = [circle(0.0013, (dx, dz), 6) for dx, dz, _ in around(4, 0.0035)]
            plate(circle(0.011, steps=16), 0.003, (0, 0, 0), glaze(colour), holes, 0)
    with moving("sewing_tin_button", (0, 0, 0.042)):
        eject_button(turn=(-68, 0, 0))
    with moving("sewing_tin_catch", at=(0, -radius, 0.022)):
        disc(0.013, 0.003, (0, 0.001, 0), OLD_BRASS, 20)
        ball((0.009, 0.008, 0.009), (0, -0.003, 0), BRASS, 14)
    hinge(0.03, at=(0, radius + 0.001, height))
    with moving("sewing_tin_lid", at=(0, radius, height)), group(at=(0, -radius, 0)):
        lathe(mm(76, 0, 76, 21, 72, 26, 0, 26), (0, 0, 0), blue, 40)
        for reach, z in [(0.076, 0.001), (0.069, 0.026)]:
            ring(reach, 0.002, (0, 0, z), BRASS, turn=FLAT)
        spool = """<circle cx="60" cy="60" r="58" fill="#f0e4c8"/>
          <circle cx="60" cy="60" r="52" fill="none" stroke="#c23a2c" stroke-width="2"
            stroke-dasharray="6 4"/>
          <path d="M34 34h34v52H34z" fill="#c23a2c"/>
          <path d="M28 26h46v9H28zM28 85h46v9H28z" fill="#9a6234"/>
          <path d="M34 46l34-5M34 56l34-5M34 66l34-5M34 76l34-5" stroke="#7c1f18" stroke-width="1.5"/>
          <path d="M68 78C100 90 70 40 94 36" fill="none" stroke="#c23a2c" stroke-width="2.4"/>
          <path d="M95 30 82 94" stroke="#39424e" stroke-width="3.4" stroke-linecap="round"/>"""
        decal(spool, 120, 120, (0, 0, 0.0264), turn=FLAT)


@item(size=0.42, tilt=(0, -8, 0), seen_from=(-10, 10))
def spider_card():
    spokes = "".join(f"M0 0L{x:.1f} {z:.1f}" for x, z, _ in around(8, 13))
    threads = "".join(
        "M" + "L".join(f"{x:.1f} {z:.1f}" for x, z, _ in around(8, reach)) + "z"
        for reach in (4, 7.5, 11)
    )
    svg = f'<path d="M4 4h132v87H4z" {PEN} stroke-width=".7"/>'
    for x in spread(4, 124) + 70:
        svg += f"""<g transform="translate({x} 25)" {PEN}>
          <path d="{spokes}{threads}" stroke-width=".7"/>
          <path d="M0 18v14m-4-5 4 5 4-5" stroke="#9c2a20" stroke-width="2.2"/>
          <path d="M-10 37h20v23h-20z" fill="#24423c" stroke-width="1.2"/>
          <path d="M-5 55H5" stroke="#bfe8c0" stroke-width="2"/></g>"""
    card(140, 95, svg)


@item(size=0.42, tilt=(0, 7, 0), seen_from=(-10, 10))
def sum_note():
    svg = f"""<text x="9" y="39" font-family="DejaVu Serif" font-weight="bold" font-size="24"
        fill="#2a2030">3120</text>
      <g {PEN} stroke-width="2.6"><path d="M81 30h14M88 23v14"/>
      <rect x="103" y="11" width="21" height="39" rx="4" fill="#2f6f74" stroke-width="1.6"/>
      <path d="M106.500 16h14v27h-14z" fill="#d8f0f4" stroke-width=".6"/>
      <path d="M38 70h17M38 78h17"/>
      <path d="M66 53h26v42H66z" fill="#8d9a8c" stroke-width="1.6"/>
      <path d="M72 59h14M72 63h14M72 67h14M71 95v2M87 95v2" stroke-width="1.2"/>
      <circle cx="85" cy="79" r="3.500" fill="#dfb057" stroke-width="1.2"/></g>"""
    card(134, 104, svg, "#f2e6a8")
