"""Signals and what is done to them.

A signal is an array of samples at RATE, with time along its last axis: (n,) is mono and (2, n) is
stereo. Filtering is circular, so whatever loops before a filter still loops after it.
"""

import zlib

import numpy as np
from scipy import fft, signal

RATE = 44100

_generator = np.random.default_rng(0)


def seed(name):
    """Makes all chance from here on depend on the name alone, so that a bake can be repeated."""
    global _generator
    _generator = np.random.default_rng(zlib.crc32(name.encode()))


def between(low, high, count=None):
    return _generator.uniform(low, high, count)


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def unit(sound):
    """The sound with a peak of 1."""
    return sound / np.abs(sound).max()


def curve(seconds, *values):
    """Passes through the values at even steps."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def decay(seconds, attack=0.001):
    """An envelope that rises quickly and has lost 60 dB by its end."""
    time = clock(seconds)
    return np.minimum(time / attack, 1) * gain(-60 * time / seconds)


def sine(frequencies):
    """A tone that follows one frequency for each sample."""
    return np.sin(2 * np.pi * np.cumsum(frequencies) / RATE)


def shape(sound, response):
    """Scales each frequency of the sound by response(frequency)."""
    count = sound.shape[-1]
    frequencies = np.maximum(fft.rfftfreq(count, 1 / RATE), 1e-3)
    return fft.irfft(fft.rfft(sound) * response(frequencies), count)


def band(sound, low, high):
    return shape(sound, lambda f: ((1 + (low / f) ** 4) * (1 + (f / high) ** 6)) ** -0.5)


def noise(seconds, low, high):
    """Pink noise within a band, mostly between -1 and 1."""
    white = _generator.standard_normal(samples(seconds))
    pink = band(shape(white, lambda f: f**-0.5), low, high)
    return pink / (3 * pink.std())


def wander(seconds, hertz):
    """Drifts between 0 and 1, about so many times a second, and ends where it began."""
    points = between(0, 1, max(2, round(seconds * hertz)))
    return curve(seconds, *points, points[0])


def mix(*layers):
    """Adds up mono layers, each a (start in seconds, sound)."""
    out = np.zeros(max(samples(start) + len(sound) for start, sound in layers))
    for start, sound in layers:
        out[samples(start) : samples(start) + len(sound)] += sound
    return out


def fold(sound, seconds):
    """Makes a loop of that length: what rings past its end is heard over its start."""
    count = samples(seconds)
    out = np.zeros((*sound.shape[:-1], count))
    for start in range(0, sound.shape[-1], count):
        piece = sound[..., start : start + count]
        out[..., : piece.shape[-1]] += piece
    return out


def reverb(sound, seconds, wet):
    """Puts the sound in a room whose highs die first. It grows by the room's tail.

    `wet` is the room's strength against the direct sound, in the middle frequencies.
    """
    if sound.ndim == 2:
        return np.stack([reverb(channel, seconds, wet) for channel in sound])
    bands = ((120, 900, 1.0), (900, 3000, 0.75), (3000, 8000, 0.4))
    tails = [(0.012, noise(seconds * k, lo, hi) * decay(seconds * k, 0.01)) for lo, hi, k in bands]
    room = shape(mix(*tails), lambda f: f**0.35)  # a pink tail would muddy the low notes
    middle = np.abs(fft.rfft(room, 4 * RATE))[4 * 300 : 4 * 2000]
    room *= wet / np.sqrt(np.mean(middle**2))
    room[0] = 1
    return signal.fftconvolve(sound, room)
