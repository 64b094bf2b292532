#!/usr/bin/python3
"""Renders every sprite into assets/sprites/ and lists them in docs/art/kit.md.

Usage: build.py [FOLDER...]   (default: all folders)
"""

import io
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from itertools import groupby
from pathlib import Path

import numpy as np
from PIL import Image
from scipy import ndimage

import challenges
import effects
import flags
import glyphs
import items
import languages
import pictures
import progress
import widgets

ROOT = Path(__file__).resolve().parents[2]
FOLDERS = {"kit": [widgets], "icons": [glyphs, items], "pictures": [pictures], "languages": [languages],
           "effects": [effects], "challenges": [challenges], "flags": [flags],
           "progress": [progress]}
SUPERSAMPLING = 2

GUIDE = """# Sprites

Written by `art/kit/build.py`, which also renders them; change the sources in `art/kit/`, not this file.

Sizes and borders (left, bottom, right, top) are in UI units. A sprite with a border is drawn sliced and must not be
made smaller than its borders. Tint only the `white_*` and `particle_*` sprites, `bar_fill_white`, `ribbon_white` and
`pill_white`. Text is ink `#1F2544` on cream, white and sand, and white with an ink outline on any colour. A screen has
one leaf button, its main action; teal is for other actions, plum for video ads, sun for prices and coral for closing
or leaving.
"""


def bleed(image):
    """Gives clear pixels the colour of the nearest visible one, so that filtering draws no dark fringe."""
    pixels = np.array(image)
    faint = pixels[..., 3] < 8
    rows, columns = ndimage.distance_transform_edt(faint, return_distances=False, return_indices=True)
    pixels[..., :3] = pixels[rows, columns, :3]
    return Image.fromarray(pixels)


def render(sprite):
    width, height = (round(side * sprite.density) * SUPERSAMPLING for side in sprite.size)
    png = subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height)], input=sprite.svg().encode(),
                         stdout=subprocess.PIPE, check=True).stdout
    return bleed(Image.open(io.BytesIO(png)).convert("RGBA").reduce(SUPERSAMPLING))


def import_settings(sprites):
    lines = ["# Written by art/kit/build.py."]
    for sprite in sprites:
        settings = []
        if sprite.border:
            settings.append(f"border: {[round(side * sprite.density) for side in sprite.border]}")
        if sprite.density != 1:
            settings.append(f"pixelsPerUnit: {sprite.density:g}")
        if not sprite.mipmaps:
            settings.append("mipmaps: false")
        if settings:
            lines.append(f"{sprite.id}: {{{', '.join(settings)}}}")
    return "\n".join(lines) + "\n" if lines[1:] else None


def table(folder, sprites):
    """One row for each family: the sprites that share a size, a border and a use."""
    def family(sprite):
        return sprite.size, sprite.border, sprite.use

    order = list(dict.fromkeys(map(family, sprites)))
    rows = [f"\n## assets/sprites/{folder}\n", "| ids | size | border | use |", "|---|---|---|---|"]
    for (size, border, use), members in groupby(sorted(sprites, key=lambda s: order.index(family(s))), family):
        ids = " ".join(f"`{sprite.id}`" for sprite in members)
        rows.append(f"| {ids} | {size[0]}×{size[1]} | {' '.join(map(str, border or ()))} | {use} |")
    return "\n".join(rows) + "\n"


def write_folder(path, sprites):
    path.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(4) as pool:
        for sprite, image in zip(sprites, pool.map(render, sprites)):
            image.save(path / f"{sprite.id}.png", optimize=True)
    if settings := import_settings(sprites):
        (path / "import.yaml").write_text(settings)


def main(chosen):
    catalog = {folder: [sprite for module in modules for sprite in module.sprites()]
               for folder, modules in FOLDERS.items()}
    for folder in chosen or catalog:
        write_folder(ROOT / "assets/sprites" / folder, catalog[folder])
        print(f"{folder}: {len(catalog[folder])} sprites")
    (ROOT / "docs/art/kit.md").write_text(GUIDE + "".join(table(*entry) for entry in catalog.items()))


if __name__ == "__main__":
    main(sys.argv[1:])
