"""Turns a shape into vertex arrays, with smooth normals and occlusion baked into the colours."""

from collections import defaultdict
from dataclasses import dataclass
from math import cos, radians, sin, sqrt

import numpy as np
from mathutils import Vector
from mathutils.bvhtree import BVHTree

RAY_COUNT = 40
GOLDEN_ANGLE = 2.39996
RAYS = [Vector((sqrt(u) * cos(i * GOLDEN_ANGLE), sqrt(u) * sin(i * GOLDEN_ANGLE), sqrt(1 - u)))
        for i in range(RAY_COUNT) for u in [(i + 0.5) / RAY_COUNT]]
SHADOW_TINT = np.array((0.68, 0.54, 0.62))


@dataclass
class Mesh:
    positions: np.ndarray
    normals: np.ndarray
    colours: np.ndarray  # sRGB
    triangles: np.ndarray
    points: list  # the source of each vertex, for its weights, blend shapes and uv


class Occluder:
    """Answers how much of the sky the shape hides from a point, within `reach`."""

    def __init__(self, shape, reach=1.2):
        self._reach = reach
        self._tree = BVHTree.FromPolygons([p.position for p in shape.points],
                                          [face.corners for face in shape.faces if not face.decal])

    def __call__(self, position, normal):
        frame, start = normal.to_track_quat("Z", "Y"), position + normal * 0.06
        hits = (self._tree.ray_cast(start, frame @ ray, self._reach)[3] for ray in RAYS)
        return sum(1 - 0.5 * distance / self._reach for distance in hits if distance is not None) / RAY_COUNT


def bake(shape, occluder=None):
    occluder = occluder or Occluder(shape)
    areas = [shape.area_normal(face) for face in shape.faces]
    around = defaultdict(list)
    for face, area in zip(shape.faces, areas):
        for corner in face.corners:
            around[corner].append(area)

    index_of, vertices, triangles = {}, [], []
    for face, area in zip(shape.faces, areas):
        if area.length < 1e-9:
            continue
        limit, direction, ring = cos(radians(face.crease)), area.normalized(), []
        for corner in face.corners:
            normal = sum((a for a in around[corner] if a.normalized().dot(direction) >= limit), Vector()).normalized()
            key = corner, face.colour, normal.to_tuple(2)
            if key not in index_of:
                index_of[key] = len(vertices)
                point = shape.points[corner]
                hidden = 0 if face.decal else occluder(point.position, normal)
                vertices.append((point.position, normal, face.colour * (1 + (SHADOW_TINT - 1) * hidden), point))
            ring.append(index_of[key])
        triangles += [(ring[0], a, b) for a, b in zip(ring[1:], ring[2:])]
    positions, normals, colours, points = zip(*vertices)
    return Mesh(np.array(positions), np.array(normals), np.array(colours), np.array(triangles), points)


def to_linear(colours):
    return np.where(colours <= 0.04045, colours / 12.92, ((colours + 0.055) / 1.055) ** 2.4)
