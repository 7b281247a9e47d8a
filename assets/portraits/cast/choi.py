"""Officer Choi: jug ears under a cap too large, a rain cape, a revolver or a torch."""

from workshop.vector import circle, ellipse, group, line, shape

from ..brush import BRASS, LAMP, NIGHT, Hair, button, folds, form, ribs, rod, spray, stroke
from ..face import Face, Mood, ear, head, neck
from ..figure import Figure, Pose

POSE = Pose(370, 316, 1.1, 3)
FACE = Face(
    "C-110 84 -90 124 -58 143C-38 155 -10 156 12 150C54 138 86 110 94 70",
    skin="#eebd94",
    lips="#d08c78",
    iris="#5a3820",
    brow="#241a1a",
    brow_width=9,
    eye=1.1,
    lashes=3.4,
    nose=1.08,
    fullness=0.75,
    blush=0.34,
)
HAIR = Hair("#0c0a0e", "#201a1e", "#6a5c64")
CAPE, GLOVE, STEEL = "#263a62", "#e6e2d8", "#59616e"


def _body():
    band = "M60 770Q370 860 690 760"
    radio = form(
        "M520 590L574 596L568 686L514 680Z",
        "#23252c",
        ribs("M526 626L562 630", "M523 668L559 672", 7, "#80868f"),
        shape(circle(560, 610, 4), "#ff6a4a"),
        depth=8,
    )
    return (
        POSE.place(neck(FACE, 5, 8))
        + form("M312 500L368 540L454 484L470 600L300 600Z", "#a9bfd6", depth=10, casts=0)
        + form(
            "M354 540L384 538L390 562L380 572L392 640L346 640L358 572L350 562Z", "#18203a", depth=6
        )
        + form(
            "M300 526C250 556 190 566 156 604C112 660 90 800 66 930L690 930C672 800 652 660 612 602"
            "C578 562 516 548 468 512L368 612Z",
            CAPE,
            line(band, "#cfd66a", 46) + line(band, "#d8dee4", 18),
            folds(
                "M230 620Q196 760 190 920M300 680Q280 800 284 920M480 680Q506 800 504 920M590 660Q616 790 614 920",
                CAPE,
                22,
            ),
            line("M368 612L362 930", NIGHT, 2.4),
            stroke("M170 610Q210 576 262 562M150 660Q134 700 128 740", "#bcd4f4", 4, 0.5),
            *(button(380, y, 8, BRASS) for y in (668, 744, 880)),
            depth=42,
            casts=0,
        )
        + form(
            "M308 488C310 540 336 580 368 612L306 634C280 600 268 560 274 532Z", "#30487a", depth=10
        )
        + form(
            "M460 472C454 530 410 580 368 612L448 636C484 600 500 552 496 520Z", "#30487a", depth=10
        )
        + rod("M562 594L570 528", "#23252c", 7)
        + radio
    )


def _finger(curve, width=23):
    return (
        line(curve, "#5a5460", width + 3)
        + line(curve, "#bdb8b8", width)
        + group(line(curve, GLOVE, width * 0.68), transform="translate(-2 -2)")
    )


def _arm(held):
    sleeve = form(
        "M104 716L196 722C204 790 210 860 206 930L56 930C66 850 84 780 104 716Z",
        CAPE,
        folds("M96 780Q140 810 196 790M80 860Q130 890 190 850", CAPE),
        depth=24,
        casts=0,
    )
    palm = form(
        "M104 620C130 596 190 604 204 640C210 672 190 694 184 724L116 720C114 690 92 660 104 620Z",
        GLOVE,
        folds("M134 660Q150 684 146 712", GLOVE, 8),
        casts=0,
    )
    cuff = form("M100 706Q150 722 200 712L202 744Q150 756 94 738Z", "#30487a", depth=8, casts=0)
    return sleeve + palm + cuff + held


def _revolver():
    gun = (
        form("M-9 -162L-19 -156L-9 -138Z", STEEL, depth=3, casts=0)
        + form("M8 -104H19V-30H8Z", STEEL, depth=4, casts=0)
        + form(
            "M-10 -164H10V-30H-10Z", STEEL, line("M-4 -158V-40", "#dfe6f0", 2.5), depth=6, casts=0
        )
        + rod("M32 -6C70 -10 70 40 36 42", STEEL, 4)
        + form("M-12 30L-32 44L-26 54L-6 48Z", STEEL, depth=3, casts=0)
        + form("M6 44L40 40L104 70Q106 100 88 112L14 76Z", "#6e4024", depth=8, casts=0)
        + form("M-15 -44H24L36 -26V50L8 62L-15 34Z", STEEL, depth=8, casts=0)
        + form(
            "M-14 -30H26Q31 -6 26 18H-14Q-19 -6 -14 -30Z",
            "#78828f",
            line("M-6 -28V2M7 -28V2M20 -28V2", "#262a34", 5),
            depth=7,
        )
    )
    fingers = "".join(_finger(f"M{x} {y}l-5 30", 21) for x, y in ((90, 70), (70, 62), (50, 57)))
    grip = _finger("M44 50Q54 30 44 6", 17) + fingers + _finger("M6 116Q0 84 16 56")
    return _arm(group(gun, grip, transform="translate(108 556) rotate(-7)"))


def _torch():
    torch = (
        form("M-17 -70H17V110H-17Z", "#30343e", line("M-8 -64V100", "#aab4c4", 3), depth=8, casts=0)
        + form(
            "M-32 -130H32V-104L17 -68H-17L-32 -104Z",
            "#8a94a2",
            line("M-32 -106H32", NIGHT, 2),
            depth=10,
            casts=0,
        )
        + form(ellipse(0, -130, 32, 9), "#fff4d0", depth=2, casts=0)
        + spray(ellipse(0, -136, 28, 12), LAMP, 7, 0.8)
    )
    fingers = "".join(_finger(f"M38 {y + 6}Q14 {y - 3} -14 {y}", 21) for y in (76, 56, 36, 16))
    grip = fingers + _finger("M-44 56Q-42 14 -14 -8")
    return _arm(group(torch, grip, transform="translate(154 596) rotate(-7)"))


def _cap():
    star = "M0 -13L4 -4L13 -4L6 3L8 12L0 7L-8 12L-6 3L-13 -4L-4 -4Z"
    badge = form(
        "M0 -26L22 -16C22 8 14 20 0 28C-14 20 -22 8 -22 -16Z",
        BRASS,
        shape(star, "#6a4818"),
        depth=6,
    )
    cap = (
        form(
            "M-112 -100C-140 -118 -166 -140 -156 -162C-130 -212 -40 -226 30 -212C110 -198 176 -156 170 -122"
            "C166 -104 140 -90 120 -74Z",
            CAPE,
            folds("M-152 -154C-90 -200 70 -190 166 -122", CAPE, 10),
            depth=24,
            casts=0,
        )
        + form(
            "M-114 -112C-50 -138 60 -126 124 -90L120 -44C60 -80 -50 -92 -112 -68Z",
            "#161c30",
            depth=8,
            casts=0,
        )
        + form(
            "M-112 -76C-50 -100 50 -90 108 -54C60 -48 10 -52 -40 -50C-80 -48 -118 -36 -136 -44C-134 -56 -124 -68 -112 -76Z",
            "#12121a",
            stroke("M-118 -58C-80 -78 -30 -80 10 -76", "#c4d0e4", 6, 0.55),
            depth=5,
            casts=0,
        )
        + rod("M-110 -82C-50 -106 50 -96 108 -62", BRASS, 5)
        + button(110, -62, 7, BRASS)
        + group(badge, transform="translate(-34 -148)")
    )
    tufts = shape("M76 -64L120 -60Q120 -26 108 -2L96 0L88 22Q86 -30 76 -64Z", HAIR.base)
    tufts += stroke("M-102 -60Q-108 -30 -101 -4M70 -62Q74 -44 64 -34", HAIR.base, 12, peak=0.3)
    return tufts + cap


def figure():
    far_ear = ear(FACE, "translate(14 -4) scale(-1.2 1.12)")
    near_ear = ear(FACE, "translate(-48 -6) scale(1.55 1.08)")
    return Figure(
        POSE,
        FACE,
        _body(),
        far_ear + head(FACE, "M-110 -150H120V-20Q0 -44 -110 -22Z") + near_ear,
        _cap(),
        calm=Mood(knit=-3, corners=(2, 2)),
        smile=Mood(lids=0.75, squint=0.9, lift=3, corners=(11, 12), gap=21, stretch=1.38, tilt=2),
        angry=Mood(lids=1.3, knit=-8, lift=2, corners=(-8, -8), gap=19, stretch=0.85, tilt=-2),
        props={"revolver": _revolver(), "torch": _torch()},
    )
