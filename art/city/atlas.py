"""Paints tiles as SVG and packs them into a city's one texture."""

import io
import random
import subprocess

import numpy as np
from PIL import Image

SIZE = 1024
GRID = 64  # Tiles start on this grid so that the smaller mip levels do not mix them.
GUTTER = 4


def rasterise(svg):
    return Image.open(io.BytesIO(subprocess.run(["rsvg-convert"], input=svg.encode(), capture_output=True,
                                                check=True).stdout))


class Canvas:
    """A drawing of `width` by `height` units, y down. Keyword arguments become SVG attributes."""

    def __init__(self, width, height, seed=""):
        self.width, self.height = width, height
        self.random = random.Random(seed)
        self._elements = []

    def _add(self, tag, text="", **attributes):
        pairs = " ".join(f'{key.replace("_", "-")}="{value}"' for key, value in attributes.items())
        self._elements.append(f"<{tag} {pairs}>{text}</{tag}>")

    def rect(self, x, y, width, height, fill, radius=0, **style):
        self._add("rect", x=x, y=y, width=width, height=height, fill=fill, rx=radius, **style)

    def band(self, y, height, fill, **style):
        self.rect(0, y, self.width, height, fill, **style)

    def oval(self, x, y, radius, fill, squash=1.0, **style):
        self._add("ellipse", cx=x, cy=y, rx=radius, ry=radius * squash, fill=fill, **style)

    def path(self, outline, fill, **style):
        self._add("path", d=outline, fill=fill, **style)

    def line(self, outline, colour, width, **style):
        self.path(outline, "none", stroke=colour, stroke_width=width, stroke_linecap="round",
                  stroke_linejoin="round", **style)

    def text(self, x, y, size, words, fill, outline=None, tilt=0):
        font = dict(font_size=100, font_family="'M PLUS 1'", font_weight=900, text_anchor="middle",
                    transform=f"translate({x} {y}) rotate({tilt}) scale({size / 100})")
        if outline:
            self._add("text", words, stroke=outline, stroke_width=26, stroke_linejoin="round", **font)
        self._add("text", words, fill=fill, **font)

    def scatter(self, count, radii, colours, squash=0.75, **style):
        for _ in range(count):
            self.oval(self.random.uniform(0, self.width), self.random.uniform(0, self.height),
                      self.random.uniform(*radii), self.random.choice(colours), squash, **style)

    def courses(self, width, height, colours, gap=0.25, **style):
        """Staggered rows of bricks, slabs or shingles."""
        for row in range(round(self.height / height) + 1):
            for column in range(-1, round(self.width / width) + 1):
                self.rect((column + row % 2 / 2) * width + gap / 2, row * height + gap / 2, width - gap, height - gap,
                          self.random.choice(colours), gap * 1.5, **style)

    def window(self, x, y, width, height, frame, glass="#3F74B5", radius=0.6, border=0.6):
        self.rect(x - border, y - border, width + 2 * border, height + 2 * border, frame, radius + border / 2)
        self.rect(x, y, width, height, glass, radius)
        self.path(f"M{x + width * .12} {y + height}l{width * .4} {-height}h{width * .28}l{-width * .4} {height}z",
                  "#FFFFFF", opacity=0.28)
        self.rect(x, y, width, height * 0.16, "#1F2544", radius, opacity=0.3)

    def image(self, width, height):
        # Stretched after drawing: text is centred wrongly under an uneven SVG scale.
        scale = round(2 * max(width / self.width, height / self.height))
        return rasterise(f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width * scale}" '
                         f'height="{self.height * scale}" viewBox="0 0 {self.width} {self.height}">'
                         f'{"".join(self._elements)}</svg>').resize((width, height), Image.LANCZOS)


class Atlas:
    def __init__(self):
        self._tiles = {}
        self._places = {}
        self.tile("white", (1, 1), (1, 1), "#FFFFFF")

    def tile(self, name, cells, size, background):
        """Starts a tile that takes `cells` of the grid and is drawn in units of `size`."""
        canvas = Canvas(*size, seed=name)
        canvas.rect(-1, -1, size[0] + 2, size[1] + 2, background)
        self._tiles[name] = (cells, canvas)
        return canvas

    def pack(self):
        """Places and paints every tile, and returns the picture."""
        pixels = np.full((SIZE, SIZE, 3), 255, np.uint8)
        taken = np.zeros((SIZE // GRID,) * 2, bool)
        for name, (cells, canvas) in sorted(self._tiles.items(), key=lambda item: item[1][0][::-1], reverse=True):
            x, y = (GRID * cell for cell in _claim(taken, name, *cells))
            width, height = (GRID * cell - 2 * GUTTER for cell in cells)
            tile = np.asarray(canvas.image(width, height).convert("RGB"))
            pixels[y:y + height + 2 * GUTTER, x:x + width + 2 * GUTTER] = np.pad(
                tile, ((GUTTER, GUTTER), (GUTTER, GUTTER), (0, 0)), "edge")
            self._places[name] = (x + GUTTER, SIZE - y - GUTTER - height, width, height)
        return Image.fromarray(pixels)

    def uvs(self, face):
        """A face's texture coordinates in the packed atlas, v up."""
        x, y, width, height = self._places[face.tile]
        return (face.uvs * (width, height) + (x, y)) / SIZE


def _claim(taken, name, width, height):
    for y in range(len(taken) - height + 1):
        for x in range(len(taken) - width + 1):
            if not taken[y:y + height, x:x + width].any():
                taken[y:y + height, x:x + width] = True
                return x, y
    raise ValueError(f"The atlas has no room for {name}")
