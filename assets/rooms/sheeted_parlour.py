"""The living room shut up for sale: Jay's lantern, and a steel blind that keeps out the snow."""

from kit import *
from rooms._close_up import close_up
from rooms._parlour import ARMCHAIR, CAMERA, KITCHEN_DOOR_X, SILL, WINDOW, parlour_shell
from rooms._removal import *
from rooms._screen_locks import blind_control, mounted

UNFADED = wallpaper("#d8b050", "#ecca6c", "stripes", 0.24)
SLATS = metal("#8894a0", 0.42).but(metallic=0.5)


def build(room):
    shell = parlour_shell(beyond=0.3, moon=None, window_light=0)
    shell.back["keypad"].hidden = True
    with shell.back:
        blind = steel_blind(at=(0, 0, SILL))
        control = mounted(blind_control, 0.44, (1.2, 0, 1.36))
        tube([(0.98, -0.012, 1.53), (0.98, -0.012, 2.74), (0.7, -0.012, 2.76)], 0.011, STEEL)
        snowy_night(at=(0, THICKNESS, SILL + WINDOW[1] / 2))
        for outline in [
            rectangle(0.34, 0.6, (-1.2, 1.56)),
            circle(0.19, (-1.28, 2.45)),
            rectangle(0.7, 0.38, (-2.25, 2.62)),
            rectangle(0.5, 0.44, (1.4, 1.95)),
            *(circle(0.12, (x, 2.6)) for x in (1.92, 2.25, 2.58)),
        ]:
            pale_patch(outline, UNFADED)
        kitchen_way = crate_stack(3, at=(KITCHEN_DOOR_X - 0.2, -0.42, 0))
        rolled_carpet(at=(-0.05, -0.3, 0.13), turn=-4)
        with group(at=(0.75, -1.35, 0), turn=-12) as belongings:
            packing_crate((0.85, 0.55, 0.5), FRAGILE)
            toolbox(at=(0.14, 0, 0.51))
            lantern = storm_lantern(70, at=(-0.28, -0.08, 0.51), scale=1.15)
        with group(hidden=True) as snow_light:
            softbox((0, -0.25, 2), (0, -2, 0.4), 90, SNOW_LIGHT, 1.1)
            softbox((0, -3, 1.2), (0, 0, 1.8), 45, SNOW_LIGHT, 2.5, shine=False)
    with shell.left:
        garden_way = crate_stack(2, at=(2.15, -0.1, 0), scale=(0.95, 1, 1.1))
    chair_ = sheeted_armchair(at=np.add(ARMCHAIR["at"], (0.1, 0, 0)), turn=ARMCHAIR["turn"] - 15)
    softbox((-0.6, -1.4, 2.2), (0, 3, 1.3), 58, "#7ca0ff", 2.4)
    room.film(samples=7, fill=0.16, exposure=1.45)

    view = room.view("sheeted_parlour", **CAMERA)
    view.hotspot("hall_door", shell.back["hall_door"])
    view.hotspot("archway", shell.right["opening"])
    view.hotspot("blind", blind, control)
    view.hotspot("kitchen_way", shell.back["kitchen_door"], kitchen_way, order=2)
    view.hotspot("garden_way", shell.left["opening"], garden_way)
    view.hotspot("armchair", chair_, order=7)
    view.hotspot("toolbox", belongings, order=7)
    view.look("blind_up", hide(blind["slats"]), snow_light, touch=[blind, control], order=1)
    view.look("lantern_taken", hide(lantern), touch=())

    close = close_up(room, "zoom_blind", control, (0, 0, 0), 1.35, exposure=1.15, samples=5)
    close.hotspot("control", control)


@prop
def steel_blind():
    """Stands on the sill. Part: `slats`, which roll up into the drum."""
    width, height = WINDOW[0] + 0.2, WINDOW[1] + 0.08
    box((width + 0.1, 0.2, 0.2), (0, -0.1, height), SLATS.shaded(0.7), 0.04)
    wren_relief(0.12, at=(0, -0.2, height + 0.1))
    for side in (-1, 1):
        box((0.05, 0.12, height), (side * width / 2, -0.06, 0.01), SLATS.shaded(0.6))
    with group("slats"):
        for z in np.linspace(0.015, height, 21)[:-1]:
            box((width, 0.03, height / 20 - 0.005), (0, -0.085, z), SLATS, 0.014)
        sheet((width, height), (0, -0.066, height / 2), glowing(SNOW_LIGHT, 2).but(shadow=True))


@prop
def toolbox():
    """Jay's: an open tote."""
    green = paint("#4c6a4a")
    tray((0.46, 0.24, 0.16), green, 0.014)
    for side in (-1, 1):
        end = mirrored([(0.122, 0), (0.122, 0.16), (0.03, 0.34), (0, 0.35)])
        plate(end, 0.016, (side * 0.225 - 0.008, 0, 0), green, turn=90)
    tube([(-0.24, 0, 0.3), (0.24, 0, 0.3)], 0.014, OAK)
    for x, lean, handle in [(-0.15, -16, PINE), (-0.07, -5, glaze("#c8322a")), (0.02, 6, WALNUT)]:
        with group(at=(x, -0.07, 0.03), turn=(8, lean, 0)):
            cylinder(0.005, 0.15, (0, 0, 0), STEEL, 8)
            box((0.032, 0.028, 0.1), (0, 0, 0.14), handle, 0.013)
    with group(at=(0.1, -0.07, 0.03), turn=(6, 18, 0)):
        cylinder(0.012, 0.22, (0, 0, 0), PINE, 10)
        box((0.11, 0.035, 0.04), (0, 0, 0.2), STEEL, 0.008)
    text("J", 0.07, (0, -0.12, 0.08), IVORY)


@prop
def rolled_carpet():
    pile = wallpaper("#7c2c26", "#b8905c", repeat=0.2)
    tube([(-0.75, 0, 0), (0, 0, 0), (0.75, 0, 0)], 0.13, pile, sides=20)
    for x in (-0.5, 0.5):
        ring(0.132, 0.008, (x, 0, 0), ROPE, turn=90)
