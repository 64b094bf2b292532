"""The flags of the weekly tournament's countries, simplified: a 3:2 rounded plate with the kit's ink lip.

The codes are those of assets/gamedata/topRun.json; a country added there needs its drawing here.
"""

from drawing import INK, WHITE, Sprite, clipped, disc, group, line, polygon, rect, shape, star_path

W, H = 112, 72  # the plate, inside a 120 by 84 picture
X, Y = 4, 4
RED, BLUE, GREEN, YELLOW, BLACK = "#E23A3A", "#2C4CA8", "#1E9A4A", "#FFCD2E", "#22222A"


def stripes(colours, vertical=False, weights=None):
    weights = weights or [1] * len(colours)
    total, at, parts = sum(weights), 0, []
    for colour, weight in zip(colours, weights):
        size = (W if vertical else H) * weight / total
        parts.append(rect(X + at, Y, size + 0.5, H, 0, colour) if vertical else rect(X, Y + at, W, size + 0.5, 0, colour))
        at += size
    return "".join(parts)


def star(x, y, r, fill=YELLOW, angle=0):
    return group(shape(star_path(0, 0, r, r * 0.42), fill), transform=f"translate({X + x} {Y + y}) rotate({angle})")


DRAWINGS = {
    "br": lambda: rect(X, Y, W, H, 0, GREEN) + shape(polygon([(X + 56, Y + 8), (X + 104, Y + 36), (X + 56, Y + 64),
                                                              (X + 8, Y + 36)]), YELLOW) + disc(X + 56, Y + 36, 15, BLUE),
    "cn": lambda: rect(X, Y, W, H, 0, RED) + star(20, 20, 11) + star(38, 9, 4, angle=20) + star(45, 17, 4, angle=40)
    + star(45, 28, 4, angle=0) + star(38, 35, 4, angle=20),
    "cz": lambda: stripes([WHITE, RED]) + shape(polygon([(X, Y), (X + 52, Y + 36), (X, Y + 72)]), BLUE),
    "de": lambda: stripes([BLACK, RED, YELLOW]),
    "es": lambda: stripes([RED, YELLOW, RED], weights=[1, 2, 1]) + rect(X + 24, Y + 28, 12, 16, 3, RED),
    "fr": lambda: stripes([BLUE, WHITE, RED], vertical=True),
    "gb": lambda: rect(X, Y, W, H, 0, BLUE)
    + line(f"M{X} {Y}L{X + W} {Y + H}M{X + W} {Y}L{X} {Y + H}", WHITE, 14)
    + line(f"M{X} {Y}L{X + W} {Y + H}M{X + W} {Y}L{X} {Y + H}", RED, 5)
    + rect(X, Y + 26, W, 20, 0, WHITE) + rect(X + 44, Y, 24, H, 0, WHITE)
    + rect(X, Y + 30, W, 12, 0, RED) + rect(X + 49, Y, 14, H, 0, RED),
    "hk": lambda: rect(X, Y, W, H, 0, RED) + "".join(
        group(shape("M0 0C-7 -6 -6 -16 0 -22C4 -14 5 -6 0 0Z", WHITE), transform=f"translate({X + 56} {Y + 36}) rotate({72 * i})")
        for i in range(5)),
    "id": lambda: stripes([RED, WHITE]),
    "it": lambda: stripes([GREEN, WHITE, RED], vertical=True),
    "jp": lambda: rect(X, Y, W, H, 0, WHITE) + disc(X + 56, Y + 36, 20, RED),
    "kr": lambda: rect(X, Y, W, H, 0, WHITE)
    + clipped("kr_disc", disc(X + 56, Y + 36, 18, WHITE), rect(X + 36, Y + 16, 40, 20, 0, RED),
              rect(X + 36, Y + 36, 40, 20, 0, BLUE), disc(X + 47, Y + 36, 9, RED), disc(X + 65, Y + 36, 9, BLUE))
    + "".join(group(rect(-9, -3, 18, 6, 1, BLACK), rect(-9, 5, 18, 6, 1, BLACK),
                    transform=f"translate({X + x} {Y + y}) rotate({a})")
              for x, y, a in ((20, 16, -33), (92, 16, 33), (20, 56, 33), (92, 56, -33))),
    "mx": lambda: stripes([GREEN, WHITE, RED], vertical=True) + disc(X + 56, Y + 36, 9, "#8A5A2B")
    + disc(X + 56, Y + 38, 5, GREEN),
    "nl": lambda: stripes([RED, WHITE, BLUE]),
    "pt": lambda: stripes([GREEN, RED], vertical=True, weights=[2, 3]) + disc(X + 45, Y + 36, 14, YELLOW)
    + rect(X + 39, Y + 28, 12, 16, 3, RED),
    "ru": lambda: stripes([WHITE, BLUE, RED]),
    "tr": lambda: rect(X, Y, W, H, 0, RED) + disc(X + 44, Y + 36, 20, WHITE) + disc(X + 50, Y + 36, 16, RED)
    + star(70, 36, 9, WHITE, angle=-18),
    "us": lambda: stripes([RED if i % 2 == 0 else WHITE for i in range(13)]) + rect(X, Y, 50, 39, 0, "#2B3A8F")
    + "".join(disc(X + 6 + 9.5 * c + (4.7 if r % 2 else 0), Y + 6 + 7 * r, 1.9, WHITE)
              for r in range(5) for c in range(5 if r % 2 == 0 else 4)),
}


def sprites():
    for code, drawing in DRAWINGS.items():
        plate = rect(X, Y, W, H, 12, "#fff")
        body = (rect(X, Y + 6, W, H, 12, INK) + clipped(f"plate_{code}", plate, drawing())
                + rect(X, Y, W, H, 12, "none", stroke=INK, stroke_width=4)
                + rect(X + 3, Y + 3, W - 6, 10, 6, WHITE, opacity=0.18))
        yield Sprite(f"flag_{code}", (120, 84), body, "a country's flag on the tournament's screens", density=2)
