"""Loudness, peaks and files: the last steps that every clip goes through."""

import subprocess

import numpy as np
from scipy import ndimage, signal

from sound import dsp

CEILING = dsp.gain(-2.5)  # leaves room for the encoder's overshoot
WINDOW_SECONDS = 0.2
GATE = 0.1  # windows with less than this share of the mean power count as pauses

_EAR = np.vstack(
    [
        signal.butter(1, 60, "highpass", fs=dsp.RATE, output="sos"),
        [[1.531, -2.651, 1.169, 1, -1.664, 0.713]],  # 4 dB more above 1.5 kHz
    ]
)


def _powers(sound):
    """The power that the ear hears in each window."""
    window = dsp.samples(WINDOW_SECONDS)
    power = (signal.sosfilt(_EAR, np.atleast_2d(sound)) ** 2).mean(axis=0)
    return ndimage.uniform_filter1d(power, window, mode="constant")[:: window // 8]


def loudness(sound):
    """In dB below full scale, pauses left out."""
    powers = _powers(sound)
    return 10 * np.log10(powers[powers > GATE * powers.mean()].mean())


def loudest_moment(sound):
    return 10 * np.log10(_powers(sound).max())


def at_loudness(sound, level, measure=loudness):
    return sound * dsp.gain(level - measure(sound))


def limit(sound):
    """Turns the sound down smoothly around each peak that would pass the ceiling."""
    span = dsp.samples(0.006) | 1
    allowed = CEILING / np.maximum(np.abs(np.atleast_2d(sound)).max(axis=0), CEILING)
    allowed = ndimage.minimum_filter1d(allowed, span, mode="wrap")
    return sound * ndimage.uniform_filter1d(allowed, span, mode="wrap")


def trim(sound):
    """Cuts off an inaudible tail, and brings both ends to rest."""
    size = np.abs(np.atleast_2d(sound)).max(axis=0)
    sound = sound[..., : np.flatnonzero(size > size.max() * dsp.gain(-56))[-1]]
    index = np.arange(sound.shape[-1])
    return sound * np.minimum(1, np.minimum(index / 12, index[::-1] / dsp.samples(0.02)))


def write(path, sound, quality, rate=dsp.RATE):
    frames = np.atleast_2d(limit(sound)).T
    options = f"-Q -r -C {frames.shape[1]} -R {dsp.RATE} -q {quality} --serial 1"
    resample = ["--resample", str(rate)] if rate != dsp.RATE else []
    pcm = np.round(frames * 32767).astype("<i2").tobytes()
    subprocess.run(["oggenc", *options.split(), *resample, "-o", path, "-"], input=pcm, check=True)


def read(path, *effects):
    """Any sound file as a mono signal, after the given SoX effects."""
    command = ["sox", "-V1", "-R", path, "-t", "f32", "-c", "1", "-r", str(dsp.RATE), "-", *effects]
    return np.frombuffer(subprocess.run(command, check=True, stdout=subprocess.PIPE).stdout, "f4")
