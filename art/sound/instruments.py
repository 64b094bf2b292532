"""The band. Pitched instruments take a note (a name or a MIDI number) and how long it is held."""

from functools import cache

import numpy as np

from synth import *

HIGHEST_PARTIAL = 14000


def struck(frequency, seconds, *partials):
    """A struck body from (frequency ratio, level, decay time) partials."""
    t = clock(seconds)
    return sum(level * np.sin(TAU * frequency * ratio * t) * decay(seconds, ring)
               for ratio, level, ring in partials if frequency * ratio < HIGHEST_PARTIAL)


def harmonics(frequencies, cutoff, step=1):
    """A saw wave (a square one with step 2) under a low-pass that may move, free of aliasing."""
    angle = phase(frequencies)
    top = min(40, int(HIGHEST_PARTIAL / frequencies.max()))
    return sum(np.sin(n * angle) / n / (1 + (n * frequencies / cutoff) ** 3) for n in range(1, top + 1, step))


def sung(note, seconds, scoop, vibrato):
    """The pitch of a blown note: it slides up into tune and starts to waver when held."""
    t = clock(seconds)
    waver = vibrato * np.sin(TAU * 5.5 * t) * np.clip((t - 0.15) * 4, 0, 1)
    return hertz(note) * (1 - scoop * np.exp(-t / 0.02) + waver)


@cache
def chime(note, seconds=0.5):
    ring = seconds / 4
    return struck(hertz(note), seconds, (1, 1, ring), (2, 0.28, ring / 2), (3, 0.1, ring / 3), (5.4, 0.05, 0.015))


@cache
def marimba(note, seconds=0.3):
    return struck(hertz(note), max(seconds, 0.3), (1, 1, 0.1), (4, 0.35, 0.03), (9.2, 0.1, 0.008))


@cache
def vibraphone(note, seconds):
    return struck(hertz(note), seconds + 0.25, (1, 1, 0.45), (4, 0.25, 0.12), (10, 0.05, 0.02))


@cache
def metallophone(note, seconds):
    """A pair of bronze bars tuned a few hertz apart, which makes them shimmer."""
    partials = ((1, 1, 0.4), (2, 0.2, 0.2), (2.76, 0.3, 0.09), (5.2, 0.14, 0.03))
    low, high = (struck(hertz(note) + offset, seconds + 0.15, *partials) for offset in (-1.5, 4))
    return low + 0.45 * high


@cache
def gong(note, _seconds):
    return struck(hertz(note), 3.5, (1, 1, 1.1), (1.025, 0.6, 1.1), (2, 0.5, 0.7), (2.98, 0.25, 0.5), (4.1, 0.1, 0.3))


@cache
def piano(note, seconds):
    t = clock(seconds + 0.05)
    angle = TAU * hertz(note) * t
    tine = 0.1 * np.sin(7 * angle) * np.exp(-t / 0.03)
    return (np.sin(angle + (0.6 + 1.8 * np.exp(-t / 0.12)) * np.sin(angle)) + tine) * decay(seconds + 0.05, 0.6)


@cache
def pluck(note, seconds):
    t = clock(seconds + 0.04)
    return harmonics(np.full(len(t), hertz(note)), 700 + 4200 * np.exp(-t / 0.04)) * decay(seconds + 0.04, 0.16)


@cache
def brass(note, seconds):
    t = clock(seconds + 0.04)
    cutoff = 900 + 3200 * np.clip(t / 0.035, 0, 1) * (0.6 + 0.4 * np.exp(-t / 0.12))
    pitch = sung(note, seconds + 0.04, 0.035, 0.007)
    section = harmonics(pitch, cutoff) + 0.4 * harmonics(pitch * 1.004, cutoff) + 0.6 * harmonics(pitch / 2, cutoff)
    return 0.6 * section * gate(seconds + 0.04, 0.012, 0.05) * (0.75 + 0.25 * np.exp(-t / 0.1))


@cache
def flute(note, seconds):
    length = seconds + 0.06
    angle = phase(sung(note, length, 0.03, 0.009))
    breath = noise(length, 1500, 4500) * (0.025 + 0.1 * np.exp(-clock(length) / 0.04))
    return (np.sin(angle) + 0.22 * np.sin(2 * angle) + 0.12 * np.sin(3 * angle) + breath) * gate(length, 0.03, 0.08)


@cache
def pad(note, seconds):
    steady = np.full(samples(seconds + 0.2), hertz(note))
    return (harmonics(steady * 0.997, 1500) + harmonics(steady * 1.003, 1500)) * gate(seconds + 0.2, 0.15, 0.3)


@cache
def bass(note, seconds):
    t = clock(seconds)
    steady = np.full(len(t), hertz(note))
    string = harmonics(steady, 420 + 1500 * np.exp(-t / 0.06)) + 0.4 * np.sin(phase(steady))
    return string * decay(seconds, 0.5, 0.004)


def thump(high, low, seconds):
    """A drum skin whose pitch drops as it settles."""
    return np.sin(phase(low + (high - low) * np.exp(-clock(seconds) / (seconds / 9)))) * decay(seconds, seconds / 3.5)


def hiss(seconds, low, high, seed=0, attack=0.001):
    return noise(seconds, low, high, seed) * decay(seconds, seconds / 5, attack) / 2.5


KICK = mix(np.tanh(1.6 * thump(170, 52, 0.24)), 0.2 * hiss(0.02, 1500, 5000))
SNARE = mix(0.6 * thump(270, 185, 0.13), hiss(0.22, 1100, 8000))
CLAP = mix(hiss(0.04, 900, 3500, 1), (0.011, hiss(0.04, 900, 3500, 2)), (0.022, hiss(0.2, 900, 4500, 3)))
HAT = hiss(0.06, 7000, 13000)
OPEN_HAT = hiss(0.3, 6500, 12000)
SHAKER = hiss(0.09, 5000, 11000, attack=0.012)
CYMBAL = hiss(1.8, 4000, 11000)
LOW_DRUM = mix(thump(210, 140, 0.22), 0.2 * hiss(0.02, 600, 2500))
HIGH_DRUM = mix(thump(400, 300, 0.12), 0.4 * hiss(0.03, 1200, 4500))
WOODBLOCK = struck(880, 0.08, (1, 1, 0.016), (2.4, 0.4, 0.008))
