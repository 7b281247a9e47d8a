"""Mina: a high ponytail, a huge mustard scarf, a red duffel coat, a plaster on her brow."""

from workshop.vector import group, line, shape

from ..brush import NIGHT, Hair, folds, form, ribs, rod, stitches, stroke, tress
from ..face import Face, Mood, ear, head, neck
from ..figure import Figure, Pose

POSE = Pose(326, 322, 1.1, -4)
FACE = Face(
    "C-102 80 -80 116 -52 136C-38 146 -18 148 0 143C40 132 76 108 90 70",
    skin="#f6cfae",
    lips="#dc7c74",
    iris="#6a4028",
    brow="#3a2220",
    brow_width=5,
    eye=1.2,
    lashes=5.4,
    nose=0.86,
    mouth=24,
    fullness=0.92,
    blush=0.38,
)
HAIR = Hair("#190d0e", "#3a2220", "#b07c60")
COAT, SCARF = "#842a2e", "#d9a02e"


def _wool(outline, first, last, creases):
    knit = ribs(first, last, 12, "#6e4410", 2.2, 0.3)
    return form(outline, SCARF, knit, folds(creases, SCARF, 16), depth=22, casts=0)


def _toggle(y):
    loops = rod(f"M286 {y}L340 {y - 5}L400 {y}L340 {y + 6}Z", "#3a2418", 3.5)
    horn = f"M334 {y - 26}Q350 {y - 4} 346 {y + 26}L334 {y + 22}Q336 {y} 326 {y - 20}Z"
    return loops + form(horn, "#ead9b6", depth=5)


def _body():
    tassels = "".join(f"M{x} 826Q{x + 5} 860 {x + 2} 892" for x in range(424, 524, 9))
    return (
        form(
            "M270 560C220 590 168 600 140 634C108 676 100 800 86 930L626 930C614 800 606 680 574 634"
            "C546 598 490 584 440 556Z",
            COAT,
            folds("M160 640C182 720 182 820 174 920M556 640C530 720 530 820 538 920", COAT, 18),
            folds("M112 790Q144 806 166 850M604 780Q570 806 548 856M322 660L316 920", COAT),
            stitches("M176 716Q250 736 316 728M334 660L329 920", "#e8b0a0"),
            _toggle(770),
            _toggle(860),
            depth=42,
            casts=0,
        )
        + form("M244 470C270 420 420 396 452 430L440 520H260Z", "#8e6218", casts=0)
        + POSE.place(neck(FACE, -4))
        + stroke(tassels, "#b9841f", 8, peak=0.3)
        + form(
            "M396 600L496 580C520 670 518 760 524 836Q470 850 418 840C420 760 410 680 396 600Z",
            SCARF,
            ribs("M400 600Q424 720 422 850", "M492 580Q518 720 520 850", 13, "#6e4410", 2.2, 0.3),
            line("M410 790Q470 800 530 786M410 812Q470 822 530 808", "#7c3020", 8, opacity=0.8),
            folds("M440 640Q462 700 458 780", SCARF),
        )
        + form("M226 590C280 690 440 690 500 570Z", NIGHT, casts=0.7)
        + _wool(
            "M214 530C186 560 196 606 228 634C300 690 440 676 502 608C528 576 520 530 496 506Z",
            "M200 540C280 620 440 600 510 510",
            "M210 624C300 700 450 680 520 596",
            "M220 590C300 650 400 640 480 586",
        )
        + _wool(
            "M250 452C216 462 200 500 214 536C260 606 430 606 500 520C510 480 484 432 446 424"
            "C410 486 310 500 250 452Z",
            "M240 450C310 506 410 494 454 420",
            "M204 536C260 616 440 610 508 516",
            "M226 496C280 550 360 556 420 530M330 520C400 520 456 486 480 452",
        )
    )


def _ponytail():
    return (
        tress(
            "M80 -150C130 -190 150 -120 142 -50C134 20 170 90 150 170",
            "M60 -166C110 -250 196 -200 196 -90C196 0 214 100 154 176",
            HAIR,
            0.27,
            20,
            0.1,
        )
        + tress(
            "M66 -160C116 -226 172 -170 170 -80C168 0 170 70 214 128",
            "M50 -170C110 -280 232 -212 228 -84C226 -10 206 60 220 124",
            HAIR,
            0.27,
            22,
            0.1,
        )
        + stroke("M150 0C146 60 150 100 140 136", HAIR.base, 3)
        + form("M50 -186Q92 -190 106 -146L88 -136Q76 -166 46 -168Z", "#276e6c", depth=6, casts=0)
        + form("M60 -60H130C130 20 116 70 76 104Z", HAIR.base, casts=0)
    )


def _plaster():
    pad = shape("M-8 -7H8V7H-8Z", "#f6e6cc")
    strip = form(
        "M-20 -8H20Q28 0 20 8H-20Q-28 0 -20 -8Z", "#e2b482", pad, depth=3, casts=0.2, edge=1
    )
    return group(strip, transform="translate(54 -42) rotate(38) scale(0.85)")


def _hair():
    return (
        shape("M-100 -80C-90 -170 100 -190 112 -60L92 -30L72 -84Z", HAIR.base)
        + tress(
            "M60 -168C-40 -200 -136 -130 -118 -10",
            "M60 -160C0 -140 -80 -100 -98 -10",
            HAIR,
            0.5,
            14,
        )
        + tress("M58 -168C10 -150 60 -70 92 10", "M70 -168C130 -130 142 -60 120 -2", HAIR, 0.4, 22)
        + tress(
            "M0 -168C-76 -156 -112 -100 -106 -34",
            "M20 -168C66 -146 82 -110 76 -62",
            HAIR,
            0.42,
            34,
            0.13,
        )
        + stroke(
            "M-96 -100C-124 -30 -112 50 -92 104M66 -110C100 -50 96 40 72 108",
            HAIR.base,
            17,
            peak=0.35,
        )
        + stroke("M-104 -70C-116 -20 -112 20 -104 60M78 -80C92 -40 92 10 86 50", HAIR.sheen, 2, 0.5)
        + stroke("M-104 -60C-130 0 -124 50 -114 84M74 -60C82 0 76 40 62 72", HAIR.base, 2.2)
        + _plaster()
    )


def figure():
    return Figure(
        POSE,
        FACE,
        _body(),
        head(FACE, "M-110 -150H120V60H78L70 -52Q-10 -48 -94 -30L-110 40Z") + ear(FACE),
        _hair(),
        back=_ponytail(),
        calm=Mood(corners=(1, 1), lift=-1),
        smile=Mood(lids=0.92, squint=0.6, lift=1, corners=(5, 11), gap=11, stretch=1.22, tilt=2.5),
        angry=Mood(squint=0.35, wet=True, knit=-9, lift=-4, corners=(-6, -6), gap=4, tilt=-1.5),
    )
