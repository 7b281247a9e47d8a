"""Detective Kim: a black bob, a camel trench coat, a teal roll-neck."""

from workshop.vector import shape

from ..brush import NIGHT, Hair, button, folds, form, ribs, spray, stitches, stroke, tress
from ..face import Face, Mood, head, neck
from ..figure import Figure, Pose

POSE = Pose(344, 284, 1.12, -2)
FACE = Face(
    "C-98 78 -74 118 -50 141C-38 153 -18 155 -2 149C34 135 72 110 88 72",
    skin="#f0c6a2",
    lips="#bd5d5a",
    iris="#6a3e22",
    brow="#26181c",
    eye=0.96,
    lashes=5.4,
    mouth=27,
    age=0.06,
    blush=0.2,
)
HAIR = Hair("#0b0910", "#201a26", "#85708a")
COAT, KNIT = "#b3864f", "#1f5a5c"


def _body():
    facing = "#c79b60"
    return (
        form("M268 470C300 440 420 430 462 456L490 560L250 560Z", "#7c5a34", casts=0)
        + POSE.place(neck(FACE))
        + form(
            "M270 500L450 490L480 930L220 930Z",
            KNIT,
            ribs("M280 530Q240 720 270 900", "M440 530Q420 720 420 900", 20, NIGHT, 2, 0.18),
            folds("M290 590Q340 630 410 584M280 740Q330 764 390 744", KNIT),
        )
        + form(
            "M302 468C334 488 392 482 424 452C432 476 430 500 438 526C400 566 326 568 292 538"
            "C300 514 296 490 302 468Z",
            KNIT,
            ribs("M304 466Q304 510 294 560", "M424 450Q428 500 440 550", 17, NIGHT),
            folds("M300 512Q360 546 430 496", KNIT, 9),
            spray("M290 450L440 430V470Q370 520 290 480Z", NIGHT, 6, 0.4),
        )
        + form(
            "M280 520C230 556 160 566 126 594C92 626 80 760 62 930L350 930C320 780 280 640 280 520Z",
            COAT,
            folds(
                "M140 600C166 680 166 800 156 920M96 760Q124 776 150 826M180 800Q216 836 232 910",
                COAT,
            ),
            casts=0,
            depth=26,
        )
        + form(
            "M444 506C490 546 566 560 602 592C638 630 648 770 662 930L270 930C350 780 440 640 444 506Z",
            COAT,
            folds(
                "M586 598C548 680 544 800 552 920M634 740Q596 770 566 830M526 770Q484 826 470 910",
                COAT,
                20,
            ),
            button(440, 862, 13, "#4a3220"),
            depth=44,
            casts=0,
        )
        + form(
            "M262 606L164 650C200 740 260 820 312 880L334 812C304 750 284 680 278 600Z",
            facing,
            stitches("M250 622L177 655C210 736 262 812 308 862", NIGHT),
        )
        + form(
            "M432 596L546 648C480 756 370 850 282 930L262 930C330 820 410 700 432 596Z",
            facing,
            stitches("M446 613L531 652C470 750 370 836 296 906", NIGHT),
        )
        + form(
            "M276 464C250 500 212 556 190 606L252 614L282 650C276 590 280 540 296 504Z",
            facing,
            stitches("M272 486C250 516 220 560 204 598L250 604", NIGHT),
        )
        + form(
            "M452 444C482 486 512 546 530 600L462 612L418 648C438 590 442 530 430 486Z",
            facing,
            stitches("M454 466C480 506 502 548 517 593L460 602", NIGHT),
        )
    )


def _hair():
    return (
        tress(
            "M-48 -112C-78 -92 -95 -50 -98 0C-101 56 -98 110 -56 156",
            "M-44 -168C-110 -160 -136 -96 -137 -30C-140 40 -146 128 -72 160",
            HAIR,
            0.26,
            16,
            0.1,
        )
        + tress(
            "M-50 -114C-28 -74 30 -56 64 -18C84 20 84 100 36 158",
            "M-46 -168C40 -196 132 -150 144 -50C152 10 170 140 70 164",
            HAIR,
            0.27,
            44,
            0.1,
        )
        + stroke("M-52 -122C-40 -72 4 -44 56 -30M-46 -120C-84 -92 -98 -50 -94 -12", HAIR.base, 13)
        + stroke("M-50 -116C-46 -80 -26 -54 0 -42M56 -36C78 10 74 76 42 120", HAIR.base, 3.5)
        + stroke("M-60 -166C-130 -150 -150 -60 -145 20", HAIR.base, 1.8)
        + stroke("M-46 -166Q-52 -140 -49 -110", HAIR.dark, 5)
    )


def figure():
    return Figure(
        POSE,
        FACE,
        _body(),
        head(
            FACE,
            "M-110 -150H120V120H58C76 50 70 10 50 -14C10 -30 -30 -56 -50 -96Q-90 -60 -94 10H-110Z",
        ),
        _hair(),
        back=shape(
            "M-124 -60C-140 40 -130 130 -76 160Q10 176 90 158C150 120 140 0 130 -60Z", HAIR.dark
        ),
        calm=Mood(lids=0.95, knit=1.5),
        smile=Mood(lids=0.88, squint=0.35, lift=2, corners=(2, 9), stretch=1.08, tilt=1.5),
        angry=Mood(lids=0.72, squint=0.3, knit=9, lift=-3, corners=(-3, -3), stretch=0.94, tilt=-1),
    )
