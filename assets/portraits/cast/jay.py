"""Jay: square shoulders, a grey hood under an olive jacket, a burn along his jaw."""

from workshop.vector import blurred, shape

from ..brush import NIGHT, Hair, button, flecks, folds, form, rod, spray, stitches, stroke, tress
from ..face import Face, Mood, ear, head, neck
from ..figure import Figure, Pose

POSE = Pose(334, 262, 1.16, -4)
FACE = Face(
    "C-100 72 -92 108 -72 134C-62 148 -54 160 -36 162C-20 164 -4 163 10 158C44 144 76 126 88 104L96 62",
    skin="#d9a67e",
    lips="#b47a68",
    iris="#4a3220",
    brow="#1e1818",
    brow_width=10,
    eye=0.82,
    lashes=3.6,
    nose=1.18,
    mouth=31,
    fullness=0.78,
    age=0.36,
    blush=0.1,
)
HAIR = Hair("#0c0a0c", "#221c1e", "#6e6260")
JACKET, HOOD = "#5c6238", "#83868c"


def _pocket(x):
    flap = f"M{x} 716H{x + 104}V748L{x + 52} 762L{x} 748Z"
    return (
        stitches(f"M{x + 4} 750V846H{x + 100}V750", "#e0d8a0")
        + form(flap, JACKET, depth=6)
        + button(x + 52, 744, 7, "#a8864a")
    )


def _body():
    return (
        form(
            "M262 400C300 350 440 340 490 378C530 410 548 470 540 520L210 530C206 480 226 430 262 400Z",
            HOOD,
            spray("M270 420C320 370 430 370 468 410L440 520H290Z", NIGHT, 8, 0.8),
            folds("M490 400Q516 450 500 510", HOOD),
            casts=0,
        )
        + POSE.place(neck(FACE, 11, 24))
        + form(
            "M230 510L340 560L500 490L480 930L220 930Z",
            HOOD,
            folds("M290 700Q340 730 410 690M290 820Q340 846 410 814", HOOD),
            casts=0,
        )
        + form(
            "M260 420C266 480 300 520 346 540L340 590C270 580 216 540 214 490Z",
            HOOD,
            folds("M238 470Q260 540 326 564", HOOD),
            casts=0,
        )
        + form(
            "M462 394C450 470 390 516 324 542L336 594C430 584 520 520 512 440Z",
            HOOD,
            folds("M486 430Q460 530 350 566", HOOD),
            casts=0,
        )
        + rod("M312 576Q304 640 310 706M372 584Q380 650 372 726", "#d6d4cc", 5)
        + form(
            "M216 494C160 512 92 520 60 556C30 596 24 780 16 930L284 930C286 760 268 620 216 494Z",
            JACKET,
            folds("M80 552C112 660 112 800 104 920M30 760Q70 780 98 836", JACKET, 18),
            stitches("M90 620L250 634M270 660Q276 800 272 920", "#e0d8a0"),
            _pocket(138),
            depth=24,
            casts=0,
        )
        + form(
            "M520 474C570 500 626 512 654 550C682 594 684 780 688 930L404 930C404 760 440 600 520 474Z",
            JACKET,
            folds("M636 546C596 660 594 800 602 920M680 750Q640 776 610 836", JACKET, 20),
            stitches("M450 634L610 614M426 680Q416 800 417 920", "#e0d8a0"),
            _pocket(462),
            depth=44,
            casts=0,
        )
        + form(
            "M218 478C232 540 256 590 272 640L184 604C180 560 190 514 218 478Z", "#4c4428", depth=10
        )
        + form(
            "M522 458C500 530 462 590 432 642L546 598C556 550 548 496 522 458Z", "#4c4428", depth=10
        )
    )


def _marks():
    beard = (
        "M-104 50C-84 90 -64 84 -48 78C-30 72 0 74 16 84C50 96 78 60 92 14L110 14L110 180L-104 180Z"
    )
    scar = "M98 44C84 50 82 66 70 76C60 88 62 100 46 112C38 124 36 138 28 152L100 130Z"
    return (
        spray(beard, "#3a3038", 6, 0.3)
        + flecks(beard, "#241a1c", 2200, 1.4, 0.3)
        + spray(scar, "#b8786a", 2.5, 0.8)
        + blurred(
            1,
            stroke(
                "M88 58Q84 72 74 76M70 90Q72 102 60 108M84 84Q82 98 74 104M52 116Q54 128 42 134",
                "#e6b49e",
                4,
                0.7,
            ),
        )
        + blurred(
            1,
            stroke(
                "M92 48Q80 54 78 68Q62 78 62 96M58 100Q42 112 38 138M80 78Q78 92 66 104",
                "#84463e",
                2.2,
                0.6,
            ),
        )
    )


def _hair():
    crop = (
        "M-102 -36C-116 -90 -100 -140 -50 -158C10 -178 90 -156 112 -100C122 -66 118 -26 112 -2"
        "L98 2L90 30L82 28C84 -6 78 -26 66 -42C70 -62 66 -78 56 -88C10 -100 -50 -100 -84 -88Z"
    )
    pencil = rod("M98 -8L152 -22", "#c08c30", 7) + shape("M96 -12L80 -3L98 -3Z", "#d8c098")
    return (
        blurred(1.5, shape(crop, HAIR.base))
        + flecks(crop, HAIR.sheen, 1300, 5, 0.35)
        + tress(
            "M-80 -94C-92 -104 -104 -120 -100 -146",
            "M54 -96C70 -110 70 -140 44 -176",
            HAIR,
            0.45,
            26,
            0.3,
            13,
        )
        + tress(
            "M-70 -130C-70 -150 -60 -160 -58 -172",
            "M60 -120C50 -150 30 -170 4 -184",
            HAIR,
            0.4,
            22,
            0.36,
            13,
        )
        + flecks("M-88 -104L62 -104L64 -76Q30 -92 -22 -82Q-60 -92 -88 -76Z", HAIR.base, 800, 5, 0.6)
        + pencil
    )


def _raised_hood():
    return form(
        "M-30 -186C-84 -176 -124 -130 -146 -84C-132 -60 -140 0 -134 50C-128 110 -100 150 -86 176"
        "L-110 240L180 220C176 190 150 170 138 150C172 100 186 20 170 -50C160 -100 140 -150 104 -182"
        "C66 -190 10 -196 -30 -186Z",
        HOOD,
        shape(
            "M-30 -130C-110 -110 -124 40 -84 140L-10 230C80 170 110 60 90 -30C76 -100 30 -140 -30 -130Z",
            "#000",
        ),
        folds("M60 -160Q150 -20 110 170", HOOD),
        casts=0,
    )


def figure():
    return Figure(
        POSE,
        FACE,
        _body(),
        head(FACE, "M-110 -150H120V0H80L54 -74Q-20 -84 -110 -66Z", _marks()) + ear(FACE),
        _hair(),
        calm=Mood(lids=0.92, lift=-6, knit=-1, corners=(-1, -1)),
        smile=Mood(lids=0.85, squint=0.4, gaze=1, lift=-4, knit=-6, corners=(2, 7), tilt=2),
        angry=Mood(lids=0.85, squint=0.3, lift=-7, knit=9, corners=(-5, -5), gap=4, tilt=-1),
    )


def unrecognised():
    """What his silhouette is made from. Nothing on him glints."""
    return _body() + POSE.place(_raised_hood()), ""
