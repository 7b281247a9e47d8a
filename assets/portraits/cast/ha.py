"""Ha, twice: upright in his apron as the recordings show him, and as he is today."""

import random
from dataclasses import replace

from workshop.vector import circle, ellipse, group, line, shape

from ..brush import (
    BRASS,
    NIGHT,
    Hair,
    button,
    flecks,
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

FACE = Face(
    "C-98 76 -84 116 -58 142C-42 158 -16 160 2 154C40 140 78 114 92 70",
    skin="#e2b592",
    lips="#bc8474",
    iris="#54402e",
    brow="#f0ebe4",
    brow_width=11,
    eye=0.84,
    lashes=3,
    nose=1.2,
    fullness=0.65,
    age=0.85,
    blush=0.18,
)
HAIR = Hair("#7c767e", "#c6c1c0", "#fffcf4")
SHIRT, APRON, CARDIGAN = "#ddd8cc", "#6a4026", "#b5a384"


def _beard(length, ragged):
    tip = 150 + length
    roots = "M-102 36L-80 70L-54 84L-60 110L-104 80ZM92 8L96 70L20 116L16 88C50 72 72 50 82 8Z"
    return (
        spray(roots, HAIR.base, 4, 0.6)
        + flecks(roots, HAIR.sheen, 900, 6, 0.5)
        + tress(
            f"M-102 44C-104 100 -84 {tip - 26} -44 {tip - 2}",
            f"M-96 56C-80 84 -58 90 -52 112L-24 {tip}",
            HAIR,
            0.4,
            14,
            ragged,
            9,
        )
        + tress(
            f"M86 22C74 70 24 76 14 110L-8 {tip}",
            f"M98 22C108 100 70 {tip - 26} 10 {tip}",
            HAIR,
            0.4,
            24,
            ragged,
            9,
        )
        + tress(
            f"M-62 112Q-60 150 -42 {tip}", f"M22 112Q26 150 8 {tip + 2}", HAIR, 0.4, 18, ragged, 9
        )
        + stroke(
            "M-52 108L-54 126M-40 110L-41 128M-26 112L-26 130M-12 110L-11 128M2 108L4 126M14 106L16 124",
            HAIR.base,
            12,
        )
    )


def _moustache(droop):
    return tress(
        f"M-28 74C-50 72 -64 86 -68 {104 + droop}",
        f"M-26 91C-40 93 -54 94 -66 {106 + droop}",
        HAIR,
        0.4,
        8,
    ) + tress(
        f"M-28 74C0 70 22 84 28 {104 + droop}",
        f"M-26 91C-8 93 12 94 26 {106 + droop}",
        HAIR,
        0.4,
        10,
    )


def _lens(outline):
    return shape(outline, "#cfe6f4", opacity=0.13) + rod(outline, BRASS, 3)


def _spectacles():
    return (
        _lens(ellipse(-70, 4, 30, 33))
        + _lens(ellipse(25, 4, 35, 34))
        + rod("M-40 0Q-26 -12 -10 0", BRASS, 3)
        + stroke("M-90 -4Q-86 -18 -74 -22M0 -6Q6 -20 18 -23", "#ffffff", 3, 0.55)
    )


def _apron_body(pose):
    tools = (
        rod("M300 800L292 716", "#a9b0ba", 5)
        + rod("M294 736L289 690", "#b0442e", 14)
        + rod("M340 800L338 706M348 800L356 708", "#a9b0ba", 4)
        + rod("M400 800L406 730" + circle(408, 714, 15), BRASS, 6)
    )
    return (
        pose.place(neck(FACE, 5, 8))
        + form(
            "M290 490C240 526 160 536 122 570C86 608 74 770 58 930L660 930C646 770 636 608 600 568"
            "C562 532 484 520 436 478L350 540Z",
            SHIRT,
            folds("M136 574C164 670 164 800 154 920M586 572C552 670 552 800 560 920", SHIRT, 18),
            folds("M86 740Q120 760 146 820M634 730Q596 760 570 822M350 540L346 660", SHIRT),
            button(358, 596, 6, "#f4f0e8"),
            depth=44,
            casts=0,
        )
        + form("M296 462Q312 510 350 536L304 578Q278 540 278 496Z", "#efeae0", depth=8)
        + form("M428 446Q406 506 350 536L410 580Q446 536 448 486Z", "#efeae0", depth=8)
        + form("M250 514L278 500L262 660L232 660Z", APRON, depth=6)
        + form("M450 490L480 506L478 660L446 660Z", APRON, depth=6)
        + form(
            "M222 640Q350 654 488 638C490 760 510 850 548 930L170 930C204 850 220 760 222 640Z",
            APRON,
            stitches(
                "M184 930C216 850 230 760 233 652Q350 665 477 650C480 760 498 850 534 930",
                "#f0d0a0",
            ),
            folds("M250 700Q254 800 226 900M456 700Q456 800 486 900", APRON),
            button(250, 672, 8, BRASS) + button(460, 670, 8, BRASS),
            depth=26,
        )
        + tools
        + form(
            "M268 770H436V866Q352 886 268 866Z",
            "#7c4e2e",
            stitches("M276 780V860Q352 878 428 860V780M322 780V868M378 780V868", "#f0d0a0"),
            depth=10,
        )
    )


def on_record():
    pose = Pose(344, 286, 1.12)
    mass = (
        "M-101 -14C-118 -60 -116 -120 -76 -150C-30 -186 60 -182 102 -134C130 -102 134 -50 118 -4"
        "L98 4L88 30C84 -10 78 -30 68 -50C72 -76 62 -98 44 -106C20 -110 -6 -104 -28 -98"
        "C-48 -106 -66 -106 -80 -98C-94 -76 -98 -50 -101 -14Z"
    )
    combed = (
        tress(
            "M-104 -10C-124 -70 -120 -140 -60 -170",
            "M-76 -90C-84 -120 -70 -150 -30 -170",
            HAIR,
            0.5,
            12,
        )
        + tress(
            "M-80 -92C-96 -150 -30 -196 50 -180", "M46 -96C60 -120 100 -124 134 -90", HAIR, 0.3, 50
        )
        + tress("M44 -100C70 -126 116 -120 140 -70", "M76 30C84 -14 110 -14 134 -2", HAIR, 0.35, 34)
    )
    swept = form(mass, HAIR.base, combed, depth=18, casts=0, edge=0.8) + stroke(
        "M-60 -98C-66 -140 -30 -176 20 -180M-28 -94C-28 -130 10 -160 60 -164M10 -100C20 -130 60 -146 100 -134",
        HAIR.sheen,
        2.6,
        0.7,
    )
    loupe = (
        rod("M60 -2L102 -6M62 -6L104 -70L146 -128", BRASS, 4)
        + button(104, -70, 6, BRASS)
        + shape(circle(162, -150, 26), "#9cc4dc", opacity=0.45)
        + rod(circle(162, -150, 26), BRASS, 7)
        + stroke("M146 -150Q148 -164 162 -167", "#ffffff", 4, 0.8)
    )
    return Figure(
        pose,
        FACE,
        _apron_body(pose),
        head(FACE, "M-110 -150H120V0H76L50 -98L-28 -92L-110 -92Z") + ear(FACE) + _beard(32, 0.08),
        swept + _moustache(0) + _spectacles() + loupe,
        calm=Mood(lift=3, knit=2),
        smile=Mood(
            lids=0.75, squint=0.75, lift=7, knit=-3, corners=(7, 8), gap=10, stretch=1.15, tilt=1.5
        ),
        angry=Mood(lids=0.9, squint=0.2, knit=12, corners=(-6, -6), tilt=-1),
    )


def _cardigan_body(pose):
    label = form(
        "M0 0L18 14V76H-18V14Z",
        "#f0e2bc",
        line("M-10 32q5 -6 8 0t12 0M-10 46q6 -5 9 0t10 0M-10 60q4 -5 10 0", "#4a3a30", 1.6),
        shape(circle(0, 13, 3), "#6a5038"),
        depth=5,
    )
    return (
        pose.place(neck(FACE, -4))
        + form(
            "M280 556L340 590L424 536L470 620L380 820L250 640Z",
            "#93a3ae",
            folds("M338 600L340 780", "#93a3ae", 8),
            depth=12,
            casts=0,
        )
        + form(
            "M280 556C236 590 186 616 160 664C128 724 120 830 110 930L380 930L366 790C310 730 280 640 280 556Z",
            CARDIGAN,
            ribs("M170 640Q130 780 120 930", "M280 560Q280 760 370 930", 18, "#54442e", 2, 0.22),
            folds("M180 660C204 740 202 840 196 920M230 790Q270 830 330 836", CARDIGAN, 18),
            line("M274 556C274 640 304 734 360 796", "#968463", 24),
            depth=24,
            casts=0,
        )
        + form(
            "M430 534C476 574 534 604 562 654C596 716 600 830 608 930L322 930L324 768C390 710 430 630 430 534Z",
            CARDIGAN,
            ribs("M436 540Q420 740 340 930", "M560 640Q600 780 600 930", 22, "#54442e", 2, 0.22),
            folds(
                "M542 650C512 740 514 840 520 920M480 770Q430 812 366 812M470 850Q420 880 366 870",
                CARDIGAN,
                18,
            ),
            line("M442 534C442 634 400 718 336 774V930", "#968463", 26),
            line("M336 782v14", NIGHT, 3.5),
            button(338, 826, 10, "#5a3c24") + button(336, 888, 10, "#5a3c24"),
            depth=40,
            casts=0,
        )
        + rod("M338 826Q366 812 392 822", "#b0442e", 1.5)
        + group(label, transform="translate(382 814) rotate(-32)")
        + rod("M284 590Q270 660 272 728M420 570Q420 660 396 720", "#3a2a22", 2)
        + group(_spectacles(), transform="translate(352 730) rotate(-4) scale(0.78)")
    )


def _wisps():
    """Thin hair that nobody has combed: over the crown, and falling past both temples."""
    dice = random.Random(78)
    sheaves = (
        (46, (-78, -98), (-116, -84), (-104, -40), (-124, 4)),
        (60, (62, -110), (120, -100), (108, -50), (140, -8)),
        (50, (80, -60), (104, -56), (108, -20), (132, 26)),
        (22, (-54, -116), (-30, -156), (50, -146), (112, -104)),
        (8, (-20, -130), (-20, -166), (30, -166), (66, -174)),
        (8, (-40, -124), (-70, -152), (-100, -120), (-126, -108)),
    )
    strands = ""
    for count, *course in sheaves:
        for _ in range(count):
            root, *rest = (
                f"{x + dice.uniform(-14, 14):.1f} {y + dice.uniform(-14, 14):.1f}"
                for x, y in course
            )
            strands += stroke(
                f"M{root}C{' '.join(rest)}", dice.choice(HAIR), dice.uniform(1.2, 4), 0.6
            )
    return strands


def today():
    pose = Pose(330, 346, 1.04, -5)
    face = replace(FACE, skin="#dfb99e", age=1, eye=0.92, brow_width=10, blush=0.12)
    spots = spray(
        circle(30, -100, 5) + circle(48, -84, 3) + circle(-50, -108, 4), face.shade, 1.5, 0.5
    )
    return Figure(
        pose,
        face,
        _cardigan_body(pose),
        head(face, "M90 -150H120V0H84Z", spots) + ear(face) + _beard(92, 0.22),
        _wisps() + _moustache(16),
        calm=Mood(lids=0.8, knit=-6, corners=(-2, -2)),
        smile=Mood(squint=0.55, lift=7, knit=-5, corners=(7, 7), gap=13, stretch=1.15, tilt=3),
        angry=Mood(lids=1.35, lift=5, knit=-12, corners=(-7, -7), gap=13, stretch=0.85, tilt=-2),
    )
