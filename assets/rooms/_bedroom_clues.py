"""What is stitched, pencilled and engraved in the bedroom, and the cake that the cellar repeats."""

from kit import printed

PENCIL = "#33303a"
PATCHES = [("#f0cc3c", 3), ("#c8342c", 2), ("#ee8426", 4), ("#9a9da2", 1)]
DOTS = {
    1: [(0, 0)],
    2: [(-12, 12), (12, -12)],
    3: [(-15, 15), (0, 0), (15, -15)],
    4: [(-13, -13), (13, -13), (-13, 13), (13, 13)],
}
HEIGHTS = {4: 1012, 5: 1074, 6: 1131, 7: 1198}


def cake(candles, ink, icing):
    """SVG that stands on the origin, 90 wide and 46 high."""
    places = [(index - (candles - 1) / 2) * 12 for index in range(candles)]
    wicks = "".join(f"M{x} -20v-13" for x in places)
    flames = "".join(f'<path d="M{x} -47q7 10 0 11q-7-1 0-11z"/>' for x in places)
    return f"""<g stroke="{ink}" stroke-width="2" stroke-linecap="round" stroke-linejoin="round">
      <path d="M-43 0v-20h86v20z" fill="{icing}"/><path d="{wicks}" stroke-width="3.500"/>
      <path d="M-43-13{"q5.400 8 10.750 0" * 8}" fill="none"/></g><g fill="#e0501c">{flames}</g>"""


def _quilt():
    scraps = ["#b9827e", "#8fa6a4", "#d9bfa4", "#a56a70", "#c9a9a0"]
    svg = "".join(
        f'<path d="M{x * 30} {y * 30}h30v30h-30z" fill="{scraps[(x + 2 * y) % 5]}"/>'
        f'<path d="M{x * 30} {y * 30}h30l-30 30z" fill="{scraps[(x + 2 * y + 2) % 5]}"/>'
        for x in range(12)
        for y in range(8)
    )
    stitch = 'fill="none" stroke-dasharray="4 2.500" stroke-width="1.500"'
    rays = "".join(f'<path d="M0-32v-10" transform="rotate({a})"/>' for a in range(-100, 101, 40))
    svg += f"""<path d="M24 22h312v196H24z" fill="#e6dac0"/>
      <path d="M29 27h302v186H29z" stroke="#7d3c4c" {stitch}/>
      <g transform="translate(180 74)" stroke="#5a3040" stroke-width="3" stroke-linecap="round">
      {rays}<path d="M-10 30C-10 18-24 14-24-1a24 24 0 0 1 48 0C24 14 10 18 10 30z" fill="#fff6d8"/>
      <path d="M-9 36h18M-6 42h12M-4 28-8 2l8 6 8-6L4 28" fill="none"/></g>"""
    for index, (colour, count) in enumerate(PATCHES):
        dots = "".join(f'<circle cx="{x}" cy="{y}" r="7"/>' for x, y in DOTS[count])
        svg += f"""<g transform="translate({72 + 72 * index} 167)">
          <path d="M-32-32h64v64h-64z" fill="{colour}"/>
          <path d="M-28-28h56v56h-56z" stroke="#fff6e0" {stitch}/>
          <g fill="#241c24" stroke="#fff6e0" stroke-width="1.500">{dots}</g></g>"""
    return svg


def _height_marks():
    return "".join(
        f"""<g transform="translate(0 {1280 - height})">
          <path d="M4 0Q120 2 244-1" fill="none" stroke="{PENCIL}" stroke-width="1.800"/>
          <g transform="translate(78 -4)">{cake(age, PENCIL, "#e8b8b4")}</g>
          <text x="136" y="-7" font-family="DejaVu Serif" font-weight="bold" font-size="37"
          fill="{PENCIL}">{height}</text></g>"""
        for age, height in HEIGHTS.items()
    )


def fingertip(colour, **options):
    ridges = "".join(
        f'<ellipse cx="50" cy="{54 - r / 8}" rx="{r}" ry="{r * 1.28}" '
        f'stroke-dasharray="{r * 3.1} 5 {r * 1.7} 6" stroke-dashoffset="{r * 2.3}"/>'
        for r in range(3, 34, 6)
    )
    svg = f'<g fill="none" stroke="{colour}" stroke-width="3" stroke-linecap="round">{ridges}</g>'
    return printed(svg, 100, 100, None, **options)


_FIVE = "m0 0v42m12-42v42m12-42v42m12-42v42m7-35-50 28"
QUILT = printed(_quilt(), 360, 240, roughness=1)
HEIGHT_MARKS = printed(_height_marks(), 250, 300, None)
TALLY = printed(
    f"""<path d="M12 9{_FIVE}M72 9{_FIVE}" fill="none" stroke="#20160e" stroke-width="3.500"
      stroke-linecap="round"/>""",
    120,
    60,
    None,
)
