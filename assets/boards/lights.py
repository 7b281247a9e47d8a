"""Lamps as they look when lit, and the flash of a key that is pressed."""

from workshop.vector import circle, document, line, radial, shape

JEWEL_RADIUS = 46
LAMPS = {"green": "#3cf08a", "red": "#ff4a38", "amber": "#ffb030", "white": "#ffffff"}
KEY_RADII = {"flash": 72, "flash_large": 140}


def _lamp(colour):
    return document(
        320,
        320,
        radial(
            "halo", [(0.25, colour, 0.6), (0.45, colour, 0.22), (0.7, colour, 0.06), (1, colour, 0)]
        ),
        radial("jewel", [(0, "#fff"), (0.3, "#fff"), (0.8, colour), (1, colour, 0.8)]),
        shape(circle(160, 160, 160), "url(#halo)"),
        shape(circle(160, 160, JEWEL_RADIUS), "url(#jewel)"),
    )


def _flash(radius):
    middle = round(radius * 1.6)
    return document(
        2 * middle,
        2 * middle,
        radial(
            "halo", [(0, "#fff", 0.5), (0.62, "#fff", 0.7), (0.75, "#fff", 0.25), (1, "#fff", 0)]
        ),
        shape(circle(middle, middle, middle), "url(#halo)"),
        line(circle(middle, middle, radius), "#fff", 7),
    )


def pictures():
    for name, colour in LAMPS.items():
        yield f"lamp_{name}", _lamp(colour)
    for name, radius in KEY_RADII.items():
        yield name, _flash(radius)
