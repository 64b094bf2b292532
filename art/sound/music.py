"""The cities' tunes, and the small sequencer that plays them.

A melody is bars of `note:length` words, with lengths in sixteenths and `-` for a rest. A figure is one such bar whose
notes are places in the current chord (0 is the root, and places past the top go round an octave higher). A drum
pattern is sixteen steps: `X` hard, `x` soft, `.` silent.
"""

from collections import defaultdict

import numpy as np

from instruments import *
from synth import *

STEPS = 16
CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11)}


def chord_notes(symbol, lowest):
    """The chord from its root up, with the root in the octave that starts at the note `lowest`."""
    split = 2 if symbol[1:2] in ("b", "#") else 1
    root = midi(lowest) + (midi(symbol[:split] + "4") - midi(lowest)) % 12
    return [root + interval for interval in CHORD_SHAPES[symbol[split:]]]


def events(bar):
    step = 0
    for word in bar.split():
        name, length = word.split(":")
        if name != "-":
            yield step, name, int(length)
        step += int(length)
    if step != STEPS:
        raise ValueError(f"bar of {step} sixteenths: {bar}")


class Song:
    """Collects notes on named tracks, one section after another, and mixes them into a stereo loop."""

    def __init__(self, tempo, swing, desk):
        """`desk` gives each track its (level in dB, pan from -1 to 1, share of reverb)."""
        self.sixteenth, self.swing, self.desk = 15 / tempo, swing, desk
        self.tracks = defaultdict(list)
        self.first_bar, self.chords = 0, []
        self.dice = np.random.default_rng(tempo)

    def section(self, chords):
        self.first_bar += len(self.chords)
        self.chords = chords.split()

    def hit(self, track, bar, step, wave):
        position = (self.first_bar + bar) * STEPS + step + self.swing * (step % 2)
        self.tracks[track].append((position * self.sixteenth, wave * self.dice.uniform(0.86, 1)))

    def held(self, length):
        return (length - 0.25) * self.sixteenth

    def melody(self, track, instrument, score, transpose=0):
        for bar, notes in enumerate(score.split("|")):
            for step, name, length in events(notes):
                self.hit(track, bar, step, instrument(midi(name) + transpose, self.held(length)))

    def figure(self, track, instrument, lowest, pattern):
        for bar, symbol in enumerate(self.chords):
            triad = chord_notes(symbol, lowest)[:3]
            for step, place, length in events(pattern):
                octave, index = divmod(int(place), len(triad))
                self.hit(track, bar, step, instrument(triad[index] + 12 * octave, self.held(length)))

    def comp(self, track, instrument, lowest, rhythm):
        """Plays whole chords, folded into one octave so that the voices move little."""
        for bar, symbol in enumerate(self.chords):
            voicing = [midi(lowest) + (note - midi(lowest)) % 12 for note in chord_notes(symbol, lowest)]
            for step, _, length in events(rhythm):
                self.hit(track, bar, step, sum(instrument(note, self.held(length)) for note in voicing))

    def drum(self, track, wave, pattern, fill=None):
        """Repeats the pattern through the section, with `fill` in its last bar."""
        for bar in range(len(self.chords)):
            for step, mark in enumerate(fill if fill and bar == len(self.chords) - 1 else pattern):
                if mark != ".":
                    self.hit(track, bar, step, wave * (1 if mark == "X" else 0.45))

    def render(self):
        seconds = (self.first_bar + len(self.chords)) * STEPS * self.sixteenth
        stereo, send = np.zeros((2, samples(seconds))), np.zeros(samples(seconds))
        for track, notes in self.tracks.items():
            level, pan, wet = self.desk[track]
            wave = wrap(mix(*notes), seconds)
            wave *= gain(level) / loudness(wave, 0.4)
            stereo += np.outer(np.sqrt((1 - pan, 1 + pan)), wave)
            send += wet * wave
        stereo += [wrap(reverb(send, 1.4, seed), seconds) for seed in (1, 2)]
        ceiling = 5 * stereo.std()
        return ceiling * np.tanh(stereo.T / ceiling)


def new_york():
    """Street funk in D minor: a horn section over a busy bass."""
    verse_chords, chorus_chords = "Dm7 G7 Dm7 G7 Bbmaj7 Am7 Gm7 A7", "Bbmaj7 C Am7 Dm7 Gm7 C F A7"
    verse = """D5:2 -:1 F5:2 -:1 A5:2 -:2 G5:1 F5:1 G5:2 A5:2 | B5:3 G5:3 D5:2 -:4 F5:1 E5:1 C5:2 |
               D5:2 -:1 F5:2 -:1 A5:2 -:2 G5:1 F5:1 G5:2 A5:2 | B5:3 D6:3 B5:2 G5:4 -:4 |
               F5:2 -:1 A5:2 -:1 D6:2 -:2 C6:2 A5:2 F5:2 | E5:2 -:1 G5:2 -:1 C6:2 -:2 A5:2 G5:2 E5:2 |
               D5:2 F5:2 G5:2 Bb5:3 A5:3 G5:2 F5:2 | E5:3 A5:3 C#5:2 E5:4 -:4"""
    chorus = """F5:3 F5:3 G5:2 A5:4 F5:2 D5:2 | G5:3 G5:3 A5:2 C6:6 -:2 | C6:3 A5:3 G5:2 E5:2 G5:4 A5:2 |
                F5:3 E5:3 D5:6 -:4 | D5:3 D5:3 F5:2 Bb5:4 A5:2 G5:2 | E5:3 G5:3 C6:2 D6:4 C6:4 |
                A5:3 C6:3 A5:2 F5:6 -:2 | G5:2 E5:2 C#5:2 E5:2 A5:2 -:6"""
    bridge = """-:2 D5:2 F5:2 A5:2 G5:6 F5:2 | E5:4 C5:2 E5:6 -:4 | -:2 D5:2 F5:2 A5:2 C6:6 Bb5:2 | A5:4 F5:2 D5:6 -:4 |
                -:2 Bb5:2 A5:2 G5:2 D6:6 C6:2 | C6:4 A5:2 E5:6 -:4 | F5:2 A5:2 D6:2 A5:2 F6:4 D6:4 |
                E6:4 C#6:4 A5:4 -:4"""
    song = Song(124, 0.14, {
        "kick": (-3, 0, 0), "snare": (-8, 0, 0.25), "clap": (-12, 0.15, 0.4), "hat": (-19, 0.35, 0.05),
        "cymbal": (-17, -0.3, 0.2), "bass": (-3, 0, 0), "piano": (-7, -0.35, 0.3), "guitar": (-13, 0.55, 0.25),
        "pad": (-14, -0.1, 0.6), "horns": (-2, 0.05, 0.4), "vibes": (-4, 0.2, 0.5), "bells": (-12, -0.45, 0.6)})

    def groove(chords, driving):
        song.section(chords)
        song.hit("cymbal", 0, 0, CYMBAL)
        song.drum("kick", KICK, "X...X...X...X..." if driving else "X.....X...X..x..")
        song.drum("snare", SNARE, "....X.......X...", fill="....X..x..XxXxXX")
        song.drum("hat", HAT, "xx.xxx.xxx.xxx.x" if driving else "X.xxX.x.X.xxX.x.")
        song.drum("hat", 0.7 * OPEN_HAT, "..X...X...X...X." if driving else "..............X.")
        song.figure("bass", bass, "G1", "0:2 3:1 0:1 -:1 0:1 3:2 0:2 3:1 0:1 2:2 3:2" if driving
                    else "0:3 0:1 -:2 3:1 -:1 -:1 0:1 0:2 2:1 -:1 3:1 2:1")
        song.comp("piano", piano, "A3", "x:3 x:1 -:2 x:3 -:1 x:1 -:2 x:2 -:1")
        if driving:
            song.drum("clap", CLAP, "....X.......X...")
            song.comp("pad", pad, "D4", "x:16")

    def guitar():
        song.comp("guitar", pluck, "E4", "-:2 x:1 -:1 x:1 x:1 -:1 x:1 -:2 x:1 -:1 x:1 -:1 x:1 x:1")

    groove(verse_chords, driving=False)
    song.melody("horns", brass, verse)
    groove(verse_chords, driving=False)
    song.melody("vibes", vibraphone, verse)
    guitar()
    groove(chorus_chords, driving=True)
    song.melody("horns", brass, chorus)

    song.section("Bbmaj7 Am7 Gm7 Dm7 Gm7 Am7 Bbmaj7 A7")
    song.drum("kick", KICK, "X.........X.....", fill="X...X...X.X.X.X.")
    song.drum("clap", CLAP, "....X.......X...", fill="x.x.x.x.xxxxXXXX")
    song.drum("hat", HAT, "X.x.X.x.X.x.X.xx")
    song.figure("bass", bass, "G1", "0:6 -:4 0:3 -:1 2:2")
    song.comp("piano", piano, "A3", "x:6 x:10")
    song.melody("vibes", vibraphone, bridge)

    groove(chorus_chords, driving=True)
    song.melody("horns", brass, chorus)
    song.melody("bells", vibraphone, chorus, transpose=12)
    guitar()
    return song.render()


def bali():
    """A beach dance in C: bronze bars, a bamboo flute and interlocking marimbas over hand drums."""
    verse_chords, chorus_chords = "C F Am G C F G C", "F G Em Am F G C C"
    verse = """G5:3 E5:3 G5:2 C6:2 B5:2 G5:4 | F5:3 E5:3 F5:2 C5:4 -:2 E5:1 F5:1 | E5:3 C5:3 E5:2 B5:2 C6:2 E5:4 |
               G5:6 F5:2 E5:2 F5:2 G5:2 -:2 | G5:3 E5:3 G5:2 C6:2 B5:2 G5:4 | F5:3 G5:3 C6:2 E6:4 C6:4 |
               B5:3 G5:3 F5:2 G5:2 F5:2 E5:2 B4:2 | C5:8 -:8"""
    chorus = """C6:6 B5:2 C6:4 F5:4 | B5:6 G5:2 B5:4 D6:4 | E6:6 B5:2 G5:4 B5:4 | C6:10 -:2 B5:2 C6:2 |
                E6:3 C6:3 A5:4 C6:2 E6:4 | D6:3 B5:3 G5:4 F5:2 G5:4 | E5:3 G5:3 C6:8 -:2 | -:8 E5:2 F5:2 G5:2 B5:2"""
    song = Song(120, 0.05, {
        "kick": (-3, 0, 0), "clap": (-12, 0, 0.4), "shaker": (-19, -0.4, 0.1), "drums": (-9, 0.3, 0.2),
        "block": (-19, -0.5, 0.3), "cymbal": (-19, 0.3, 0.3), "gong": (-10, 0, 0.3), "bass": (-4, 0, 0),
        "chords": (-10, -0.2, 0.45), "pad": (-14, 0.1, 0.6), "left": (-11, -0.65, 0.3), "right": (-11, 0.65, 0.3),
        "bronze": (-2, 0.1, 0.45), "flute": (-3, -0.1, 0.6)})

    def percussion(chords):
        song.section(chords)
        song.hit("gong", 0, 0, gong(chord_notes(song.chords[0], "F2")[0], 0))
        song.drum("shaker", SHAKER, "xxXxxxXxxxXxxxXx")
        song.drum("drums", LOW_DRUM, "...X......x..X..", fill="...X..X...X.X.XX")
        song.drum("drums", HIGH_DRUM, "..x...Xx...x..X.", fill="Xx..Xx.xXx.X.X..")

    def groove(chords):
        percussion(chords)
        song.drum("kick", KICK, "X...X...X...X...")
        song.drum("clap", CLAP, "....X.......X...")
        song.figure("bass", bass, "A1", "0:3 0:2 -:1 2:2 0:3 0:2 -:1 3:2")
        song.comp("chords", pluck, "G3", "-:2 x:1 x:2 -:1 x:2 -:2 x:1 x:2 -:1 x:2")

    def interlock():
        song.figure("left", marimba, "G3", "3:2 2:1 3:2 2:1 3:2 2:1 3:2 2:1 3:2 2:2")
        song.figure("right", marimba, "G3", "-:1 4:2 5:1 4:2 5:1 4:2 5:1 4:2 5:1 4:2 5:1")

    def refrain():
        groove(chorus_chords)
        song.hit("cymbal", 0, 0, CYMBAL)
        song.comp("pad", pad, "C4", "x:16")
        song.melody("flute", flute, chorus)
        interlock()

    groove(verse_chords)
    song.melody("bronze", metallophone, verse)
    groove(verse_chords)
    song.melody("flute", flute, verse)
    song.drum("block", WOODBLOCK, "X..X..X...X.X...")
    refrain()

    percussion("Am F C G Am F G G")
    song.drum("kick", KICK, "X.......X.......", fill="X...X...X...X.X.")
    song.figure("bass", bass, "A1", "0:6 0:2 -:6 2:2")
    song.figure("bronze", metallophone, "F4", "3:3 2:3 4:4 3:2 2:4")
    interlock()

    refrain()
    song.melody("bronze", metallophone, chorus, transpose=-12)
    return song.render()
