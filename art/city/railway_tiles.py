"""The tiles of track, trains and obstacles. Hazard markings are the same everywhere: players learn them once."""

from mesh import mix
from style import CORAL, CREAM, INK, LEAF, PLUM, RED, SLATE, SUN, TEAL, WHITE

GROUT = "#8A5A48"


def tones(colour, spread=0.1):
    return [colour, mix(colour, WHITE, spread), mix(colour, INK, spread * 0.7)]


def paint(atlas, style):
    _track(atlas, style)
    _trains(atlas, style)
    _obstacles(atlas)
    _materials(atlas, style)


def _track(atlas, style):
    c = atlas.tile("track", (4, 4), (20, 22.5), style.verge)
    c.scatter(120, (0.15, 0.45), tones(style.verge, 0.14))
    c.rect(1.7, -1, 16.6, 25, style.ballast)
    for i in range(60):
        c.oval((1.8, 18.2)[i % 2], i * 0.38, c.random.uniform(0.3, 0.75), style.ballast)
    for _ in range(420):
        c.oval(c.random.uniform(1.5, 18.5), c.random.uniform(0, 22.5), c.random.uniform(0.14, 0.4),
               c.random.choice(tones(style.ballast, 0.18)), 0.8)
    for i in range(4):
        x, y = 2.9 + c.random.uniform(-0.25, 0.25), 1.4 + i * 5.625
        c.rect(x - 0.1, y + 0.4, 14.7, 3.0, INK, 0.6, opacity=0.22)
        c.rect(x, y, 14.2, 2.9, mix(style.sleeper, INK, 0.45), 0.5)
        c.rect(x, y, 14.2, 2.3, tones(style.sleeper, 0.08)[i % 3], 0.5)
        c.line(f"M{x + .6} {y + .3}h13M{x + 4 + i} {y + 1.3}h3.5", mix(style.sleeper, CREAM, 0.3), 0.18)
        for rail in (5.5, 14.5):
            c.rect(rail - 1.15, y + 0.45, 2.3, 1.4, SLATE, 0.3)
    for rail in (5.5, 14.5):
        c.rect(rail - 0.3, -1, 1.4, 25, INK, opacity=0.2)

    c = atlas.tile("verge", (2, 2), (20, 22.5), style.verge)
    c.scatter(110, (0.2, 0.55), tones(style.verge, 0.14))
    c = atlas.tile("ground", (2, 2), (20, 22.5), mix(style.stone, GROUT, 0.35))
    c.courses(20 / 3, 22.5 / 4, tones(style.stone, 0.09), 0.3)


def _dark_lamps(c, y):
    for x in (3.8, 14.2):
        c.oval(x, y, 1.9, CREAM)
        c.oval(x, y, 1.4, "#5D6794")
        c.oval(x - 0.4, y - 0.4, 0.45, "#B9C6EA")


def _trains(atlas, style):
    body, stripe, roof = style.metro
    c = atlas.tile("metro_side", (5, 2), (66, 19), body)
    c.band(11.5, 3.4, stripe)
    c.band(15.5, 0.7, SUN)
    c.band(17.4, 2, mix(body, INK, 0.35))
    for x in (3, 20.5, 29, 37.5, 56):
        c.window(x, 2.5, 7, 7, SLATE, radius=1.2, border=0.45)
    for x in (12, 46.5):
        c.rect(x, 1.2, 7, 16.5, SUN, 0.9, stroke=SLATE, stroke_width=0.4)
        c.line(f"M{x + 3.5} 1.4v16", SLATE, 0.3)
        for leaf in (0.9, 4.3):
            c.window(x + leaf, 3, 1.8, 6.5, SLATE, border=0.2)
    c = atlas.tile("metro_end", (2, 3), (18, 25), body)
    c.band(0, 4.4, roof)
    c.path("M0 14.5h5l4 2.2l4 -2.2h5v8h-18z", stripe)
    c.window(2.2, 5.8, 13.6, 7, INK, radius=1.6)
    c.rect(5.2, 2.2, 7.6, 2.6, INK, 0.8)
    c.text(9, 4.25, 2, "LOOP", SUN)
    c.oval(9, 19.3, 1.7, CREAM)
    c.text(9, 20.2, 2.5, "T", stripe)
    _dark_lamps(c, 18.5)
    c.band(22.5, 3, SLATE)

    body, stripe, roof = style.engine
    c = atlas.tile("engine_side", (4, 2), (66, 19), body)
    c.path("M0 11h66v4h-66z", stripe)
    c.band(17, 2, SLATE)
    for x in (4, 55):
        c.window(x, 2.2, 7, 6.5, INK, radius=1.2)
    for i in range(14):
        c.rect(16 + i * 2.5, 2.5, 1.3, 6, mix(body, INK, 0.45), 0.6)
    c = atlas.tile("engine_end", (2, 3), (18, 25), body)
    c.band(0, 4.4, roof)
    for x in (2, 9.8):
        c.window(x, 5, 6.2, 5.6, INK, radius=1.3)
    c.path("M0 12l9 4l9 -4v2.6l-9 4l-9 -4z", stripe)
    for i in range(3):
        c.rect(6.6, 19 + i * 1.1, 4.8, 0.6, INK, 0.3)
    _dark_lamps(c, 18.5)
    c.band(22.5, 3, SLATE)

    body, frame, _ = style.freight
    for name, cells, width, height in (("freight_side", (4, 2), 66, 19), ("freight_end", (2, 2), 18, 25)):
        c = atlas.tile(name, cells, (width, height), mix(body, INK, 0.35))
        for i in range(12):
            c.band(i * 2.1, 1.85, c.random.choice(tones(body, 0.09)))
        c.rect(0, 0, width, height, "none", stroke=frame, stroke_width=2.8)
        if width < height:
            c.line("M1 5H17L1 23H17L1 5", frame, 1.3)
            c.oval(9, 14, 3.2, CREAM, stroke=frame, stroke_width=0.7)
            c.text(9, 15.5, 4.2, "7", body)
        else:
            c.line("M1 18L24 1V18H42V1L65 18M24 1L42 18M42 1L24 18", frame, 1.3)

    c = atlas.tile("car_roof", (2, 2), (13, 33), "#F4F4F8")
    for i in range(8):
        c.band(i * 4.125 + 1.6, 0.5, "#C9CCE0")
    c.rect(4, -1, 5, 35, WHITE, stroke="#C9CCE0", stroke_width=0.35)
    c.rect(4.6, 12, 3.8, 9, "#A9AECB", 0.7)
    for i in range(5):
        c.rect(5.1, 13 + i * 1.55, 2.8, 0.7, "#6D7399", 0.3)
    c = atlas.tile("wheels", (3, 1), (66, 5), "#262B4A")
    c.rect(24, 0, 18, 3, "#4A5180", 0.8)
    for x in (7, 15, 51, 59):
        c.oval(x, 2, 3, "#7C84B0")
        c.oval(x, 2, 1.9, SLATE)
        c.oval(x, 2, 0.9, CORAL)


def _obstacles(atlas):
    c = atlas.tile("jump_board", (2, 1), (18, 6), RED)
    for x in (1.4, 7.1, 12.8):
        c.line(f"M{x} 4.5l1.9 -2.9l1.9 2.9", WHITE, 1.5)
    c = atlas.tile("roll_board", (2, 2), (18, 15), "#1F62E0")
    c.rect(0.9, 0.9, 16.2, 13.2, "none", 1.2, stroke=WHITE, stroke_width=0.8)
    c.line("M5 3.6l4 3.2l4 -3.2M5 8.2l4 3.2l4 -3.2", WHITE, 2)
    c = atlas.tile("hazard", (2, 1), (18, 4), SUN)
    for i in range(-1, 5):
        c.path(f"M{i * 4.5} 4l2.5 -4h2.2l-2.5 4z", INK)
    c = atlas.tile("stop", (1, 1), (10, 10), WHITE)
    c.oval(5, 5, 4, RED)
    c.rect(2.2, 4.1, 5.6, 1.8, WHITE, 0.4)
    c = atlas.tile("ramp", (2, 2), (18, 28), "#56331B")  # Dark planks, which stand out from pale paving.
    for i in range(7):
        c.band(i * 4, 3.6, c.random.choice(tones("#7A4C26", 0.1)))
    c.line("M5 17l4 -6l4 6", WHITE, 2.2)
    for x in (0, 16.4):
        c.rect(x, 0, 1.6, 28, TEAL)
    c = atlas.tile("speed_pad", (1, 2), (14, 22), "#FF8A1E")
    c.rect(1, 0.8, 12, 20.4, "#B8321E", 1.5)
    for i, colour in enumerate((WHITE, "#FFE98A", SUN)):
        c.line(f"M3.5 {7 + i * 5.8}l3.5 -4l3.5 4", colour, 2.1)
    c = atlas.tile("jump_pad", (1, 1), (10, 10), PLUM)
    for radius, colour in ((4, WHITE), (3.1, "#FF5FB0"), (2, WHITE), (1.2, SUN)):
        c.oval(5, 5, radius, colour)


def _materials(atlas, style):
    c = atlas.tile("masonry", (2, 2), (24, 24), mix(style.stone, GROUT, 0.35))
    c.courses(8, 4, [style.stone, mix(style.stone, WHITE, 0.25), mix(style.stone, GROUT, 0.12)], 0.35)
    c = atlas.tile("planks", (1, 1), (10, 10), "#B9B2B8")
    for i in range(4):
        c.rect(i * 2.5 + 0.12, -1, 2.26, 12, ("#FFFFFF", "#ECE8E8")[i % 2])
    c = atlas.tile("crate", (1, 1), (10, 10), "#D9995A")
    c.line("M0 3.3h10M0 6.6h10", "#A86B38", 0.25)
    c.line("M.6 .6H9.4V9.4H.6V.6L9.4 9.4", "#F5C585", 1.3)
    c = atlas.tile("leaves", (1, 1), (10, 10), "#EEEEEA")
    c.scatter(26, (0.9, 1.6), [WHITE, "#D8DAD8", "#F8F8F0"])
    c = atlas.tile("name", (3, 1), (36, 9), CREAM)
    c.rect(0.7, 0.7, 34.6, 7.6, mix(style.metal, INK, 0.45), 1.4)
    c.text(18, 6.5, 5.4, style.title, CREAM)

    c = atlas.tile("mural", (6, 3), (56, 22), mix(TEAL, WHITE, 0.1))
    for i in range(7):
        c.path(f"M28 25L{-24 + i * 16} -6h8z", CREAM, opacity=0.28)
    c.oval(28, 20, 11, CORAL)
    c.oval(28, 20, 8.5, SUN)
    for x, radius, colour in ((2, 9, PLUM), (54, 10, PLUM), (12, 6, LEAF), (44, 6.5, LEAF)):
        c.oval(x, 23, radius, colour, stroke=INK, stroke_width=0.45)
    for x, y, size in ((9, 7, 2), (47, 8, 2.4), (15, 13, 1.2), (41, 13.5, 1.2), (52, 3.5, 1), (4, 3, 1)):
        c.path(f"M{x} {y - size}Q{x} {y} {x + size} {y}Q{x} {y} {x} {y + size}Q{x} {y} {x - size} {y}"
               f"Q{x} {y} {x} {y - size}", CREAM)
    for dy, fill in ((0.6, INK), (0, CREAM)):
        c.text(28, 7 + dy, 5.6, style.title, fill, INK, tilt=-3)
