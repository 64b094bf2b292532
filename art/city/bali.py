"""Bali: palms, thatch, temple gates, rice terraces and the sea."""

import math
import random

import numpy as np

import props
from atlas import Canvas
from mesh import Mesh, mix
from railway_tiles import tones
from style import CORAL, CREAM, INK, LEAF, LOT_LENGTH, OUTSKIRTS, PLUM, SUN, TEAL, WHITE, Style

STYLE = Style(id="bali", title="BALI", sky="#22B4EC", fog="#E2F8E4", ballast="#F6E6C4", sleeper="#F7E6C8",
              verge="#86CE5E", stone="#EFD5AE", metal="#C9743A", canopy="thatch", block="#6E7480",
              metro=("#FFF1D0", "#DE4A35", "#4CCFC6"), engine=("#E8443A", "#FFC531", "#FFF0D2"),
              freight=("#8557DE", "#FFC531", "#C3A6F5"), cargo=("#FF9A2E", "#1FB5D6", "#F45D8C", "#FFC93D", "#3D7BE8"))
GRASS, SAND, BAMBOO, TIMBER = "#86CE5E", "#FBE7B4", "#E6C665", "#A86B3E"
JUNGLE = ("#4DB85C", "#6CCB5A", "#38A86C")


def paint(atlas):
    c = atlas.tile("thatch", (2, 2), (24, 20), "#B98544")
    for row in range(4, -1, -1):
        c.band(row * 4 + 2.6, 2, "#8E5F34", opacity=0.45)
        for i in range(26):
            c.rect(i * 0.95 - 0.3, row * 4 - 1, 1.05, c.random.uniform(4.2, 5.2),
                   c.random.choice(tones("#E9BE6E", 0.14)), 0.5)
    c = atlas.tile("shingles", (2, 2), (24, 20), "#B4523A")
    c.courses(3, 3.33, tones("#F08A5A", 0.12), 0.4)
    c = atlas.tile("temple", (2, 2), (20, 20), "#CF7550")
    c.courses(4, 1.67, tones("#F0996B", 0.08), 0.18)
    for y in (0, 17.4):
        c.band(y, 2.6, "#DAD3BE")
        c.line(f"M1 {y + 1.3}h19", "#9C9684", 1.1, stroke_dasharray="0.4 2.1")
    c.rect(6, 5, 8, 10, "#DAD3BE", 1.6)
    for i in range(6):
        c.oval(10 + 2 * math.cos(i * 1.047), 10 + 2.4 * math.sin(i * 1.047), 1.15, "#A8A18C")
    c.oval(10, 10, 1.3, SUN)
    c = atlas.tile("hut", (3, 2), (30, 18), "#C9A257")
    c.courses(3, 1.5, tones("#F5DC9C", 0.08), 0.22)
    for x in (3, 21):
        c.window(x, 5, 6, 6.5, TEAL, "#4A5C80", border=1.1)
    c.rect(11.8, 4, 6.4, 15, CORAL, 2.5, stroke=TIMBER, stroke_width=0.9)
    c.rect(0, 0, 30, 18, "none", stroke=TIMBER, stroke_width=1.8)
    c = atlas.tile("stall", (3, 2), (30, 18), "#8A5A44")
    c.band(11, 7, "#4CC9C0")
    c.text(15, 16.6, 4.6, "WARUNG", CREAM)
    for i, colour in enumerate((SUN, CORAL, LEAF, "#FF9A2E")):
        for dx, y in ((-1.9, 9.6), (0, 9.6), (1.9, 9.6), (-1, 7.9), (1, 7.9), (0, 6.3)):
            c.oval(4.5 + i * 7 + dx, y, 1.15, colour, stroke=mix(colour, INK, 0.3), stroke_width=0.2)
    c.band(10.4, 1.2, CREAM)
    c.rect(0, 0, 30, 18, "none", stroke=BAMBOO, stroke_width=1.8)
    c = atlas.tile("fence", (3, 1), (30, 8), "#3E9A58")
    for i in range(15):
        c.rect(i * 2 + 0.2, -1, 1.6, 10, c.random.choice(tones(BAMBOO, 0.14)), 0.5)
    for y in (1.8, 5.6):
        c.band(y, 0.7, TIMBER)
    c = atlas.tile("paddy", (2, 2), (20, 30), "#9BE0C0")
    for row in range(10):
        for column in range(6):
            c.oval(1.7 + column * 3.33, 1.5 + row * 3, 1.45, c.random.choice(tones("#A5DD55", 0.12)), 0.9)
    c = atlas.tile("sea", (2, 2), (60, 45), "#3ED2DC")
    c.rect(26, 0, 34, 45, "#2CC0DE", opacity=0.6)
    c.path("M0 0h9q5 6 0 11.25t0 11.25t0 11.25t0 11.25h-9z", WHITE)
    c.path("M0 0h5q5 6 0 11.25t0 11.25t0 11.25t0 11.25h-5z", SAND)
    for _ in range(12):
        c.line(f"M{c.random.uniform(16, 56)} {c.random.uniform(2, 36)}q1.5 3 0 6", WHITE, 0.8, opacity=0.7)
    c = atlas.tile("frond", (1, 2), (8, 20), WHITE)
    for i in range(9):
        c.line(f"M0 {i * 2.4 - 1}l4 2.4l4 -2.4", "#B5CDB8", 0.6)
    c.line("M4 0v20", "#FAFFD8", 0.6)
    c = atlas.tile("bark", (1, 1), (4, 10), "#C99A68")
    for i in range(4):
        c.band(i * 2.5, 0.7, "#9C6E48")
    c = atlas.tile("tunnel", (2, 2), (45, 44), "#B9AE8C")
    c.courses(9, 5.5, tones("#E6DDB8", 0.1), 0.5)
    c.band(26, 5, "#E08A5C")
    c.line("M2 28.5h45", SUN, 2, stroke_dasharray="0.5 4.5")
    for i in range(9):
        length = c.random.uniform(6, 21)
        c.line(f"M{2.5 + i * 5} 0v{length}", c.random.choice(JUNGLE), 2.6, stroke_dasharray="0.8 2")
    for name, width in (("cargo_side", 32), ("cargo_end", 18)):
        c = atlas.tile(name, (2, 2), (width, 21), "#9A94A8")
        for i in range(6):
            c.band(i * 3.5 + 0.2, 3.1, ("#FFFFFF", "#E9E6EC")[i % 2])
        c.rect(0, 0, width, 21, "none", stroke="#B4AEC0", stroke_width=3)
        c.oval(width / 2, 10.5, 5.6, "#8A84A6")
        for i in range(5):
            c.oval(width / 2 + 2.5 * math.sin(i * 1.257), 10.5 - 2.5 * math.cos(i * 1.257), 1.7, WHITE)
        c.oval(width / 2, 10.5, 1.1, "#8A84A6")


def leaves(count, length, colour, lift, droop):
    """A rosette of arching fronds, folded along the rib so that they show from every side."""
    frond = Mesh()
    width = length * 0.2
    middle, tip = np.array((0, lift * length, length * 0.5)), (0, (lift - droop) * length, length)
    for side in (-1, 1):
        edge = middle + (side * width, -width * 0.75, 0)
        for points, uvs, tint in ((((0, 0, 0), edge, middle), ((0.5, 0), (1, 0.5), (0.5, 0.5)), 0.85),
                                  ((middle, edge, tip), ((0.5, 0.5), (1, 0.5), (0.5, 1)), 1)):
            frond.face(points, "frond" + mix(colour, "#E6F56A", 0.12 + 0.12 * side), uvs, tint, [(0, 1, 0)] * 3, True)
    mesh = Mesh()
    for i in range(count):
        mesh.add(frond, turn=20 + 360 * i / count, scale=(1, 1.3 - i % 2 * 0.7, 1))
    return mesh


def palm(height, lean):
    mesh = Mesh()
    joints = [(lean * t * t, height * t, 0) for t in (0, 0.4, 0.75, 1)]
    for i, (a, b) in enumerate(zip(joints, joints[1:])):
        mesh.beam(a, b, 2.9 - i * 0.4, "bark", 2.3 - i * 0.35)
    mesh.lathe((lean, height - 3.4, 0), [(0, 0), (2.6, 1.4), (0, 3.6)], "#8A5A34", 4)
    return mesh.add(leaves(7, 19, "#3FBA55", 0.26, 0.45), joints[-1])


def fern(colour="#45BE62"):
    return leaves(5, 9, colour, 0.8, 0.1)


def roof(mesh, half, y, height, paint, ridge=0.0):
    """A hipped roof with flared eaves around the origin; `ridge` stretches it along z."""
    x, z = (-half, half), (-half - ridge, half + ridge)
    mesh.box(x, (y, y + height * 0.3), z, paint, "flru", half * 0.4, occlusion=0.3, under=TIMBER)
    x, z = np.array(x) * 0.6, (z[0] + half * 0.4, z[1] - half * 0.4)
    mesh.box(x, (y + height * 0.3, y + height), z, paint, "flr", half * 0.6 - 0.01, occlusion=0)


def hut(wall, covering, stilts=4):
    mesh = Mesh()
    mesh.box((-14, 14), (0, stilts), (-17, 17), "planks" + TIMBER, "flt")
    mesh.box((-12, 12), (stilts, stilts + 19), (-15, 15), wall, "fl", occlusion=0.2)
    roof(mesh, 18, stilts + 18, 21, covering, 4)
    return mesh


def pagoda(tiers, half=15):
    mesh = Mesh()
    mesh.block((-half, half), (0, 5), (-half, half), "masonry", faces="flr")
    mesh.box((-half * 0.65, half * 0.65), (5, 23), (-half * 0.65, half * 0.65), "temple", "flr")
    for i in range(tiers):
        size, y = half * (1.15 - 0.75 * i / tiers), 22 + i * 10
        mesh.box((-size, size), (y, y + 6.5), (-size, size), "thatch#C4A08C", "flr", size * 0.62)
        mesh.box((-size * 0.4, size * 0.4), (y - 2, y), (-size * 0.4, size * 0.4), "planks#F2825C", "flr", -size * 0.6)
        mesh.box((-size * 0.38, size * 0.38), (y + 6.5, y + 10), (-size * 0.38, size * 0.38), SUN, "flr")
    mesh.lathe((0, 22 + tiers * 10, 0), [(3.4, 0), (1.2, 3), (0, 9)], SUN, 4)
    return mesh


def split_gate():
    """Two halves of a stepped spire with a path between them."""
    half = Mesh()
    for i, (width, low, high) in enumerate(((14, 0, 17), (11, 17, 30), (8, 30, 40), (5, 40, 48))):
        depth = 5 - i * 0.8
        half.box((4, 4 + width), (low, high - 2), (-depth, depth), "temple", "flr", occlusion=0.3)
        half.box((3.9, 5.5 + width), (high - 2, high), (-depth - 1, depth + 1), "#E4DDC8", occlusion=0)
        half.face([(2.5 + width, high, -depth), (5.5 + width, high, -depth), (7 + width, high + 5, -depth)], SUN)
    half.box((4, 7), (48, 57), (-1.5, 1.5), "#E4DDC8", "flr", 1.3)
    return Mesh().add(half).add(half, mirror=True)


def festival_pole():
    """A tall bamboo that bows over the track with a lantern at its tip."""
    mesh = Mesh()
    joints = [(0, 0, 0), (0, 42, 0), (-3, 62, 0), (-9, 71, 0), (-15, 69, 0)]
    for i, (a, b) in enumerate(zip(joints, joints[1:])):
        mesh.beam(a, b, 1.5 - i * 0.25, BAMBOO, 1.25 - i * 0.25)
    mesh.lathe((-15, 59, 0), [(0, 0), (2.4, 4), (0, 10)], (CORAL, SUN), 4)
    for i in range(5):
        mesh.face([(-0.6, 20 + i * 4.4, 0), (-0.6, 24.4 + i * 4.4, 0), (-5, 21 + i * 4.4, 0)], (SUN, CORAL)[i % 2])
    return mesh


def surfboard(colour):
    mesh = Mesh()
    outline = [(1.4, 0), (2.3, 7), (1.7, 13), (0, 17), (-1.7, 13), (-2.3, 7), (-1.4, 0)]
    mesh.face([(x, y, 0) for x, y in outline], colour)
    mesh.face([(x * 0.25, y, -0.3) for x, y in outline], CREAM)
    return mesh


def boat():
    mesh = Mesh()
    mesh.box((-1.5, 1.5), (0, 4), (-9, 9), CREAM, taper=(-1.5, -4), top=TIMBER)
    mesh.beam((0, 4, 0), (0, 32, 0), 0.7, TIMBER)
    for i, colour in enumerate((CORAL, CREAM, SUN)):
        mesh.face([(0, 6, 0), (-16 + i * 5.3, 18 + i * 4.6, 0), (-10.7 + i * 5.3, 22.6 + i * 4.6, 0)][::-1], colour)
    return mesh


def crown():
    return Mesh().add(pagoda(2), scale=0.36)


def verge(rng, length=LOT_LENGTH, wall="fence", coast=False):
    """The fence and the land behind it, which every lot stands on."""
    mesh, z = Mesh(), (0, length)
    mesh.floor((29, 35), -0.3, z, "verge", (20, 45), (0, 0.6, 0.6, 0))
    mesh.box((34, 36), (0, 7), z, wall, "l", tiling=(30 if wall == "fence" else 11, 8))
    mesh.box((33.5, 36.5), (7, 8), z, BAMBOO if wall == "fence" else "#E4DDC8", "lt", occlusion=0.2)
    if coast:
        mesh.floor((35, 58), 0, z, SAND)
        mesh.floor((58, 130), 0, z, "sea", (72, 45))
        mesh.floor((130, OUTSKIRTS), 0, z, "#33C7DD")
        return mesh
    mesh.floor((35, 110), 0, z, "verge", (75, 45))
    mesh.floor((110, OUTSKIRTS), 0, z, GRASS)
    mesh.add(props.foliage(rng.uniform(28, 36), rng.choice(JUNGLE), 7), (rng.uniform(120, 140), -2, length / 2))
    mesh.add(props.foliage(rng.uniform(14, 19), JUNGLE[1], 6), (100, -1, rng.choice((4, length - 4))))
    return mesh.add(props.foliage(6, rng.choice(JUNGLE), 5), (41, 2, rng.uniform(8, length - 8)))


def village(rng):
    mesh = verge(rng).add(hut("hut", "thatch", 8), (56, 0, 26))
    return mesh.add(palm(50, -7), (51, 0, 66)).add(fern("#F2708A"), (41, 5, 54))


def temple(rng):
    mesh = verge(rng, wall="temple").add(pagoda(5), (58, 0, 50))
    return mesh.add(props.parasol(24, 6, (SUN, CREAM)), (41, 0, 18)).add(props.tree(34, "#F9A8C8"), (54, 0, 10))


def beach(rng):
    mesh = verge(rng, coast=True).add(palm(44, -7), (51, 0, 14)).add(boat(), (rng.uniform(76, 92), 0, 60))
    for i, colour in enumerate((CORAL, TEAL, PLUM)):
        mesh.add(surfboard(colour), (39.5 + i * 4.8, 0, 44 + i * 2))
    return mesh.add(props.parasol(18, 9, (CORAL, CREAM)), (47, 0, 74))


def terraces(rng):
    mesh = verge(rng)
    for i in range(4):
        y, radius = 9 + i * 9, 44 - i * 9
        mesh.lathe((84, y - 9, 45), [(radius + 2, 0), (radius, 9)], "leaves", 9, ["#4E9E58", "#8FD65A"])
        ring = [(math.cos(math.tau * j / 9), math.sin(math.tau * j / 9)) for j in range(9)]
        mesh.face([(84 + radius * c, y, 45 + radius * s) for c, s in ring], "paddy",
                  [(0.5 + c / 2, 0.5 + s / 2) for c, s in ring])
    return mesh.add(hut("hut", "thatch"), (84, 36, 45), scale=0.55).add(palm(42, -4), (48, 0, 84))


def gateway(rng):
    mesh = verge(rng, wall="temple").add(split_gate(), (57, 0, 36), 25)
    return mesh.add(festival_pole(), (38, 0, 10)).add(props.tree(44, "#5FC660"), (56, 0, 76))


def market(rng):
    mesh = verge(rng).add(hut("stall", "shingles", 6), (54, 0, 24))
    for z, colours in ((58, (PLUM, SUN)), (78, (TEAL, CREAM))):
        mesh.add(props.parasol(22, 9, colours), (45, 0, z)).add(props.crate(9), (43, 0, z - 4))
    return mesh.add(palm(54, -5), (66, 0, 66))


def grove(rng):
    mesh = verge(rng).add(palm(56, -10), (54, 0, 18)).add(palm(38, 5), (48, 0, 62))
    return mesh.add(props.foliage(15, JUNGLE[2], 7), (66, 0, 40)).add(fern("#FF9A4A"), (41, 5, 40))


def villa(rng):
    mesh = verge(rng, wall="temple").add(hut("hut", "shingles", 5), (57, 0, 46), scale=1.1)
    mesh.add(hut("hut", "shingles", 0.1), (57, 35, 46), scale=0.62)
    return mesh.add(festival_pole(), (38, 0, 80)).add(props.tree(30, "#FF8F6B"), (46, 0, 10))


def filler(rng):
    return verge(rng, LOT_LENGTH / 2).add(palm(rng.uniform(38, 48), -5), (49, 0, 22))


LOTS = (village, temple, beach, terraces, gateway, market, grove, villa)


def terminus():
    """The temple behind the runner on the home screen."""
    mesh = Mesh().add(pagoda(5, 17), (0, 14, 30))
    mesh.box((-30, 30), (0, 14), (5, 50), "temple", "f", tiling=(15, 14))
    wing = Mesh().add(props.foliage(30, JUNGLE[0], 8), (52, 0, 40)).add(props.foliage(22, JUNGLE[2], 8), (84, 0, 10))
    wing.add(palm(44, -7), (35, 0, -50)).add(pagoda(3, 11), (30, 0, -5))
    return mesh.add(wing).add(wing, mirror=True)


def start_ornament():
    return props.parasol(21, 5.5, (SUN, CREAM))


def skyline(index):
    """A stretch 400 wide. The first two are wooded hills, the third the volcano behind them."""
    mesh = Mesh("backdrop")

    def land(outline, colours, z):
        for (x0, y0), (x1, y1), colour in zip(outline, outline[1:], colours):
            mesh.face([(x0, -200, z), (x1, -200, z), (x1, 0, z), (x0, 0, z)], STYLE.fog)
            props.gradient(mesh, [(x0, 0, z), (x1, 0, z), (x1, y1, z), (x0, y0, z)], STYLE.fog, colour, (0, 90))

    if index == 2:
        lit, dark = "#A5C4EE", "#7FA3DE"
        land([(-200, 70), (-120, 110), (-62, 175), (-26, 240), (-8, 231), (8, 236), (24, 243), (64, 170), (125, 108),
              (200, 70)], [lit] * 4 + [dark] * 5, 0)
        return mesh.add(props.cloud(110, [(-0.3, 0.16), (0.28, 0.17), (0, 0.22)], "#DDF0FA"), (44, 160, -6))
    for z, height, colour in ((0, 95, "#7CD0B0"), (-8, 62, "#5FC48E")):
        xs = np.linspace(-200, 200, 17)
        ys = height + 26 * np.sin((xs + 200) * math.tau / 400 * (1 + (index + (z < 0)) % 2)) * (1 if z else -1)
        land(list(zip(xs, ys)), [colour] * 16, z)
    for i in range(5):
        x, y, half = 80 - 170 * index, 70 + i * 15, 24 - i * 4
        mesh.face([(x - half, y, -4), (x + half, y, -4), (x, y + 22, -4)], "#58A9A6")
    return mesh


def icon():
    c = Canvas(64, 64)
    outlined = dict(stroke=INK, stroke_width=1.6, stroke_linejoin="round")
    c.rect(2, 2, 60, 60, "#FFB866", 13)
    c.oval(32, 36, 15, "#FFE98A")
    c.band(40, 12, TEAL, transform="translate(2 0) scale(.9375 1)")
    c.path("M2 50q30 -7 60 0q0 12 -13 12h-34q-13 0 -13 -12z", SAND)
    c.rect(38, 40, 12, 13, CORAL, **outlined)
    for i in range(3):
        half, y = 13 - i * 3, 41 - i * 9
        c.path(f"M{44 - half} {y}h{2 * half}q{4 - half} -3 {-half} -12q-4 9 {-half} 12z", "#8A5A44", **outlined)
    c.line("M14 54q-1 -18 6 -31", INK, 5.6)
    c.line("M14 54q-1 -18 6 -31", "#C99A68", 2.8)
    for angle in (-205, -155, -95, -35, 20):
        c.path("M20 22q7 -7 14 0q-7 3 -14 0z", LEAF, transform=f"rotate({angle} 20 22)", **outlined)
    c.rect(2, 2, 60, 60, "none", 13, stroke=INK, stroke_width=3)
    return c
