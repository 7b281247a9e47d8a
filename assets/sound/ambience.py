"""Weather, rooms and stingers: the long sounds. Those that take a length loop at that length."""

import numpy as np

from sound.dsp import band, between, clock, curve, decay, fold, mix, noise, reverb, sine, wander
from sound.materials import METAL, bubble, burst, crackle, creak, knock, ring, scatter, swish, thud


def _wide(make):
    """Two takes of one recipe, one for each ear."""
    return np.stack([make(), make()])


def _drop():
    return burst(between(0.006, 0.02), between(900, 3000), 8000)


def rain(seconds, brightness=9000):
    """A lower brightness puts the rain behind glass."""

    def take():
        wash = noise(seconds, 400, 8000) * (0.3 + 0.12 * wander(seconds, 0.3))
        drops = scatter(seconds, int(seconds * 70), _drop)
        drips = scatter(seconds, int(seconds * 3), lambda: bubble(between(700, 2200)))
        return wash + 0.6 * fold(drops, seconds) + 0.15 * fold(drips, seconds)

    return band(_wide(take), 60, brightness)


def fire(seconds):
    roar = noise(seconds, 60, 450) * (0.25 + 0.25 * wander(seconds, 5))
    hiss = 0.03 * noise(seconds, 2000, 7000) * wander(seconds, 9)
    sparks = _wide(lambda: fold(crackle(seconds, int(seconds * 14)), seconds))
    return roar + hiss + 0.55 * sparks


def _every(step, seconds, make):
    """make(0), make(1)... at even steps round a loop."""
    beats = [((i + 0.5) * step, make(i)) for i in range(round(seconds / step))]
    return fold(mix(*beats), seconds)


def car(seconds):
    """The engine, the wet road, rain on the roof and the wipers."""
    hertz = 42 + 5 * wander(seconds, 0.15)
    hertz *= round(hertz.mean() * seconds) / (hertz.mean() * seconds)  # whole cycles, to loop
    engine = sum(sine(hertz * k) / k for k in range(1, 7))
    road = _wide(lambda: noise(seconds, 50, 500))

    def wipe(i):
        return mix((0, swish(0.7, 500 + 200 * (i % 2), 1900)), (0.62, 0.6 * thud(120, 0.12)))

    return 0.06 * engine + 0.3 * road + 0.7 * rain(seconds, 2600) + 0.25 * _every(1, seconds, wipe)


def house(seconds):
    """Two clocks that disagree, settling timber, and the weather outside."""
    tall = _every(1, seconds, lambda i: knock((520, 430)[i % 2], 0.09))
    small = _every(0.4, seconds, lambda i: knock((1500, 1300)[i % 2], 0.03))
    timber = fold(scatter(seconds, 4, lambda: creak(0.8, (20, 55, 30), pitch=210)), seconds)
    inside = np.stack([0.3 * tall + 0.03 * small, 0.18 * tall + 0.08 * small]) + 0.12 * timber
    wind = _wide(lambda: noise(seconds, 150, 450) * wander(seconds, 0.2) ** 2)
    return fold(reverb(inside, 1.2, 0.6), seconds) + 0.35 * rain(seconds, 1600) + 0.15 * wind


def boom():
    """The gong's upper modes carry it on speakers too small for its bass."""
    sink = sine(curve(4, 68, 46, 40, 37, 35)) * decay(4, 0.005)
    blow = mix((0, sink), (0, 0.7 * thud(70, 1)), (0, 0.45 * ring(METAL, 110, 4, 0.004)))
    return reverb(np.stack([blow, blow]), 3, 0.7)


def siren():
    """A wail that nears, passes from left to right and fades."""
    seconds = 6.5
    wail = (900 - 260 * np.cos(2 * np.pi * clock(seconds) / 2.2)) * curve(seconds, 1.02, 1.02, 0.97)
    horn = (sine(wail) + 0.2 * sine(wail * 2) + 0.2 * sine(wail * 3)) * curve(
        seconds, 0, 0.7, 1, 0.6, 0.2, 0
    )
    return reverb(horn * np.stack([curve(seconds, 1, 0.5), curve(seconds, 0.5, 1)]), 1.8, 0.7)


def typing():
    """Soft keys at an uneven pace."""
    keys = [
        (0.01 + i * 0.08 + between(0, 0.02), knock(between(620, 800), 0.045) * between(0.55, 1))
        for i in range(24)
    ]
    return band(fold(mix(*keys), 24 * 0.08), 200, 4000)
