"""Small things that stand about in every city. Each has its foot at the origin."""

import numpy as np

from mesh import Mesh, mix, rgb
from style import CORAL, CREAM, INK, LEAF, PLUM, SUN, TEAL, WHITE

FLAG_COLOURS = (CORAL, SUN, TEAL, CREAM, PLUM)


def foliage(radius, colour=LEAF, sides=6, turn=0.0):
    mesh = Mesh()
    profile = np.array([(0.55, 0), (1, 0.6), (0.72, 1.35), (0, 1.7)]) * radius
    red, green, _ = rgb(colour)
    dark, light = ("#145A5A", "#F4F58A") if green > red else ("#D03C6A", CREAM)  # Leaves, or blossom.
    rings = [mix(colour, dark, 0.6), mix(colour, dark, 0.15), mix(colour, light, 0.3), mix(colour, light, 0.55)]
    mesh.lathe((0, 0, 0), profile, "leaves", sides, rings, turn)
    return mesh


def tree(height, colour=LEAF):
    mesh = Mesh()
    mesh.beam((0, 0, 0), (0.5, height * 0.5, 0), 2.6, "#94603E", 1.6)
    mesh.add(foliage(height * 0.3, colour, 7), (0.5, height * 0.45, 0))
    mesh.add(foliage(height * 0.19, colour, 5), (-height * 0.17, height * 0.36, -height * 0.12))
    return mesh


def parasol(height, radius, colours):
    mesh = Mesh()
    mesh.beam((0, 0, 0), (0, height, 0), 0.6, CREAM)
    mesh.lathe((0, height, 0), [(radius, -radius * 0.5), (radius * 0.92, -radius * 0.22), (0, radius * 0.25)],
               colours, 6)
    return mesh


def crate(size):
    mesh = Mesh()
    mesh.box((-size / 2, size / 2), (0, size), (-size / 2, size / 2), "crate", "flrtb")
    return mesh


def bunting(half_span, height, sag, flags=12):
    """A string of pennants across the track."""
    mesh = Mesh()
    knots = [(half_span * t, height - sag * (1 - t * t), 0) for t in np.linspace(-1, 1, flags + 1)]
    for i, (a, b) in enumerate(zip(knots, knots[1:])):
        tip = np.add(a, b) / 2 - (0, half_span / flags * 1.9, 0)
        mesh.face([a, tip, b], FLAG_COLOURS[i % len(FLAG_COLOURS)])
    return mesh


def lamp_post(colour):
    mesh = Mesh()
    mesh.beam((0, 0, 0), (0, 24, 0), 1.5, mix(colour, INK, 0.3), 0.8)
    mesh.box((-1, 1), (24, 27.5), (-1, 1), "#FFF0B0", "flr", -0.7, occlusion=0)
    mesh.lathe((0, 27.5, 0), [(3, 0), (0, 2.4)], mix(colour, INK, 0.3), 4, turn=np.pi / 4)
    return mesh


def cloud(width, puffs, shadow):
    """A flat cloud from (centre, radius) puffs given in fractions of its width."""
    mesh = Mesh("backdrop")
    for layer, (centre, radius) in enumerate(puffs):
        angles = np.linspace(-0.35, np.pi + 0.35, 11)
        points = [((centre + radius * np.cos(a)) * width, radius * (np.sin(a) + 0.343) * width * 0.8, -layer * 2.0)
                  for a in angles]
        gradient(mesh, points, shadow, WHITE, (0, width * 0.16))
    return mesh


def gradient(mesh, points, low, high, span):
    """Adds a face that fades from `low` to `high` over the heights in `span`."""
    mesh.face(points, WHITE)
    face = mesh.faces[-1]
    t = np.clip((face.points[:, 1:2] - span[0]) / (span[1] - span[0]), 0, 1)
    face.colours = rgb(low) * (1 - t) + rgb(high) * t
