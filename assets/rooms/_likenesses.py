"""People, as they appear in frames."""

from kit import printed
from workshop.vector import blurred, circle, ellipse, group, line, radial, shape

SKIN, SHADE, HAIR, STRAND, FEATURE = "#ecc9a2", "#c99a74", "#c9c6c0", "#8f8b88", "#4a3028"


def _seol():
    side = (
        line("M112 178Q124 164 138 177", FEATURE, 3.5)
        + line("M109 156Q123 147 139 153", STRAND, 3.5)
        + line("M106 178l-6-2M107 183l-6 3M126 205Q117 214 119 226", SHADE, 1.8)
        + blurred(6, shape(circle(114, 198, 13), "#dd8f78", opacity=0.6))
        + shape("M150 112C128 122 104 138 94 186C78 140 96 92 150 92Z", HAIR)
        + line("M146 104C118 112 98 134 93 164M138 98C112 104 98 120 92 142", STRAND, 1.3)
        + shape("M150 306L124 266L104 282L132 322Z", "#efe6d2")
    )
    head = (
        shape(ellipse(150, 165, 68, 76), STRAND)
        + shape("M128 230h44v44l-22 32-22-32z", SHADE)
        + shape("M94 160C94 96 206 96 206 160C208 218 180 254 150 254S92 218 94 160Z", SKIN)
        + side
        + group(side, transform="translate(300 0) scale(-1 1)")
        + line("M146 180Q138 200 146 202Q152 205 159 200", SHADE, 2.5)
        + shape("M127 214Q150 220 173 214Q168 240 150 240T127 214Z", "#7c3430")
        + shape("M130 216Q150 221 170 216L167 223Q150 228 133 223Z", "#fbf5e8")
    )
    plait = "".join(
        shape(
            ellipse(0, 0, 10, 17),
            HAIR,
            stroke=STRAND,
            stroke_width=1.5,
            transform=f"translate({203 + knot + 5 * (-1) ** knot} {212 + 12 * knot}) rotate({32 * (-1) ** knot})",
        )
        for knot in range(13)
    )
    return (
        radial("light", [(0, "#a08a5c"), (1, "#3a3426")])
        + shape("M0 0h300v400H0z", "url(#light)")
        + shape("M24 400C26 310 70 296 124 272H180C232 296 276 310 278 400Z", "#35587a")
        + group(head, transform="rotate(-6 150 270)")
        + plait
        + shape(circle(153, 338, 15), "#dfb057")
        + line("M153 328v20M144 333l18 10M162 333l-18 10", "#fff6dc", 2)
    )


def _sitter(x, top, size, clothes, hair, extra=""):
    """One of a group, too far off to have more than eyes and a smile."""
    body = (
        shape("M-30 200L-27 52Q-26 36-7 33H7Q26 36 27 52L30 200Z", clothes)
        + line("M-26 50L-33 112M26 50L33 112", clothes, 12)
        + shape(circle(-33, 120, 5) + circle(33, 120, 5) + "M-5 24h10v10l-5 7-5-7z", "#cdb088")
        + shape(ellipse(0, 12, 15, 16), hair)
        + shape(ellipse(0, 17, 12, 14), "#e2c9a0")
        + shape("M-13 12Q0-6 13 12Q2 3-13 12Z", hair)
        + line("M-5 15v1M5 15v1M-4 23q4 3 8 0", FEATURE, 1.6)
    )
    return group(body, extra, transform=f"translate({x} {top}) scale({size})")


def _family():
    planks = "".join(f"M{x} 50V280" for x in range(20, 420, 22))
    apron = shape("M-14 52h28l8 110h-44z", "#5a3c22") + shape(
        "M-10 24q10 4 20 0q-10 24-20 0", "#eee"
    )
    spectacles = line(circle(-5, 15, 4) + circle(5, 15, 4), FEATURE, 1)
    return (
        shape("M0 0h420v280H0z", "#8a6c46")
        + line(planks, "#6a5032", 2)
        + shape("M0 0h420v56L210 14 0 56z", "#d8c8a4")
        + line("M-4 58 210 14 424 58", "#3c2a18", 10)
        + shape("M176 66h68v214h-68zM24 88h52v60H24zM344 88h52v60h-52z", "#3c2a18")
        + line("M50 88v60M24 118h52M370 88v60M344 118h52", "#b8a078", 3)
        + _sitter(100, 76, 1.1, "#54462e", "#2a2018")
        + _sitter(176, 88, 1, "#e6dcc4", "#eee8da", apron + spectacles)
        + _sitter(246, 102, 0.94, "#4a4038", "#c9c0b0", line("M12 26q8 24 4 50", "#c9c0b0", 6))
        + _sitter(316, 98, 0.96, "#6a4a3c", "#2a2018", shape(circle(0, -6, 7), "#2a2018"))
        + _sitter(212, 184, 0.72, "#d2b070", "#2a2018", line("M33 120 50 74", "#f4f0e4", 5))
        + shape("M0 0h420v280H0z", "none", stroke="#eadfc4", stroke_width=16)
    )


SEOL = printed(_seol(), 300, 400)
FAMILY = printed(_family(), 420, 280)
