"""Each language's name in its own script, as pictures, so that it reads whichever font is loaded."""

import subprocess
from functools import cache
from pathlib import Path

import yaml
from PIL import ImageFont

from drawing import *

ROOT = Path(__file__).resolve().parents[2]


def table():
    """The game's languages, from the table that the game and the packer read too."""
    with open(ROOT / "assets/texts/languages.yaml", encoding="utf-8") as file:
        return yaml.safe_load(file)


@cache
def font_file(family):
    return subprocess.run(["fc-match", "-f", "%{file}", f"{family}:black"], stdout=subprocess.PIPE, text=True,
                          check=True).stdout


def fitting(words, family, size, width):
    """The largest size up to `size` at which the words are no wider than `width`."""
    while size > 12 and ImageFont.truetype(font_file(family), size).getlength(words) > width:
        size -= 1
    return size


def sprites():
    bubble = "M56 8H504Q552 8 552 56V112Q552 160 504 160H310L270 192L262 160H56Q8 160 8 112V56Q8 8 56 8Z"
    for culture, row in table().items():
        name, greeting, font = row["name"], row["greeting"], row.get("pictureFont", DISPLAY_FONT)
        yield Sprite(f"lang_{culture}_lc", (440, 80), text(name, 220, 56, 44, INK, font),
                     "the language's own name in ink, for a light button")
        yield Sprite(f"lang_{culture}_cm", (560, 280),
                     shape(bubble, INK, 6) + shape(bubble, TEAL) + text(greeting, 280, 112, 80, WHITE, font)
                     + text(name, 280, 258, 54, INK, font), "a greeting over the name, for the confirmation popup")
        first, second = row["loadFailed"]
        yield Sprite(f"{culture}_warning", (640, 120),
                     text(first, 320, 50, fitting(first, font, 44, 620), INK, font)
                     + text(second, 320, 102, fitting(second, font, 34, 620), dark(TEAL, 0.25), font),
                     "that the language could not be loaded, in that language, for the warning banner")
