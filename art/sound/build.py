#!/usr/bin/python3
"""Synthesises every sound into assets/sounds/ and lists them in docs/art/sound.md.

Each file is decoded again and measured; the build fails if one clips, or clicks where it starts, ends or loops.
"""

import subprocess
import sys
from pathlib import Path

import numpy as np

import effects
import music
from effects import Sound
from synth import RATE, filtered, gain, gate, loudness, samples

ROOT = Path(__file__).resolve().parents[2]
OUTPUT = ROOT / "assets/sounds"

MUSIC_LEVEL = -18
HEADROOM = gain(-2)  # the encoder overshoots a little
PEAK_LIMIT = gain(-0.5)
SEAM_LIMIT = 1.5
EDGE_LIMIT = 0.02

GUIDE = """# Sounds

Written by `art/sound/build.py`, which also synthesises and measures them; change the sources in `art/sound/`.

The balance is in the files: play all of them, music too, at one volume (0.7 leaves room for overlaps) and at pitch 1.
Only footsteps, dodges, jumps and landings gain from a random pitch (0.92 to 1.08). Effects are mono; music is stereo
and streamed. Loudness is the RMS of the loudest 0.1 s. A loop's seam is the sharpest bend in the wave at the join over
the sharpest in the 20 ms on either side: at about 1 or less the join does not stand out.

| id | seconds | loudness dB | peak dB | loop seam | use |
|---|---|---|---|---|---|
"""


def catalog():
    yield Sound("music_newyork", music.new_york(), MUSIC_LEVEL, "street funk, 124 bpm", loops=True)
    yield Sound("music_bali", music.bali(), MUSIC_LEVEL, "beach dance, 120 bpm", loops=True)
    yield from effects.sounds()


def master(sound):
    wave = sound.wave
    if not sound.loops:
        wave = filtered(wave, "highpass", 35)
        audible = np.flatnonzero(np.abs(wave) > np.abs(wave).max() * gain(-54))
        wave = wave[:audible[-1] + 1]
        wave = np.pad(wave * gate(len(wave) / RATE, 0.001, 0.008), samples(0.003))
    wave = wave * min(gain(sound.level) / loudness(wave), HEADROOM / np.abs(wave).max())
    return wave.reshape(len(wave), -1)


def encode(wave, path, quality):
    """A fixed serial number keeps a rebuilt file identical."""
    subprocess.run(["oggenc", "--quiet", "--raw", "--raw-chan", str(wave.shape[1]), "--raw-rate", str(RATE),
                    "--quality", str(quality), "--serial", "1", "--output", path, "-"],
                   input=np.round(wave * 32767).astype("<i2").tobytes(), check=True)


def decode(path, channels):
    raw = subprocess.check_output(["oggdec", "--quiet", "--raw", "--output", "-", path])
    return np.frombuffer(raw, "<i2").reshape(-1, channels) / 32768


def seam(wave):
    reach = samples(0.02)
    bends = np.abs(np.diff(np.concatenate((wave[-reach:], wave[:reach])), 2, axis=0)).max(axis=1)
    join = slice(reach - 2, reach)
    return bends[join].max() / np.delete(bends, join).max()


def faults(sound, mastered, decoded):
    if len(decoded) != len(mastered):
        yield "the encoder changed its length"
    if np.abs(decoded).max() > PEAK_LIMIT:
        yield "clips"
    if sound.loops and seam(decoded) > SEAM_LIMIT:
        yield f"clicks at the loop point (seam {seam(decoded):.2f})"
    if not sound.loops and np.abs(decoded[[0, -1]]).max() > EDGE_LIMIT:
        yield "does not start and end in silence"


def row(sound, decoded):
    level, peak = 20 * np.log10((loudness(decoded), np.abs(decoded).max()))
    join = f"{seam(decoded):.2f}" if sound.loops else ""
    return f"| `{sound.id}` | {len(decoded) / RATE:.2f} | {level:.0f} | {peak:.1f} | {join} | {sound.use} |\n"


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    rows, streamed, problems = [], [], []
    for sound in catalog():
        path, mastered = OUTPUT / f"{sound.id}.ogg", master(sound)
        is_music = sound.id.startswith("music_")
        # In a steady hum the codec's own error is enough to tick at the join.
        encode(mastered, path, quality=10 if sound.loops and not is_music else 5)
        decoded = decode(path, mastered.shape[1])
        problems += (f"{sound.id}: {fault}" for fault in faults(sound, mastered, decoded))
        rows.append(row(sound, decoded))
        if is_music:
            streamed.append(f"{sound.id}: {{stream: true}}\n")
    (OUTPUT / "import.yaml").write_text("# Written by art/sound/build.py.\n" + "".join(streamed))
    (ROOT / "docs/art/sound.md").write_text(GUIDE + "".join(rows))
    if problems:
        sys.exit("\n".join(problems))
    print(f"sounds: {len(rows)}")


if __name__ == "__main__":
    main()
