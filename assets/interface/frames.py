"""Panels, buttons and bars. What stretches keeps its detail inside its nine-slice border."""

from workshop.vector import blurred, circle, group, line, linear, radial, shape

from .style import BRASS, BRIGHT, BRONZE, GARNET, GLASS, INK, IVORY, METAL, PANE, TEAL, WHITE
from .style import Picture, diamond, engraving, in_corners, keyhole, plate


def _window(name, width, height, ornament, fill=PANE):
    """A pane that floats on its shadow, 12 units inside the picture."""
    edge = plate(width, height, 12, 14)
    return Picture(
        name,
        width,
        height,
        blurred(4, shape(edge, "#000", opacity=0.5))
        + shape(edge, fill, stroke=BRASS, stroke_width=2)
        + line(plate(width, height, 19, 13), BRASS, 1, opacity=0.35)
        + in_corners(width, height, engraving(27, 27, ornament) if ornament else ""),
    )


def _windows():
    yield _window("panel", 256, 256, 1)
    yield _window("panel_plain", 128, 128, 0)
    yield _window("dialogue_box", 256, 256, 0.7)
    hint = _window("hint_window", 256, 256, 1, "url(#lit)")
    lamplight = linear("lit", [(0, "#3a3423", 0.97), (0.38, "#14232a", 0.97), (1, INK, 0.97)])
    yield Picture(hint.name, hint.width, hint.height, lamplight + hint.drawing)


def _button(name, fill, edge, inlay, paints=""):
    return Picture(
        name,
        128,
        96,
        paints
        + shape(plate(128, 96, 3, 11), fill, stroke=edge, stroke_width=2)
        + line(plate(128, 96, 9, 10), inlay, 1, opacity=0.45),
    )


def _round(name, fill, edge, inlay):
    notches = "".join(
        line("M64 11v4", inlay, 1, transform=f"rotate({angle} 64 64)", opacity=0.6)
        for angle in range(0, 360, 15)
    )
    return Picture(
        name,
        128,
        128,
        blurred(2, shape(circle(64, 65, 58), "#000", opacity=0.5))
        + shape(circle(64, 64, 57), fill, stroke=edge, stroke_width=3)
        + notches,
    )


def _buttons():
    yield _button("button", PANE, BRASS, BRASS)
    yield _button("button_primary", METAL, BRIGHT, "#3a2810")
    ivory = linear("ivory", [(0, "#fffaf0"), (1, "#d5c8ac")])
    yield _button("button_light", "url(#ivory)", WHITE, "#3a2810", ivory)
    yield _round("button_round", PANE, METAL, BRASS)
    yield _round("button_round_primary", METAL, BRIGHT, "#3a2810")


def _slots():
    well = radial("well", [(0, "#2c4f58", 0.92), (1, GLASS, 0.92)], r=0.7)
    edge = plate(128, 128, 3, 8)
    yield Picture(
        "slot", 128, 128, well + shape(edge, "url(#well)", stroke=BRONZE, stroke_width=1.5)
    )
    edge = plate(144, 144, 11, 8)
    bracket = line("M6 34V15a9 9 0 0 0 9 -9H34", BRIGHT, 3)
    yield Picture(
        "slot_selected",
        144,
        144,
        blurred(4, line(edge, "#ffc960", 7, opacity=0.8))
        + line(edge, BRIGHT, 2.5)
        + in_corners(144, 144, bracket),
    )
    yield Picture(
        "inventory_bar",
        128,
        128,
        shape(plate(128, 128, 2, 12), PANE, stroke=BRASS, stroke_width=2, fill_opacity=0.88)
        + in_corners(128, 128, shape(circle(4, 4, 3), BRASS)),
    )


def _strips():
    def fading(name, colour, opacity):
        stops = [(0, colour, 0), (0.25, colour, opacity), (0.75, colour, opacity), (1, colour, 0)]
        return linear(name, stops, end=(1, 0))

    yield Picture(
        "banner",
        768,
        112,
        fading("band", INK, 0.88)
        + fading("rule", BRASS, 1)
        + shape("M0 8H768V104H0Z", "url(#band)")
        + shape("M0 7H768v2H0ZM0 103H768v2H0Z", "url(#rule)")
        + shape(diamond(384, 8, 12, 6) + diamond(384, 104, 12, 6), BRIGHT),
    )
    scroll = line("M338 20C348 6 362 8 362 16C362 22 354 22 354 17", BRASS, 1.5)
    scroll += shape(diamond(374, 20, 5, 3), BRIGHT)
    yield Picture(
        "divider",
        640,
        40,
        fading("rule", BRASS, 0.9)
        + shape("M0 19H302v2H0ZM338 19H640v2H338Z", "url(#rule)")
        + line(circle(320, 20, 16), BRASS, 1.5)
        + shape(keyhole(320, 20, 18), BRIGHT)
        + scroll
        + group(scroll, transform="matrix(-1 0 0 1 640 0)"),
    )
    yield Picture(
        "name_plate",
        192,
        64,
        shape("M26 3H166L188 32L166 61H26L4 32Z", GLASS, stroke=BRASS, stroke_width=2)
        + shape(diamond(24, 32, 5) + diamond(168, 32, 5), BRIGHT),
    )
    yield Picture(
        "toast", 128, 80, shape(plate(128, 80, 2, 38, False), PANE, stroke=BRASS, stroke_width=1.5)
    )
    yield Picture(
        "tab_marker",
        384,
        96,
        linear("lit", [(0, BRASS, 0.42), (1, BRASS, 0)], end=(1, 0))
        + linear("rule", [(0, BRIGHT), (1, BRASS, 0)], end=(1, 0))
        + shape("M0 2H384V94H0Z", "url(#lit)")
        + shape("M0 2H384v1.5H0ZM0 92.5H384v1.5H0Z", "url(#rule)")
        + shape("M0 2H5V38L15 48L5 58V94H0Z", BRIGHT),
    )
    edge = plate(128, 96, 2, 9)
    yield Picture("row", 128, 96, shape(edge, TEAL, stroke=BRASS, stroke_width=1.5, opacity=0.9))
    yield Picture(
        "row_disabled", 128, 96, shape(edge, INK, stroke="#46555a", stroke_width=1.5, opacity=0.65)
    )


def _controls():
    yield Picture(
        "slider_track",
        64,
        20,
        shape(plate(64, 20, 1, 9, False), INK, stroke=BRONZE, stroke_width=1.5),
    )
    yield Picture("slider_fill", 64, 20, shape(plate(64, 20, 3, 7, False), METAL))
    yield Picture(
        "slider_knob",
        64,
        64,
        blurred(2, shape(circle(32, 34, 25), "#000", opacity=0.6))
        + shape(circle(32, 32, 25), METAL, stroke=BRIGHT)
        + line(circle(32, 32, 19), BRONZE, 1)
        + shape(keyhole(32, 32, 22), GLASS),
    )
    yield Picture(
        "badge",
        48,
        48,
        radial("gem", [(0, "#ff9c80"), (0.5, GARNET), (1, "#8c2018")], cx=0.38, cy=0.32, r=0.7)
        + blurred(2.5, shape(circle(24, 24, 17), GARNET))
        + shape(circle(24, 24, 14), "url(#gem)", stroke=IVORY, stroke_width=2),
    )


def pictures():
    for family in (_windows, _buttons, _slots, _strips, _controls):
        yield from family()
