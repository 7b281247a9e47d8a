"""The room on no plan: bare laths at the foot of a steep stair, and all that Ha kept of a child."""

from items.hidden_room import nail, toffee_tin, torch, washer
from kit import *
from rooms._close_up import close_up
from rooms._crayon import train
from rooms._screen_locks import (
    BAG_LEATHER,
    DOOR_BLUE,
    PALE_WOOD,
    bag_lock,
    door_lock,
    light_panel,
    mounted,
)
from rooms._toys import NURSERY, blocks, bunting, card, cuckoo_clock, rocking_horse, teddy

WIDTH, DEPTH, HEIGHT = 6.8, 5, 3.1
STAIR_X, DOOR_X = -2.3, 2.2
STAIRWELL, DOORWAY = (STAIR_X, 1.1, 0, HEIGHT), (DOOR_X, 0.92, 0, 2.05)
LATH, TIMBER = wood("#9c8468", 0.8), wood("#6c513a", 0.7)
DAUB = plaster("#7f9496")
O = (0, 0, 0)
# Painted on: one more lamp would change the grain of the whole view, and so the size of its patch.
LAMPLIGHT = """<radialGradient id="fall" cy="0" r="1.05"><stop offset=".2" stop-opacity="0"/>
  <stop offset="1" stop-color="#402008" stop-opacity=".42"/></radialGradient>
  <rect width="1000" height="400" fill="url(#fall)"/>"""


def build(room):
    walls = Interior(
        (WIDTH, DEPTH, HEIGHT),
        plaster("#34383a"),
        wood("#86684c", 0.6),
        TIMBER,
        trim=None,
        back=[STAIRWELL, DOORWAY],
    )
    for side in (walls.left, walls.right):
        with side:
            laths(-DEPTH / 2, DEPTH / 2, 0, HEIGHT)
    with walls.back:
        framing()
        stair = steep_stair(at=(STAIR_X, -0.8, 0))
        post = box((0.2, 0.2, HEIGHT), (-1.68, -0.08, 0), wood("#c8ae88", 0.7), 0.012)
        shelves = keepsakes(at=(-1.04, -0.02, 0))
        clock = cuckoo_clock(at=(-1.02, -0.02, 2.2))
        frieze = wall_piece(at=(0.34, -0.02, 1.52))
        bunting(2.1, 0.26, at=(0.6, -0.14, 2.74))
        switches = mounted(light_panel, 0.25, (1.41, -0.02, 1.45))
        pipe([(1.41, -0.03, 1.55), (1.41, -0.04, 2.16), (0.4, -0.04, 2.16), (0.4, -0.04, 2)], 0.011)
        way_on = middle_door(at=(DOOR_X, 0, 0))
        chest = trunk((0.85, 0.46, 0.42), leather("#35505c"), at=(0.8, -0.42, 0))
        bag = tool_bag(at=(0.8, -0.46, 0.42))
        horse = rocking_horse(at=(-0.13, -0.42, 0), turn=-10, scale=0.92)
        blocks((0, 0), (1, 0), (0.5, 1), (3, 0), at=(1.2, -0.95, 0), turn=-12)
        with group(at=(0.1, -1.35, 0)):
            for index, radius in enumerate(np.linspace(0.07, 0.8, 14)):
                braid = fabric(("#8a4438", "#b09468", "#3f6068")[index % 3], 0.1)
                ring(radius, 0.032, O, braid, turn=FLAT, scale=(1.45, 0.8, 0.4))
        spike = nail(at=(-1.54, -0.215, 1.64), turn=(0, 22, 200), scale=(3, 5, 5), hidden=True)
        dropped = torch(at=(-1.15, -0.9, 0.08), turn=(0, 5, -8), scale=2.8, hidden=True)
    with stair:
        ring_ = washer(at=(0.1, 0.41, 0.638), turn=(-38, 0, 8), scale=(4.3, 8, 4.3), hidden=True)
    with shelves:
        tin = toffee_tin(at=(0.2, -0.2, 0.89), turn=(0, 0, 10), scale=2.2, hidden=True)
    pendant_lamp(0.6, 72, None, at=(-0.3, 1.1, HEIGHT))
    spotlight((2.9, -0.6, 2.7), (1.4, 2.4, 0.7), 110, MOON, 75, 0.3)
    softbox((0.3, -2.4, 1.6), (0, 2.5, 1.1), 20, WARM)
    room.film(fill=0.15, exposure=1.6, samples=8)

    view = room.view("stair_foot", (0, -2.3, 1.5), (0, 2.5, 1.25), lens=25, given=[clock["hand"]])
    for name, node in [
        ("stair", stair["treads"]),
        ("beam", post),
        ("cuckoo", clock),
        ("frieze", frieze),
        ("horse", horse),
        ("trunk", chest),
        ("light_panel", switches),
        ("middle_door", way_on["leaf"]),
    ]:
        view.hotspot(name, node)
    view.hotspot("tool_bag", bag, order=2)
    # The cards have their remark, and the bear among them his own.
    view.hotspot("cards", *(shelves[f"card_{index}"] for index in range(8)))
    view.hotspot("teddy", shelves["teddy"], order=2)
    view.look("torch", dropped)
    view.look("washer", ring_)
    view.look("nail", spike)
    view.look("tin", tin)
    view.look("cuckoo_powered", clock["battery"], touch=clock)
    unclasped = opened(bag)
    view.look("tool_bag_open", *unclasped, touch=bag)
    view.look("light_panel_ready", switches["knob"], touch=switches)
    view.look("light_panel_lit", switches["knob"], switches["on"], touch=switches)
    lighting = [frieze["light"], hide(frieze["gloom"])]
    view.look("frieze_lit", *lighting, touch=frieze["slab"], order=8)
    view.look("middle_door_ready", way_on["button"], touch=way_on["leaf"])
    swung = move(way_on["leaf"], turn=-78)
    view.look("middle_door_open", swung, way_on["button"], touch=way_on["casing"], order=9)

    room.film(samples=6, exposure=1.25)
    close = close_up(room, "zoom_cuckoo", clock, (0, -0.15, 0.025), 2.1)
    close.hotspot("battery_bay", clock)
    close.look("battery", clock["battery"], touch=clock)
    close.look("bird", clock["bird"], move(clock["shutter"], turn=-125), touch=())
    close.cutout("hand", clock["hand"])

    close = close_up(room, "zoom_tool_bag", bag, (0, -0.1, 0.24), 1.45, rise=0.4)
    close.hotspot("bag_shut", bag)
    close.look("bag_open", *unclasped, touch=bag)

    close = close_up(room, "zoom_light_panel", switches, O, 0.8)
    close.hotspot("panel_bare", switches)
    close.look("panel_ready", switches["knob"], touch=switches)
    close.look("panel_lit", switches["knob"], switches["on"], touch=switches)

    switched = [*lighting, switches["knob"], switches["on"]]
    close_up(room, "zoom_frieze", frieze, (0.07, 0, 0.03), 2.6, given=switched, exposure=1.5)

    close = close_up(room, "zoom_middle_door", way_on["lock"], O, 1.35)
    close.hotspot("buttons_bare", way_on["lock"])
    close.look("buttons_ready", way_on["button"], touch=way_on["lock"])


@prop
def laths(left, right, low, high):
    random = np.random.default_rng(round(abs(left) * 10))
    for z in np.arange(low, high - 0.03, 0.075):
        shade = LATH.shaded(random.choice((0.62, 0.74, 0.86, 1)))
        size = (right - left, 0.014, random.uniform(0.052, 0.062))
        box(size, ((left + right) / 2, -0.007, z), shade, 0.002)


@prop
def framing():
    """The back wall: laths, their timbers, and what is left of the plaster."""
    for span in [(-3.4, -2.85, 0), (-1.75, 1.74, 0), (1.74, 2.66, 2.1), (2.66, 3.4, 0)]:
        laths(*span, HEIGHT)
    random = np.random.default_rng(4)
    for corner, broken in [
        ((-1.7, 2.8), [(-1.7, 1.2), (-1.1, 1.35), (-0.66, 1.62), (-0.5, 2.25), (0.35, 2.8)]),
        ((1.7, 0), [(1.7, 1.15), (1.2, 0.98), (0.5, 1.02), (0.1, 0.5), (-0.6, 0)]),
        ((3, 2.8), [(1.2, 2.8), (1.7, 2.5), (2.3, 2.42), (3, 2.24)]),
    ]:
        edge = np.array(curve(broken, 9))
        edge[1:-1] += random.normal(0, 0.016, edge[1:-1].shape)
        plate([corner, *edge], 0.02, O, DAUB, bevel=0)
    box((5.1, 0.16, 0.2), (0.85, -0.06, 2.76), TIMBER, 0.012)
    box((3.4, 0.05, 0.14), (0, -0.025, 0), TIMBER)
    for x in (-2.92, 3.05):
        box((0.18, 0.18, HEIGHT), (x, -0.07, 0), TIMBER, 0.012)
    for x in np.linspace(-1.3, 3.1, 7):
        box((0.1, DEPTH, 0.15), (x, -DEPTH / 2, 2.95), TIMBER, 0.008)


@prop
def steep_stair(steps=14, rise=0.19, going=0.17):
    """It climbs through the wall to a shut panel, round which the snow light creeps."""
    with group("treads"):
        stairs(steps, 1, wood("#9a7a58", 0.6), 0, rise, going)
    run, top = steps * going, steps * rise
    for side in (-1, 1):
        with group(at=(side * 0.55, 1.9, 0), turn=-90 * side):
            box((1.8, 0.1, 4.9), (0, 0.05, 0), plaster("#34383a"), 0)
            laths(-0.9, 0.9, 0, 4.8)
    box((1.3, 0.1, 4.9), (0, run + 0.1, 0), TIMBER, 0)
    box((1.3, 2, 0.1), (0, 1.9, 4.8), TIMBER, 0)
    sheet((0.92, 1.8), (0, run + 0.045, top + 0.9), glowing("#a8ccff", 4))
    box((0.89, 0.04, 1.75), (0, run + 0.02, top + 0.025), WALNUT)
    panel(0.66, 1.45, at=(0, run, top + 0.9))
    rope([(-0.49, 0.3, 1.1), (-0.49, 1.3, 2.05), (-0.49, run, top + 0.8)], 0.016)
    tube([(-0.49, 0.3, 0.3), (-0.49, 0.3, 1.16)], 0.03, TIMBER)
    spotlight((0.2, 1.45, 3.5), (0, 0.55, 0.2), 520, MOON, 62, 0.1)


@prop
def keepsakes():
    """Parts: the `teddy`, and `card_0` to `card_7`."""
    case_ = bookcase(1, 1.3, 3, paint("#c9b79a"), bare=(0, 1, 2))
    with case_["shelf_0"]:
        books(0.5, 3, 0.27, at=(-0.19, -0.12, 0))
        ball(0.115, (0.28, -0.02, 0.115), NURSERY[0])
        ring(0.113, 0.01, (0.28, -0.02, 0.115), IVORY, turn=(60, 25, 0))
    with case_["shelf_1"]:
        blocks((0, 0), (1, 0), (2, 0), (0.5, 1), (1.5, 1), (1, 2), at=(0.12, -0.08, 0))
        teddy(at=(-0.24, -0.04, 0), turn=14, name="teddy")
    with case_["shelf_2"]:
        for index, x in enumerate((-0.36, -0.19)):
            card(index + 6, at=(x, -0.1, 0), turn=8, name=f"card_{index + 6}")
    for index, x in enumerate(spread(6, 0.96)):
        card(index, at=(x, -0.26 + 0.07 * (index % 2), 1.3), turn=index * 17 % 24 - 8, name=f"card_{index}")


@prop
def wall_piece():
    """A slab of nursery wall under a picture lamp. Parts: `slab`; `gloom`, all that can be made
    out of the drawing without the lamp; and `light`."""
    size = (1.6, 0.64)
    with group("slab"):
        plate(rectangle(1.68, 0.72), 0.05, O, plaster("#b8ab94"), bevel=0.008)
        for x, z in [(-0.7, 0.35), (0.7, 0.35), (-0.7, -0.35), (0.7, -0.35)]:
            box((0.07, 0.066, 0.05), (x, -0.033, z - 0.025), IRON)
    dim = printed(f'<g opacity=".4">{train(False)}</g>', 1000, 400, "#565a62")
    sheet((1.66, 0.7), (0, -0.052, 0), dim.but(roughness=1), name="gloom")
    for x in (-0.35, 0.35):
        tube(curve([(x, 0, 0.42), (x, -0.12, 0.53), (x, -0.27, 0.5)]), 0.009, BRASS)
    tube([(-0.35, -0.02, 0.44), (0.35, -0.02, 0.44)], 0.016, BRASS)
    cylinder(0.036, 1.1, (-0.55, -0.29, 0.49), BRASS, turn=(0, 90, 0))
    with group("light", hidden=True):
        sheet(size, (0, -0.052, 0), printed(train() + LAMPLIGHT, 1000, 400, "#ffe4b0", glow=0.85))
        tube([(-0.5, -0.28, 0.455), (0.5, -0.28, 0.455)], 0.012, glowing(WARM, 14))


# How far the opened bag's front and back jaws part, and how far each handle then falls outwards.
GAPES, FALLS = (72, 62), (106, 50)
HANDLE_FOOT = (0.08, 0.115)  # where a handle meets its jaw, from the jaw's hinge
LINING = fabric("#2a211c", 0.1)


def opened(bag):
    """The tool bag with its mouth open, its lining showing and each handle lying on its jaw."""
    y, z = HANDLE_FOOT
    changes = []
    for side, outwards, gape, fall in zip(("front", "back"), (1, -1), GAPES, FALLS):
        cos, sin = np.cos(np.radians(fall)), np.sin(np.radians(fall))
        about_foot = (0, y - (y * cos - z * sin), z - (y * sin + z * cos))
        changes += [
            move(bag[f"{side}_jaw"], turn=(outwards * gape, 0, 0)),
            move(bag[f"{side}_handle"], by=about_foot, turn=(fall, 0, 0)),
            bag[f"{side}_lining"],
        ]
    return changes


@prop
def tool_bag():
    """Parts: `front_jaw` and `back_jaw`, which close its mouth, each with its `*_handle` and the
    `*_lining` that only an open bag shows."""
    strap = BAG_LEATHER.shaded(0.55)
    box((0.6, 0.28, 0.29), O, BAG_LEATHER, 0.04)
    box((0.53, 0.2, 0.004), (0, 0, 0.289), SOOT)
    for x in (-0.22, 0.22):
        box((0.045, 0.288, 0.27), (x, 0, 0), strap, 0.018)
        frame(rectangle(0.04, 0.05), 0.008, BRASS, at=(x, -0.144, 0.15))
    mounted(bag_lock, 0.22, (0, -0.135, 0.145))
    for side, sign in [("front", -1), ("back", 1)]:
        with group(f"{side}_jaw", at=(0, sign * 0.115, 0.26)), group(scale=(1, -sign, 1)):
            section = [*arc((0.125, 0.13), 180, 90, (0.11, 0), 8), (0.11, 0.11), (0.02, 0)]
            plate(section, 0.55, (-0.275, 0, 0), BAG_LEATHER, bevel=0.006, turn=90)
            tube([(-0.28, 0.105, 0.13), (0.28, 0.105, 0.13)], 0.009, BRASS)
            with group(f"{side}_handle"):
                handle = arc((0.09, 0.095), 0, 180, (0, HANDLE_FOOT[1]))
                tube(upright(handle, HANDLE_FOOT[0]), 0.011, strap)
            inside = [(0.022, -0.002), (0.112, 0.108), (0.11, 0.111), (0.02, 0.001)]
            with group(f"{side}_lining", hidden=True):
                plate(inside, 0.53, (-0.265, 0, 0), LINING, bevel=0, turn=90)


@prop
def middle_door():
    """Parts: `casing`, `leaf`, `lock`, its `button`, and the workshop's light `beyond`."""
    _, width, _, height = DOORWAY
    casing(width, height, TIMBER, name="casing")
    with group("leaf", at=(width / 2, 0.06, 0)), group(at=(-width / 2, 0, 0)):
        for index, x in enumerate(spread(5, width - 0.02)):
            shade = DOOR_BLUE.shaded(1 - 0.07 * (index % 2))
            box((0.179, 0.04, height - 0.02), (x, 0.02, 0.005), shade, 0.006)
        for z in (0.3, 1.72):
            box((0.66, 0.01, 0.055), (0.11, -0.004, z), IRON)
            for x in spread(4, 0.6):
                screw(0.011, STEEL, at=(x + 0.11, -0.01, z + 0.028))
        mounted(door_lock, 0.44, (0, 0, 1.25), name="lock")
        knob(0.034, at=(-0.35, 0, 0.88))
    with group("beyond"):
        for x in spread(14, 2.8):
            box((0.196, 0.03, 2.8), (x + 0.5, 1.5, 0), PALE_WOOD)
        floorboards(2.8, 1.3, PALE_WOOD, at=(0.5, 0.85, 0))
        stool(0.6, at=(0.35, 1.15, 0))
        spotlight((0.1, 0.45, 2.3), (0.4, 1.4, 0.9), 90, cone=110)
