"""The game's colours as sRGB triples, and two ways to derive more."""


def rgb(code):
    return tuple(int(code[i:i + 2], 16) / 255 for i in (1, 3, 5))


def mix(a, b, amount):
    return tuple(x + (y - x) * amount for x, y in zip(a, b))


def shade(colour, amount=0.25):
    """A darker tone that stays saturated."""
    return tuple(channel ** (1 + 1.5 * amount) * (1 - 0.6 * amount) for channel in colour)


INK = rgb("#1F2544")
CREAM = rgb("#FFF4DC")
TEAL = rgb("#12B5B0")
CORAL = rgb("#FF6B57")
SUN = rgb("#FFC531")
LEAF = rgb("#5CC85A")
PLUM = rgb("#7B4FD6")

WHITE = rgb("#FFFFFF")
NAVY = rgb("#34448C")
SKY = rgb("#7FE3FF")
BLUE = rgb("#3A8DF0")
RED = rgb("#EE3B45")
ORANGE = rgb("#FF8A24")
PINK = rgb("#FF6FAE")
STEEL = rgb("#C5D0EA")
