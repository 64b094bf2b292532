"""The logo, the window icon and the full-screen pictures."""

import math
import random
import subprocess

from PIL import ImageFont

import items
from drawing import *

WIDTH, HEIGHT = 1080, 1920


# The logo

def _letter_centres(word, size):
    path = subprocess.check_output(["fc-match", "-f", "%{file}", f"{DISPLAY_FONT}:black"], text=True)
    font = ImageFont.truetype(path, size)
    advances = [font.getlength(letter) * 0.97 for letter in word]
    return [sum(advances[:i]) + advance / 2 - sum(advances) / 2 for i, advance in enumerate(advances)]


def lettering(word, x, y, size, top, bottom, side):
    """Toy-block letters bouncing along an arch."""
    def layer(fill, grow, drop):
        letters = []
        for i, (letter, offset) in enumerate(zip(word, _letter_centres(word, size))):
            baseline = y + offset ** 2 / 5200 + (5 if i % 2 else -5) + drop
            tilt = offset / 55 + (2.5 if i % 2 else -2.5)
            letters.append(text(letter, 0, 0, size, fill, stroke=fill, stroke_width=grow,
                                transform=f"translate({x + offset} {baseline}) rotate({tilt})"))
        return group(*letters)

    depth = range(0, 21, 2)
    return (linear(word, (0.3, top), (0.75, bottom)) + group(*(layer(INK, 40, drop) for drop in depth))
            + group(*(layer(side, 6, drop) for drop in depth)) + layer(WHITE, 5, -3) + layer(f"url(#{word})", 5, 2))


def logo():
    sleepers = (place(outlined(solid(rect(48, 14, 32, 100, 8, WOOD))), 500 + dx, 452 + dx ** 2 / 5200, 1.05, dx / 48)
                for dx in range(-360, 361, 72))
    rails = (line(f"M96 {y}Q500 {y - 63} 904 {y}", color, width)
             for y in (462, 508) for color, width in ((INK, 26), (STEEL, 14)))
    return (ICON_FILTERS + group(*sleepers) + group(*rails)
            + lettering("TARNOX", 500, 200, 196, "#FFF08A", "#FFA81F", "#D9601A")
            + lettering("PLODERS", 500, 384, 184, "#C4FFF0", "#1FCFC4", "#137A96")
            + sparkle(46, 190, 30) + sparkle(956, 226, 26) + sparkle(918, 56, 22))


# A locomotive seen from the front, on the icon grid

def train_front(color):
    lamps = (disc(x, 83, 10, INK) + disc(x, 83, 7.5, "#FFF08A") + disc(x - 2, 81, 3, WHITE) for x in (39, 89))
    return (rect(28, 100, 72, 20, 5, NAVY) + solid(shape("M20 104V40Q20 12 48 12H80Q108 12 108 40V104Z", color, 2))
            + rect(18, 68, 92, 6, 0, CREAM) + rect(29, 28, 70, 35, 11, INK)
            + clipped("glass", rect(32, 31, 64, 29, 8, ICE), rect(32, 31, 64, 29, 0, ICE),
                      line("M44 64L62 28M60 64L78 28", WHITE, 6, opacity=0.6))
            + rect(52, 17, 24, 7, 3.5, SUN) + group(*lamps) + line("M56 84Q64 93 72 84", INK, 4)
            + solid(rect(15, 98, 98, 12, 6, SUN)))


def window_icon():
    plate = rect(2, 2, 124, 124, 28, TEAL)
    return (ICON_FILTERS + clipped("plate", plate, plate, rays(64, 64, 100, 10, WHITE, opacity=0.2))
            + place(outlined(train_front(CORAL)), scale=0.86))


# Full-screen pictures

def skyline(seed, base, heights, color, window):
    dice = random.Random(seed)
    parts, x = [], -30
    while x < WIDTH:
        width, height = dice.randrange(80, 140), dice.randrange(*heights)
        top = base - height
        parts.append(rect(x, top, width + 2, height + 12, 10, color))
        if dice.random() < 0.5:
            parts.append(rect(x + width / 4, top - 36, width / 2, 50, 8, color)
                         + line(f"M{x + width / 2} {top}v{-dice.randrange(36, 90)}", color, 7))
        parts += (rect(x + 16 + column * 26, row, 13, 20, 3, window) for column in range((width - 20) // 26)
                  for row in range(top + 24, base - 20, 42) if dice.random() < 0.55)
        x += width
    return group(*parts)


def cloud(x, y, scale, **style):
    return group(rect(-130, -10, 270, 56, 28, WHITE), disc(-52, -12, 46, WHITE), disc(22, -26, 64, WHITE),
                 disc(84, 2, 36, WHITE), transform=f"translate({x} {y}) scale({scale})", **style)


def backdrop(top, bottom):
    motifs = (place(shape(star_path(64, 64, 40, 21), WHITE, 7) if (row + column) % 2 else hoop(64, 64, 26, WHITE, 15),
                    column * 216 + row % 2 * 108, row * 190 + 60, 0.9, row * 23 + column * 41)
              for row in range(8) for column in range(6))
    return (linear("sky", (0, top), (1, bottom)) + rect(0, 0, WIDTH, HEIGHT, 0, "url(#sky)")
            + group(*motifs, opacity=0.06) + skyline(3, HEIGHT, (260, 520), mix(bottom, top, 0.35), bottom)
            + skyline(8, HEIGHT, (110, 300), mix(bottom, top, 0.75), mix(bottom, top, 0.3)))


HORIZON, HAZE = 1060, "#FFD9A8"


def project(x, y, z):
    """One-point perspective from 3.4 above the middle track; lanes are 2.4 apart."""
    return WIDTH / 2 + 900 * x / z, HORIZON + 900 * (3.4 - y) / z


def quad(color, *corners):
    return shape(polygon(project(*corner) for corner in corners), color, 0.6)


def floor(color, left, right, near, far, y=0.0):
    return quad(color, (left, y, near), (right, y, near), (right, y, far), (left, y, far))


def wall(color, x, low, high, near, far):
    return quad(color, (x, low, near), (x, high, near), (x, high, far), (x, low, far))


def hazy(color, z):
    return mix(color, HAZE, min(0.85, z / 55))


def houses(side):
    colors = (CORAL, SUN, PLUM, TEAL, PINK, ORANGE, SKY)
    for index in reversed(range(9)):
        near, x = 7 + 4 * index, 5.6 * side
        height, color = (8.6, 6.6, 9.6, 7.4)[(index + side) % 4], colors[(index + 2 * side) % 7]
        yield quad(hazy(dark(color, 0.25), near),
                   (x, 0, near), (x, height, near), (3 * x, height, near), (3 * x, 0, near))
        yield wall(hazy(light(color, 0.15), near), x, 0, height, near, near + 4)
        yield wall(hazy(CREAM, near), x, height - 0.35, height, near, near + 4)
        for storey in range(int(height / 1.8)):
            for z in (near + 0.5, near + 1.7, near + 2.9):
                low = 0.6 + storey * 1.7
                yield wall(hazy(NAVY if (storey + int(z)) % 3 else "#FFF08A", near), x, low, low + 1, z, z + 0.65)
                yield wall(hazy(CREAM, near), x, low - 0.14, low, z - 0.08, z + 0.73)


def track(x):
    yield floor("#C98F62", x - 1.08, x + 1.08, 3, 200)
    for step in reversed(range(70)):
        z = 3.2 + step * 0.62
        yield floor(hazy("#6B3D33", z), x - 0.95, x + 0.95, z, z + 0.3)
        yield floor(hazy("#9C5C3C", z), x - 0.95, x + 0.95, z, z + 0.3, 0.07)
    for rail in (x - 0.6, x + 0.6):
        yield floor(NAVY, rail - 0.09, rail + 0.09, 3, 200, 0.08)
        yield floor("#E8EEFA", rail - 0.06, rail + 0.06, 3, 200, 0.18)


def standing(body, x, y, z, size):
    return place(outlined(body), *project(x, y, z), 900 * size / z / 128)


def train(x, near, color):
    inner = x - math.copysign(0.98, x)
    yield group(floor(INK, x - 1.15, x + 1.15, near - 0.3, near + 14), opacity=0.3)
    for start in (near + 9.4, near + 4.7, near):
        yield floor(hazy(light(color, 0.4), start), x - 0.75, x + 0.75, start, start + 4.5, 2.6)
        yield quad(hazy(color, start), (inner, 2.2, start), (x - math.copysign(0.7, x), 2.6, start),
                   (x - math.copysign(0.7, x), 2.6, start + 4.5), (inner, 2.2, start + 4.5))
        yield wall(hazy(dark(color, 0.22), start), inner, 0.4, 2.2, start, start + 4.5)
        yield wall(hazy(CREAM, start), inner, 1.1, 1.23, start, start + 4.5)
        yield from (wall(hazy(ICE, start), inner, 1.4, 2.0, start + z, start + z + 0.7) for z in (0.4, 1.4, 2.4, 3.4))
    yield standing(train_front(color), x, 1.36, near, 2.9)


def loading_picture():
    coins = (standing(items.coin(), 0, 0.9 + 2.5 * math.sin((z - 4.6) / 4.4) ** 2, z, 0.95)
             for z in (13, 11.2, 9.6, 8.2, 7, 6, 5.1))
    return group(
        ICON_FILTERS, linear("sky", (0, "#2B8FE8"), (0.45, "#7FD8EE"), (0.8, "#FFE9B8"), (1, "#FFC58A")),
        rect(0, 0, WIDTH, HORIZON + 10, 0, "url(#sky)"), rays(540, 960, 1400, 14, WHITE, opacity=0.1),
        disc(540, 900, 190, "#FFF8D0", opacity=0.5), disc(540, 900, 140, "#FFFBE6"), cloud(230, 150, 1.1, opacity=0.9),
        cloud(880, 90, 0.8, opacity=0.8), cloud(690, 700, 0.6, opacity=0.8),
        skyline(5, HORIZON, (70, 230), "#F0BCB4", "#FFE6C8"), rect(0, HORIZON, WIDTH, HEIGHT, 0, "#EDBE85"),
        *track(-2.4), *track(2.4), *track(0), floor(LEAF, -5.6, -4.1, 3, 200), floor(LEAF, 4.1, 5.6, 3, 200),
        linear("haze", (0, HAZE), (1, HAZE, 0)), rect(0, HORIZON - 1, WIDTH, 190, 0, "url(#haze)"),
        *houses(-1), *houses(1), *train(2.4, 8.2, TEAL), *train(-2.4, 6.2, CORAL), *coins,
        sparkle(630, 1410, 34), sparkle(462, 1190, 22),
        linear("foot", (0, INK, 0), (1, INK, 0.75)), rect(0, 1600, WIDTH, 320, 0, "url(#foot)"))


def sprites():
    screen = (WIDTH, HEIGHT)
    yield Sprite("logo_tarnox_ploders", (1000, 560), logo(), "the game's logo", density=0.75, mipmaps=False)
    yield Sprite("window_icon", (128, 128), window_icon(), "the window's icon", density=2)
    yield Sprite("loading_picture", screen, loading_picture(),
                 "cover the screen with it; `logo_tarnox_ploders` goes 420 from the top and the bar in the dark foot", density=0.5,
                 mipmaps=False)
    for name, top, bottom in (("blue", "#2456B8", "#3CC6E0"), ("plum", "#3D2591", "#B069E8"),
                              ("sunset", "#E2486B", "#FFBE55")):
        yield Sprite(f"backdrop_{name}", screen, backdrop(top, bottom), "behind a full-screen view", density=0.5,
                     mipmaps=False)
