"""Skeletons, poses and clips. A pose is a few readable numbers; a rig turns it into joint transforms."""

from dataclasses import dataclass

import numpy as np
from mathutils import Matrix, Vector

FRAME_RATE = 40


class Skeleton:
    """Named nodes, parents first, with rest positions in model space. Names ending in "_jnt" can carry skin."""

    def __init__(self, *rows):
        self.parents = {name: parent for name, parent, _ in rows}
        self.rest = {name: Vector(position) for name, _, position in rows}
        self.joints = ["Root"] + [name for name in self.parents if name.endswith("_jnt")]

    def offset(self, name):
        return self.rest[name] - self.rest.get(self.parents[name], Vector())

    def skin_matrices(self, frame):
        """What moves a rest point to where the frame puts it, for each node."""
        world = {None: Matrix()}
        for name, parent in self.parents.items():
            world[name] = world[parent] @ Matrix.LocRotScale(frame.get((name, "translation"), self.offset(name)),
                                                             frame.get((name, "rotation")), frame.get((name, "scale")))
        return {name: world[name] @ Matrix.Translation(-rest) for name, rest in self.rest.items()}


class Pose(dict):
    """Channels of numbers by name. Calling a pose gives a copy with some channels changed.

    A channel `x` for which `x_l` and `x_r` exist sets both, and a short tuple leaves the remaining numbers alone.
    """

    def __call__(self, **changes):
        pose = Pose(self)
        for name, value in changes.items():
            value = value if isinstance(value, tuple) else (value,)
            for channel in [name] if name in self else [name + "_l", name + "_r"]:
                pose[channel] = value + self[channel][len(value):]
        return pose


@dataclass
class Clip:
    """Poses keyed by their share of the length. A loop returns to its first key by itself."""

    length: float
    keys: dict
    loops: bool = False

    def pose(self, share):
        times, poses = list(self.keys), list(self.keys.values())
        if self.loops:
            times, poses = [times[-1] - 1, *times, 1, times[1] + 1], [poses[-1], *poses, *poses[:2]]
        else:
            times, poses = [-1, *times, 2], [poses[0], *poses, poses[-1]]
        first = min(np.searchsorted(times, share, side="right") - 2, len(times) - 4)
        times, poses = np.array(times[first:first + 4]), poses[first:first + 4]
        return Pose({name: tuple(_ease(times, np.array([p[name] for p in poses], float), share)) for name in poses[0]})

    def sample(self, rig):
        shares = np.linspace(0, 1, round(self.length * FRAME_RATE) + 1)
        return shares * self.length, [rig.solve(self.pose(share)) for share in shares]


def loop(length, *poses):
    return Clip(length, {i / len(poses): pose for i, pose in enumerate(poses)}, loops=True)


def _ease(times, values, time):
    """A cubic between the middle two of four keys that flows through keys and comes to rest on extremes."""
    slopes = np.diff(values, axis=0) / np.diff(times)[:, None]
    product = slopes[:-1] * slopes[1:]
    leaving, arriving = 2 * np.maximum(product, 0) / np.where(product > 0, slopes[:-1] + slopes[1:], 1)
    span = times[2] - times[1]
    t = (time - times[1]) / span
    return (values[1] + (values[2] - values[1]) * t * t * (3 - 2 * t)
            + span * t * (1 - t) * (leaving * (1 - t) - arriving * t))
