"""Cursors, particles, shades and the tutorial's guides."""

from workshop.vector import blurred, circle, effect, group, line, linear, radial, shape, tag
from workshop.vector import shadowed

from .icons import HAND, ICONS, KNUCKLES
from .style import BRIGHT, INK, IVORY, WHITE, Picture, plate

CURSORS = {"hand": "hand", "view": "search", "move": "move", "refuse": "refuse"}
_SOFT = radial("soft", [(0, WHITE), (0.25, WHITE, 0.65), (0.6, WHITE, 0.16), (1, WHITE, 0)])


def _on_halo(drawing):
    """A dark halo keeps a white mark readable on a bright wall."""
    return shadowed(drawing, 3, 1, INK, 1.8)


def _cursors():
    for name, icon in CURSORS.items():
        drawing = group(ICONS[icon], transform="translate(6.4 6.4) scale(0.9)")
        yield Picture(f"cursor_{name}", 128, 128, _on_halo(drawing))
    motes = ((64, 66, 34), (40, 74, 22), (90, 72, 24), (30, 40, 6), (96, 34, 7), (66, 20, 5))
    puff = "".join(shape(circle(*mote), "url(#soft)") for mote in motes)
    yield Picture("cursor_dust", 128, 128, _SOFT + puff)


def _particles():
    yield Picture("particle_dot", 128, 128, _SOFT + shape(circle(64, 64, 63), "url(#soft)"))
    yield Picture(
        "particle_spark",
        128,
        128,
        _SOFT
        + shape(circle(64, 64, 40), "url(#soft)")
        + shape("M64 2Q66 62 126 64Q66 66 64 126Q62 66 2 64Q62 62 64 2Z", WHITE),
    )
    ring = circle(128, 128, 106)
    yield Picture(
        "particle_ring", 256, 256, blurred(6, line(ring, WHITE, 10)) + line(ring, WHITE, 4)
    )
    wisps = effect(
        "wisps",
        tag("feTurbulence", type="fractalNoise", baseFrequency=0.018, numOctaves=4, seed=7),
        tag("feColorMatrix", values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  2.4 0 0 0 -0.5"),
        tag("feComposite", in2="SourceGraphic", operator="in"),
    )
    cloud = radial("cloud", [(0.3, WHITE), (0.7, WHITE, 0.35), (1, WHITE, 0)])
    smoke = shape(circle(128, 128, 126), "url(#cloud)", filter="url(#wisps)")
    yield Picture("particle_smoke", 256, 256, wisps + cloud + smoke)
    streak = linear("streak", [(0, WHITE, 0), (0.85, WHITE, 0.9), (1, WHITE, 0)])
    drop = shape("M7.5 0h1L10 116L8 128L6 116Z", "url(#streak)")
    yield Picture("particle_rain", 16, 128, streak + drop)


def _shades():
    ramp = [(step / 8, WHITE, (step / 8) ** 2 * (3 - step / 4)) for step in range(9)]
    square = shape("M0 0H256V256H0Z", "url(#shade)")
    yield Picture("fade_up", 16, 256, linear("shade", ramp) + square)
    yield Picture("fade_right", 256, 16, linear("shade", ramp, (1, 0), (0, 0)) + square)
    beam = [(0, WHITE, 0), (0.6, WHITE, 0.2), (0.86, WHITE, 0.6), (0.9, WHITE), (1, WHITE, 0)]
    yield Picture("sweep_beam", 256, 16, linear("shade", beam, end=(1, 0)) + square)
    tube = shape(plate(800, 600, 0, 86, False), "#3c8cd8", opacity=0.42)
    rows = "".join(f"M0 {y}H800" for y in range(3, 600, 8))
    scan = tag("clipPath", shape(plate(800, 600, 0, 86, False), WHITE), id="tube")
    scan += group(line(rows, INK, 3), clip_path="url(#tube)", opacity=0.3)
    yield Picture("scan_lines", 800, 600, tube + scan)


def _guides():
    yield Picture("spotlight", 256, 256, blurred(7, shape(circle(128, 128, 108), WHITE)))
    glove = shape(HAND, IVORY, stroke=INK, stroke_width=3) + line(KNUCKLES, INK, 2.5)
    yield Picture("pointer", 128, 128, _on_halo(glove))
    lowered = group(glove, transform="translate(60 82) scale(1.2)")
    ripples = line(circle(128, 106, 30), BRIGHT, 5) + line(circle(128, 106, 52), BRIGHT, 2.5)
    yield Picture("guide_touch", 256, 256, _on_halo(ripples + lowered))
    arrows = line("M24 92Q128 44 232 92M38 66L22 93L53 100M218 66L234 93L203 100", BRIGHT, 6)
    yield Picture("guide_drag", 256, 256, _on_halo(arrows + lowered))


def pictures():
    for family in (_cursors, _particles, _shades, _guides):
        yield from family()
