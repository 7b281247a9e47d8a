"""A child's things, and the one clock in the house that runs on a battery."""

from items.hidden_room import battery
from kit import *
from rooms._crayon import birthday_card, dot, stroke

NURSERY = [paint(colour) for colour in ("#c8483a", "#e2b040", "#3f7fb0", "#4f9a68")]
O = (0, 0, 0)


@prop
def teddy(fur=fabric("#b98448", 0.12)):
    """Sitting, 0.3 high."""
    ball((0.07, 0.06, 0.09), (0, 0, 0.09), fur)
    ball(0.058, (0, -0.005, 0.22), fur)
    ball((0.026, 0.024, 0.02), (0, -0.056, 0.207), LINEN, 12)
    ball(0.008, (0, -0.079, 0.213), SOOT, 8)
    ball((0.05, 0.05, 0.012), (0, -0.008, 0.168), NURSERY[0])
    for side in (-1, 1):
        ball((0.022, 0.012, 0.022), (side * 0.044, 0, 0.268), fur, 12)
        ball(0.006, (side * 0.022, -0.055, 0.235), SOOT, 8)
        ball((0.023, 0.025, 0.055), (side * 0.078, -0.02, 0.11), fur, 12, turn=(-25, -side * 22, 0))
        ball((0.03, 0.065, 0.03), (side * 0.055, -0.075, 0.03), fur, 12, turn=side * 22)


@prop
def blocks(*places, size=0.08):
    """Each place is (column, row)."""
    for index, (column, row) in enumerate(places):
        with group(at=(column * size * 1.12, 0, row * size), turn=index * 37 % 30 - 15):
            box((size,) * 3, O, NURSERY[index % 4], 0.006)
            plate(star(5, size * 0.34, size * 0.15), 0.002, (0, -size / 2, size / 2), IVORY)


@prop
def card(index):
    """It stands half open."""
    paper_ = ("#f2ead6", "#f4dcc0", "#dce8e4")[index % 3]
    sheet((0.13, 0.18), (0, 0, 0.09), printed(birthday_card(index), 100, 140, paper_))
    sheet((0.13, 0.18), (-0.015, 0.042, 0.09), PAPER, turn=40)


@prop
def rocking_horse():
    """It faces right, 0.95 long."""
    coat_, mane = paint("#e6dcc6"), fabric("#4a2c1c", 0.1)
    for y in (-0.13, 0.13):
        rocker = [*arc(0.9, -122, -58, (0, 0.9)), *arc(0.855, -58, -122, (0, 0.9))]
        plate(rocker, 0.028, (0, y + 0.014, 0), NURSERY[0], bevel=0.004)
        for x in (-1, 1):
            leg = [(x * 0.15, y * 0.35, 0.46), (x * 0.24, y * 0.7, 0.28), (x * 0.3, y, 0.08)]
            tube(curve(leg), (0.05, 0.024, 0.02), coat_)
    ball((0.26, 0.095, 0.105), (0, 0, 0.48), coat_)
    tube(
        curve([(0.14, 0, 0.48), (0.23, 0, 0.62), (0.27, 0, 0.74)]), (0.085, 0.048), coat_, sides=14
    )
    ball((0.115, 0.043, 0.052), (0.33, 0, 0.71), coat_, turn=(0, 38, 0))
    for y in (-1, 1):
        ball(0.009, (0.315, y * 0.04, 0.74), SOOT, 8)
        ball((0.013, 0.01, 0.035), (0.255, y * 0.025, 0.8), coat_, 8)
    for share in np.linspace(0, 1, 8):
        at = (0.1 + 0.125 * share, 0, 0.58 + 0.18 * share)
        ball((0.042, 0.03, 0.024), at, mane, 8, turn=(0, -20, 0))
    tube(curve([(-0.24, 0, 0.52), (-0.33, 0, 0.5), (-0.38, 0, 0.3)]), (0.015, 0.04, 0.008), mane)
    ball((0.105, 0.102, 0.075), (-0.02, 0, 0.525), leather("#a8322a"))
    ring(0.043, 0.006, (0.365, 0, 0.683), NURSERY[0], turn=(38, 0, 90))


@prop
def bunting(length, sag):
    def height(x):
        return sag * ((2 * x / length) ** 2 - 1)

    tube([(x, 0, height(x)) for x in np.linspace(-length / 2, length / 2, 16)], 0.004, ROPE)
    for index, x in enumerate(spread(round(length / 0.19), length)):
        slope = np.degrees(np.arctan(8 * sag * x / length**2))
        flag = [(-0.075, 0), (0, -0.17), (0.075, 0)]
        cloth_ = fabric(NURSERY[index % 4].colour)
        plate(flag, 0.002, (x, 0, height(x)), cloth_, bevel=0, turn=(0, -slope, 0))


def _dial():
    numerals = "".join(
        f'<text x="{50 + x:.1f}" y="{55.2 - z:.1f}">{hour or 12}</text>'
        for hour, (x, z, _) in enumerate(around(12, 38.5))
    )
    marks = "".join(dot(50 + x, 50 - z, 0.9, "#8a2f2c", width=0) for x, z, _ in around(12, 27))
    style = 'font-family="DejaVu Sans" font-weight="bold" font-size="14" text-anchor="middle"'
    return printed(f'<g {style} fill="#221c1c">{numerals}</g>{marks}', 100, 100, "#f4ecd4")


TOOL_BAG_SIGN = (
    stroke("M34 22q0-16 16-16t16 16", "#3a2010", 5)
    + stroke("M8 66l4-30q4-14 18-14h40q14 0 18 14l4 30z", "#3a2010", 3, "#8a4c26")
    + stroke("M26 23v43M74 23v43", "#3a2010", 6)
    + stroke("M39 34h22v16H39z", "#e8c060", 3, "#23402f")
)


@prop
def cuckoo_clock():
    """0.8 high, round the middle of its dial. Parts: `hand`, `battery`, `shutter` and `bird`."""
    timber, front = wood("#6a3f24"), -0.14
    gable = mirrored([(0.22, -0.35), (0.22, 0.2), (0, 0.39)])
    plate(gable, 0.14, O, paint("#d9c08c"), bevel=0.004)
    box((0.5, 0.18, 0.025), (0, -0.09, -0.372), timber)
    for side in (-1, 1):
        with group(at=(0, -0.1, 0.4), scale=(side, 1, 1)), group(turn=(0, 41, 0)):
            box((0.4, 0.2 + side * 0.002, 0.028), (0.188, 0, -0.008), NURSERY[0].shaded(0.8))
            for x in np.linspace(0.04, 0.36, 9):
                disc(0.02, 0.008, (x, -0.085, -0.01), IVORY, 14)
        baluster(0.55, 0.017, timber, at=(side * 0.205, front - 0.012, -0.35))
        for z, lean in [(-0.2, 30), (-0.235, 75)]:
            at = (side * 0.135, front, z)
            ball((0.013, 0.006, 0.032), at, NURSERY[3], 10, turn=(0, side * lean, 0))
    disc(0.168, 0.008, (0, front, 0), _dial(), 56)
    ring(0.172, 0.009, (0, front - 0.006, 0), timber)
    with group("hand", at=(0, front - 0.012, 0), hidden=True):
        pointer = [(0.008, -0.03), (0.005, 0.07), (0.017, 0.066), (0, 0.108)]
        plate(mirrored(pointer), 0.003, O, paint("#b02820"), bevel=0)
        ball(0.013, O, BRASS, 12)
    sheet((0.13, 0.091), (0, front - 0.001, -0.232), printed(TOOL_BAG_SIGN, 100, 70, None))

    with group(at=(0, front, -0.315)):
        plate(rectangle(0.135, 0.052), 0.002, O, SOOT)
        frame(rectangle(0.135, 0.052), 0.007, BRASS)
        for x in (-0.063, 0.063):
            box((0.006, 0.02, 0.026), (x, -0.01, -0.013), SILVER, 0.001)
        battery(name="battery", at=(0, -0.01, 0), scale=(1.9, 1.5, 1.5), hidden=True)

    with group(at=(0, front, 0.195)):
        plate(arch(0.1, 0.115), 0.002, O, SOOT)
        frame(arch(0.1, 0.115), 0.01, timber)
        with group("shutter", at=(-0.05, -0.004, 0)):
            plate(arch(0.097, 0.112), 0.005, (0.05, 0, 0), NURSERY[3])
            knob(0.006, at=(0.085, -0.005, 0.05))
        with group("bird", at=(0.01, -0.07, 0.05), turn=-25, hidden=True):
            feathers = paint("#3f8fd8")
            box((0.015, 0.09, 0.006), (0, 0.035, -0.036), timber, turn=25)
            ball((0.044, 0.026, 0.028), O, feathers, turn=(0, -20, 0))
            ball((0.04, 0.012, 0.008), (-0.06, 0, -0.022), feathers, turn=(0, -20, 0))
            ball(0.021, (0.034, 0, 0.03), feathers)
            ball(0.004, (0.04, -0.018, 0.036), SOOT, 8)
            for z in (0.048, 0.018):
                tube([(0.05, 0, 0.032), (0.082, 0, z)], (0.008, 0.001), NURSERY[1])
