"""Each city's loading picture, `picture_city_<city>`: the city's own pieces as the game draws them, seen from above
the line as a train pulls in, framed in the kit's way (a low sun, its rays, and the dark foot that the loading texts
and bar stand on). 540 x 960, drawn at twice that and scaled down.

/usr/bin/python3 art/city/pictures.py [city...]      (also made by art/city/build.py)
"""

import importlib
import sys
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
sys.dont_write_bytecode = True

import city  # noqa: E402
import preview  # noqa: E402
from mesh import rgb  # noqa: E402
from style import INK, SUN  # noqa: E402

WIDTH, HEIGHT, SUPERSAMPLE = 540, 960, 2
CITIES = ("newyork", "bali")
OUTPUT = HERE.parents[1] / "assets" / "sprites" / "cities"

# (camera, look) for each city: high over the line, the skyline and its landmark behind.
VIEWS = {
    "newyork": ((0, 96, -60), (0, -22, 60)),
    "bali": ((0, 96, -60), (0, -22, 60)),
}


def scene(module, pieces):
    lots = [f"side_{{}}_{i + 1:02}" for i in range(len(module.LOTS))]
    return preview.street(pieces, lots[3:] + lots[:3], lots[6:] + lots[:6], [
        ("train_metro_moving_3", 0, 40), ("train_freight_2", -1, 150), ("train_cargo_3", 1, 230),
        ("barrier_roll", -1, 60), ("barrier_jump", 1, 100), ("gate", 0, 420)])


def render(city_id):
    module = importlib.import_module(city_id)
    atlas, pieces = city.atlas(module), city.pieces(module)
    texture = np.asarray(atlas.pack()) / 255
    # The renderer draws at its module's size; draw larger for smooth edges.
    preview.WIDTH, preview.HEIGHT = WIDTH * SUPERSAMPLE, HEIGHT * SUPERSAMPLE
    preview.FOCAL_LENGTH = preview.HEIGHT / 2 / np.tan(np.radians(34))
    eye, look = VIEWS[city_id]
    pixels = preview.render(scene(module, pieces), atlas, texture, module.STYLE, np.array(eye, float), look)
    return Image.fromarray(pixels).resize((WIDTH, HEIGHT), Image.LANCZOS)


def colour(hex_colour, alpha):
    return tuple(int(c * 255) for c in rgb(hex_colour)) + (int(alpha * 255),)


def frame(picture):
    """The kit's light and foot over the render."""
    size = picture.size
    light = Image.new("RGBA", size, (0, 0, 0, 0))
    draw = ImageDraw.Draw(light)
    sun = (int(size[0] * 0.86), int(size[1] * 0.065))  # clear of the loading title below it
    for i in range(12):  # rays from the sun
        angle = np.radians(i * 30 + 8)
        tip = lambda a, r: (sun[0] + r * np.cos(a), sun[1] + r * np.sin(a))  # noqa: E731
        draw.polygon([sun, tip(angle - 0.09, 900), tip(angle + 0.09, 900)], fill=(255, 255, 255, 30))
    glow = Image.new("RGBA", size, (0, 0, 0, 0))
    ImageDraw.Draw(glow).ellipse([sun[0] - 90, sun[1] - 90, sun[0] + 90, sun[1] + 90], fill=colour("#FFF3C4", 0.85))
    glow = glow.filter(ImageFilter.GaussianBlur(40))
    disc = ImageDraw.Draw(light)
    disc.ellipse([sun[0] - 40, sun[1] - 40, sun[0] + 40, sun[1] + 40], fill=colour("#FFFBE6", 1))
    disc.ellipse([sun[0] - 40, sun[1] - 40, sun[0] + 40, sun[1] + 40], outline=colour(SUN, 1), width=5)
    # The foot: ink, deepening to the bottom, where the loading texts and bar stand.
    foot = np.zeros((size[1], size[0], 4), np.uint8)
    foot[..., :3] = np.array(colour(INK, 1)[:3], np.uint8)
    rows = np.clip((np.arange(size[1]) - size[1] * 0.55) / (size[1] * 0.3), 0, 1) ** 1.2 * 0.82
    foot[..., 3] = (rows[:, None] * 255).astype(np.uint8)
    # A soft darkening at the edges keeps the eye in the middle.
    y, x = np.mgrid[0:size[1], 0:size[0]]
    edge = np.clip(np.hypot((x / size[0] - 0.5) * 1.6, (y / size[1] - 0.45) * 1.1) - 0.55, 0, 1) * 0.6
    vignette = np.zeros_like(foot)
    vignette[..., :3] = foot[..., :3]
    vignette[..., 3] = (edge * 255).astype(np.uint8)
    result = picture.convert("RGBA")
    for layer in (glow, light, Image.fromarray(vignette), Image.fromarray(foot)):
        result = Image.alpha_composite(result, layer)
    return result.convert("RGB")


def write(city_id):
    OUTPUT.mkdir(parents=True, exist_ok=True)
    path = OUTPUT / f"picture_city_{city_id}.png"
    frame(render(city_id)).save(path, optimize=True)
    return path


def main(cities=CITIES):
    for city_id in cities:
        print(write(city_id))
    # Only the interface shows them, and it draws a reduced copy wherever one is shown small: smaller levels would
    # only take memory.
    settings = "".join(f"picture_city_{city_id}: {{mipmaps: false}}\n" for city_id in CITIES)
    (OUTPUT / "import.yaml").write_text("# Written by art/city/pictures.py.\n" + settings)


if __name__ == "__main__":
    main(sys.argv[1:] or CITIES)
