"""What moves or changes colour on the puzzle screens of episode 2."""

from workshop.vector import blurred, circle, document, ellipse, line, linear, radial, shape, tag


def _lens():
    """A glass key, white for the scene to tint."""
    return document(
        128,
        128,
        radial("dome", [(0, "#fff"), (0.6, "#eee"), (0.88, "#aaa"), (1, "#555")]),
        shape(circle(64, 64, 62), "url(#dome)"),
        line(circle(64, 64, 52), "#fff", 2, opacity=0.5),
        blurred(3, shape(ellipse(46, 30, 20, 9), "#fff", transform="rotate(-25 46 30)")),
    )


def _bolt():
    steel = [(0, "#8c8f94"), (0.25, "#f4ead8"), (0.55, "#9c9a98"), (1, "#3a3c44")]
    return document(
        400,
        72,
        linear("steel", steel),
        radial("stud", [(0, "#fbeab9"), (0.6, "#c9a25c"), (1, "#5c4018")], fx=0.35, fy=0.3),
        tag("rect", x=2, y=14, width=396, height=44, rx=10, fill="url(#steel)"),
        blurred(3, shape(circle(76, 39, 27), "#000", opacity=0.6)),
        shape(circle(70, 36, 29), "url(#stud)"),
    )


def pictures():
    yield "lens", _lens()
    yield "bolt", _bolt()
