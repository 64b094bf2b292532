"""A small polygon modeller in game space: +x right, +y up, +z down the track.

A face lists its corners anticlockwise as seen from outside, from the bottom left. A *paint* is a colour
("#FF6B57"), the name of an atlas tile ("brick"), or both ("planks#FF6B57").
"""

import math
from dataclasses import dataclass, replace

import numpy as np

BEND_STEP = 46  # The world bends per vertex, so no face may run further than this along z.
SHADOW = np.array([0.66, 0.66, 0.82])  # Shadows are cool.
UNIT_SQUARE = [(0, 0), (1, 0), (1, 1), (0, 1)]


def rgb(colour):
    return np.array([int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)])


def mix(a, b, t):
    """The colour that lies the fraction t of the way from a to b."""
    return "#" + "".join(f"{round(c * 255):02X}" for c in rgb(a) * (1 - t) + rgb(b) * t)


def shade(amount):
    return 1 + (SHADOW - 1) * np.asarray(amount, float).reshape(-1, 1)


def unit(vector):
    return vector / (np.linalg.norm(vector, axis=-1, keepdims=True) + 1e-12)


@dataclass
class Face:
    """One convex polygon. Arrays have a row per corner; uvs are within the tile."""
    points: np.ndarray
    normals: np.ndarray
    colours: np.ndarray
    uvs: np.ndarray
    tile: str
    material: str


class Mesh:
    def __init__(self, material="world"):
        self.faces = []
        self.material = material

    @property
    def triangles(self):
        return sum(len(face.points) - 2 for face in self.faces)

    def face(self, points, paint, uvs=None, tint=1.0, normals=None, both_sides=False):
        points = np.array(points, float)
        tile, _, colour = paint.partition("#")
        ones = np.ones((len(points), 3))
        if normals is None:
            normals = ones * unit(-np.cross(points, np.roll(points, -1, 0)).sum(0))
        if not tile:
            uvs = [(0.5, 0.5)] * len(points)
        elif uvs is None:
            uvs = UNIT_SQUARE if len(points) == 4 else [(0, 0), (1, 0), (0.5, 1)]
        colours = ones * rgb("#" + (colour or "FFFFFF")) * tint
        face = Face(points, np.array(normals), colours, np.array(uvs, float), tile or "white", self.material)
        self.faces.append(face)
        if both_sides:
            self.faces.append(_reversed(face))

    def quad(self, corners, paint, tiling=None, occlusion=(0, 0, 0, 0)):
        """A quad, cut for the bend. `tiling` is the size that one repeat of the tile should roughly have."""
        corners = np.array(corners, float)
        edges = (corners[1] - corners[0], corners[3] - corners[0])
        spans = []
        for axis, edge in enumerate(edges):
            repeats = max(1, round(np.linalg.norm(edge) / tiling[axis])) if tiling else 1
            cuts = max(1, math.ceil(abs(edge[2]) / repeats / BEND_STEP))
            spans.append([[((r + c / cuts) / repeats, c / cuts) for c in (cut, cut + 1)]
                          for r in range(repeats) for cut in range(cuts)])
        for across in spans[0]:
            for up in spans[1]:
                cell = [(across[i], up[j]) for i, j in UNIT_SQUARE]
                weights = np.array([[(1 - s) * (1 - t), s * (1 - t), s * t, (1 - s) * t] for (s, _), (t, _) in cell])
                self.face(weights @ corners, paint, [(u, v) for (_, u), (_, v) in cell], shade(weights @ occlusion))

    def floor(self, x, y, z, paint, tiling=None, occlusion=(0, 0, 0, 0)):
        self.quad([(x[0], y, z[0]), (x[1], y, z[0]), (x[1], y, z[1]), (x[0], y, z[1])], paint, tiling, occlusion)

    def panel(self, x, y, z, paint, tiling=None):
        """An upright rectangle that faces the oncoming runner."""
        self.quad([(x[0], y[0], z), (x[1], y[0], z), (x[1], y[1], z), (x[0], y[1], z)], paint, tiling)

    def box(self, x, y, z, paint, faces="flrt", taper=0.0, tiling=None, occlusion=0.55, **paints):
        """A box whose top is drawn in by `taper` (one number, or x and z) and whose foot is shaded.

        `faces` keeps the front, back, left, right, top and underside by initial; a keyword of the same name
        paints one differently, and `sides` paints left and right.
        """
        dx, dz = np.broadcast_to(taper, 2)
        low = [(x[0], y[0], z[0]), (x[1], y[0], z[0]), (x[1], y[0], z[1]), (x[0], y[0], z[1])]
        high = [(px + sx * dx, y[1], pz + sz * dz)
                for (px, _, pz), (sx, sz) in zip(low, ((1, 1), (-1, 1), (-1, -1), (1, -1)))]
        for i, name in enumerate(("front", "right", "back", "left")):
            if name[0] in faces:
                j = (i + 1) % 4
                own = paints.get(name, paints.get("sides", paint) if i % 2 else paint)
                self.quad([low[i], low[j], high[j], high[i]], own, tiling, (occlusion, occlusion, 0, 0))
        if "t" in faces:
            self.quad(high, paints.get("top", paint))
        if "u" in faces:
            self.quad(low[::-1], paints.get("under", paint), occlusion=(1, 1, 1, 1))

    def block(self, x, y, z, paint, bevel=0.8, faces="flr", cap=None, **options):
        """A box with a bevelled top, painted `cap`."""
        self.box(x, (y[0], y[1] - bevel), z, paint, faces, **options)
        self.box(x, (y[1] - bevel, y[1]), z, cap or paint, faces + "t", bevel, occlusion=0)

    def beam(self, start, end, width, paint, end_width=None):
        """An open-ended square bar."""
        start, end = np.array(start, float), np.array(end, float)
        along = unit(end - start)
        u = unit(np.cross(along, (0, 0, 1) if abs(along[2]) < 0.9 else (0, 1, 0)))
        v = np.cross(u, along)
        ring = [(-u - v) / 2, (u - v) / 2, (u + v) / 2, (v - u) / 2]
        tip = width if end_width is None else end_width
        for a, b in zip(ring, ring[1:] + ring[:1]):
            self.quad([start + a * width, start + b * width, end + b * tip, end + a * tip], paint)

    def lathe(self, at, profile, paint, sides=6, colours=None, turn=0.0):
        """A smooth solid of revolution. `profile` is (radius, height) from the bottom; `colours` tints each ring."""
        profile = np.array(profile, float)
        slopes = np.gradient(profile, axis=0)
        for ring in range(len(profile) - 1):
            for side in range(sides):
                corners = [(side + i, ring + j) for i, j in UNIT_SQUARE if profile[ring + j][0] > 0 or i == 0]
                points, normals = [], []
                for s, r in corners:
                    angle = turn + math.tau * s / sides
                    c, n = math.cos(angle), math.sin(angle)
                    points.append(np.add(at, (profile[r][0] * c, profile[r][1], profile[r][0] * n)))
                    normals.append(unit(np.array([slopes[r][1] * c, -slopes[r][0], slopes[r][1] * n])))
                tint = np.array([rgb(colours[r]) for _, r in corners]) if colours else 1.0
                own = paint if isinstance(paint, str) else paint[side % len(paint)]
                self.face(points, own, [(s - side, r - ring) for s, r in corners], tint, normals)

    def disc(self, at, radius, paint, sides=8):
        """A flat round that faces the runner, showing the whole tile."""
        ring = [(math.cos(math.tau * (i + 0.5) / sides), math.sin(math.tau * (i + 0.5) / sides)) for i in range(sides)]
        self.face([np.add(at, (radius * c, radius * s, 0)) for c, s in ring], paint,
                  [(0.5 + c / 2, 0.5 + s / 2) for c, s in ring])

    def add(self, other, at=(0, 0, 0), turn=0.0, scale=1.0, mirror=False):
        """Adds a copy of `other`. Turning by 90 degrees points its front at -x. Mirrored lettering still reads."""
        c, s = math.cos(math.radians(turn)), math.sin(math.radians(turn))
        matrix = np.array([[c, 0, -s], [0, 1, 0], [s, 0, c]]) * (-1 if mirror else 1, 1, 1)
        for face in other.faces:
            face = replace(face, points=(face.points * scale) @ matrix + at, normals=face.normals @ matrix)
            self.faces.append(_reversed(replace(face, uvs=face.uvs * (-1, 1) + (1, 0))) if mirror else face)
        return self

    def darken(self, amount):
        """Shades every corner by `amount(points)`: 0 is sunlit, 1 is in shadow."""
        self.faces = [replace(face, colours=face.colours * shade(amount(face.points))) for face in self.faces]
        return self


def mirrored(mesh):
    return Mesh().add(mesh, mirror=True)


def _reversed(face):
    return replace(face, points=face.points[::-1], normals=face.normals[::-1], colours=face.colours[::-1],
                   uvs=face.uvs[::-1])
