"""Interface and run effects."""

from dataclasses import dataclass

import numpy as np

from instruments import *
from synth import *


@dataclass(frozen=True)
class Sound:
    """`level` is the loudness to master it to, in dB: the more often a sound is heard, the lower."""

    id: str
    wave: np.ndarray
    level: float
    use: str
    loops: bool = False


def run_of(instrument, notes, interval, seconds=0.4):
    return mix(*((i * interval, instrument(note, seconds)) for i, note in enumerate(notes.split())))


def chord(instrument, notes, seconds):
    return run_of(instrument, notes, 0, seconds) / 2


def blip(seconds, *pitches):
    angle = phase(glide(seconds, *pitches))
    return (np.sin(angle) + 0.2 * np.sin(2 * angle)) * decay(seconds, seconds / 2.5)


def zap(seconds, *pitches):
    return harmonics(glide(seconds, *pitches), 2400, step=2) * gate(seconds, 0.006, seconds / 2)


def whoosh(seconds, *centres, peak=0.35, seed=0):
    """Air rushing past: a bank of noise bands, each heard as the moving centre crosses it."""
    centre = glide(seconds, *centres)
    bands = (noise(seconds, band / 1.2, band * 1.2, seed) * np.exp(-(np.log2(centre / band) / 0.55) ** 2)
             for band in np.geomspace(150, 8000, 14))
    return sum(bands) * swell(seconds, peak) / 4


def spring(seconds, low, high):
    t = clock(seconds)
    wobble = 1 + 0.22 * np.sin(TAU * 21 * t) * np.exp(-t / (seconds / 2))
    return harmonics(glide(seconds, low, high * 0.9, high) * wobble, 1300) * decay(seconds, seconds / 3)


def clang(frequency, seconds):
    return struck(frequency, seconds, *((ratio, 0.6 / ratio ** 0.6, seconds / 4 / ratio ** 0.5)
                                        for ratio in (1, 1.59, 2.31, 3.17, 4.43, 6.1)))


def glitter(seconds, count, seed=0):
    notes = np.random.default_rng(seed).choice(["C7", "D7", "E7", "G7", "A6", "G6"], count)
    return mix(*((seconds * i / count, 0.3 * (1 - i / count) * chime(str(note), 0.25)) for i, note in enumerate(notes)))


def whistle(seconds):
    trill = np.sin(TAU * 34 * clock(seconds))
    tone = np.sin(phase(glide(seconds, 2050, 2250, 2250, 2180) + 110 * trill)) * (0.75 + 0.25 * trill)
    return (tone + 0.06 * noise(seconds, 1800, 4000)) * gate(seconds, 0.015, 0.04)


def voice(seconds, pitches, formants, rasp):
    source = harmonics(glide(seconds, *pitches), 4000) + rasp * noise(seconds, 300, 3500)
    throat = sum(filtered(source, "bandpass", (centre * 0.8, centre * 1.25)) for centre in formants)
    return np.tanh(2 * throat) * swell(seconds, 0.18)


def bark(pitch):
    return voice(0.16, (pitch, pitch * 1.5, pitch * 1.1, pitch * 0.7), (620, 1250), 0.35)


def fanfare(pickup, landing, interval, hold):
    arrival = len(pickup.split()) * interval
    return roomy(mix(run_of(brass, pickup, interval, interval * 0.7), (arrival, chord(brass, landing, hold)),
                     (arrival, 0.5 * CYMBAL), (arrival, 0.6 * KICK), (arrival + 0.1, glitter(hold, 10))), 0.4, 1)


def impact(seconds):
    return mix(np.tanh(2 * thump(230, 70, seconds)), 0.9 * hiss(seconds / 2, 250, 2600))


def interface():
    yield "tap", mix(blip(0.07, 520, 820), 0.3 * WOODBLOCK), -18, "any button"
    yield "back", mix(blip(0.09, 640, 400), 0.2 * WOODBLOCK), -18, "back"
    yield "toggle", mix(0.6 * WOODBLOCK, (0.045, blip(0.06, 900, 1150))), -19, "tabs, switches"
    yield "tick", struck(1500, 0.04, (1, 1, 0.007), (2, 0.3, 0.004)), -25, "wheels, timers, one step of a count"
    yield "popup_open", mix(whoosh(0.16, 600, 2600), (0.06, blip(0.13, 380, 880))), -18, "a popup appears"
    yield "popup_close", mix(whoosh(0.16, 2400, 600), (0.02, blip(0.13, 760, 330))), -18, "a popup closes"
    yield "error", run_of(pluck, "E4 C4", 0.11, 0.16), -16, "refused, cannot afford"
    yield "pling", roomy(chime("A6", 0.45)), -18, "a reward lands"
    yield "cash", roomy(mix(hiss(0.05, 900, 4000), (0.05, 0.5 * clang(2100, 0.2)),
                            (0.1, chord(chime, "E6 A6 C#7", 0.7)), (0.16, glitter(0.25, 5)))), -14, "a purchase"
    yield "unlock", roomy(mix(WOODBLOCK, (0.06, 0.6 * clang(700, 0.15)),
                              (0.16, run_of(chime, "G5 C6 E6 G6", 0.06, 0.7)))), -13, "an item is unlocked"
    yield "tier_unlock", fanfare("D5 G5", "G4 D5 B5", 0.1, 0.45), -13, "a tier or mission set is reached"
    yield "box_open", roomy(mix(run_of(marimba, "C4 D4 E4 G4 A4 C5", 0.045), whoosh(0.36, 400, 4000, peak=0.8),
                                (0.3, 1.5 * blip(0.1, 300, 1100)), (0.3, CLAP),
                                (0.34, 2 * glitter(0.5, 10)))), -13, "a box bursts open (at 0.3 s)"
    yield "reward", roomy(mix(run_of(chime, "F5 A5 C6", 0.06), (0.18, chord(chime, "F6 A6 C6", 1)),
                              (0.2, glitter(0.5, 8, 1))), 0.5), -13, "a reward is shown"
    yield "celebration_tap", roomy(mix(blip(0.07, 400, 1200), 0.6 * CLAP,
                                       glitter(0.2, 4, 2))), -16, "a celebration"
    yield "highscore", fanfare("G4 C5 E5 D5 F5 A5", "C5 E5 G5 C6", 0.115, 0.9), -12, "new high score"
    yield "dropdown", roomy(run_of(marimba, "E5 A5", 0.09)), -17, "a banner"
    yield "dropdown_special", roomy(mix(run_of(vibraphone, "E5 A5 C#6 E6", 0.07, 0.35),
                                        (0.2, glitter(0.3, 5)))), -15, "a special banner, mission done"
    yield "countdown", chime("G5", 0.3), -16, "3, 2, 1"
    yield "countdown_go", roomy(chord(chime, "C6 E6 G6", 0.6)), -14, "play resumes"


def movement():
    for i in (1, 2):
        yield (f"step_ground_{i}", mix(0.7 * thump(200 + 20 * i, 110, 0.07), 0.6 * hiss(0.09, 700, 3800, i, 0.004)),
               -27, "footstep, surface Default")
    for i in (1, 2):
        yield (f"step_train_{i}", mix(thump(190, 120, 0.08), 0.7 * clang(270 + 35 * i, 0.2),
                                      0.3 * hiss(0.03, 1500, 5000, i)), -25, "footstep, surface TrainTop")
    yield "step_sneakers", mix(thump(200, 90, 0.08), 0.6 * spring(0.14, 220, 340)), -24, "footstep in sneakers"
    yield "dodge_left", whoosh(0.2, 700, 2300, 1000), -20, "lane change"
    yield "dodge_right", whoosh(0.2, 850, 2700, 1200, seed=1), -20, "lane change"
    for side, pitch in (("left", 260), ("right", 310)):
        yield (f"board_dodge_{side}", mix(whoosh(0.26, 600, 2600, 900), 0.25 * zap(0.24, pitch, pitch * 1.9, pitch)),
               -19, "lane change on a board")
    yield "teleport", roomy(mix(zap(0.07, 1800, 300), (0.06, zap(0.1, 400, 2200)))), -19, "zap sideways"
    yield "jump", mix(whoosh(0.24, 500, 2400), 0.6 * blip(0.18, 250, 560)), -18, "jump"
    yield "super_jump", mix(spring(0.45, 170, 520), whoosh(0.45, 500, 3600)), -16, "jump in sneakers"
    yield "pogo", mix(spring(0.75, 110, 420), 0.6 * thump(200, 70, 0.15), whoosh(0.7, 300, 3000)), -14, "pogo launch"
    yield "land", mix(thump(190, 80, 0.14), 0.6 * hiss(0.13, 400, 2600)), -20, "landing"
    yield "roll", mix(whoosh(0.42, 1700, 600, 400, peak=0.2), (0.05, 0.3 * thump(180, 100, 0.1)),
                      (0.19, 0.2 * thump(160, 90, 0.1))), -19, "roll, dive"
    yield "speed_pad", mix(whoosh(0.6, 500, 4500), 0.3 * zap(0.45, 220, 700, 1300)), -15, "speed pad"


def mishaps():
    yield "stumble", mix(impact(0.16), (0.09, 0.6 * LOW_DRUM), (0.03, 0.5 * blip(0.22, 620, 260))), -14, "trip"
    yield "stumble_side", mix(impact(0.16), 0.8 * clang(240, 0.4)), -14, "bump into a side"
    yield "stumble_bush", mix(*((0.04 * i, hiss(0.17, 1400, 6000, i, 0.01) * 0.8 ** i) for i in range(6)),
                              0.5 * thump(170, 90, 0.1)), -17, "through a bush"
    yield "crash", roomy(mix(impact(0.4), clang(190, 0.7), (0.12, 0.4 * clang(430, 0.3)),
                             (0.3, 0.22 * run_of(chime, "G6 E6 G6 E6 C6", 0.1, 0.3)))), -11, "a fatal hit"
    yield "crash_train", roomy(mix(impact(0.5), 1.2 * clang(130, 0.9), 0.6 * CYMBAL,
                                   (0.05, 0.5 * chord(brass, "D4 F4 Ab4", 0.5)))), -11, "hit by a moving train"
    yield "fall", blip(0.8, 1300, 900, 240), -16, "a fall"
    yield "caught", roomy(mix(impact(0.15), (0.12, run_of(brass, "A4 F4", 0.17, 0.12)),
                              (0.46, brass("D4", 0.45)))), -14, "caught by the guard"
    yield "whistle", roomy(mix(whistle(0.13), (0.19, whistle(0.42)))), -19, "the guard is near"
    yield "bark", roomy(mix(bark(300), (0.21, bark(330))), 0.2), -17, "the dog"
    yield "run_start", roomy(mix(0.4 * whistle(0.3), (0.3, 0.7 * bark(310)), (0.2, whoosh(0.55, 400, 3500, peak=0.7)),
                                 (0.5, chord(brass, "D5 A5 D6", 0.2)))), -14, "the chase begins"
    yield "spray", mix(clang(2600, 0.05), (0.09, clang(2750, 0.05)),
                       (0.22, 0.25 * noise(0.55, 3500, 9000) * gate(0.55, 0.03, 0.15))), -23, "spray can"
    yield "train_horn", roomy(chord(brass, "Eb4 G4 Bb4", 0.7), 0.5, 1.2), -16, "a train approaches"
    yield "revive", roomy(mix(whoosh(0.7, 300, 5000, peak=0.6), 0.5 * run_of(vibraphone, "C5 E5 G5 B5 D6 G6", 0.065),
                              (0.4, glitter(0.5, 9))), 0.5), -13, "revive"


def pickups():
    yield "coin", mix(0.55 * chime("G5", 0.07), (0.03, chime("D6", 0.24))), -18, "coin"
    yield "pickup", roomy(mix(0.6 * blip(0.07, 400, 900), (0.03, run_of(chime, "A5 D6 F#6", 0.05)))), -15, "box, token"
    yield "key", roomy(mix(0.4 * clang(1900, 0.2), run_of(chime, "B5 F#6 B6", 0.06, 0.6)), 0.5), -15, "key"
    yield "letter", roomy(run_of(marimba, "D5 F#5 A5 D6", 0.055)), -15, "letter"
    yield "powerup", roomy(mix(run_of(pluck, "D4 A4 D5 E5 A5 D6", 0.045, 0.2), 0.6 * whoosh(0.4, 600, 5000),
                               (0.23, 0.6 * chime("A6", 0.5)))), -13, "a power starts"
    yield "powerdown", roomy(mix(run_of(pluck, "A5 E5 D5 A4", 0.075, 0.16),
                                 0.3 * blip(0.4, 700, 200))), -17, "a power ends"
    yield "board_on", roomy(mix(LOW_DRUM, 0.6 * zap(0.35, 140, 420, 590), whoosh(0.45, 500, 3500),
                                (0.22, 0.5 * chime("D6")))), -14, "a board appears"
    yield "board_break", roomy(mix(impact(0.3), CLAP, (0.04, 0.5 * zap(0.35, 700, 110)),
                                   (0.1, 0.5 * run_of(marimba, "A5 F5 G5 D5", 0.06)))), -12, "a board breaks"
    for tier, lift in enumerate((1, 1.26, 1.5), 1):
        yield (f"headstart_{tier}", mix(impact(0.25), 1.5 * whoosh(1.1, 250 * lift, 2600 * lift, peak=0.25),
                                        0.4 * zap(0.8, 110 * lift, 520 * lift)), -13, "headstart, by tier")
    for tier, notes in enumerate(("C5 E5 G5", "E5 G5 C6", "G5 C6 E6 G6"), 1):
        yield (f"score_booster_{tier}", roomy(mix(run_of(pluck, notes, 0.06, 0.25), run_of(chime, notes, 0.06, 0.6))),
               -14, "score booster, by tier")


def loops():
    """Every tone and tremolo here fits a whole number of cycles into the loop."""
    seconds = 2
    t = clock(seconds)

    def sine(frequency, wobble=0.0):
        return np.sin(TAU * frequency * t + wobble)

    wheels = mix(*((bogie + axle, weight * mix(thump(210, 95, 0.11), 0.5 * clang(330 + 400 * axle, 0.12)))
                   for bogie in (0.1, 0.6, 1.1, 1.6) for axle, weight in ((0, 1), (0.11, 0.75), (0.25, 0.3))))
    yield ("train_loop", wrap(wheels, seconds) + 0.22 * noise(seconds, 55, 330) + 0.06 * noise(seconds, 500, 2200)
           + 0.07 * sine(110), -15, "a moving train")
    yield ("jetpack_loop", noise(seconds, 90, 650) * (1 + 0.3 * sine(24)) + 0.3 * noise(seconds, 900, 3600)
           + 0.1 * sine(660, 3 * sine(4)), -21, "jetpack, headstart")
    yield ("magnet_loop", (sine(220, 2 * sine(6)) + 0.5 * sine(330, 3 * sine(6)) + 0.18 * sine(880, 9 * sine(3)))
           * (1 + 0.4 * sine(6)), -26, "magnet")
    yield ("board_loop", sine(110, sine(3)) + 0.6 * sine(165.5) + 0.4 * sine(221) + 0.15 * sine(440, 4 * sine(2))
           + 0.25 * noise(seconds, 500, 2400) * (1 + 0.3 * sine(1)), -27, "riding a board")
    yield ("coin_countup", wrap(run_of(chime, "D6 A6 F#6 A6 " * 8, seconds / 32, 0.12), seconds), -21,
           "the end screen's count; stop it when the count ends")


def sounds():
    for family in (interface, movement, mishaps, pickups, loops):
        for name, wave, level, use in family():
            yield Sound(f"sfx_{name}", wave, level, use, loops=family is loops)
