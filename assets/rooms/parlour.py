"""The living room: mustard and walnut, and one armchair before the television."""

from items.parlour import sewing_tin
from kit import *
from rooms._parlour import ARMCHAIR, CAMERA, parlour_shell, torch, wing_chair, worn_carpet
from rooms._parlour_locks import telephone
from rooms._television import CHANNELS, television

FRAME_TURNS = (1, 2, 3, 1)  # quarters clockwise from beak up: the answer at the fireside
PLAID = wallpaper("#b0502e", "#e2c28a", "trellis", 0.07).but(roughness=1)


def build(room):
    shell = parlour()
    back = shell.back
    tv, chair_, phone, photo, pad, kitchen = (
        back[name] for name in ("tv", "armchair", "telephone", "photo", "keypad", "kitchen_door")
    )
    with chair_:
        tin = sewing_tin(at=(0.03, -0.22, 0.53), turn=(16, 0, -40), scale=1.9, hidden=True)
    room.film(fill=0.16, exposure=1.25)

    view = room.view("parlour", **CAMERA)
    view.hotspot("carpet", back["carpet"])
    for name in ("hall_door", "kitchen_door"):
        view.hotspot(name, back[name])
    for name in ("left", "right"):
        view.hotspot(f"archway_{name}", getattr(shell, name)["opening"])
    for name in ("keypad", "telephone", "photo"):
        view.hotspot(name, back[name], order=2)
    view.hotspot("tea_table", back["tea_table"], order=6)
    view.hotspot("armchair", chair_, order=7)
    view.hotspot("tv", tv["front"], order=7)
    view.look("tin", tin, touch=chair_)
    with kitchen:
        beyond = kitchen_wall(at=(0.05, 0.89, 0), hidden=True)
    view.look("kitchen_door_open", move(kitchen["leaf"], turn=-62), beyond, touch=kitchen, order=5)
    view.look("telephone_open", move(phone["tray"], by=(0, -0.22, 0), turn=(12, 0, 0)), touch=phone)
    for name in ("power_key", "eject_key", "glow", "noise"):
        view.look(f"tv_{name}", tv[name], touch=())
    opened = view.look("tv_tray_open", pulled_tray(tv), touch=())
    for name in ("silver", "gold"):
        view.look(f"tv_tray_{name}", tv[name], touch=(), over=opened)

    for name, node, reach, power in [
        ("zoom_telephone", phone, 2.15, 22),
        ("zoom_kitchen_keypad", pad, 1.4, 26),
        ("zoom_mantel_photo", photo, 1.2, 14),
    ]:
        eye, target = node.point((0.08, -reach, 0.06)), node.point((0, -0.04, 0))
        close = room.close_up(name, eye, target, given=[torch(node, power)], exposure=1.05)
        if node is not photo:
            close.hotspot(name.replace("zoom_", "keys_"), node)
    television_close_up(room, tv)


def television_close_up(room, tv):
    """The set is squared to the wall for it, which keeps the changing kitchen door out of sight."""
    front, squared = tv["front"], [move(tv, by=(-0.42, 0.14, 0), turn=20)]
    eye, target = front.point((0.03, -1.5, 0.3), squared), front.point((0.03, 0, 0), squared)
    light = torch(front, 34, at=(0.9, -1.2, 1.1))
    close = room.close_up(
        "zoom_tv", eye, target, lens=33, level=True, given=[light, *squared], blur=7
    )
    for name in ("power", "eject", "tray", "left", "right", *(f"digit_{i}" for i in range(4))):
        close.hotspot(name, tv[name], order=25)
    for name in ("power_key", "eject_key"):
        close.look(name, tv[name], order=26)
    for name in ("led", "keys_lit"):
        close.look(name, tv[name], touch=(), order=27)
    for name in ("confession", *(f"channel_{i}" for i in range(len(CHANNELS)))):
        close.look(name, tv[name], touch=(), order=22)
    close.cutout("noise", tv["noise"], order=22)
    opened = close.look("tray_open", pulled_tray(tv), order=28)
    for name in ("silver", "gold"):
        close.look(f"tray_{name}", tv[name], touch=(), over=opened)


def pulled_tray(tv):
    return move(tv["tray"], by=(0, -0.19, -0.115), turn=(31, 0, 0))


def parlour():
    """The room furnished and lit. Whatever can be touched is a part of its back wall."""
    shell = parlour_shell()
    chair_x, chair_y, _ = ARMCHAIR["at"]
    with shell.back:
        curtains(1.75, 2.7, fabric("#2b5a5c"), 0.42, at=(0, 0, 2.82))
        telephone(name="telephone", at=(-1.2, 0, 1.56))
        painting(0.5, 0.36, mantel_photograph(), EBONY, 0.04, at=(1.3, 0, 1.92), name="photo")
        wall_clock(0.15, hour=11, minute=20, at=(-1.28, 0, 2.45))
        painting(0.62, 0.3, at=(-2.25, 0, 2.62), border=0.045, seed=3)
        for x, colour in zip((1.92, 2.25, 2.58), ("#3a6f8a", "#e9e6dc", "#3a6f8a")):
            bowl(0.12, 0.025, glaze(colour), at=(x, 0, 2.6), turn=FORWARD)
        flowerpot(0.08, 0.13, at=(-0.3, -0.02, 1.11))
        bush((0.11, 0.08, 0.1), 130, 0.05, at=(-0.3, -0.02, 1.31))
        worn_carpet(name="carpet", at=(0, -1.55, 0))
        television(name="tv", at=(0.62, -0.95, 0.01), turn=-20)
        with group("armchair", at=(chair_x, chair_y - 3, 0.01), turn=ARMCHAIR["turn"]):
            wing_chair()
            cloth(0.17, 0.42, 0.34, PLAID, at=(-0.385, -0.06, 0.685))
            box((0.5, 0.26, 0.09), (-0.04, 0.03, 0.49), PLAID, 0.044, turn=(14, 0, 6))
        with group("tea_table", at=(-1.86, -1.85, 0.01)):
            round_table(0.27, 0.56)
            teapot(at=(-0.07, 0.08, 0.56), turn=200)
            teacup(at=(0.09, -0.1, 0.56))
        for x, angle in ((-0.42, 70), (-0.33, 58)):
            slipper(at=(x, -1.95 + (x + 0.42) * 1.6, 0.01), turn=angle)
        table_lamp(62, height=1.5, at=(-0.68, -0.55, 0))
        with group(at=(1.45, -0.42, 0)):
            basket(0.2, 0.26, handle=0)
            book_pile(3, 2, at=(0, 0, 0.17))
    with shell.right:
        sconce(26, at=(-1.35, 0, 1.9))
    spotlight((0.5, -1.2, 2.8), (-0.3, 2.4, 1), 230, cone=112, size=0.3)
    moonlight((-0.2, -0.75, -0.62), 3)
    return shell


@prop
def kitchen_wall():
    """Seen through the open door. It also hides the window's painted sky, which reaches that far."""
    box((1.24, 0.01, 2.6), (0, 0, 0), tiles("#e6d4a8", size=0.16).but(glow=0.4), 0)
    box((1.24, 0.03, 0.16), (0, -0.01, 0), WALNUT.but(glow=0.2))
    box((0.7, 0.03, 0.04), (-0.25, -0.01, 1.85), WALNUT.but(glow=0.2))
    for x, radius in ((-0.2, 0.1), (0.04, 0.12)):
        box((0.025, 0.012, 0.2), (x, -0.03, 1.66), IRON)
        bowl(radius, 0.04, COPPER.but(glow=0.3), at=(x, -0.05, 1.67 - radius), turn=FLAT)


@prop
def slipper():
    felt = fabric("#6a4a34")
    plate(rectangle(0.095, 0.26, radius=0.045), 0.018, (0, 0, 0), felt.shaded(0.7), turn=FLAT)
    ball((0.05, 0.08, 0.042), (0, -0.055, 0.022), felt)


def mantel_photograph():
    """The fireside in happier days, with its wrens turned to the answer."""
    bird = "L".join(f"{62 * x:.1f} {-62 * z:.1f}" for x, z in WREN)
    frames = "".join(
        f"""<g transform="translate({x} 112) rotate({90 * turns})">
          <path d="M-42-42h84v84h-84z" fill="#f0e2c0" stroke="#b0925e" stroke-width="9"/>
          <path d="M-13-42H13L0-59z" fill="#fff6de"/>
          <g transform="rotate(-90) translate(-3 2)"><path d="M{bird}z" fill="#3c2814"/>
          <path d="M-3 16l1 10h7M4 16l1 10h7" fill="none" stroke="#3c2814" stroke-width="2"/>
          <circle cx="15.5" cy="-11" r="2.2" fill="#f0e2c0"/></g></g>"""
        for x, turns in zip(spread(4, 440) + 250, FRAME_TURNS)
    )
    svg = f"""<filter id="soft"><feGaussianBlur stdDeviation="2"/></filter>
      <radialGradient id="fire" cy="1" r=".9"><stop stop-color="#f8e8c0"/>
        <stop offset="1" stop-color="#20140a"/></radialGradient>
      <radialGradient id="age" r=".75"><stop offset=".6" stop-opacity="0"/>
        <stop offset="1" stop-color="#2a1808" stop-opacity=".6"/></radialGradient>
      <path d="M0 0h500v360H0z" fill="#7a5c3a"/>
      <path d="M18 34h464v172H18z" fill="#4a321c" stroke="#a08454" stroke-width="3"/>{frames}
      <path d="M30 236h440v124H30z" fill="#b8a078"/><path d="M30 236h440v12H30z" fill="#6a5032"/>
      <path d="M8 218h484v19H8z" fill="#dcc9a0"/>
      <path d="M48 262h50v98H48zM402 262h50v98h-50z" fill="none" stroke="#8a7048" stroke-width="4"/>
      <path d="M125 360v-50q125-80 250 0v50z" fill="url(#fire)"/>
      <path d="M196 360q-8-24 14-42q0 20 14 22q-2-30 26-48q-4 30 18 44q10-8 10-22q30 22 24 46z"
        fill="#fff4d4" filter="url(#soft)"/>
      <path d="M0 0h500v360H0z" fill="url(#age)" stroke="#eadfc4" stroke-width="14"/>"""
    return printed(svg, 500, 360)
