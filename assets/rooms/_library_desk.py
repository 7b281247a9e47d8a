"""Ha's desk in the library, and what its computer shows."""

from items.sets import spine_art, tile_art
from kit import *

PLASTIC = paint("#cfc4a8", 0.45)
GLASS_SIZE = (0.48, 0.34)


def _window(x, y, width, height, frame_size, svg):
    return f"""<svg x="{x}" y="{y}" width="{width}" height="{height}"
      viewBox="0 0 {frame_size}">{svg}</svg>"""


def _spines():
    return "".join(_window(48 + 48 * n, 34, 46.5, 248, "45 240", spine_art(n)) for n in range(8))


def _tiles():
    return "".join(
        _window(106 + 90 * (n % 3), 22 + 90 * (n // 3), 87, 87, "100 100", tile_art(n))
        for n in range(9)
    )


def _scans():
    """Three heads in section, each emptier than the last."""
    svg = ""
    for stage in range(3):
        folds = "".join(
            f'<path d="M{55 * x:.0f} {72 * z:.0f}Q{44 * x + 9 * z:.0f} {58 * z - 9 * x:.0f} '
            f'{(40 - 4 * stage) * x:.0f} {(52 - 5 * stage) * z:.0f}"/>'
            for x, z, _ in around(22, 1)
        )
        hollow = f"M-3-{14 + 9 * stage}q-{12 + 16 * stage} -6 -{5 + 6 * stage} {16 + 9 * stage}"
        hollow += f"t-{3 + 3 * stage} {18 + 9 * stage}Q-2 10-3-{14 + 9 * stage}z"
        svg += f"""<g transform="translate({88 + 152 * stage} 160)">
          <ellipse rx="63" ry="81" fill="#060a0c" stroke="#e4eef2" stroke-width="6"/>
          <ellipse rx="{55 - 2 * stage}" ry="{73 - 2 * stage}" fill="#8c9ca4"/>
          <g stroke="#060a0c" stroke-width="{1.5 + 2.6 * stage}" stroke-linecap="round" fill="none">
          {folds}<path d="M0-73V73"/></g><g fill="#060a0c"><path d="{hollow}"/>
          <path d="{hollow}" transform="scale(-1 1)"/></g></g>"""
    return svg


def _screen(page, svg):
    dots = "".join(
        f'<circle cx="{216 + 24 * n}" cy="316" r="6" stroke="#9fe0d0" stroke-width="2" '
        f'fill="{"#9fe0d0" if n == page else "none"}"/>'
        for n in range(3)
    )
    lines = "".join(f"M0 {y}h480" for y in range(0, 340, 4))
    return printed(
        f"""<path d="M0 0h480v340H0z" fill="#0e242a"/>{svg}{dots}
          <path d="{lines}" stroke="#000" opacity=".16"/>""",
        480,
        340,
        roughness=1,
        glow=0.7,
    )


SCREENS = {
    name: _screen(page, draw())
    for page, (name, draw) in enumerate(dict(spines=_spines, tiles=_tiles, scans=_scans).items())
}
PLANS = printed(
    """<g fill="none" stroke="#e4f0f8" stroke-width="2.500"><path d="M20 20h200v140H20zM20 70h70V20
      M150 20v45h70M20 115h70v45M150 160v-45h70M90 65h60v50H90zM185 65v50M55 115v45"/>
      <path d="M40 70a14 14 0 0 1 14-14v14M170 115a14 14 0 0 0 14 14v-14M110 20v30h24V20m-24 8h24
      m-24 7h24m-24 7h24M20 170h200m0-4v8M20 166v8M40 40h30M165 40h40M30 92h40M165 145h40"
      stroke-width="1"/></g><path d="M92 67h56v46H92z" fill="#dfe6e4"/>""",
    240,
    180,
    "#2c5c94",
)


@prop
def writing_desk():
    """Parts: `plans`, `blotter`, and the `pc` with its own."""
    desk(1.66, 0.8)
    _computer(at=(0, -0.4, 0.78), name="pc")
    with group(at=(0, -0.66, 0.78), turn=(5, 0, 0)):
        box((0.44, 0.15, 0.022), (0, 0, 0), PLASTIC, 0.008)
        for y in spread(4, 0.12):
            for x in spread(14, 0.41):
                box((0.025, 0.025, 0.012), (x, y, 0.02), IVORY, 0.003)
    with group("plans", at=(-0.52, -0.58, 0.783), turn=9):
        sheet((0.44, 0.33), (0, 0, 0), PLANS, turn=FLAT)
        cylinder(0.022, 0.44, (-0.22, 0.18, 0.02), PAPER, turn=(0, 90, 0))
        gear(0.035, at=(0.18, -0.12, 0), turn=FLAT)
    with group("blotter", at=(0.52, -0.6, 0.781), turn=-7):
        box((0.4, 0.28, 0.005), (0, 0, 0), paint("#d8c8a0", 0.9), 0.002)
        for side in (-1, 1):
            box((0.035, 0.284, 0.008), (side * 0.185, 0, 0), leather("#3a2418"), 0.003)
    with group(at=(-0.58, -0.2, 0.78)):
        lathe(curve([(0.085, 0), (0.07, 0.02), (0.014, 0.04), (0.011, 0.36)]), (0, 0, 0), BRASS)
        box((0.3, 0.15, 0.085), (0, -0.05, 0.34), lit("#3aa868", 1.1), 0.04)
        spotlight((0, -0.07, 0.33), (0.1, -0.25, 0), 13, cone=150, size=0.05)
    book_pile(4, 6, at=(0.58, -0.2, 0.78))
    wren(0.13, at=(0.58, -0.22, 0.94), turn=160)
    teacup(at=(0.36, -0.36, 0.78))


@prop
def _computer():
    """Parts: `glass`, `button_left`, `button_right` and, hidden, each of the SCREENS."""
    box((0.3, 0.24, 0.04), (0, 0.14, 0), PLASTIC, 0.015)
    box((0.46, 0.26, 0.42), (0, 0.2, 0.06), PLASTIC, 0.04)
    box((0.58, 0.1, 0.51), (0, 0.05, 0.035), PLASTIC, 0.025)
    with group("glass", at=(0, -0.001, 0.33)):
        frame(rectangle(*GLASS_SIZE), 0.014, PLASTIC.shaded(0.5), 0.008)
        sheet(GLASS_SIZE, (0, 0, 0), SCREENS["spines"])
        for name, picture_ in SCREENS.items():
            sheet(GLASS_SIZE, (0, -0.001, 0), picture_, name=name, hidden=True)
    for name, side in (("button_left", -1), ("button_right", 1)):
        with group(name, at=(side * 0.075, 0, 0.098)):
            plate(rectangle(0.11, 0.062, radius=0.012), 0.014, (0, 0, 0), paint("#2c4a4c"))
            arrow = np.array([(-0.016, -0.02), (0.02, 0), (-0.016, 0.02)]) * side
            plate(arrow, 0.002, (0, -0.014, 0), IVORY)
    ball(0.007, (0.235, 0, 0.098), glowing("#7dffb0", 4), 10)
    for z in spread(4, 0.05):
        box((0.07, 0.002, 0.004), (-0.215, 0, 0.096 + z), SOOT, 0)
