"""What things sound like when they are struck, rubbed or poured. Each sound peaks near 1."""

import numpy as np
from scipy import signal

from sound.dsp import RATE, between, clock, curve, decay, mix, noise, samples, sine, unit, wander

# The modes of a body: (frequency as a multiple of the lowest, strength).
WOOD = ((1, 1), (1.58, 0.8), (2.31, 0.7), (3.2, 0.5), (4.45, 0.4), (6.1, 0.3), (8.7, 0.2))
METAL = ((1, 0.8), (1.47, 0.7), (2.09, 1), (2.76, 0.6), (3.93, 0.5), (5.4, 0.35), (6.8, 0.2))
GLASS = ((1, 1), (1.004, 0.5), (2.32, 0.6), (4.25, 0.3))
BELL = ((0.5, 0.4), (1, 1), (1.003, 0.4), (1.19, 0.35), (2, 0.6), (3.01, 0.3), (4.2, 0.15))
TINE = ((1, 1), (2, 0.2), (4.01, 0.08), (6.27, 0.03))


def ring(modes, pitch, seconds, attack=0.0005):
    """A struck body. Its higher modes die sooner."""
    time = clock(seconds)
    out = np.zeros_like(time)
    for ratio, strength in modes:
        if pitch * ratio < 0.4 * RATE:
            fading = np.exp(-6.9 * time / seconds * max(ratio, 1) ** 0.5)
            out += strength * fading * np.sin(2 * np.pi * pitch * ratio * time + between(0, 6.28))
    return unit(out * np.minimum(time / attack, 1))


def burst(seconds, low, high, attack=0.001):
    return unit(noise(seconds, low, high) * decay(seconds, attack))


def knock(pitch, seconds=0.14):
    """Wood."""
    contact = burst(seconds / 2, pitch, pitch * 9)
    return unit(mix((0, ring(WOOD, pitch, seconds)), (0, 0.6 * contact)))


def clank(pitch, seconds=0.3):
    """Metal."""
    return unit(mix((0, ring(METAL, pitch, seconds)), (0, 0.7 * burst(0.03, pitch, 9000))))


def click(pitch):
    """A small catch or spring."""
    return unit(mix((0, clank(pitch, 0.045)), (0, 0.5 * knock(pitch / 3, 0.04))))


def thud(pitch, seconds=0.3):
    """Weight landing."""
    body = sine(pitch * (1 + 0.8 * np.exp(-clock(seconds) * 40))) * decay(seconds, 0.003)
    return unit(body + 0.7 * burst(seconds, pitch, pitch * 7, 0.003))


def chime(key, seconds=0.9):
    """A music box's tine, tuned to a MIDI key."""
    return ring(TINE, 440 * 2 ** ((key - 69) / 12), seconds, attack=0.003)


def chimes(keys, step, seconds=0.9):
    return unit(mix(*((i * step, chime(key, seconds)) for i, key in enumerate(keys))))


def beep(pitch, seconds, buzz=0.15):
    time = clock(seconds)
    tone = sum(buzz**i * np.sin(2 * np.pi * pitch * (2 * i + 1) * time) for i in range(5))
    return unit(tone) * np.clip(np.minimum(time, seconds - time) / 0.008, 0, 1)


def swish(seconds, low, high):
    """Air or cloth."""
    return noise(seconds, low, high) * curve(seconds, 0, 0.8, 1, 0.55, 0.2, 0) ** 2


def scrape(seconds, modes, pitch, grain=40):
    """One thing dragged over another: uneven friction, coloured by the body."""
    friction = noise(seconds, pitch, pitch * 14) * (0.3 + wander(seconds, grain))
    friction *= curve(seconds, 0, 0.8, 1, 0.9, 0.7, 0)
    body = unit(signal.fftconvolve(friction, ring(modes, pitch, 0.08)))
    return unit(mix((0, body), (0, 0.7 * friction)))


def creak(seconds, rates, modes=WOOD, pitch=420):
    """A hinge or a fibre that sticks and slips, at a rate that passes through the given ones."""
    turns = np.cumsum(curve(seconds, *rates) * (0.94 + 0.12 * wander(seconds, 25))) / RATE
    slips = np.diff(np.floor(turns), prepend=0) * between(0.5, 1, samples(seconds))
    slips *= curve(seconds, 0, 1, 0.6, 1, 0.7, 0)
    return unit(signal.fftconvolve(slips, ring(modes, pitch, 0.035)))


def bubble(pitch):
    seconds = 0.03 + 25 / pitch
    return sine(curve(seconds, pitch, pitch * 1.7)) * decay(seconds, 0.002)


def scatter(seconds, count, make, thinning=1.0):
    """Many small sounds at random. With a thinning above 1 they crowd at the start."""
    starts = seconds * between(0, 1, count) ** thinning
    return unit(mix(*((start, make() * between(0.3, 1) ** 2) for start in starts)))


def crackle(seconds, count, low=1200, high=7000):
    return scatter(seconds, count, lambda: burst(between(0.004, 0.025), low, high))


def ratchet(count, step, pitch):
    """A pawl running over teeth."""
    return mix(
        *((i * step, click(pitch * (1 + 0.12 * (i % 2))) * between(0.6, 1)) for i in range(count))
    )
