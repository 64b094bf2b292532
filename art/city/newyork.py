"""New York: brick and brownstone, awnings, water towers and yellow cabs."""

import random

import props
from atlas import Canvas
from mesh import Mesh, mix
from railway_tiles import tones
from style import CORAL, CREAM, INK, LEAF, LOT_LENGTH, OUTSKIRTS, PLUM, SLATE, SUN, TEAL, WHITE, Style

STYLE = Style(id="newyork", title="NEW YORK", sky="#3D9BF0", fog="#FBE3CB", ballast="#E6DEE4", sleeper="#F2E2CC",
              verge="#D9C09E", stone="#EDD2B0", metal="#2A9D8F", canopy="planks#3DB5A4", block="#7E5A50",
              metro=("#E6ECF8", "#1E7BEA", "#C5D2EE"), engine=("#FFB81F", "#E5392F", "#58608F"),
              freight=("#D8432F", "#7E2A2C", "#E9B99A"), cargo=("#14BDB6", "#FF8A2B", "#8B5CE8", "#58C84F", "#2F8CF5"))
WALLS = ("#DD8068", "#F2CD8E", "#84C4C2", "#B993B4")
SHOPS = (("PIZZA", CORAL), ("BAGELS", TEAL), ("RECORDS", PLUM))
STREET = 2  # The height of the pavement.


def paint(atlas):
    for i, wall in enumerate(WALLS):
        c = atlas.tile(f"facade{i}", (3, 2), (42, 28), wall)
        c.courses(3, 1.4, tones(wall, 0.09), 0.16)
        for y in (0, 14):
            c.band(y + 13, 1, mix(wall, CREAM, 0.55))
            for x in (4, 18, 32):
                glass = c.random.choice(("#6BA3D6", "#6BA3D6", "#5C8CC4", "#FFE3A0"))
                c.window(x, y + 3, 6, 7.6, CREAM, glass, 2.2 if i % 2 else 0.3, 0.7)
                c.line(f"M{x} {y + 7}h6M{x + 3} {y + 3}v7.6", CREAM, 0.4)
                c.rect(x - 1.2, y + 11.2, 8.4, 1, INK, opacity=0.2)
                if c.random.random() < 0.35:
                    c.rect(x - 0.6, y + 9.4, 7.2, 1.6, LEAF, 0.8)
                    c.rect(x - 0.8, y + 10.5, 7.6, 1.3, CORAL, 0.3)
        c.band(0, 28, CREAM, opacity=0.14)  # Scenery stays paler than anything on the track.
    for i, (name, colour) in enumerate(SHOPS):
        c = atlas.tile(f"shop{i}", (3, 2), (42, 22), mix(colour, CREAM, 0.3))
        c.rect(2, 0.8, 38, 6.2, CREAM, 1)
        c.text(21, 5.9, 5.4, name, mix(colour, INK, 0.2))
        for x, width, height in ((2.5, 13, 9), (18.5, 5, 12), (26.5, 13, 9)):
            c.window(x, 10, width, height, CREAM, "#6BA3D6")
    c = atlas.tile("glass", (2, 2), (30, 40), "#DCE8F2")
    for row in range(5):
        for column in range(4):
            c.rect(0.7 + column * 7.4, 1 + row * 8, 6.4, 6, c.random.choice(("#86BCE8", "#9FD0F2", "#74A9DE")), 0.4)
    c = atlas.tile("awning", (1, 1), (8, 4), WHITE)
    for i in range(4):
        c.rect(i * 2, 0, 1, 4, CORAL)
    c = atlas.tile("parapet", (4, 1), (45, 8), "#B9776A")
    c.courses(3.2, 1.6, tones("#D48F78", 0.1), 0.2)
    for x, word, colour in ((11, "ZOOM", SUN), (33, "hey!", "#6FE3DA")):
        c.text(x, 6.4, 5.6, word, colour, "#5B3FA8", tilt=-4)
    c.band(0, 8, CREAM, opacity=0.25)
    c = atlas.tile("billboard", (3, 2), (36, 20), CREAM)
    c.rect(1, 1, 34, 18, "#9A7BE6", 1)
    c.oval(9.5, 10, 6.8, "#F2B66B")
    c.oval(9.5, 9.6, 6, "#FF9EC4")
    c.oval(9.5, 10, 2.1, "#9A7BE6")
    c.line("M6 7l1 -.8M11 5.5l1.2 .4M13.5 9l.3 1.2M6 12l.8 1M11 13.6l1.2 -.4", WHITE, 0.6)
    c.text(25.5, 9, 5.6, "BIG", SUN, INK)
    c.text(25.5, 15.5, 5.6, "BITE", CREAM, INK)
    c = atlas.tile("tunnel", (2, 2), (45, 44), "#A79FC0")
    c.courses(5, 2.75, tones("#D5CFE2", 0.1), 0.3)
    c.band(10, 3, TEAL)
    c.band(36, 8, "#3E8D93")
    for x, colour in ((5, CORAL), (27, SUN)):
        c.rect(x, 17, 13, 15, colour, 0.5, stroke=CREAM, stroke_width=1)
        c.oval(x + 6.5, 23, 3.6, CREAM)
        c.rect(x + 2.5, 28.3, 8, 1.4, SLATE, 0.7)
    c = atlas.tile("cargo_side", (2, 2), (32, 21), WHITE)
    for i in range(12):
        c.rect(1.9 + i * 2.45, 1.5, 1.1, 18, "#C3C3D4", 0.4)
    c.rect(6, 7, 20, 7, WHITE, 1)
    c.text(16, 12.4, 5.2, "HAUL", SLATE)
    c = atlas.tile("cargo_end", (2, 2), (18, 21), WHITE)
    for x in (1.3, 9.3):
        c.rect(x, 1.4, 7.4, 18.2, "#D6D6E2", 0.5, stroke="#8E8EAA", stroke_width=0.35)
        c.line(f"M{x + 2.2} 1v19M{x + 5.2} 1v19", WHITE, 0.6)
        c.line(f"M{x + 2.2} 12h1.6M{x + 5.2} 13.5h1.4", SLATE, 0.6)
    c = atlas.tile("clock", (1, 1), (10, 10), STYLE.metal)
    c.oval(5, 5, 4, CREAM)
    c.line("M5 2.2V5l2 1.2", INK, 0.6)


def crown():
    mesh = Mesh()
    mesh.lathe((0, 0, 0), [(7, 0), (6, 4), (2, 8), (0, 14)], "#5CC4AE", 6)
    return mesh


def water_tower():
    mesh = Mesh()
    mesh.box((-4, 4), (0, 5), (-4, 4), "#6F6688", "flr", 1)
    mesh.lathe((0, 5, 0), [(5.8, 0), (5.4, 10)], "planks#CE9560", 7)
    mesh.lathe((0, 15, 0), [(6.8, 0), (0, 5)], "#B85C4E", 7)
    return mesh


def taxi():
    mesh = Mesh()
    mesh.box((-4, 4), (0, 2), (1.5, 16.5), INK, "fl")
    mesh.block((-4.5, 4.5), (1.5, 6), (0, 18), SUN, 1, "fl")
    mesh.box((-3.6, 3.6), (6, 9.4), (4, 14), "#6BA3D6", "flt", (0.6, 1.6), top=SUN)
    mesh.box((-1.5, 1.5), (9.4, 10.6), (8.3, 9.7), WHITE, "flt")
    return mesh


def building(mesh, x, z, floors, wall, shop=None):
    """A walk-up whose front is at `x`, with `floors` pairs of floors over the ground floor. Returns its height."""
    span, base, top = (x, x + 42), STREET + 22, STREET + 22 + 28 * floors
    facade = f"facade{wall}"
    mesh.box(span, (STREET, base), z, facade if shop is None else f"shop{shop}", "fl", occlusion=0.7)
    mesh.box(span, (base, top), z, facade, "fl", tiling=(42, 28), occlusion=0.15)
    trim = mix(WALLS[wall], CREAM, 0.7)
    mesh.box(span, (top, top + 2.5), z, mix(trim, SLATE, 0.2), "fl", -2, occlusion=1)
    mesh.box((x - 2, x + 44), (top + 2.5, top + 4.5), (z[0] - 2, z[1] + 2), trim, "flt", occlusion=0,
             top="ground" + mix(WALLS[wall], "#C8C8F0", 0.6))
    if shop is not None:
        awning = Mesh()
        half = (z[1] - z[0]) / 2 - 2
        awning.box((-half, half), (13, 14.5), (-6, 0), "awning", "fr", occlusion=0)
        awning.quad([(-half, 14.5, -6), (half, 14.5, -6), (half, 17, 0), (-half, 17, 0)], "awning")
        mesh.add(awning, (x, 0, sum(z) / 2), 90)
    return top + 4.5


def street(rng, length=LOT_LENGTH, paving="ground"):
    """The parapet, the pavement and the block behind, which every lot stands on."""
    mesh, z = Mesh(), (0, length)
    mesh.floor((29, 35), -0.3, z, "verge", (20, 45), (0, 0.8, 0.8, 0))
    mesh.box((34, 36), (0, 7), z, "parapet", "l", tiling=(45, 8))
    mesh.box((33.4, 36.6), (7, 8.2), z, CREAM, "lt", occlusion=0.3)
    mesh.floor((36, 96), STREET, z, paving, (60, 45))
    mesh.floor((96, OUTSKIRTS), STREET, z, "#BDAFB8")
    for x in (104, 165):
        wall = rng.randrange(len(WALLS))
        mesh.box((x, x + 48), (STREET, rng.choice((58, 72, 86))), (6, length - 12), f"facade{wall}", "flt",
                 tiling=(60, 40), top=mix(WALLS[wall], "#B9B0CE", 0.6))
    return mesh


def shops(rng):
    mesh = street(rng)
    building(mesh, 52, (2, 44), 1, rng.randrange(4), 0)
    top = building(mesh, 46, (46, 88), 1, rng.randrange(4), 1)
    mesh.add(props.lamp_post(STYLE.metal), (39, STREET, 20))
    return mesh.add(water_tower(), (57, top, 62))


def tenements(rng):
    mesh = street(rng)
    top = building(mesh, 48, (2, 44), 1, 0, 2)
    building(mesh, 53, (46, 88), 2, rng.choice((1, 2)))
    for y in (25, 39):  # The fire escape.
        mesh.box((43.5, 48), (y, y + 3), (12, 34), "planks#5E6690", "fltu")
    mesh.beam((45, 27, 15), (45, 39, 31), 1.4, "#5E6690")
    return mesh.add(water_tower(), (60, top, 16))


def park(rng):
    mesh = street(rng, paving="leaves#93D46C")
    for x, z, height, colour in ((46, 16, 38, "#6CCB5E"), (66, 44, 48, "#F5A843"), (45, 70, 34, "#8BD45C")):
        mesh.add(props.tree(height, colour), (x, STREET, z))
    return mesh.add(props.parasol(16, 8, (SUN, "#4C9BE8")), (43, STREET, 44))


def billboard(rng):
    mesh = street(rng)
    building(mesh, 50, (46, 88), 1, rng.randrange(4), rng.randrange(3))
    sign = Mesh()
    for x in (-11, 11):
        sign.beam((x, 0, 1.5), (x, 28, 1.5), 1.8, STYLE.metal)
    sign.box((-18, 18), (26, 46), (0, 1), CREAM, front="billboard", occlusion=0)
    sign.box((-19, 19), (24.5, 26), (-2.5, 1), STYLE.metal)
    return mesh.add(sign, (53, STREET, 18), 18).add(taxi(), (44, STREET, 24))


def tower(rng):
    mesh = street(rng)
    mesh.block((50, 96), (STREET, 26), (8, 82), f"shop{rng.randrange(3)}", 1.5, "fl", CREAM, tiling=(40, 24))
    for inset, y in ((4, (26, 76)), (11, (76, 104))):
        mesh.block((50 + inset, 98 - inset), y, (10 + inset * 1.4, 80 - inset * 1.4), "glass", 2, "fl", CREAM,
                   tiling=(28, 40), occlusion=0.3)
    mesh.lathe((74, 104, 45), [(11, 0), (4, 10), (0, 34)], "#DCE8F2", 4, turn=0.785)
    return mesh.add(props.tree(26), (42, STREET, 8)).add(taxi(), (43, STREET, 50))


def brownstones(rng):
    mesh = street(rng)
    for z, x, wall in (((2, 44), 55, 3), ((46, 88), 52, 0)):
        building(mesh, x, z, 1, wall)
        mesh.box((x - 5, x), (STREET, 44), (z[0] + 8, z[0] + 34), f"facade{wall}", "flt", tiling=(42, 22), top=CREAM,
                 front=WALLS[wall])
    return mesh.add(props.tree(30, "#F7A9C4"), (42, STREET, 24)).add(props.tree(28), (42, STREET, 72))


def diner(rng):
    mesh = street(rng)
    mesh.block((48, 90), (STREET, 26), (6, 48), "shop0", 2.5, "fl", CREAM)
    mesh.beam((41, STREET, 8), (41, 34, 8), 1.4, STYLE.metal)
    mesh.disc((41, 37, 7), 6, "clock", 12)
    building(mesh, 50, (50, 88), 2, 1, 2)
    return mesh.add(props.parasol(15, 6, (CORAL, CREAM)), (42, STREET, 30))


def festival(rng):
    mesh = street(rng)
    building(mesh, 47, (2, 44), 1, 2, 1)
    building(mesh, 54, (46, 88), 1, 1, 0)
    z = rng.uniform(15, 75)
    for x in (-38, 38):
        mesh.beam((x, 0, z), (x, 76, z), 1.6, STYLE.metal, 0.9)
    return mesh.add(props.bunting(38, 75, 7, 14), (0, 0, z))


def filler(rng):
    return street(rng, LOT_LENGTH / 2).add(props.tree(32), (46, STREET, 22))


LOTS = (shops, tenements, park, billboard, tower, brownstones, diner, festival)


def terminus():
    """The station front behind the runner on the home screen."""
    mesh = Mesh()
    mesh.box((-26, 26), (0, 56), (0, 30), "facade0", tiling=(42, 28), top=CREAM)
    mesh.block((-28, 28), (56, 59), (-2, 30), CREAM, faces="flru")
    mesh.box((-9, 9), (59, 74), (0, 18), "masonry")
    mesh.disc((0, 66.5, -0.4), 6.5, "clock", 16)
    mesh.add(crown(), (0, 74, 9), scale=1.5)
    wing = Mesh()
    wing.box((26, 110), (0, 46), (5, 30), "facade1", "f", tiling=(42, 24))
    wing.block((26, 110), (46, 49), (3, 30), CREAM, faces="fu")
    wing.block((44, 84), (0, 78), (60, 90), "glass", 2, "fl", CREAM, tiling=(30, 36))
    wing.block((51, 77), (78, 102), (64, 90), "glass", 2, "fl", CREAM, occlusion=0.3)
    wing.add(props.tree(38), (33, 0, -24))
    return mesh.add(wing).add(wing, mirror=True).add(water_tower(), (-36, 49, 12))


def start_ornament():
    return Mesh().add(props.lamp_post(STYLE.metal), scale=0.85)


def _silhouette(mesh, x, y, z, colour):
    corners = [(x[0], y[0], z), (x[1], y[0], z), (x[1], y[1], z), (x[0], y[1], z)]
    props.gradient(mesh, corners, STYLE.fog, colour, (0, 130))


def skyline(index):
    """A stretch of towers, 400 wide. The first two are the near layer, the third the far one."""
    mesh, rng = Mesh("backdrop"), random.Random(index)
    far = index == 2
    colour = "#B4C3EE" if far else "#8FA3E0"
    for i in range(8):
        left, right = -200 + i * 50, -150 + i * 50
        top = rng.uniform(150, 235) if far else rng.uniform(90, 190)
        tiers = [(0, -200, top), (8, top, top + 16)]
        if i == 2 + index * 2:
            tiers = [(0, -200, 170), (7, 170, 215), (14, 215, 240), (20, 240, 256), (24, 256, 296)]
        for inset, low, high in tiers[:1 if i % 3 == 0 and len(tiers) == 2 else None]:
            a, b = left + inset, right - inset
            split = a + (b - a) * 0.4
            for x0, x1, tone in ((a, split, mix(colour, "#FFE9DC", 0.45)), (split, b, colour)):
                for y0, y1 in ((low, 0), (0, high)) if low < 0 else ((low, high),):
                    _silhouette(mesh, (x0, x1), (y0, y1), 0, tone)
        for x in () if far else (left + 26, left + 37):
            _silhouette(mesh, (x, x + 4), (20, tiers[0][2] - 10), -2, "#D5DFFA")
    return mesh


def icon():
    c = Canvas(64, 64)
    c.rect(2, 2, 60, 60, "#62B4F7", 13)
    c.oval(47, 17, 7, SUN)
    for x, y, width, colour in ((8, 30, 15, CORAL), (41, 33, 15, PLUM), (23, 22, 18, CREAM)):
        c.rect(x, y, width, 58 - y, colour, 1, stroke=INK, stroke_width=1.6)
        for row in range(int((52 - y) / 6)):
            c.line(f"M{x + 4} {y + 5 + row * 6}h{width - 8}", "#3F74B5", 2.2, stroke_dasharray="0.6 3.6")
    c.path("M26 22v-5h3.5l2.5 -10l2.5 10h3.5v5z", CREAM, stroke=INK, stroke_width=1.6, stroke_linejoin="round")
    c.path("M3 53h58q-3 9 -12 9h-34q-9 0 -12 -9z", SLATE)
    c.path("M19 57v-5q0 -2 4 -2l3 -5h12l3 5q4 0 4 2v5z", SUN, stroke=INK, stroke_width=1.6, stroke_linejoin="round")
    c.path("M26 50l1.6 -3h8.8l1.6 3z", "#3F74B5")
    c.rect(2, 2, 60, 60, "none", 13, stroke=INK, stroke_width=3)
    return c
