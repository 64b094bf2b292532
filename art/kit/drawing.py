"""The palette, the SVG vocabulary and the house style that every sprite is drawn with."""

import math
from dataclasses import dataclass
from typing import Optional

INK, CREAM, WHITE = "#1F2544", "#FFF4DC", "#FFFFFF"
TEAL, CORAL, SUN, LEAF, PLUM = "#12B5B0", "#FF6B57", "#FFC531", "#5CC85A", "#7B4FD6"
SKY, ORANGE, PINK, NAVY = "#3FA9F5", "#FF9526", "#FF7EB6", "#343E72"
SAND, WOOD, STEEL, SLATE, BRONZE, ICE = "#F0D9AC", "#C9824A", "#CBD6EA", "#98A0BC", "#DB8A55", "#8BE9FF"

DISPLAY_FONT = "M PLUS 1"


@dataclass(frozen=True)
class Sprite:
    """One picture. `size` is in UI units; the file holds `density` pixels for each of them."""

    id: str
    size: tuple[int, int]
    body: str
    use: str = ""
    border: Optional[tuple[int, int, int, int]] = None  # left, bottom, right, top, in UI units
    density: float = 1
    mipmaps: bool = True  # off for pictures that are never shown at less than half their size

    def svg(self):
        width, height = self.size
        return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}" stroke-linejoin="round" '
                f'stroke-linecap="round" color-interpolation-filters="sRGB">{self.body}</svg>')


# Colour

def mix(start, end, amount):
    pairs = ((int(start[i:i + 2], 16), int(end[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02X}" for a, b in pairs)


def light(color, amount=0.35):
    return mix(color, {NAVY: "#8FA8FF", PLUM: "#F6D8FF", SKY: "#DDFBFF"}.get(color, "#FFFDE8"), amount)


def dark(color, amount=0.3):
    """Yellows shade towards rust and the rest towards indigo, which keeps shadows from turning muddy."""
    return mix(color, "#B03A10" if color in (SUN, ORANGE, CREAM, SAND) else "#25186B", amount)


# Elements. Keyword arguments become attributes, with hyphens for underscores.

def element(name, content="", **attributes):
    written = "".join(f' {key.replace("_", "-")}="{value}"' for key, value in attributes.items())
    return f"<{name}{written}>{content}</{name}>"


def group(*parts, **style):
    return element("g", "".join(parts), **style)


def rect(x, y, width, height, radius, fill, **style):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **style)


def oval(x, y, rx, ry, fill, **style):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **style)


def disc(x, y, radius, fill, **style):
    return oval(x, y, radius, radius, fill, **style)


def hoop(x, y, radius, color, width, **style):
    return disc(x, y, radius, "none", stroke=color, stroke_width=width, **style)


def shape(path, fill, rounding=0, **style):
    """A filled path, grown by `rounding` so that its corners are soft."""
    return element("path", d=path, fill=fill, fill_rule="evenodd", stroke=fill, stroke_width=2 * rounding, **style)


def line(path, color, width, **style):
    return element("path", d=path, fill="none", stroke=color, stroke_width=width, **style)


def text(words, x, y, size, fill, font=DISPLAY_FONT, **style):
    return element("text", words, x=x, y=y, font_size=size, fill=fill, font_family=f"'{font}'", font_weight=900,
                   text_anchor="middle", **style)


def polygon(points):
    return "M" + " ".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z"


def polar(x, y, radius, turns):
    """The point `turns` of a circle clockwise from straight up."""
    return x + radius * math.sin(turns * math.tau), y - radius * math.cos(turns * math.tau)


def star_path(x, y, outer, inner, points=5):
    return polygon(polar(x, y, inner if i % 2 else outer, i / points / 2) for i in range(points * 2))


def sparkle(x, y, r, fill=WHITE, **style):
    pinch = f"Q{x} {y} "
    return shape(f"M{x} {y - r}{pinch}{x + r} {y}{pinch}{x} {y + r}{pinch}{x - r} {y}{pinch}{x} {y - r}Z", fill,
                 r / 20, **style)


def rays(x, y, radius, count, fill, **style):
    wedges = (polygon([(x, y), polar(x, y, radius, (i - 0.25) / count), polar(x, y, radius, (i + 0.25) / count)])
              for i in range(count))
    return shape("".join(wedges), fill, **style)


def place(body, x=64, y=64, scale=1, angle=0):
    """Puts the centre of a drawing made on the 128-unit icon grid at (x, y)."""
    return group(body, transform=f"translate({x} {y}) rotate({angle}) scale({scale}) translate(-64 -64)")


def clipped(name, outline, *parts):
    return element("clipPath", outline, id=name) + group(*parts, clip_path=f"url(#{name})")


def _stops(stops):
    return "".join(element("stop", offset=stop[0], stop_color=stop[1], stop_opacity=stop[2] if stop[2:] else 1)
                   for stop in stops)


def linear(name, *stops, horizontal=False):
    """Defines the paint `url(#name)` from (offset, colour[, opacity]) stops, top to bottom."""
    return element("linearGradient", _stops(stops), id=name, x2=int(horizontal), y2=int(not horizontal))


def radial(name, *stops):
    return element("radialGradient", _stops(stops), id=name)


# The icon style: cel-shaded parts inside one thick ink outline.

ICON_FILTERS = f"""
<filter id="bevel" filterUnits="userSpaceOnUse" x="-4" y="-4" width="136" height="136">
  <feOffset in="SourceAlpha" dx="-2" dy="-5.5"/><feComposite in="SourceAlpha" operator="out"/>
  <feColorMatrix values="0 0 0 0 .5  0 0 0 0 .1  0 0 0 0 .22  0 0 0 .26 0"/>
  <feComposite in2="SourceGraphic" operator="atop" result="shaded"/>
  <feOffset in="SourceAlpha" dx="1" dy="3"/><feComposite in="SourceAlpha" operator="out"/>
  <feColorMatrix values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 .92  0 0 0 .5 0"/>
  <feComposite in2="shaded" operator="atop"/>
</filter>
<filter id="outline" filterUnits="userSpaceOnUse" x="0" y="0" width="128" height="128">
  <feGaussianBlur in="SourceAlpha" stdDeviation="2.9"/>
  <feColorMatrix values="0 0 0 0 .122  0 0 0 0 .145  0 0 0 0 .267  0 0 0 36 -1.6" result="edge"/>
  <feOffset dy="3"/>
  <feMerge><feMergeNode/><feMergeNode in="edge"/><feMergeNode in="SourceGraphic"/></feMerge>
</filter>"""


def solid(*parts):
    """Lights the parts as one rounded body: a bright upper edge and a shaded lower one."""
    return group(*parts, filter="url(#bevel)")


def outlined(*parts):
    return group(*parts, filter="url(#outline)")


def icon(name, body, use="", density=1.5):
    return Sprite(name, (128, 128), ICON_FILTERS + outlined(place(body, y=62.5, scale=0.97)), use, density=density)
