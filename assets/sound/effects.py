"""The sounds of things. Each entry is (level in dB, recipe); a recipe lists (start, sound)."""

from sound.dsp import band, between, curve, decay, noise, sine, wander
from sound.materials import (
    BELL,
    GLASS,
    METAL,
    WOOD,
    beep,
    bubble,
    burst,
    chimes,
    clank,
    click,
    crackle,
    creak,
    knock,
    ratchet,
    ring,
    scatter,
    scrape,
    swish,
    thud,
)


def _footsteps():
    for start, weight in ((0, 1), (0.36, 0.8), (0.72, 0.55)):
        yield start, weight * thud(between(80, 95), 0.18)
        yield start, weight * 0.7 * knock(between(190, 230), 0.1)
        yield start + 0.06, weight * 0.25 * burst(0.12, 500, 3500, 0.01)


def _fright():
    """A cluster of shivering strings over a drum."""
    yield 0, thud(55, 1.2)
    for pitch in (147, 311, 587, 622, 831, 880, 1245):
        bow = pitch * (0.99 + 0.02 * wander(2.0, 14))
        yield 0, 0.2 * sum(sine(bow * k) / k for k in range(1, 7)) * decay(2.0, 0.015)


def _rattle():
    for start in (0, 0.11, 0.3, 0.4):
        yield start, 0.8 * clank(between(700, 900), 0.09)
        yield start + 0.015, knock(between(130, 160), 0.12)


def _telephone():
    """A clapper between two gongs, twice."""
    for start in (0, 0.95):
        for stroke in range(24):
            yield start + stroke / 40, ring(BELL, (1180, 1420)[stroke % 2], 0.6) * between(0.7, 1)


def _cuckoo():
    """Two stopped pipes, a falling third, each with a breath of its bellows."""
    yield 0, 0.25 * click(1500)
    for start, pitch, seconds in ((0.03, 698, 0.17), (0.27, 554, 0.28)):
        pipe = pitch * curve(seconds, 0.96, 1, 1, 1, 0.98)
        tone = sine(pipe) + 0.12 * sine(pipe * 3) + 0.25 * noise(seconds, pitch, 3000)
        yield start, tone * curve(seconds, 0, 1, 0.9, 0.8, 0.5, 0)


def _static():
    hiss = noise(0.8, 900, 7000) * (0.8 + 0.2 * sine(curve(0.8, 60, 60)))
    yield 0, click(1100)
    yield 0.03, (hiss + 0.08 * beep(120, 0.8, 0.7)) * curve(0.8, 0.3, 1, 0.9, 1, 0.8, 0)


def _thunder():
    yield 0, 0.5 * band(crackle(0.5, 90, 300, 4000), 150, 3000)
    yield 0.05, 0.8 * burst(1.6, 90, 1500, 0.03)
    roll = noise(4.5, 40, 320) * (0.25 + wander(4.5, 6))
    yield 0.1, roll * decay(4.5, 0.1) ** 0.4 * curve(4.5, 1, 1, 1, 0)


def _pour():
    yield 0, 0.3 * swish(1.7, 700, 6000)
    for start in between(0.05, 1.45, 170):  # the pitch climbs as the vessel fills
        yield start, bubble(between(350, 1300) * (1 + start / 2)) * between(0.2, 0.7) ** 2


def _screw():
    for start in (0, 0.32, 0.64):
        yield start, 0.6 * click(2400)
        yield start + 0.02, 0.6 * creak(0.2, (260, 480, 380), METAL, 1300)


def _snips():
    for start in (0, 0.3):
        yield start, 0.5 * scrape(0.13, METAL, 1900, grain=150)
        yield start + 0.12, click(2100)


def _dig():
    for start in (0, 0.55):
        yield start, 0.7 * thud(110, 0.15)
        yield start, 0.5 * scrape(0.22, METAL, 520, grain=120)
        yield start + 0.05, 0.6 * crackle(0.35, 70, 400, 3500)


def _shard():
    return ring(GLASS, between(2200, 6500), between(0.06, 0.3))


def _link():
    return clank(between(1100, 2600), between(0.05, 0.18))


# fmt: off
EFFECTS = {
    "sfx_move": (-5, _footsteps),
    "sfx_interaction_light": (-8, lambda: [(0, knock(620, 0.08)), (0, 0.3 * thud(180, 0.08))]),
    "sfx_interaction_nomal": (-5, lambda: [(0, knock(240)), (0.12, 0.8 * knock(195))]),
    "sfx_useItem": (-2, lambda: [
        (0, 0.3 * swish(0.14, 800, 5000)), (0.1, click(1500)), (0.12, 0.6 * chimes((74, 81), 0.07, 0.6))]),
    "sfx_suprise": (3, _fright),
    "sfx_reveal": (-2, lambda: [
        (0, 0.15 * swish(1.2, 3000, 9000)), (0.05, chimes((74, 77, 81, 83, 88, 89, 93), 0.075, 1.4))]),

    "sfx_button_light": (-7, lambda: [(0, click(2300)), (0.055, 0.4 * click(2800))]),
    "sfx_button_normal": (-5, lambda: [
        (0, click(1300)), (0, 0.6 * knock(330, 0.07)), (0.09, 0.5 * click(1700))]),
    "sfx_button_electronic_light": (-7, lambda: [(0, 0.4 * click(2000)), (0.005, beep(1175, 0.08))]),
    "sfx_switch": (-4, lambda: [
        (0, 0.4 * click(2600)), (0.03, click(1500)), (0.03, 0.6 * knock(280, 0.07))]),
    "sfx_lever": (-1, lambda: [
        (0, 0.4 * ratchet(5, 0.05, 1000)), (0, 0.25 * scrape(0.3, METAL, 380)),
        (0.3, clank(310, 0.4)), (0.3, 0.7 * thud(90))]),
    "sfx_dial": (-6, lambda: [(0, 0.45 * click(2500)), (0.035, click(1800))]),
    "sfx_gears": (-2, lambda: [
        (0, 0.6 * ratchet(20, 0.07, 1400)), (0.02, 0.6 * ratchet(7, 0.21, 620)),
        (0, 0.25 * scrape(1.5, METAL, 150)), (1.45, clank(420))]),
    "sfx_device_on": (-3, lambda: [
        (0, click(1200)), (0, 0.25 * sine(curve(0.7, 70, 180, 220, 220)) * curve(0.7, 0, 1, 1, 0)),
        (0.15, 0.4 * beep(880, 0.09)), (0.26, 0.4 * beep(1319, 0.2))]),
    "sfx_device_error": (-3, lambda: [(0, beep(233, 0.14, 0.5)), (0.19, beep(175, 0.3, 0.5))]),
    "sfx_device_warnning": (-4, lambda: [(0.2 * i, beep(622, 0.11, 0.3)) for i in range(3)]),

    "sfx_door_open": (-1, lambda: [
        (0, 0.7 * click(900)), (0.08, clank(620, 0.12)), (0.08, 0.6 * knock(150)),
        (0.22, 0.6 * creak(1.0, (35, 110, 240, 170, 260, 70))), (0.2, 0.15 * swish(1.1, 90, 600))]),
    "sfx_door_close": (-1, lambda: [
        (0, 0.2 * swish(0.3, 100, 800)), (0.25, thud(75)), (0.25, 0.8 * knock(135, 0.25)),
        (0.31, 0.5 * click(1000))]),
    "sfx_door_close_slam": (3, lambda: [
        (0, thud(55, 0.9)), (0, knock(115, 0.5)), (0, 0.6 * burst(0.35, 200, 4000)),
        (0.03, 0.4 * clank(700, 0.2)), (0.08, 0.15 * scatter(0.3, 8, _link, 2))]),
    "sfx_door_locked": (-2, _rattle),
    "sfx_door_metal": (0, lambda: [
        (0, clank(240, 0.6)), (0, 0.7 * thud(70)),
        (0.2, 0.5 * creak(0.9, (90, 310, 380, 200), METAL, 560)), (1.05, 0.4 * clank(170, 0.7))]),
    "sfx_drawer_wood": (-2, lambda: [
        (0, 0.4 * knock(300, 0.08)), (0.02, 0.6 * scrape(0.48, WOOD, 190)), (0.46, knock(160, 0.18))]),
    "sfx_drawer_metal": (-2, lambda: [
        (0, 0.6 * click(1100)), (0.03, 0.5 * scrape(0.5, METAL, 430, grain=90)),
        (0.5, clank(290, 0.5)), (0.5, 0.5 * thud(110, 0.15))]),
    "sfx_cabinet_wood": (-3, lambda: [
        (0, click(1200)), (0, 0.7 * knock(260)), (0.08, 0.5 * creak(0.45, (80, 260, 330), WOOD, 640))]),
    "sfx_cabinet_wood_wild": (0, lambda: [
        (0, click(1000)), (0.02, 0.5 * creak(0.18, (180, 420), WOOD, 560)), (0.19, knock(170, 0.25)),
        (0.19, 0.7 * thud(90)), (0.32, 0.45 * knock(185)), (0.4, 0.2 * knock(195))]),
    "sfx_box_open": (-3, lambda: [
        (0, click(1900)), (0.1, 0.35 * creak(0.28, (150, 420), WOOD, 900)), (0.38, 0.7 * knock(380))]),
    "sfx_slide_heavy": (0, lambda: [
        (0, 0.8 * scrape(1.6, WOOD, 75, grain=22)), (0.1, 0.2 * crackle(1.3, 90, 400, 2500)),
        (1.5, thud(60, 0.5))]),

    "sfx_key_turn": (-2, lambda: [
        (0, 0.3 * scrape(0.22, METAL, 1700, grain=120)), (0.02, 0.4 * ratchet(5, 0.04, 2700)),
        (0.38, 0.4 * scrape(0.16, METAL, 800)), (0.53, click(1000)), (0.54, 0.7 * knock(230))]),
    "sfx_lock_open": (-1, lambda: [
        (0, 0.5 * click(1900)), (0.07, 0.6 * click(1400)), (0.17, clank(760, 0.4)),
        (0.17, 0.6 * thud(130, 0.15))]),
    "sfx_chain": (-2, lambda: [(0, scatter(0.8, 45, _link, 1.3)), (0.75, 0.5 * clank(520))]),
    "sfx_screw": (-5, _screw),

    "sfx_put_wood": (-4, lambda: [(0, knock(410, 0.11)), (0.045, 0.35 * knock(470, 0.08))]),
    "sfx_put_metal": (-4, lambda: [
        (0, clank(980, 0.35)), (0, 0.6 * knock(280, 0.08)), (0.06, 0.3 * clank(990, 0.2))]),
    "sfx_hit": (2, lambda: [
        (0, thud(80, 0.4)), (0, knock(190, 0.25)), (0, 0.5 * clank(640, 0.2)),
        (0.02, 0.35 * crackle(0.25, 25, 600, 4500))]),
    "sfx_paper": (-5, lambda: [
        (0, 0.7 * swish(0.3, 1500, 8000)), (0.02, 0.7 * crackle(0.45, 55, 1800, 9000)),
        (0.25, 0.6 * swish(0.3, 800, 6000))]),
    "sfx_cloth": (-6, lambda: [
        (0, swish(0.4, 350, 3000) * (0.5 + wander(0.4, 45))), (0.22, 0.8 * swish(0.45, 200, 2000))]),
    "sfx_cut": (-3, _snips),
    "sfx_rope": (-3, lambda: [
        (0, 0.5 * swish(0.4, 500, 3500)), (0.25, creak(0.4, (25, 70, 40), WOOD, 260)),
        (0.68, 0.7 * creak(0.3, (60, 28), WOOD, 300))]),
    "sfx_dig": (-2, _dig),
    "sfx_glass_clink": (-5, lambda: [(0, ring(GLASS, 1870, 0.8)), (0.09, 0.5 * ring(GLASS, 2350, 0.6))]),
    "sfx_glass_break": (1, lambda: [
        (0, burst(0.3, 1200, 10000)), (0, 0.5 * thud(160, 0.12)), (0.01, scatter(0.8, 70, _shard, 2.5))]),

    "sfx_water_pour": (-2, _pour),
    "sfx_steam": (-3, lambda: [
        (0, 0.6 * clank(540, 0.15)), (0.04, noise(1.5, 2200, 8000) * curve(1.5, 0.2, 1, 0.8, 0.6, 0.35, 0.1, 0))]),
    "sfx_fire": (-2, lambda: [
        (0, 0.6 * crackle(0.12, 50, 2000, 8000)), (0.12, 0.7 * burst(0.7, 1200, 7000, 0.02)),
        (0.25, swish(1.3, 70, 700)), (0.5, 0.4 * crackle(1.0, 16))]),
    "sfx_thunder": (2, _thunder),

    "sfx_phone_ring": (-2, _telephone),
    "sfx_tv_static": (-5, _static),
    "sfx_clock_chime": (-1, lambda: [
        (0, 0.2 * ratchet(4, 0.06, 1300)), (0.28, ring(BELL, 440, 3.0)), (1.1, ring(BELL, 349, 3.5))]),
    "sfx_gowk": (-3, _cuckoo),
}

# Heard hundreds of times, so soft, short and in the key of the main theme.
INTERFACE = {
    "ui_button_light": (-8, lambda: [(0, 0.6 * knock(700, 0.04)), (0, chimes((81,), 0, 0.13))]),
    "ui_button_heavy": (-4, lambda: [
        (0, 0.7 * knock(260, 0.1)), (0, 0.5 * thud(110, 0.2)), (0.01, chimes((62, 69), 0.04, 0.6))]),
    "ui_selectItem": (-8, lambda: [(0, 0.3 * click(1800)), (0, chimes((81, 86), 0.045, 0.2))]),
    "ui_getItem": (-2, lambda: [(0, chimes((69, 74, 76, 81, 86), 0.07, 1.1))]),
    "ui_zoomObject": (-10, lambda: [(0, swish(0.3, 350, 2200)), (0.08, 0.15 * chimes((74,), 0, 0.3))]),
    "ui_playPopup": (-6, lambda: [(0, 0.25 * swish(0.15, 600, 3500)), (0.04, chimes((74, 81), 0.08, 0.5))]),
    "ui_hint": (-4, lambda: [
        (0, chimes((81, 86, 88, 93), 0.055, 1.0)), (0, 0.1 * swish(0.7, 4000, 9000))]),
    "ui_hintButton": (-7, lambda: [(0, chimes((88, 81), 0.07, 0.45))]),
    "ui_puzzleClear": (0, lambda: [
        (0, 0.5 * click(1200)), (0.05, chimes((69, 74, 76, 78, 81), 0.1, 1.2)),
        (0.55, 0.9 * chimes((62, 69, 78, 86), 0.015, 2.0))]),
    "ui_achievement": (-2, lambda: [
        (0, 0.7 * chimes((67, 74, 83), 0.02, 0.7)), (0.18, 0.8 * chimes((69, 76, 85), 0.02, 0.7)),
        (0.36, chimes((74, 81, 86, 90), 0.03, 1.7))]),
    "ui_page": (-10, lambda: [(0, swish(0.22, 1000, 6000)), (0.03, 0.3 * crackle(0.15, 10))]),
}
# fmt: on
