"""Signal building blocks. A sound is a float array of samples at `RATE`; times are in seconds."""

import numpy as np
from scipy import signal

RATE = 44100
TAU = 2 * np.pi
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi(name):
    """The MIDI number of a note written like "C4", "F#5" or "Bb2"."""
    return 12 * (int(name[-1]) + 1) + _SEMITONES[name[0]] + name.count("#") - name.count("b")


def hertz(note):
    return 440 * 2 ** (((midi(note) if isinstance(note, str) else note) - 69) / 12)


def gain(decibels):
    return 10 ** (decibels / 20)


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def glide(seconds, *values):
    """Passes through positive values at even intervals, evenly in pitch."""
    return np.exp(np.interp(clock(seconds), np.linspace(0, seconds, len(values)), np.log(values)))


def phase(frequencies):
    return TAU * np.cumsum(frequencies) / RATE


def decay(seconds, time_constant, attack=0.002):
    """A struck envelope that ends in silence."""
    return np.exp(-clock(seconds) / time_constant) * gate(seconds, attack, min(0.03, seconds / 3))


def gate(seconds, attack, release):
    t = clock(seconds)
    return np.clip(t / attack, 0, 1) * np.clip((t[-1] - t) / release, 0, 1)


def swell(seconds, peak=0.4):
    """Rises smoothly until the fraction `peak` of its length, then falls."""
    return np.sin(np.interp(clock(seconds), (0, peak * seconds, seconds), (0, np.pi / 2, np.pi))) ** 2


def noise(seconds, low, high, seed=0):
    """Band-limited noise of unit power. It is built from its spectrum, so it repeats without a seam."""
    count = samples(seconds)
    frequencies = np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1e-3)
    response = 1 / np.sqrt((1 + (low / frequencies) ** 6) * (1 + (frequencies / high) ** 6))
    angles = np.random.default_rng((seed, int(low), int(high))).uniform(0, TAU, len(frequencies))
    wave = np.fft.irfft(response * np.exp(1j * angles), count)
    return wave / wave.std()


def filtered(wave, kind, cutoff):
    return signal.sosfilt(signal.butter(2, cutoff, kind, fs=RATE, output="sos"), wave, axis=0)


def mix(*parts):
    """Sums sounds, each given alone or as (start time, sound)."""
    placed = [(samples(part[0]), part[1]) if isinstance(part, tuple) else (0, part) for part in parts]
    total = np.zeros(max(start + len(wave) for start, wave in placed))
    for start, wave in placed:
        total[start:start + len(wave)] += wave
    return total


def wrap(wave, seconds):
    """Makes a loop by laying whatever rings past the end over the start."""
    count = samples(seconds)
    return np.pad(wave, (0, -len(wave) % count)).reshape(-1, count).sum(axis=0)


def reverb(wave, seconds, seed=0):
    """The echoes alone, at about the power of the source."""
    response = noise(seconds, 300, 5500, seed) * decay(seconds, seconds / 6, attack=0.02)
    return signal.fftconvolve(wave, response / np.linalg.norm(response) * 0.5)


def roomy(wave, amount=0.3, seconds=0.7):
    return mix(wave, amount * reverb(wave, seconds))


def loudness(wave, window=0.1):
    """The RMS of the loudest stretch of `window` seconds."""
    power = (wave ** 2).reshape(len(wave), -1).mean(axis=1)
    count = samples(window)
    energy = np.cumsum(np.pad(power, count))
    return np.sqrt((energy[count:] - energy[:-count]).max() / count)
