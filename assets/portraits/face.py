"""One face for the whole cast, turned a little to the left, varied by `Face` and moved by `Mood`.

It is drawn in the head's own space: the eyes are at height 0, the chin near 150.
"""

from dataclasses import dataclass

from workshop.vector import blurred, circle, ellipse, group, line, radial, shape

from .brush import LAMP, form, mix, polygon, spray, stroke, trace, within

LASH = "#1d1014"
_FAR_EYE = "translate(-66 2) scale(-0.84 0.97)"
_NEAR_EYE = "translate(27 2)"


@dataclass(frozen=True)
class Face:
    jaw: str  # curves from the far cheekbone round the chin to the ear
    skin: str
    lips: str
    iris: str
    brow: str
    brow_width: float = 6
    eye: float = 1  # how tall
    lashes: float = 4
    nose: float = 1  # how large
    mouth: float = 28  # half its width
    fullness: float = 1  # of the lips
    age: float = 0  # how deep the lines are, up to 1
    blush: float = 0.25

    @property
    def shade(self):
        return mix(self.skin, "#7a3440", 0.55)

    @property
    def crease(self):
        return mix(self.skin, "#48181c", 0.72)

    @property
    def outline(self):
        return (
            "M0 -140C-60 -140 -100 -100 -102 -40C-103 -25 -99 -10 -99 2C-100 14 -103 24 -102 38"
            f"{self.jaw}C102 40 106 10 106 -40C106 -110 60 -140 0 -140Z"
        )


@dataclass(frozen=True)
class Mood:
    lids: float = 1  # how far the upper lids are raised
    squint: float = 0  # how far the cheeks push the lower ones up
    gaze: float = 0  # downwards
    wet: bool = False
    knit: float = 0  # the brows' inner ends: down in anger, up (negative) in worry
    lift: float = 0  # both brows
    corners: tuple = (0, 0)  # of the mouth, far and near, upwards
    gap: float = 0  # between the lips
    stretch: float = 1
    tilt: float = 0  # of the head, in degrees


def ear(face, transform=None):
    outline = "M94 12C100 -8 122 -10 124 14C125 36 114 50 108 62C102 72 90 68 90 56Z"
    inside = spray(ellipse(105, 30, 7, 15), face.shade, 3) + stroke(
        "M100 14C106 -2 118 2 117 18C117 30 112 38 108 46M100 26C108 26 108 42 99 48",
        face.crease,
        2.4,
        0.7,
    )
    ruddy = mix(face.skin, "#c8605a", 0.25)
    return group(form(outline, ruddy, inside, depth=6, casts=0), transform=transform)


def neck(face, width=0, flare=0):
    """`flare` spreads it towards the shoulders, for an open collar."""
    left, right = -36 - width, 66 + width
    outline = (
        f"M{left} 90C{left + 4} 150 {left + 6} 185 {left + 4 - flare} 222L-30 284L60 284"
        f"L{right + 2 + flare} 216C{right + 2} 180 {right} 130 {right + 10} 50Z"
    )
    return form(
        outline,
        mix(face.skin, face.shade, 0.15),
        spray("M-70 60L-50 156C-10 196 50 176 110 110V40Z", face.shade, 4, 0.95),
        blurred(3, stroke("M58 150Q40 200 14 240M-22 190Q-16 220 -4 240", face.shade, 9, 0.5)),
        depth=20,
        casts=0,
    )


def _nose(face):
    light = mix(face.skin, "#fff6e6", 0.7)
    drawing = (
        spray("M-16 -6C-24 16 -20 36 -8 54L-10 66L-30 62C-24 40 -28 16 -24 0Z", face.shade, 4, 0.5)
        + spray("M-45 60Q-30 58 -10 62Q-14 74 -28 74Q-40 70 -45 60Z", face.shade, 2, 0.75)
        + spray(ellipse(-33, 54, 11, 8), "#e0786c", 4, 0.3)
        + blurred(1.5, stroke("M-30 8Q-32 30 -38 50", light, 5, 0.8, 0.7))
        + spray(ellipse(-37, 52, 3.5, 3), "#fff8ec", 1.2, 0.8)
        + stroke("M-36 14C-38 32 -48 46 -47 56C-46 62 -41 65 -35 67", face.crease, 2.2, 0.75, 0.7)
        + stroke("M-28 66Q-22 60 -14 65", face.crease, 4, 0.9)
        + stroke("M-11 51Q-4 59 -10 66", face.crease, 1.8, 0.55)
    )
    return group(
        drawing, transform=f"translate(-28 0) scale({face.nose} {face.nose**0.4}) translate(28 0)"
    )


def _lines_of_age(face):
    creases = (
        "M-4 58Q16 72 22 102M-52 60Q-64 76 -64 98M6 20Q28 34 54 18M-48 20Q-66 32 -88 19"
        "M60 2L76 -2M59 8L74 14"
    )
    if face.age > 0.6:
        creases += (
            "M-78 -62Q-20 -76 50 -62M-70 -78Q-20 -90 40 -79M-56 -50Q-24 -56 14 -50"
            "M-28 -40L-27 -18M-16 -40L-17 -20M12 32Q36 44 62 28M60 14L70 27"
        )
    hollow = spray("M84 36Q50 56 36 104Q70 84 84 36Z", face.shade, 6, face.age * 0.7)
    soft = blurred(2.5, stroke(creases, face.shade, 7, face.age * 0.6))
    return hollow + soft + stroke(creases, face.crease, 1.6, face.age * 0.6)


def head(face, hair_shadow, *marks):
    """The bare face. `hair_shadow` is where the hair or a cap keeps the light off it."""
    light = mix(face.skin, "#fff4dc", 0.6)
    side = "M62 -140C46 -70 80 -24 76 16C72 54 40 84 14 170L140 170V-140Z"
    return (
        shape(face.outline, face.skin)
        + within(
            face.outline,
            spray(ellipse(-44, -62, 44, 30) + ellipse(-76, 34, 18, 14), light, 10, 0.7),
            spray(ellipse(18, 32, 22, 10) + ellipse(-28, 134, 14, 8), light, 6, 0.55),
            spray(side, face.shade, 9, 0.68),
            blurred(5, line("M-102 38" + face.jaw, face.shade, 13), opacity=0.5),
            spray(ellipse(22, -8, 36, 15) + ellipse(-64, -8, 27, 14), face.shade, 6, 0.5),
            spray(ellipse(40, 48, 30, 17) + ellipse(-82, 50, 18, 15), "#e8605c", 9, face.blush),
            _lines_of_age(face),
            _nose(face),
            *marks,
            spray(hair_shadow, face.shade, 3.5, 0.75),
        )
        + stroke(
            "M-100 -70C-105 -30 -99 -10 -99 2C-100 14 -103 24 -102 38" + face.jaw, face.crease, 3
        )
    )


def _eye(face, mood, mirror):
    top, bottom = -17 * face.eye * mood.lids, 13 * face.eye - 11 * mood.squint
    droop = mood.knit * 0.45
    upper = f"M-25 5C-17 {top + 3 + droop:.1f} 10 {top - 3 - droop:.1f} 28 -1"
    lower = f"M-25 5C-10 {bottom:.1f} 16 {bottom + 1:.1f} 28 -1"
    opening = polygon([*trace(upper), *trace(lower)[::-1]])
    x, y, radius = 3 * mirror, mood.gaze - 1.5, 10.5 + 2.2 * face.eye**2
    glow = [(0, mix(face.iris, LAMP, 0.45)), (0.45, face.iris), (1, LASH)]
    fold = f"M-22 -4C-12 {top - 4 + droop:.1f} 12 {top - 9:.1f} 31 -7"
    return (
        within(
            opening,
            shape(opening, "#f3e9e2"),
            spray(circle(-26, 5, 5), "#d98880", 1.5),
            radial("iris", glow, cy=0.85, r=0.8),
            shape(circle(x, y, radius), "url(#iris)", stroke=LASH, stroke_width=1.4),
            shape(circle(x, y, radius * 0.43), "#0c0608"),
            blurred(2, line(upper, "#3a1c28", 10), opacity=0.5),
            shape(ellipse(x - 5 * mirror, y - 2.5, 2.9, 2.5), "#ffffff"),
            shape(circle(x + 6 * mirror, y + 4, 1.4), "#bcdcff", opacity=0.8),
            stroke(lower, "#f0faff", 6, 0.9) if mood.wet else "",
        )
        + stroke(lower, face.crease, 2, 0.8, 0.7)
        + stroke(fold, face.crease, 1.7, 0.6)
        + _lashes(face, upper)
        + stroke(
            f"M-16 {bottom + 4:.1f}Q6 {bottom + 9:.1f} 27 9", face.shade, 3, 0.15 + mood.squint / 2
        )
    )


def _lashes(face, lid):
    flick = stroke("M22 -2Q30 0 37 -8", LASH, face.lashes * 0.8) if face.lashes > 4.5 else ""
    return line(lid, LASH, 1.5) + stroke(lid + "L32 0", LASH, face.lashes, peak=0.65) + flick


def _pair(draw):
    return group(draw(-1), transform=_FAR_EYE) + group(draw(1), transform=_NEAR_EYE)


def eyes(face, mood):
    tear = ""
    if mood.wet:
        tear = stroke("M46 11Q52 24 49 38", "#f0faff", 4, 0.65, 0.85)
    return _pair(lambda mirror: _eye(face, mood, mirror)) + tear


def shut_eyes(face):
    return _pair(lambda _: _lashes(face, "M-25 5C-10 12 14 11 28 -1"))


def brows(face, mood):
    inner, arch = -29 + mood.knit - mood.lift, -42 - mood.lift + max(mood.knit, 0) * 0.5
    outer = -28 - mood.lift - mood.knit * 0.35
    curve = f"M-30 {inner:.1f}C-10 {(inner + arch) / 2 - 1:.1f} 16 {arch - mood.knit * 0.2:.1f} 39 {outer:.1f}"
    drawing = blurred(1.2, stroke(curve, face.brow, face.brow_width + 2, 0.5, 0.25))
    drawing += stroke(curve, face.brow, face.brow_width, 0.92, 0.28)
    if mood.knit > 5:
        drawing += stroke("M-36 -32Q-33 -22 -36 -12", face.crease, 2, 0.5)
    return _pair(lambda _: drawing)


def mouth(face, mood):
    far, near = -face.mouth * mood.stretch * 0.86, face.mouth * mood.stretch * 1.1
    far_y, near_y = (-corner for corner in mood.corners)
    top, low = -mood.gap * 0.12, mood.gap

    def across(height, bow=0):
        """A curve from corner to corner through this height, dented in the middle by `bow`."""
        return trace(
            f"M{far:.1f} {far_y}Q{far * 0.75:.1f} {height - bow:.1f} -8 {height - bow:.1f}"
            f"L-2 {height:.1f}L5 {height - bow:.1f}"
            f"Q{near * 0.7:.1f} {height - bow:.1f} {near:.1f} {near_y}"
        )

    def slung(height):
        pull = (height - (far_y + near_y) / 8) / 0.75
        return trace(
            f"M{far:.1f} {far_y}C{far * 0.6:.1f} {pull:.1f} {near * 0.5:.1f} {pull:.1f} "
            f"{near:.1f} {near_y}"
        )

    def between(upper, lower):
        return polygon([*upper, *lower[::-1]])

    dent = 0 if mood.gap else 1.2
    parting = across(top + dent, dent)
    lip = low + 12 * face.fullness
    drawing = spray(ellipse(2, lip + 5, 15, 4), face.shade, 2.5, 0.65) + blurred(
        0.7,
        shape(between(parting, slung(lip)), face.lips),
        shape(between(across(top - 5.5 * face.fullness, 2), parting), mix(face.lips, LASH, 0.25)),
    )
    drawing += spray(ellipse(-6, low + 5 * face.fullness, 8, 1.6), "#fff0e4", 1.2, 0.55)
    if mood.gap:
        hollow = between(parting, slung(low))
        drawing += within(
            hollow,
            shape(hollow, "#3c1218"),
            shape(ellipse(3, low + 2, 16, low * 0.38), "#b04c50"),
            shape(between(across(-20), slung(min(7.5, low * 0.6))), "#f6efe6"),
        )
    drawing += stroke(polygon(parting)[:-1], mix(face.lips, LASH, 0.75), 2.6)
    for x, y, out, rise in ((far, far_y, -1, -far_y), (near, near_y, 1, -near_y)):
        drawing += spray(circle(x, y, 2.2), face.crease, 1.2, 0.85)
        if rise > 4:
            dimple = f"M{x:.1f} {y - 8}Q{x + 7 * out:.1f} {y - 2} {x + 5 * out:.1f} {y + 7}"
            drawing += stroke(dimple, face.shade, 2.6, 0.7)
    return group(drawing, transform="translate(-23 99)")
