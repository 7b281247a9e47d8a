"""What Mina drew when she was seven, as SVG, and the signs that Ha copied from it."""

from items._makings import flake_art
from kit import *

RED, BLUE, GREEN, ORANGE, BROWN, DARK = (
    "#c8322a",
    "#1f4f94",
    "#2c7a3c",
    "#e08a1c",
    "#74401e",
    "#2c2630",
)
WAGON_LOADS = ("key", "wren", "snowflake", "gear")  # from the engine backwards


def stroke(path, colour, width=5, fill="none"):
    return f'<path d="{path}" stroke="{colour}" stroke-width="{width}" fill="{fill}"/>'


def dot(x, y, radius, colour, fill=None, width=5):
    style = f'stroke="{colour}" stroke-width="{width}" fill="{fill or colour}"'
    return f'<circle cx="{x}" cy="{y}" r="{radius}" {style}/>'


def placed(svg, x, y, scale=1):
    return f'<g transform="translate({x} {y}) scale({scale})">{svg}</g>'


def waxy(svg):
    """Unsteady, and with the tooth of the paper showing through."""
    return f"""<filter id="wax" x="0" y="0" width="100%" height="100%" filterUnits="userSpaceOnUse">
      <feTurbulence baseFrequency=".022" numOctaves="2" type="fractalNoise"/>
      <feDisplacementMap in="SourceGraphic" scale="9" xChannelSelector="R" yChannelSelector="G"
        result="drawn"/>
      <feTurbulence baseFrequency=".14 .5" numOctaves="2" type="fractalNoise"/>
      <feColorMatrix values="0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 2.2 0 0 0 -.15"/>
      <feComposite in="drawn" operator="in"/></filter><g filter="url(#wax)">{svg}</g>"""


def _path(outline, scale):
    return "M" + "L".join(f"{x * scale:.1f} {-z * scale:.1f}" for x, z in outline) + "Z"


def emblem(name):
    """About 100 across, round the origin."""
    bit = "M-8 0H48M26 0v20M44 0v20"
    return {
        "key": f'<g transform="rotate(-30)">{dot(-30, 0, 17, BLUE, "none", 12)}'
        f"{stroke(bit, BLUE, 11)}</g>",
        "wren": stroke(_path(WREN, 104), BROWN, 2, BROWN)
        + stroke("M-4 28l2 16h10M10 28l2 16h10", BROWN, 4)
        + dot(25, -18, 3, "#fff", width=1),
        "snowflake": flake_art(48, "#12707c", 6),
        "gear": stroke(_path(cog(8, 48, 15), 1) + _path(circle(14)[::-1], 1), RED, 2, RED),
    }[name]


def _wheels(*places, radius=19):
    return "".join(
        dot(x, -radius, radius, DARK, "#f0d060") + dot(x, -radius, 3, DARK) for x in places
    )


def engine():
    """It faces left and stands on the origin: 200 long and 170 high."""
    return (
        stroke("M-72-104l-12-52h44l-12 52z", DARK, 5, DARK)
        + stroke("M-82-36q-24-34 0-70H22v70z", GREEN, 5, GREEN)
        + stroke("M22-36v-122h68v122z", RED, 5, RED)
        + stroke("M38-140h36v40h-36z", DARK, 4, "#fbf0c8")
        + stroke("M10-162h92M-84-34H96M-84-34l-18 28h22", DARK, 9)
        + stroke("M-40-104v66M-8-104v66", "#f0d060", 6)
        + _wheels(-52, -6)
        + _wheels(56, radius=31)
    )


def train(is_loaded=True):
    """1000 by 400."""
    svg = stroke("M20 352H980", BROWN, 6) + placed(engine(), 135, 348)
    svg += stroke("".join(f"M{x} 356l-9 18" for x in range(40, 980, 38)), BROWN, 6)
    for x, y, radius in [(84, 158, 15), (122, 112, 23), (186, 76, 30), (268, 62, 22)]:
        svg += dot(x, y, radius, "#77808c", "none")
    for index, (load, colour) in enumerate(zip(WAGON_LOADS, (ORANGE, GREEN, RED, BLUE))):
        wagon = stroke("M-106-48h34", DARK, 7) + stroke("M-72-38v-42H72v42z", colour, 6, colour)
        wagon += _wheels(-42, 42) + (placed(emblem(load), 0, -146, 1.25) if is_loaded else "")
        svg += placed(wagon, 340 + 178 * index, 348)
    rays = "".join(
        f"M{x * 38:.0f} {z * 38:.0f}l{x * 16:.0f} {z * 16:.0f}" for x, z, _ in around(9, 1)
    )
    return waxy(svg + placed(dot(0, 0, 25, "#eab020") + stroke(rays, "#eab020"), 915, 72))


def hide_and_seek():
    """400 by 480: the cabinet, with a child behind its first door and the cat behind its last."""
    child = (
        stroke("M-34 72l14-44h40l14 44z", RED, 5, RED)
        + dot(0, -4, 33, BROWN, "#f8d0a8", 4)
        + stroke("M-33-12q4-32 33-30t33 30q-33-8-66 0M24-36q34-18 26 26", DARK, 8, DARK)
        + stroke("M-12 0v3M12 0v3M-13 14q13 13 26 0", DARK)
    )
    cat = (
        stroke("M-28 72q-6-50 28-54t28 54zM28 68q32-6 18-44", ORANGE, 8, ORANGE)
        + stroke("M-30-8l-2-38 22 18h20l22-18-2 38q0 32-30 32t-30-32", BROWN, 4, ORANGE)
        + stroke("M-12-10v5M12-10v5M0 4v2", DARK, 7)
        + stroke("M-14 8l-34-5M-14 12l-32 9M14 8l34-5M14 12l32 9", DARK, 3)
    )
    svg = ""
    for x, y in [(200, 70), (76, 236)]:
        svg += stroke(f"M{x} {y}h124v166h-124z", GREEN, 5, "#6aa890")
        svg += dot(x + (20 if x == 200 else 104), y + 83, 7, DARK)
    svg += placed(child, 138, 160) + stroke("M76 70l-56-22v210l56-22z", GREEN, 6, "#6aa890")
    svg += placed(cat, 260, 326) + stroke("M324 236l56-22v210l-56-22z", GREEN, 6, "#6aa890")
    svg += stroke("M76 70h248v332H76zM200 70v332M76 236h248M64 64h272", BROWN, 9)
    return waxy(svg + stroke("M92 404v32M308 404v32", BROWN, 14))


def birthday_card(index):
    """100 by 140."""
    motifs = [
        stroke("M20 112V76h60v36z", RED, 5, "#f0a0a0")
        + stroke("M35 72V50M50 72V50M65 72V50", BLUE),
        stroke("M50 108C0 70 22 30 50 60 78 30 100 70 50 108", RED, 5, RED),
        placed(emblem("wren"), 50, 72, 0.75),
        stroke("M50 80q-10 20 4 44", DARK, 3) + dot(50, 52, 26, (ORANGE, BLUE, GREEN)[index % 3]),
    ]
    return motifs[index % len(motifs)]
