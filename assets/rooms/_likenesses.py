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


SEOL = printed(_seol(), 300, 400)
