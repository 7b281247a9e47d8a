"""Mrs Kang: a high knot with a pin through it, a plum shawl, half of a pendant."""

from workshop.vector import circle, group, line

from ..brush import (
    BRASS,
    LAMP,
    NIGHT,
    Hair,
    button,
    folds,
    form,
    ribs,
    rod,
    spray,
    stitches,
    stroke,
    tress,
)
from ..face import Face, Mood, ear, head, neck
from ..figure import Figure, Pose

POSE = Pose(346, 312, 1.06, 1)
FACE = Face(
    "C-97 80 -76 122 -52 147C-40 159 -18 161 -2 155C32 140 72 112 88 72",
    skin="#e9c2a4",
    lips="#a85c62",
    iris="#4e3428",
    brow="#33262c",
    brow_width=4.6,
    lashes=4.8,
    mouth=26,
    fullness=0.85,
    age=0.48,
    blush=0.12,
)
HAIR = Hair("#100b10", "#2b2028", "#877076")
GREY = "#c4bec4"
SHAWL, BLOUSE = "#6c3058", "#56667a"


def _body():
    return (
        POSE.place(neck(FACE, -4))
        + form(
            "M298 526L426 512L520 600L480 930L220 930L220 600Z",
            BLOUSE,
            folds("M300 590Q290 700 306 800M404 590Q404 700 384 800", BLOUSE, 9),
            line("M338 560L332 860M358 560L354 860", NIGHT, 1.5, opacity=0.5),
            *(button(347 - step, 590 + 58 * step, 5.5, "#d8d4cc") for step in range(4)),
            casts=0,
        )
        + form(
            "M312 500Q328 514 348 518Q392 514 416 488L428 534Q390 562 348 562Q318 556 302 540Z",
            BLOUSE,
            line("M348 518V562", NIGHT, 1.6),
            stitches("M312 508Q328 522 348 526Q392 522 418 496", "#dfe4ea"),
            depth=10,
        )
        + form(
            "M298 524C250 556 180 584 148 626C108 680 92 800 74 930L400 930C300 800 262 640 298 524Z",
            SHAWL,
            ribs(
                "M290 530C250 660 290 800 380 920",
                "M150 620C120 720 140 840 170 930",
                26,
                NIGHT,
                1.5,
                0.14,
            ),
            folds(
                "M262 556C222 660 250 800 320 910M204 596C172 700 196 820 240 920M146 660Q126 790 160 920",
                SHAWL,
                20,
            ),
            _hem("M284 530C248 650 286 800 384 930"),
            depth=24,
            casts=0,
        )
        + form(
            "M428 512C474 552 548 578 584 622C624 676 636 800 650 930L240 930C370 820 446 660 428 512Z",
            SHAWL,
            ribs(
                "M436 520C450 680 380 820 256 930",
                "M590 620C620 760 590 860 540 930",
                30,
                NIGHT,
                1.5,
                0.14,
            ),
            folds(
                "M472 550C494 680 430 820 336 920M530 586C548 710 500 830 430 920M588 650Q596 800 530 920",
                SHAWL,
                22,
            ),
            _hem("M443 520C460 666 384 826 256 936"),
            depth=40,
            casts=0,
        )
    )


def _hem(curve):
    beads = line(curve, "#d9ae78", 4.5, stroke_dasharray="0.1 11")
    return line(curve, "#3e1836", 13) + beads


def _pendant():
    arm = line("M0 0V-27M0 -13L-7 -20M0 -13L7 -20", "#5a3c14", 2.2)
    snowflake = (group(arm, transform=f"rotate({-30 - 60 * step})") for step in range(3))
    half = form(
        "M4 -36C-46 -38 -46 38 4 36L-1 22L6 10L-1 -2L6 -14L0 -24Z",
        "#e6bb62",
        line(circle(2, 0, 31), "#7a5620", 1.3),
        *snowflake,
        depth=6,
    )
    cord = rod("M306 544Q314 620 348 660Q404 620 420 540", "#2c1c18", 2.5)
    return cord + group(half, rod(circle(-2, -40, 5), BRASS, 2), transform="translate(352 704)")


def _knot():
    return (
        rod("M-66 -238L150 -176", BRASS, 6)
        + button(-70, -239, 10, "#4f9a86")
        + form("M-22 -160C-44 -214 -6 -256 40 -252C92 -248 116 -196 88 -146Z", HAIR.dark, casts=0)
        + tress(
            "M-22 -160C-46 -220 0 -262 52 -250", "M50 -150C20 -180 24 -222 62 -244", HAIR, 0.5, 14
        )
        + tress(
            "M20 -160C14 -200 30 -236 58 -249", "M88 -146C118 -190 100 -240 58 -250", HAIR, 0.55, 14
        )
    )


def _streak():
    strands = (
        f"M{-30 + step * 0.5} {-107 - step * 1.6}C{16 + step} {-104 - step * 2.4} "
        f"{70 + step * 2} {-72 - step * 2} {100 + step * 1.5} {-12 - step * 7 % 5 * 9}"
        for step in range(11)
    )
    return stroke("".join(strands), GREY, 2.6, 0.62, 0.3)


def _hair():
    return (
        tress(
            "M-30 -104C-70 -92 -96 -60 -100 6",
            "M-22 -170C-110 -166 -140 -70 -103 16",
            HAIR,
            0.4,
            18,
        )
        + tress(
            "M-32 -104C10 -96 62 -66 84 -20C90 -6 92 6 92 20",
            "M-24 -170C60 -190 140 -130 132 -40C130 -20 126 -8 118 -2",
            HAIR,
            0.33,
            38,
        )
        + _streak()
        + stroke("M-22 -170Q-30 -136 -31 -102", HAIR.dark, 4)
        + stroke("M80 -30C94 20 74 60 84 112M-92 -50C-112 0 -104 50 -112 88", HAIR.base, 3)
        + stroke("M84 -20C88 20 84 50 72 80M-34 -106C-70 -84 -90 -50 -94 -10", HAIR.base, 1.8)
        + button(100, 66, 5, "#ece4da")
    )


def figure():
    shadow = "M-110 -150H120V20H84C66 -46 16 -84 -30 -94Q-86 -76 -96 0H-110Z"
    return Figure(
        POSE,
        FACE,
        _body(),
        head(FACE, shadow) + ear(FACE),
        _hair(),
        back=_knot() + form("M60 -60H130C130 20 116 70 76 104Z", HAIR.base, casts=0),
        calm=Mood(lids=0.85, knit=-3, corners=(-1, -1)),
        smile=Mood(lids=0.5, gaze=5, knit=-7, corners=(4, 5), tilt=2),
        angry=Mood(
            lids=0.95, squint=0.3, wet=True, knit=8, corners=(-5, -5), stretch=0.88, tilt=-1
        ),
        props={"pendant": _pendant()},
    )


def unrecognised():
    """What her silhouette is made from, and the glint of the pendant."""
    glint = group(_pendant(), opacity=0.3) + spray(circle(330, 684, 8), LAMP, 5)
    glint += stroke("M312 678L348 690M336 666L324 702", LAMP, 3)
    return figure().whole(), glint
