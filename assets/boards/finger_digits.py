"""Digits written with a finger in the steam on a mirror, each with a drop running from it."""

from workshop.vector import blurred, document, group, tag

WIDTH, HEIGHT = 170, 330
CLEAR_GLASS = "#27484c"

# Each digit's strokes in a frame 100 by 160, and where its drop starts.
STROKES = [
    ("M52 8C8 8 4 150 48 152S98 10 48 9", (46, 152)),
    ("M26 44Q46 28 56 8Q53 80 54 152", (54, 152)),
    ("M16 42C20-4 90-2 84 48Q78 84 14 150Q52 146 90 150", (24, 150)),
    ("M18 24C52-12 110 32 44 74C116 84 78 184 14 138", (50, 152)),
    ("M58 8Q34 62 10 108L94 106M70 54L68 152", (68, 152)),
    ("M84 10L26 11L20 72C104 40 110 186 14 142", (46, 151)),
    ("M76 10C10 20-6 152 52 152C100 150 98 54 20 98", (52, 152)),
    ("M12 12Q50 13 88 10Q56 76 40 152", (40, 152)),
    ("M50 76C-6 48 22 8 52 8S102 48 50 76C-8 104 18 152 50 152S108 104 50 76", (56, 152)),
    ("M84 52C50 112-10 66 24 20C48-8 88 14 84 52Q82 140 28 151", (30, 151)),
]


def _line(path, width):
    ends = dict(stroke_linecap="round", stroke_linejoin="round")
    return tag("path", d=path, fill="none", stroke=CLEAR_GLASS, stroke_width=width, **ends)


def pictures():
    for digit, (strokes, (x, y)) in enumerate(STROKES):
        run = 26 + digit * 13 % 30
        drop = _line(f"M{x} {y}v{run}", 2.5) + tag(
            "circle", cx=x, cy=y + run, r=4, fill=CLEAR_GLASS
        )
        place = "translate(26 66) scale(1.18)"
        writing = group(_line(strokes, 17), group(drop, opacity=0.55), transform=place)
        yield f"finger_{digit}", document(WIDTH, HEIGHT, blurred(1.8, writing, opacity=0.9))
