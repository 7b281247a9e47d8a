"""The game's name over a key whose bow is a clock, and the window's icon."""

from workshop.vector import blurred, circle, effect, group, line, radial, shadowed, shape, tag

from .style import BRASS, BRIGHT, INK, METAL, Picture, diamond, keyhole, plate

_CAST = effect(
    "cast",
    tag("feGaussianBlur", in_="SourceAlpha", stdDeviation=1.8),
    tag(
        "feSpecularLighting",
        tag("feDistantLight", azimuth=235, elevation=32),
        surfaceScale=4,
        specularConstant=0.9,
        specularExponent=14,
        lighting_color="#fff3d0",
    ),
    tag("feComposite", in2="SourceAlpha", operator="in"),
    tag("feComposite", in2="SourceGraphic", operator="arithmetic", k2=0.8, k3=1),
)


def _turned(drawing, count):
    return "".join(group(drawing, transform=f"rotate({360 * i / count})") for i in range(count))


def _dial():
    """A toothed clock face of radius 100 about the origin."""
    return (
        _turned(shape("M-6 -88L-3.5 -100H3.5L6 -88Z", BRASS), 30)
        + line(circle(0, 0, 85), METAL, 11)
        + line(circle(0, 0, 73), BRASS, 2)
        + _turned(line("M0 -72V-62", BRIGHT, 3), 12)
    )


def logo():
    name = tag(
        "text",
        "LATCHKEY",
        x=704,
        y=186,
        font_family="Vollkorn",
        font_weight=600,
        font_size=152,
        letter_spacing=9,
        text_anchor="middle",
        fill=METAL,
    )
    bow = group(_dial(), shape(keyhole(0, 0, 84), METAL), transform="translate(130 222)")
    collars = "M232 206h9v32h-9ZM247 211h7v22h-7ZM1122 210h8v24h-8Z"
    bit = "M1000 228H1104V304H1082V280H1068V304H1058V262H1046V304H1036V280H1022V304H1000Z"
    key = (
        shape("M220 215H1140L1166 222L1140 229H220Z", METAL)
        + shape(collars, METAL)
        + shape(bit, METAL)
        + shape(diamond(280, 222, 22, 15), METAL)
    )
    cast = shadowed(group(name, bow, key, filter="url(#cast)"), 0.6, 3, "#3a2610", 2)
    return Picture("logo", 1200, 380, _CAST + shadowed(cast, 8, 5, strength=1.3), 94)


def window_icon():
    return Picture(
        "icon",
        256,
        256,
        radial("night", [(0, "#27525c"), (1, INK)], r=0.75)
        + radial("lamp", [(0, "#fffbe8"), (1, "#ffbe55")], cy=0.3, r=0.8)
        + _CAST
        + shape(plate(256, 256, 6, 46, False), "url(#night)", stroke=BRASS, stroke_width=4)
        + group(_dial(), transform="translate(128 128) scale(1.06)", filter="url(#cast)")
        + blurred(10, shape(keyhole(128, 128, 112), "#ffae3c"))
        + shape(keyhole(128, 128, 104), "url(#lamp)"),
    )
