"""Writes binary glTF directly, so that every joint and attach point rests unrotated in game space."""

import json
import struct

import numpy as np

from bake import to_linear

MIRROR = np.array((-1, 1, 1))  # glTF is right-handed
COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "float32": 5126}
VALUE_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}


class Glb:
    def __init__(self, *materials):
        """The materials by name, in the order of the parts of a mesh that `add_mesh` is given."""
        self._binary = bytearray()
        self._nodes = {}
        self._joints = []
        self._json = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": []}]}
        for material in filter(None, materials):
            self._append("materials", {"name": material})

    def add_node(self, name, parent=None, position=(0, 0, 0), **fields):
        node = {"name": name, "translation": (MIRROR * tuple(position)).round(5).tolist(), **fields}
        self._nodes[name] = index = self._append("nodes", node)
        if parent:
            self._json["nodes"][self._nodes[parent]].setdefault("children", []).append(index)
        else:
            self._json["scenes"][0]["nodes"].append(index)

    def add_skeleton(self, skeleton):
        for name, parent in skeleton.parents.items():
            self.add_node(name, parent, skeleton.offset(name))
        self._joints = skeleton.joints

    def add_skin(self, skeleton):
        unbind = np.tile(np.eye(4), (len(self._joints), 1, 1))
        unbind[:, 3, :3] = [-MIRROR * tuple(skeleton.rest[joint]) for joint in self._joints]
        self._append("skins", {"joints": [self._nodes[joint] for joint in self._joints],
                               "inverseBindMatrices": self._accessor(unbind.reshape(-1, 16))})

    def add_mesh(self, name, mesh, *parts):
        """One primitive in the first material, and one more for each of `parts`, in the next materials."""
        primitive = self._primitive(mesh, 0)
        entry = {"name": name, "primitives": [primitive, *(self._primitive(part, i + 1) for i, part in enumerate(parts))]}
        morphs = sorted({morph for point in mesh.points for morph in point.morphs})
        if morphs:
            targets = ([p.morphs.get(morph, p.position) - p.position for p in mesh.points] for morph in morphs)
            primitive["targets"] = [{"POSITION": self._accessor(np.array(t) * MIRROR, bounded=True)} for t in targets]
            entry.update(weights=[0] * len(morphs), extras={"targetNames": morphs})
        self.add_node(name, mesh=self._append("meshes", entry), **({"skin": 0} if self._joints else {}))

    def _primitive(self, mesh, material):
        colours = np.c_[to_linear(mesh.colours), np.ones(len(mesh.colours))] * 65535
        attributes = {"POSITION": self._accessor(mesh.positions * MIRROR, bounded=True),
                      "NORMAL": self._accessor(mesh.normals * MIRROR),
                      "COLOR_0": self._accessor(colours.round(), "uint16", normalized=True)}
        if mesh.points[0].uv:
            attributes["TEXCOORD_0"] = self._accessor([point.uv for point in mesh.points])
        if self._joints:
            attributes.update(self._skin_attributes(mesh))
        return {"attributes": attributes, "material": material,
                "indices": self._accessor(mesh.triangles[:, ::-1].reshape(-1, 1), "uint16")}

    def add_clip(self, name, times, frames):
        """`frames` holds, for each time, a map from (node, glTF path) to the value in game space."""
        clip = {"name": name, "channels": [], "samplers": []}
        every_time = self._accessor(np.c_[times], bounded=True)
        end_times = self._accessor([[times[0]], [times[-1]]], bounded=True)
        for node, path in frames[0]:
            values = self._convert(path, np.array([tuple(frame[node, path]) for frame in frames]))
            still = np.ptp(values, axis=0).max() < 1e-5
            clip["channels"].append({"sampler": len(clip["samplers"]),
                                     "target": {"node": self._nodes[node], "path": path}})
            clip["samplers"].append({"input": end_times if still else every_time,
                                     "output": self._accessor(values[:2] if still else values)})
        self._append("animations", clip)

    def save(self, path):
        self._json["buffers"] = [{"byteLength": len(self._binary)}]
        text = json.dumps(self._json, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text
        chunks += struct.pack("<I4s", len(self._binary), b"BIN\0") + self._binary
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)

    @staticmethod
    def _convert(path, values):
        if path != "rotation":
            return values * MIRROR if path == "translation" else values
        values = values[:, (1, 2, 3, 0)] * (1, -1, -1, 1)
        for previous, value in zip(values, values[1:]):
            if previous @ value < 0:  # keep to the short way round
                value *= -1
        return values

    def _skin_attributes(self, mesh):
        joints, weights = np.zeros((2, len(mesh.points), 4))
        for row, point in enumerate(mesh.points):
            for column, (joint, share) in enumerate(item for item in point.weights.items() if item[1] > 0):
                joints[row, column], weights[row, column] = self._joints.index(joint), share
        if not np.allclose(weights.sum(axis=1), 1):
            raise ValueError("a skinned mesh has points that follow no joint")
        return {"JOINTS_0": self._accessor(joints, "uint8"), "WEIGHTS_0": self._accessor(weights)}

    def _accessor(self, rows, component="float32", bounded=False, **fields):
        data = np.ascontiguousarray(rows, dtype=component)
        view = self._append("bufferViews", {"buffer": 0, "byteOffset": len(self._binary), "byteLength": data.nbytes})
        self._binary += data.tobytes() + bytes(-data.nbytes % 4)
        if bounded:
            fields.update(min=data.min(axis=0).tolist(), max=data.max(axis=0).tolist())
        return self._append("accessors", {"bufferView": view, "componentType": COMPONENT_TYPES[component],
                                          "count": len(data), "type": VALUE_TYPES[data.shape[1]], **fields})

    def _append(self, table, entry):
        self._json.setdefault(table, []).append(entry)
        return len(self._json[table]) - 1
