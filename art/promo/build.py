"""Draws the promotion art of our other games: per game an icon (256 x 256), a button background, a 1280 x 720 poster
and a 640 x 360 preview, and for Kitewake a 6 s trailer. The pictures go to assets/builtin/promo/<game>/, which the
game's own server serves, and the icon and background to assets/sprites/promo/ for the home screen's promotion button.
"""

import math
import subprocess
import tempfile
import wave
from pathlib import Path

import numpy

from PIL import Image, ImageDraw

ROOT = Path(__file__).resolve().parents[2]
MEDIA = ROOT / "assets/builtin/promo"
SPRITES = ROOT / "assets/sprites/promo"

GAMES = {
    # sky, sea or earth, accent, and how the scene is drawn
    "kitewake": {"top": (86, 190, 255), "bottom": (18, 92, 170), "accent": (255, 197, 49), "scene": "sea",
                 "trailer": True},
    "burrowbells": {"top": (120, 84, 60), "bottom": (60, 38, 28), "accent": (255, 214, 90), "scene": "earth"},
}


def gradient(size, top, bottom):
    width, height = size
    image = Image.new("RGBA", size)
    draw = ImageDraw.Draw(image)
    for y in range(height):
        t = y / max(1, height - 1)
        colour = tuple(round(a + (b - a) * t) for a, b in zip(top, bottom))
        draw.line([(0, y), (width, y)], fill=colour + (255,))
    return image


def scene(size, game):
    spec = GAMES[game]
    image = gradient(size, spec["top"], spec["bottom"])
    draw = ImageDraw.Draw(image)
    w, h = size
    if spec["scene"] == "sea":
        for i in range(5):  # waves
            y = h * (0.62 + i * 0.08)
            draw.arc([-w * 0.1, y - h * 0.05, w * 1.1, y + h * 0.12], 180, 360, fill=(235, 250, 255, 255),
                     width=max(2, h // 90))
        # the kite: a diamond with its tail
        cx, cy, r = w * 0.68, h * 0.3, h * 0.16
        draw.polygon([(cx, cy - r), (cx + r * 0.7, cy), (cx, cy + r), (cx - r * 0.7, cy)], fill=spec["accent"] + (255,))
        draw.line([(cx, cy + r), (w * 0.42, h * 0.66)], fill=(255, 255, 255, 255), width=max(2, h // 120))
    else:
        for i in range(4):  # tunnels
            x = w * (0.15 + i * 0.23)
            draw.ellipse([x - h * 0.1, h * 0.5, x + h * 0.1, h * 0.7], fill=(30, 18, 12, 255))
        # the bell
        cx, cy, r = w * 0.5, h * 0.3, h * 0.14
        draw.pieslice([cx - r, cy - r, cx + r, cy + r * 1.3], 180, 360, fill=spec["accent"] + (255,))
        draw.rectangle([cx - r, cy + r * 0.15, cx + r, cy + r * 0.35], fill=spec["accent"] + (255,))
        draw.ellipse([cx - r * 0.2, cy + r * 0.3, cx + r * 0.2, cy + r * 0.7], fill=(200, 150, 40, 255))
    return image


TRAILER_SIZE = (640, 360)
TRAILER_FPS = 30
TRAILER_SECONDS = 6
SOUND_RATE = 44100


def trailer_frame(game, t):
    """The trailer's picture at t seconds: the kite flies across the sky over rolling waves and comes to rest at the
    preview's place, where the last second holds."""
    spec = GAMES[game]
    w, h = TRAILER_SIZE
    image = gradient(TRAILER_SIZE, spec["top"], spec["bottom"])
    draw = ImageDraw.Draw(image)
    for i in range(5):  # the waves roll towards the viewer
        y = h * (0.62 + i * 0.08) + math.sin(t * 2.2 + i) * h * 0.015
        shift = ((t * 90 * (i + 1)) % (w * 0.4)) - w * 0.2
        draw.arc([-w * 0.3 + shift, y - h * 0.05, w * 1.3 + shift, y + h * 0.12], 180, 360,
                 fill=(235, 250, 255, 255), width=max(2, h // 90))
    flight = min(1.0, t / (TRAILER_SECONDS - 1))
    ease = flight * flight * (3 - 2 * flight)
    cx = w * (0.1 + 0.58 * ease)
    cy = h * (0.55 - 0.25 * ease) + math.sin(t * 5) * h * 0.03 * (1 - ease)
    r = h * 0.16 * (0.6 + 0.4 * ease)
    tilt = math.sin(t * 3) * 0.25 * (1 - ease)
    points = []
    for dx, dy in [(0, -r), (r * 0.7, 0), (0, r), (-r * 0.7, 0)]:
        points.append((cx + dx * math.cos(tilt) - dy * math.sin(tilt), cy + dx * math.sin(tilt) + dy * math.cos(tilt)))
    draw.polygon(points, fill=spec["accent"] + (255,))
    rider = (cx - w * 0.26 * (0.6 + 0.4 * ease), h * 0.66 + math.sin(t * 4) * h * 0.01)
    draw.line([points[2], rider], fill=(255, 255, 255, 255), width=max(2, h // 120))
    draw.ellipse([rider[0] - 6, rider[1] - 14, rider[0] + 6, rider[1] - 2], fill=(40, 40, 60, 255))
    draw.line([(rider[0] - 18, rider[1] + 4), (rider[0] + 18, rider[1] + 4)], fill=(40, 40, 60, 255), width=5)
    return image.convert("RGB")


def trailer_sound():
    """Stereo 16-bit samples: a rising tune of plucked notes over the hiss of the surf."""
    count = SOUND_RATE * TRAILER_SECONDS
    time = numpy.arange(count) / SOUND_RATE
    tune = numpy.zeros(count)
    for index, semitone in enumerate([0, 4, 7, 12, 7, 12, 16, 19, 24, 19, 24, 28]):
        start = index * 0.45
        mask = time >= start
        local = time[mask] - start
        frequency = 330.0 * 2 ** (semitone / 12)
        tune[mask] += numpy.sin(2 * math.pi * frequency * local) * numpy.exp(-local * 4.0) * 0.35
    surf = numpy.random.default_rng(7).standard_normal(count)
    surf = numpy.convolve(surf, numpy.ones(64) / 64, mode="same") * (0.5 + 0.5 * numpy.sin(time * 2.2)) * 0.6
    fade = numpy.minimum(1.0, numpy.minimum(time / 0.1, (TRAILER_SECONDS - time) / 0.5))
    left = (tune + surf * 0.8) * fade
    right = (tune * 0.9 + surf) * fade
    samples = numpy.stack([left, right], axis=1)
    return (numpy.clip(samples, -1, 1) * 32767 * 0.8).astype("<i2")


def trailer(game, target):
    """Encodes the frames and the sound as H.264 and AAC in an MP4 file, which the game's video decoder plays."""
    with tempfile.TemporaryDirectory() as folder:
        sound = Path(folder) / "sound.wav"
        with wave.open(str(sound), "wb") as out:
            out.setnchannels(2)
            out.setsampwidth(2)
            out.setframerate(SOUND_RATE)
            out.writeframes(trailer_sound().tobytes())
        width, height = TRAILER_SIZE
        encoder = subprocess.Popen(
            ["ffmpeg", "-v", "error", "-y", "-f", "rawvideo", "-pix_fmt", "rgb24", "-s", f"{width}x{height}",
             "-r", str(TRAILER_FPS), "-i", "-", "-i", str(sound), "-map", "0:v", "-map", "1:a",
             "-c:v", "libx264", "-preset", "slow", "-crf", "26", "-pix_fmt", "yuv420p", "-threads", "1",
             "-c:a", "aac", "-b:a", "96k", "-shortest", "-movflags", "+faststart",
             "-fflags", "+bitexact", "-flags:v", "+bitexact", "-flags:a", "+bitexact", str(target)],
            stdin=subprocess.PIPE)
        for frame in range(TRAILER_FPS * TRAILER_SECONDS):
            encoder.stdin.write(trailer_frame(game, frame / TRAILER_FPS).tobytes())
        encoder.stdin.close()
        if encoder.wait() != 0:
            raise SystemExit(f"art: the {game} trailer was not encoded")


def icon(game):
    image = Image.new("RGBA", (256, 256), (0, 0, 0, 0))
    mask = Image.new("L", (256, 256), 0)
    ImageDraw.Draw(mask).rounded_rectangle([8, 8, 247, 247], radius=56, fill=255)
    image.paste(scene((256, 256), game), (0, 0), mask)
    return image


def main():
    SPRITES.mkdir(parents=True, exist_ok=True)
    lines = ["# Written by art/promo/build.py."]
    for game, spec in GAMES.items():
        folder = MEDIA / game
        folder.mkdir(parents=True, exist_ok=True)
        scene((1280, 720), game).convert("RGB").save(folder / "poster.png", optimize=True)
        scene((640, 360), game).convert("RGB").save(folder / "preview.png", optimize=True)
        icon(game).save(folder / "icon.png", optimize=True)
        background = gradient((256, 256), spec["top"], spec["bottom"])
        background.save(folder / "button_background.png", optimize=True)
        icon(game).save(SPRITES / f"promo_{game}_icon.png", optimize=True)
        background.save(SPRITES / f"promo_{game}_background.png", optimize=True)
        lines.append(f"promo_{game}_icon: {{pixelsPerUnit: 1}}")
        lines.append(f"promo_{game}_background: {{pixelsPerUnit: 1}}")
        if spec.get("trailer"):
            trailer(game, folder / "trailer.mp4")
    (SPRITES / "import.yaml").write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
