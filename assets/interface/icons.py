"""White icons on a grid of 128, in one weight of line. Scenes tint them."""

import math

from workshop.vector import circle, ellipse, group, line, shape

from .style import WHITE, Picture, keyhole

HAND = (
    "M48 72V22a8 8 0 0 1 16 0V52a7.5 7.5 0 0 1 15 2a7.5 7.5 0 0 1 15 4a7 7 0 0 1 14 4V82"
    "C108 102 98 114 78 114C62 114 54 108 46 98L27 73C22 65 33 57 40 64Z"
)
KNUCKLES = "M64 52V66M79 54V68M94 58V70"


def _stroke(outline, width=7):
    return line(outline, WHITE, width)


def _solid(outline):
    return shape(outline, WHITE, fill_rule="evenodd")


def _around(radii, turn=-90):
    """A polygon whose corners, evenly spaced about the middle, lie at these distances."""
    angles = (math.radians(turn + 360 * index / len(radii)) for index in range(len(radii)))
    corners = (
        f"{64 + radius * math.cos(angle):.1f} {64 + radius * math.sin(angle):.1f}"
        for radius, angle in zip(radii, angles)
    )
    return f"M{'L'.join(corners)}Z"


def _twinkle(x, y, size):
    return (
        f"M{x} {y - size}Q{x} {y} {x + size} {y}Q{x} {y} {x} {y + size}"
        f"Q{x} {y} {x - size} {y}Q{x} {y} {x} {y - size}Z"
    )


_RING = _stroke(circle(64, 64, 48), 6)
_LENS = _stroke(circle(54, 54, 35)) + _stroke("M82 82L108 108", 12)
_QUERY = _stroke("M49 51C49 32 80 32 80 51C80 63 64 62 64 75", 8) + _solid(circle(64, 91, 5.5))
_CHEVRON = _solid("M88 14Q64 46 30 64Q64 82 88 114Q80 84 60 64Q80 44 88 14Z")
_STAR = _around([54, 24] * 5)

ICONS = {
    "pause": _solid("M36 26h19v76h-19ZM73 26h19v76h-19Z"),
    "search": _LENS + _solid(_twinkle(54, 54, 25)),
    "inspect": _stroke("M64 14L108 38V90L64 114L20 90V38ZM20 38L64 62L108 38M64 62V114", 7),
    "eye": _stroke("M10 64C36 24 92 24 118 64C92 104 36 104 10 64Z")
    + _solid(circle(64, 64, 20) + circle(71, 57, 6)),
    "left": _CHEVRON,
    "right": group(_CHEVRON, transform="rotate(180 64 64)"),
    "down": group(_CHEVRON, transform="rotate(-90 64 64)"),
    "back": _stroke("M46 24L20 50L46 76M22 50H78a27 27 0 0 1 0 54H50", 8),
    "close": _stroke("M31 31L97 97M97 31L31 97", 8),
    "plus": _stroke("M64 24V104M24 64H104", 10),
    "hint": _stroke("M50 88C50 74 34 68 34 48a30 30 0 0 1 60 0C94 68 78 74 78 88ZM52 101H76")
    + _stroke("M58 113H70M64 86V62M54 52L64 62L74 52", 5),
    "lock": _stroke("M42 56V38a22 22 0 0 1 44 0V56", 9)
    + _solid("M34 54H94q8 0 8 8V106q0 8 -8 8H34q-8 0 -8 -8V62q0 -8 8 -8Z" + keyhole(64, 84, 34)),
    "skip": _solid("M16 30L58 64L16 98ZM56 30L98 64L56 98ZM99 30h11v68h-11Z"),
    "continue": _solid("M38 22L106 64L38 106Z"),
    "save": _stroke("M98 90V16H40Q28 16 28 28V100M98 90H40a11 11 0 0 0 0 22H98")
    + _solid("M58 16H82V66L70 55L58 66Z"),
    "energy": _solid("M76 8L26 72H57L49 120L102 52H69Z"),
    "trophy": _solid(
        "M36 18H92V46C92 64 82 74 70 78V94H84L90 112H38L44 94H58V78C46 74 36 64 36 46Z"
    )
    + _stroke("M36 29H17C17 50 26 60 42 62M92 29H111C111 50 102 60 86 62", 6),
    "settings": _stroke(_around([51, 51, 38, 38] * 8, -95.6), 6) + _stroke(circle(64, 64, 15), 6),
    "help": _stroke("M64 32C50 20 30 20 14 24V98C30 94 50 94 64 106C78 94 98 94 114 98V24", 6)
    + _stroke("M114 24C98 20 78 20 64 32V106", 6)
    + _stroke("M28 44Q40 43 50 48M28 62Q40 61 50 66M100 44Q88 43 78 48M100 62Q88 61 78 66", 4),
    "episodes": _stroke("M30 112V50a34 34 0 0 1 68 0V112M18 112H110") + _solid(keyhole(64, 68, 42)),
    "home": _stroke("M14 62L64 18L114 62M28 52V108H53V76H75V108H100V52M92 40V24"),
    "ad": _stroke("M22 26H106q8 0 8 8V94q0 8 -8 8H22q-8 0 -8 -8V34q0 -8 8 -8Z")
    + _solid("M52 44L86 64L52 84Z"),
    "mail": _stroke("M16 30H112V98H16ZM17 32L64 70L111 32"),
    "music": _stroke("M48 94V30L102 18V84M48 48L102 36")
    + _solid(ellipse(35, 96, 16.5, 13) + ellipse(89, 86, 16.5, 13)),
    "effects": _solid("M14 48H34L64 22V106L34 80H14Z")
    + _stroke("M80 46Q94 64 80 82M96 30Q124 64 96 98"),
    "voice": _stroke("M28 22H100q14 0 14 14V74q0 14 -14 14H60L36 110V88H28q-14 0 -14 -14V36")
    + _stroke("M14 36q0 -14 14 -14")
    + _stroke("M40 50V60M56 40V70M72 45V65M88 50V60", 6),
    "language": _RING + _stroke(ellipse(64, 64, 22, 48) + "M20 47H108M20 81H108", 5),
    "credits": _solid(
        "M112 12C70 16 40 42 34 88L78 42L40 92C62 90 74 84 84 72L72 70L92 62Q108 40 112 12Z"
    )
    + _stroke("M38 88L22 112M44 113H92", 6),
    "question": _RING + _QUERY,
    "notice": _RING + _solid("M57 34H71L68 76H60Z" + circle(64, 90, 6.5)),
    "star": _solid(_STAR),
    "leaderboard": _stroke("M14 110V74H47V56H81V84H114V110ZM47 74V110M81 84V110", 6)
    + group(_solid(_STAR), transform="translate(41 6) scale(0.36)"),
    "privacy": _stroke(
        "M64 14Q82 26 104 26V60C104 86 88 104 64 115C40 104 24 86 24 60V26Q46 26 64 14Z"
    )
    + _solid(keyhole(64, 63, 42)),
    "restart": _stroke("M28 44A42 42 0 1 1 23 76", 8) + _stroke("M22 18V48H52", 8),
    "hand": _stroke(HAND, 6) + _stroke(KNUCKLES, 5),
    "move": "".join(
        group(
            _solid(
                "M0 -34C14 -34 18 -16 13 8H-11C-16 -12 -14 -34 0 -34ZM-11 15H12C13 38 -11 38 -11 15Z"
            ),
            transform=place,
        )
        for place in ("translate(42 80) rotate(-10)", "translate(86 48) rotate(10) scale(-1 1)")
    ),
    "refuse": _stroke(circle(64, 64, 44) + "M33 33L95 95", 9),
}


def pictures():
    for name, drawing in ICONS.items():
        if name not in ("move", "refuse"):  # Only the cursors show these.
            yield Picture(f"icon_{name}", 128, 128, drawing)
