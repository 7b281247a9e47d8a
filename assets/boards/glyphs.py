"""Digits, white for the scene to tint. Each name ends in its digit, which is how a playtest reads it."""

from workshop.vector import blurred, document, group, shape, tag

WIDTH, HEIGHT = 128, 176

# The middle of each bar of a lit digit, and whether it stands upright.
BARS = {
    "a": (0, -58, False),
    "b": (30, -29, True),
    "c": (30, 29, True),
    "d": (0, 58, False),
    "e": (-30, 29, True),
    "f": (-30, -29, True),
    "g": (0, 0, False),
}
LIT_BARS = ["bc", "abged", "abgcd", "fgbc", "afgcd", "afgedc", "abc", "abcdefg", "abcdfg"]


def _numeral(character, baseline=134):
    style = dict(font_family="DejaVu Serif", font_weight="bold", font_size=128, fill="#fff")
    letter = tag("text", character, x=WIDTH / 2, y=baseline, text_anchor="middle", **style)
    return document(WIDTH, HEIGHT, letter)


def _bar(x, y, is_upright):
    place = f"translate({x} {y}) rotate({90 * is_upright})"
    return shape("M-27 0l8-8h38l8 8-8 8h-38Z", "#fff", transform=place)


def _lit(names):
    bars = "".join(_bar(*BARS[name]) for name in names)
    unlit = group(*(_bar(*bar) for bar in BARS.values()), opacity=0.07)
    place = f"translate({WIDTH / 2} {HEIGHT / 2}) skewX(-4)"
    glow = blurred(7, group(bars, transform=place), opacity=0.6)
    return document(WIDTH, HEIGHT, glow, group(unlit, bars, transform=place))


def pictures():
    for digit in range(10):
        yield f"digit_{digit}", _numeral(str(digit))
    yield "star", _numeral("*", 156)
    yield "hash", _numeral("#")
    for digit, names in enumerate(LIT_BARS, 1):
        yield f"led_{digit}", _lit(names)
