"""The pictures of the display. The clock, the entered digits and the code are added in the game."""

from xml.sax.saxutils import escape

from workshop.vector import circle, document, group, line, linear, shape, tag

from .layout import BACK, DOTS, ENVELOPE, ENVELOPE_SIZE, HEIGHT, KEYS, WIDTH

LIGHT, INK, GREEN = "#f2fbfd", "#14303c", "#3fb070"
FONT_REGIONS = {"kor": "KR", "jap": "JP", "cht": "TC", "chs": "SC"}


def _words(words, x, y, size, colour, language="eng", anchor="middle", weight=500):
    """`y` is the middle of a capital."""
    family = f"Noto Sans CJK {FONT_REGIONS.get(language, 'JP')}"
    style = dict(font_family=family, font_size=size, font_weight=weight, text_anchor=anchor)
    return tag("text", escape(words), x=x, y=y + 0.37 * size, fill=colour, **style)


def _card(x, y, width, height, fill, radius=4):
    return tag("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill)


def _screen(*content):
    """Over the night sky that is its wallpaper, and under the status bar."""
    sky = linear("sky", [(0, "#173a5c"), (0.6, "#23708c"), (1, "#4aa6b0")])
    signal = "".join(f"M{4 + 1.8 * bar} 7.500v{-1 - bar}" for bar in range(4))
    return document(
        WIDTH,
        HEIGHT,
        sky,
        _card(0, 0, WIDTH, HEIGHT, "url(#sky)", 0),
        *content,
        line(signal, LIGHT, 1),
        line("M50 3.700h7.500v3.800H50zM58.500 5v1.200", LIGHT, 0.5),
        _card(50.8, 4.5, 5.9, 2.2, LIGHT, 0),
    )


def _key(token, x, y):
    if token == "cancel":
        rubber = "M-6 0l4-4h7v8h-7zM-.5-1.700l3.400 3.400M-.5 1.700l3.400-3.400"
        return line(rubber, LIGHT, 0.8, transform=f"translate({x} {y})")
    return shape(circle(x, y, 8), LIGHT, opacity=0.2) + _words(token, x, y, 9, LIGHT)


def lock(prompt, language):
    return _screen(
        _words(prompt, WIDTH / 2, 21, 5.6, LIGHT, language),
        *(line(circle(x, y, 2.2), LIGHT, 0.5) for x, y in DOTS),
        *(_key(token, *spot) for token, spot in KEYS.items()),
    )


def home():
    arm = "M0 0V-19M-4-12 0-8 4-12M-3-16.500 0-13.500 3-16.500"
    flake = [line(arm, LIGHT, 1.1, transform=f"rotate({60 * turn})") for turn in range(6)]
    half = ENVELOPE_SIZE / 2
    return _screen(
        group(*flake, transform="translate(31 37)", opacity=0.55),
        group(
            _card(-half, -half, ENVELOPE_SIZE, ENVELOPE_SIZE, GREEN, 6),
            _card(-9.5, -6.5, 19, 13, LIGHT, 1.5),
            line("M-9-6 0 1.500 9-6", GREEN, 1.1),
            transform=f"translate({ENVELOPE[0]} {ENVELOPE[1]})",
        ),
    )


def message(text, language):
    """The text's first line is the sender."""
    sender, *lines = text.split("\n")
    return _screen(
        shape(circle(11, 20, 6), LIGHT),
        shape(circle(11, 18.3, 2.2) + "M7.200 23.800a3.800 2.800 0 0 1 7.600 0z", "#23708c"),
        _words(sender, 20, 20, 7, LIGHT, language, "start", 700),
        _card(2, 32, 58, 24, LIGHT),
        shape("M7 33l4-4.500 4 4.500z", LIGHT),
        *(
            _words(words, 4.5, 39.5 + 9 * row, 4.7, INK, language, "start")
            for row, words in enumerate(lines)
        ),
        _card(2, 61, 58, 24, LIGHT),
        shape(circle(*BACK, 7), LIGHT, opacity=0.25),
        line(f"M{BACK[0] + 1.3} {BACK[1] - 3.5}l-3.500 3.500 3.500 3.500", LIGHT, 1.2),
    )
