"""Coloured low-polygon solids, modelled in game space: +x right, +y up, +z forward, angles in degrees."""

from collections import namedtuple
from dataclasses import dataclass, field, replace
from math import copysign, cos, pi, radians, sin

import bmesh
import bpy
from mathutils import Euler, Matrix, Vector
from mathutils.geometry import tessellate_polygon

FONT = "/usr/share/fonts/opentype/mplus/Mplus1-Black.otf"

# Faces that meet at less than `crease` degrees are shaded as one surface. A `decal` neither casts nor takes occlusion.
Face = namedtuple("Face", "corners colour crease decal", defaults=(75, False))


@dataclass
class Point:
    position: Vector
    weights: dict = field(default_factory=dict)  # joint name -> share
    morphs: dict = field(default_factory=dict)  # blend shape name -> position at full weight
    uv: tuple = None


def rotation(pitch=0, yaw=0, roll=0):
    """Pitch tips the top forward, yaw turns to the right, roll tips the top to the left."""
    return Euler((radians(pitch), radians(yaw), radians(roll)), "ZXY").to_matrix().to_4x4()


class Shape:
    """Points and faces. Every operation returns a new shape, and `+` joins two."""

    def __init__(self, points=(), faces=()):
        self.points = list(points)
        self.faces = list(faces)

    def __add__(self, other):
        shift = len(self.points)
        moved = [face._replace(corners=[i + shift for i in face.corners]) for face in other.faces]
        return Shape(self.points + other.points, self.faces + moved)

    def warped(self, move):
        return Shape((replace(p, position=Vector(move(p.position)),
                              morphs={name: Vector(move(to)) for name, to in p.morphs.items()})
                      for p in self.points), self.faces)

    def flipped(self):
        return Shape(self.points, (face._replace(corners=face.corners[::-1]) for face in self.faces))

    def transformed(self, matrix):
        shape = self.warped(lambda position: matrix @ position)
        return shape.flipped() if matrix.is_negative else shape

    def at(self, x=0, y=0, z=0):
        return self.transformed(Matrix.Translation((x, y, z)))

    def turned(self, pitch=0, yaw=0, roll=0):
        return self.transformed(rotation(pitch, yaw, roll))

    def scaled(self, x, y=None, z=None):
        return self.transformed(Matrix.Diagonal((x, x, x, 1) if y is None else (x, y, z, 1)))

    def paired(self):
        """This right-hand shape and its mirror image, which follows the left-hand joints."""
        left = self.scaled(-1, 1, 1)
        for point in left.points:
            point.weights = {joint.replace("R_jnt", "L_jnt"): share for joint, share in point.weights.items()}
        return self + left

    def two_faced(self):
        return self + self.turned(yaw=180)

    def centred(self):
        low, high = self.bounds()
        return self.at(*(low + high) / -2)

    def painted(self, paint):
        """Recolours with `paint(face centre)`; a face keeps its colour where that gives None."""
        return Shape(self.points, (face._replace(colour=paint(self.centre(face)) or face.colour)
                                   for face in self.faces))

    def creased(self, angle):
        return Shape(self.points, (face._replace(crease=angle) for face in self.faces))

    def bound(self, joint):
        return Shape((replace(p, weights={joint: 1}) for p in self.points), self.faces)

    def blended(self, *stops, axis=1):
        """Skins along an axis between (coordinate, joint) stops, given in rising order."""
        def weights(value):
            for (start, first), (end, second) in zip(stops, stops[1:]):
                if value <= end:
                    share = max(0, (value - start) / (end - start))
                    return {first: 1} if first == second else {first: 1 - share, second: share}
            return {stops[-1][1]: 1}
        return Shape((replace(p, weights=weights(p.position[axis])) for p in self.points), self.faces)

    def centre(self, face):
        return sum((self.points[i].position for i in face.corners), Vector()) / len(face.corners)

    def area_normal(self, face):
        ring = [self.points[i].position for i in face.corners]
        return sum(((a - ring[0]).cross(b - ring[0]) for a, b in zip(ring[1:], ring[2:])), Vector())

    def bounds(self):
        axes = list(zip(*(p.position for p in self.points)))
        return Vector(map(min, axes)), Vector(map(max, axes))

    def outward(self):
        middle = sum((p.position for p in self.points), Vector()) / len(self.points)
        volume = sum(self.area_normal(face).dot(self.centre(face) - middle) for face in self.faces)
        return self if volume >= 0 else self.flipped()


def join(shapes):
    return sum(shapes, Shape())


def loft(rings, colours):
    """Skins rings of equally many points, one colour to a band; a ring of one point closes the surface."""
    points, rows, faces = [], [], []
    sides = max(map(len, rings))
    for ring in rings:
        rows.append([len(points) + i % len(ring) for i in range(sides)])
        points += [Point(Vector(position)) for position in ring]
    for lower, upper, colour in zip(rows, rows[1:], colours):
        for i in range(sides):
            faces.append(Face(list(dict.fromkeys((lower[i - 1], lower[i], upper[i], upper[i - 1]))), colour))
    return Shape(points, faces).outward()


def _carry_colours(rows, length):
    """A row longer than `length` ends in a colour, which holds until the next such row."""
    colours = []
    for row in rows:
        colours.append(row[length] if len(row) > length else colours[-1])
    return colours


def _bulge(value, roundness):
    return copysign(abs(value) ** roundness, value)


def lathe(profile, sides=8, depth=1, roundness=1):
    """Turns (radius, y[, colour]) rows about y. `depth` scales z; `roundness` below 1 squares the section."""
    angles = [2 * pi * (i + 0.5) / sides for i in range(sides)]
    rings = [[(r * _bulge(sin(a), roundness), y, r * depth * _bulge(cos(a), roundness)) for a in angles]
             if r > 0 else [(0, y, 0)] for r, y, *_ in profile]
    return loft(rings, _carry_colours(profile, 2))


def ball(radii, colour, sides=8, bands=5, roundness=1):
    radii = radii if isinstance(radii, tuple) else (radii,) * 3
    rows = [(_bulge(sin(pi * i / bands), roundness), -_bulge(cos(pi * i / bands), roundness)) for i in range(1, bands)]
    return lathe([(0, -1, colour), *rows, (0, 1)], sides, 1, roundness).scaled(*radii).creased(100)


def box(size, colour, bevel=0.15):
    def ring(inset, level):
        x, z, cut = size[0] / 2 - inset, size[2] / 2 - inset, bevel - inset / 2
        half = [(x, level, cut - z), (x, level, z - cut), (x - cut, level, z), (cut - x, level, z)]
        return half + [(-a, level, -b) for a, _, b in half]
    y = size[1] / 2
    shape = loft([ring(bevel, -y), ring(0, bevel - y), ring(0, y - bevel), ring(bevel, y)], [colour] * 3)
    shape.faces += [Face(list(range(8)), colour), Face(list(range(31, 23, -1)), colour)]
    return shape


def tube(path, sides=6, flat=1, across=(1, 0, 0)):
    """Sweeps (position, radius[, colour]) rows. `flat` scales the section square to the `across` direction."""
    centres = [Vector(row[0]) for row in path]
    angles = [2 * pi * i / sides for i in range(sides)]
    rings = []
    for i, (_, radius, *_) in enumerate(path):
        along = (centres[min(i + 1, len(path) - 1)] - centres[max(i - 1, 0)]).normalized()
        up = along.cross(Vector(across)).normalized()
        side = up.cross(along)
        rings.append([centres[i] + (side * cos(a) + up * sin(a) * flat) * radius for a in angles]
                     if radius > 0 else [centres[i]])
    return loft(rings, _carry_colours(path, 2)).creased(100)


def plate(outline, colour):
    """A flat figure in the xy plane that faces +z."""
    shape = Shape(Point(Vector((x, y, 0))) for x, y in outline)
    for corners in tessellate_polygon([[p.position for p in shape.points]]):
        face = Face(list(corners), colour, 30)
        shape.faces.append(face if shape.area_normal(face).z > 0 else face._replace(corners=face.corners[::-1]))
    return shape


def slab(outline, thickness, colour, edge=None):
    """An outline in the xy plane, extruded along z."""
    half = thickness / 2
    wall = loft([[(x, y, z) for x, y in outline] for z in (-half, half)], [edge or colour]).creased(50)
    return wall + plate(outline, colour).at(z=half) + plate(outline, colour).at(z=half).scaled(1, 1, -1)


def oval(width, height, sides=10):
    return [(width * sin(2 * pi * i / sides), height * cos(2 * pi * i / sides)) for i in range(sides)]


def star(radius, inner=0.5, tips=5):
    return [(x * inner, y * inner) if i % 2 else (x, y) for i, (x, y) in enumerate(oval(radius, radius, 2 * tips))]


def bolt(size):
    corners = (0.35, 1), (-0.6, -0.15), (-0.08, -0.15), (-0.35, -1), (0.6, 0.22), (0.08, 0.22)
    return [(x * size, y * size) for x, y in corners]


def lettering(text, height, thickness, colour, edge=None, weight=0.0):
    """Centred text that reads from behind (-z), where the camera is. `weight` fattens the strokes."""
    curve = bpy.data.curves.new("text", "FONT")
    curve.body, curve.font = text, bpy.data.fonts.load(FONT, check_existing=True)
    curve.resolution_u, curve.extrude, curve.offset = 3, 0.5 if thickness else 0, weight
    mesh = bmesh.new()
    mesh.from_mesh(bpy.data.objects.new("text", curve).to_mesh())
    bmesh.ops.remove_doubles(mesh, verts=mesh.verts, dist=1e-5)
    mesh.normal_update()
    mesh.verts.index_update()
    shape = Shape((Point(v.co.copy()) for v in mesh.verts),
                  (Face([v.index for v in f.verts], colour if abs(f.normal.z) > 0.5 else edge or colour, 40)
                   for f in mesh.faces)).centred()
    scale = height / (2 * shape.bounds()[1].y)
    return shape.scaled(scale, scale, -(thickness or 1))
