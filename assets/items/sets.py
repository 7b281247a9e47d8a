"""The two sets that make a picture when they are in order: nine tiles and eight books."""

from items._makings import *

TILE = 0.09
VOLUME = (0.045, 0.17, 0.24)  # across the spine, deep, high
BINDING, GOLD_LEAF = "#7c2630", "#f0c868"


def tile_art(index):
    """That ninth of the snowflake, counted by rows, as SVG in a frame 100 by 100."""
    corners = "".join(
        f'<path d="M118 118l7-18 7 18 0 14-14 0-18-7z" transform="rotate({90 * turn})"/>'
        for turn in range(4)
    )
    return f"""<path d="M0 0h100v100H0z" fill="#2456a4"/>
      <g transform="translate({150 - index % 3 * 100} {150 - index // 3 * 100})">
      <circle r="112" fill="#3470c0"/><g fill="#a8ccf4">{corners}</g>
      <path d="M-141-141h282v282h-282z" fill="none" stroke="#fff" stroke-width="5"/>
      {flake_art(128, "#fff", 11)}<circle r="19" fill="#fff"/><circle r="9" fill="#2456a4"/></g>"""


def spine_art(index):
    """That eighth of the key, as SVG in a frame 45 by 240. It climbs, so no two are alike."""
    return f"""<path d="M0 0h45v240H0z" fill="{BINDING}"/>
      <g fill="{GOLD_LEAF}"><path d="M0 12h45v4H0zM0 20h45v1.500H0zM0 224h45v4H0zM0 218h45v1.500H0z"/>
      <g transform="translate({180 - 45 * index} 116) rotate(-13)">
      <g fill="none" stroke="{GOLD_LEAF}"><circle cx="-114" r="48" stroke-width="17"/>
      <circle cx="-114" r="17" stroke-width="7"/></g>
      <path d="M-66-9H168a9 9 0 0 1 0 18H-66zM92 0v62h20V38h16v24h34V44h-14V28h14V0z"/>
      <rect x="-34" y="-24" width="14" height="48" rx="7"/><circle cx="22" r="17"/>
      <path d="M56 0 68-22 80 0 68 22z"/></g></g>"""


@prop
def tile(index):
    plate(rectangle(TILE, TILE, radius=0.003), 0.008, (0, 0, 0), CHINA, bevel=0.0015)
    face = printed(tile_art(index), 100, 100, roughness=0.25)
    sheet((TILE - 0.004,) * 2, (0, -0.0082, 0), face)


@prop
def volume(index):
    """It stands with the foot of its spine at the origin."""
    width, depth, height = VOLUME
    boards = leather(BINDING).but(bump=0)

    def spine(u, v):
        return width * (u - 0.5), -0.006 * np.sin(np.pi * u), height * v

    surface(spine, (8, 1), (0, 0, 0), printed(spine_art(index), 45, 240, roughness=0.5))
    box((width - 0.007, depth - 0.005, height - 0.01), (0, depth / 2 - 0.003, 0.005), PAPER, 0.001)
    tooling = f"""<g fill="none" stroke="{GOLD_LEAF}"><path d="M12 12h146v216H12z" stroke-width="3"/>
      <path d="M20 20h130v200H20z"/><path d="M85 76l34 44-34 44-34-44z" stroke-width="3"/></g>
      <path d="M80 119a9 9 0 1 1 10 0l4 19H76z" fill="{GOLD_LEAF}"/>"""
    for side in (-1, 1):
        box((0.004, depth, height), (side * (width / 2 - 0.002), depth / 2, 0), boards, 0.001)
        decal(tooling, 170, 240, (side * (width / 2 + 0.0002), depth / 2, 0.12), turn=90 * side)


def _tile_item(index):
    @item(size=0.34, seen_from=(-14, 14))
    def build():
        tile(index)

    return build


tile_0, tile_2, tile_3, tile_4, tile_5, tile_8 = map(_tile_item, (0, 2, 3, 4, 5, 8))


@item(size=0.38, pose=-22, seen_from=(2, 14))
def book_2():
    volume(2)
    box((0.001, 0.02, 0.04), (0.016, 0.1, 0.225), fabric("#e8c870"), 0)


@item(size=0.38, pose=22, seen_from=(-2, 14))
def book_7():
    volume(7)
