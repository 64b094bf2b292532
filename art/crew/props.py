"""Boards, their upgrades and what the runner carries. Each is modelled around the attach point that it hangs from."""

from collections import namedtuple
from math import cos, pi, sin

from mathutils import Vector

from palette import BLUE, CORAL, CREAM, INK, NAVY, ORANGE, PINK, PLUM, RED, SKY, STEEL, SUN, TEAL, WHITE
from shapes import Face, Point, Shape, ball, bolt, box, join, lathe, loft, oval, plate, slab, star, tube

# `lamps`, when a prop has them, are a second part of its mesh in a material of their own that shines unlit.
Prop = namedtuple("Prop", "shape attach_points lamps", defaults=({}, None))


def deck(stations, rail, belly):
    """Sweeps (z, half width, rise, colour) stations from tail to nose; the riding surface is at y = 0."""
    section = (-0.8, 0), (0.8, 0), (1, -0.2), (0.75, -0.48), (-0.75, -0.48), (-1, -0.2)
    rings = [[(x * width, y + rise, z) for x, y in section] if width else [(0, rise - 0.2, z)]
             for z, width, rise, _ in stations]
    shape = loft(rings, [station[3] for station in stations]).creased(35)
    strips = rail, None, rail, belly, belly, belly
    return Shape(shape.points, (face._replace(colour=strips[i % 6] or face.colour)
                                for i, face in enumerate(shape.faces)))


def inlay(outline, colour, z=0.0, layer=1):
    return plate(outline, colour).turned(90).scaled(1, -1, 1).at(0, 0.03 * layer, z)


def hover_pad(x, z, colour=STEEL):
    return lathe([(0, -0.8, SKY), (0.6, -0.72, colour), (0.85, -0.72), (0.7, -0.4)], 8).creased(40).at(x, 0, z)


def fin(colour, edge):
    return slab([(-0.7, 0), (0.6, 1.2), (1.15, 1.25), (0.8, 0)], 0.18, colour, edge).turned(yaw=90)


def coil(radius, height, turns, wire, colour):
    steps = turns * 6
    return tube([((radius * cos(i * pi / 3), height * i / steps, radius * sin(i * pi / 3)), wire, colour)
                 for i in range(steps + 1)], 4, across=(0, 1, 0))


def rocket(colour, trim, sides=10):
    """Points up, with the mouth of its nozzle at y = -2."""
    return lathe([(0, -1.6, ORANGE), (0.55, -2, INK), (0.7, -2, STEEL), (0.42, -1.35, trim), (0.78, -1.25),
                  (0.82, -0.85, colour), (0.85, 0.1), (0.8, 0.8, trim), (0.5, 1.5), (0, 1.95)], sides).creased(50)


def board_default():
    stations = [(-4.1, 0, 0.4, CORAL), (-3.8, 1.05, 0.35, CORAL), (-3, 1.55, 0.05, CREAM), (-2.6, 1.65, 0, SUN),
                (-2.2, 1.72, 0, TEAL), (0, 1.85, 0, TEAL), (2.2, 1.72, 0, SUN), (2.6, 1.62, 0, CREAM),
                (3, 1.5, 0.06, CORAL), (3.7, 1.2, 0.3, CORAL), (4.2, 0.65, 0.55, CORAL), (4.35, 0, 0.65, CORAL)]
    return Prop(deck(stations, CREAM, NAVY) + inlay(star(1.15), SUN) + hover_pad(0, 2) + hover_pad(0, -2),
                {"Attach_Trail": (0, -0.3, -4)})


def board_manta():
    stations = [(-3.6, 0, 0, PINK), (-3, 0.8, 0, PINK), (-2, 1.3, 0, PLUM), (-0.9, 2.2, 0, PLUM), (-0.5, 3.3, 0, PLUM),
                (0.6, 3, 0, PLUM), (2, 2, 0, PLUM), (3.3, 1.35, 0, PLUM), (3.8, 0, 0, PLUM)]
    horn = tube([((0.9, -0.2, 3), 0.42, PINK), ((1.1, 0, 4), 0.34), ((0.7, 0.2, 4.8), 0)], 5)
    tail = tube([((0, -0.2, -3), 0.3, PINK), ((0, 0.1, -4.3), 0.2, SUN), ((0, 0.9, -5.2), 0)], 5)
    eye = ball(0.42, WHITE, 8, 4).at(0.75, 0.1, 2.8) + ball(0.24, INK, 6, 4).at(0.8, 0.34, 2.92)
    spots = join(inlay(oval(r, r, 8), SKY, z).at(x) for x, z,
                 r in ((1.9, 0.1, 0.36), (1.2, 1.1, 0.28), (1.05, -0.6, 0.24)))
    return Prop(deck(stations, PINK, CREAM) + (horn + eye + spots).paired() + tail + hover_pad(0, 0.5),
                {"Attach_Trail": (0, -0.3, -3.6)})


def board_comet():
    stations = [(-3.7, 0, 0, NAVY), (-3.65, 1.7, 0, NAVY), (-2.8, 1.85, 0, ORANGE), (-2.3, 1.85, 0, RED),
                (0.5, 1.7, 0, RED),
                (2.3, 1.25, 0, CREAM), (2.9, 1.02, 0, NAVY), (4.9, 0, 0.25, NAVY)]
    return Prop(deck(stations, SUN, INK) + inlay(bolt(1.8), SUN)
                + fin(RED, SUN).turned(roll=-28).at(1.4, -0.1, -2.9).paired()
                + hover_pad(0, 1.6) + hover_pad(0, -2), {"Attach_Trail": (0, -0.3, -3.7)})


def board_teleporter():
    """Two rings on the deck, one in each lane that a teleport joins."""
    stations = [(-4, 0, 0.3, PLUM), (-3.7, 1.2, 0.2, PLUM), (-2.9, 1.7, 0, NAVY), (-2.4, 1.8, 0, BLUE),
                (0, 1.9, 0, BLUE), (2.4, 1.75, 0, BLUE), (2.9, 1.6, 0, NAVY), (3.8, 1.1, 0.2, PLUM),
                (4.4, 0, 0.4, PLUM)]
    rings = join(inlay(oval(r, r, 12), colour, z, layer)
                 for z, r, colour, layer in ((1.6, 1.05, SKY, 1), (1.6, 0.6, NAVY, 2), (-1.6, 1.05, SKY, 1),
                                             (-1.6, 0.6, PLUM, 2)))
    return Prop(deck(stations, SKY, INK) + rings + hover_pad(0, 2.4, SKY) + hover_pad(0, -2.4, SKY),
                {"Attach_Trail": (0, -0.3, -4)})


def board_prism():
    """Bands of colour from tail to nose, and a diamond that catches the light."""
    stations = [(-3.9, 0, 0.2, PLUM), (-3.5, 1.3, 0.1, PLUM), (-2.4, 1.75, 0, BLUE), (-1.2, 1.85, 0, TEAL),
                (0, 1.9, 0, TEAL), (1.2, 1.85, 0, SUN), (2.4, 1.7, 0, ORANGE), (3.4, 1.2, 0.15, CORAL),
                (4.3, 0, 0.45, CORAL)]
    diamond = inlay([(0, 1.5), (0.95, 0), (0, -1.5), (-0.95, 0)], WHITE) + inlay(
        [(0, 0.9), (0.55, 0), (0, -0.9), (-0.55, 0)], SKY, layer=2)
    return Prop(deck(stations, CREAM, INK) + diamond + hover_pad(0, 2.3) + hover_pad(0, -2.3),
                {"Attach_Trail": (0, -0.3, -3.9)})


def board_firefly():
    """A dusky deck with lamps along both rails and three on top, which glow in a material of their own."""
    stations = [(-4, 0, 0.3, INK), (-3.7, 1.15, 0.2, NAVY), (-2.8, 1.7, 0, NAVY), (-1.4, 1.85, 0, PLUM),
                (0, 1.9, 0, PLUM), (1.4, 1.85, 0, PLUM), (2.8, 1.65, 0, NAVY), (3.8, 1.1, 0.25, INK),
                (4.4, 0, 0.5, INK)]
    lamps = join(ball((0.34, 0.3, 0.5), SUN, 6, 3).at(1.72, -0.22, z) for z in (-2.4, -0.8, 0.8, 2.4)).paired()
    lamps += join(inlay(oval(r, r, 10), colour, z, layer) for z, r, colour, layer in
                  ((2.1, 0.55, SUN, 1), (2.1, 0.3, WHITE, 2), (0, 0.7, SUN, 1), (0, 0.38, WHITE, 2),
                   (-2.1, 0.55, SUN, 1), (-2.1, 0.3, WHITE, 2)))
    return Prop(deck(stations, SKY, INK) + hover_pad(0, 2.3, SKY) + hover_pad(0, -2.3, SKY),
                {"Attach_Trail": (0, -0.3, -4)}, lamps)


def upgrade_default_springs():
    spring = (coil(0.5, 1.3, 3, 0.14, SUN).at(y=-1.1) + ball((0.72, 0.3, 0.72), CORAL, 8, 4).at(y=0.2)
              + ball((0.72, 0.22, 0.72), NAVY, 8, 3).at(y=-1.15))
    return Prop((spring.at(2.05, 0, 2.3) + spring.at(2.05, 0, -2.3)).paired())


def upgrade_manta_glider():
    """Modelled spread; scaling it along x folds it away."""
    root, tips = (1.6, -0.1, 1), [(6.4, 1.3, 0.9), (6.6, 1.2, -1), (5.2, 0.7, -2.3), (3.2, 0.2, -2.7),
                                  (1.2, -0.1, -2.2)]
    wing = Shape((Point(Vector(corner)) for corner in (root, *tips)),
                 (Face([0, i, i + 1], (CORAL, SUN)[i % 2], 10, decal=True) for i in range(1, len(tips))))
    spars = join(tube([(root, 0.14, CREAM), (tip, 0.1)], 4, across=(0, 1, 0)) + ball(0.2, TEAL, 5, 3).at(*tip)
                 for tip in tips[:4])
    return Prop((wing + wing.flipped().at(y=-0.08) + spars).paired(),
                {"Attach_TipL": (-6.6, 1.2, -1), "Attach_TipR": (6.6, 1.2, -1)})


def upgrade_comet_boosters():
    return Prop(rocket(CREAM, BLUE, 8).scaled(0.85, 1.05, 0.85).turned(90).at(2.35, -0.2, -1.6).paired(),
                {"Attach_ExhaustL": (-2.35, -0.2, -3.7), "Attach_ExhaustR": (2.35, -0.2, -3.7)})


def prop_jetpack():
    wing = slab([(0, 0.5), (1.3, -0.6), (1.4, -1.5), (0, -1)], 0.22, SUN, ORANGE).at(1.7, 0, -1)
    core = box((1.8, 2.1, 1.5), NAVY, 0.25).at(z=-0.65) + ball((0.36, 0.36, 0.2), CORAL, 8, 4).at(0, 0.3, -1.45)
    return Prop(core + (rocket(CREAM, TEAL).at(1.1, 0, -1) + wing).paired(),
                {"Attach_ExhaustL": (-1.1, -2, -1), "Attach_ExhaustR": (1.1, -2, -1)})


def prop_pogostick():
    pole = lathe([(0, -2.4, CORAL), (0.5, -2.35), (0.42, -1.95, STEEL), (0.15, -1.9), (0.15, -0.3, ORANGE),
                  (0.42, -0.3),
                  (0.45, 0.9, SUN), (0.45, 1.3, ORANGE), (0.4, 2.2, STEEL), (0.2, 2.4), (0.2, 4.1, SUN), (0.4, 4.3),
                  (0, 4.65)])
    grip = tube([((0, 4.2, 0), 0.15, STEEL), ((0.7, 4.2, 0), 0.15, PLUM), ((0.72, 4.2, 0), 0.27), ((1.7, 4.2, 0), 0.27),
                 ((1.8, 4.2, 0), 0)], across=(0, 1, 0))
    peg = box((1.3, 0.3, 1.2), PLUM, 0.1).at(0.85, -0.15, -0.3)
    return Prop((pole.creased(50) + coil(0.48, 1.6, 3, 0.13, WHITE).at(y=-1.9) + (grip + peg).paired()).at(z=1.4),
                {"Attach_Exhaust": (0, -2.4, 1.4)})


def horseshoe():
    section = [(-0.42, -0.28), (-0.28, -0.42), (0.28, -0.42), (0.42, -0.28)]
    section += [(-a, -b) for a, b in section]
    stations = [(pi / 2, 1.3), (pi / 2, 0.7)] + [(pi / 2 - i * pi / 8, 0)
                                                 for i in range(9)] + [(-pi / 2, 0.7), (-pi / 2, 1.3)]
    rings = [[((1 + a) * sin(angle), rise - (1 + a) * cos(angle), b) for a, b in section] for angle, rise in stations]
    return loft([[(1, 1.36, 0)], *rings, [(-1, 1.36, 0)]], [WHITE] * 2 + [RED] * 10 + [WHITE] * 2).creased(50)


def prop_magnet():
    return Prop(horseshoe().scaled(0.85).at(y=0.9).turned(180, 70), {"Attach_Pull": (0, -2, 0)})


def prop_spray_can():
    can = lathe([(0, -0.7, STEEL), (0.4, -0.7, PINK), (0.42, -0.2, CREAM), (0.42, 0.35, PINK), (0.42, 0.8, STEEL),
                 (0.16, 1.05, WHITE), (0.16, 1.3), (0, 1.3)]).creased(50)
    return Prop(can.turned(90).at(y=-0.2), {"Attach_Nozzle": (0, -0.4, 1.2)})


BOARDS = {board_default: upgrade_default_springs, board_manta: upgrade_manta_glider,
          board_comet: upgrade_comet_boosters, board_teleporter: None, board_prism: None,
          board_firefly: None}
CARRIED = [prop_jetpack, prop_pogostick, prop_magnet, prop_spray_can]
