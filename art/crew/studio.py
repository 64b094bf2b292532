"""Photographs baked meshes with lighting like the game's: portraits, item pictures and contact sheets."""

from dataclasses import replace

import bpy
import numpy as np
from PIL import Image, ImageFilter

from bake import to_linear
from palette import INK

KEY_DIRECTION = np.array((-0.42, 0.66, -0.62))
SHADE, KEY = np.array((0.7, 0.7, 0.82)), np.array((0.4, 0.37, 0.2))


def moved(mesh, matrix):
    matrix = np.array(matrix)
    return replace(mesh, positions=mesh.positions @ matrix[:3, :3].T + matrix[:3, 3],
                   normals=mesh.normals @ matrix[:3, :3].T)


def posed(mesh, rig, pose):
    matrices = {name: np.array(matrix) for name, matrix in rig.skeleton.skin_matrices(rig.solve(pose)).items()}
    skin = np.array([sum(matrices[joint] * share for joint, share in p.weights.items()) for p in mesh.points])
    positions = np.array([sum(((to - p.position) * pose[name.lower()][0] for name, to in p.morphs.items()), p.position)
                          for p in mesh.points])
    return replace(mesh, positions=np.einsum("nij,nj->ni", skin[:, :3, :3], positions) + skin[:, :3, 3],
                   normals=np.einsum("nij,nj->ni", skin[:, :3, :3], mesh.normals))


def photograph(meshes, centre, width, pixels, path, samples=4):
    """Looks along +z at `width` units around the point `centre` of the xy plane."""
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene, material = bpy.context.scene, _vertex_colour_material()
    for mesh in meshes:
        scene.collection.objects.link(_lit_object(mesh, material))
    scene.camera = bpy.data.objects.new("camera", bpy.data.cameras.new("camera"))
    scene.camera.location = *centre, 100
    camera = scene.camera.data
    camera.type, camera.ortho_scale, camera.sensor_fit = "ORTHO", width, "HORIZONTAL"
    render = scene.render
    render.engine, render.film_transparent, render.filepath, render.dither_intensity = "CYCLES", True, str(path), 0
    render.resolution_x, render.resolution_y = pixels
    scene.cycles.samples, scene.cycles.max_bounces, scene.cycles.use_denoising = samples, 0, False
    scene.view_settings.view_transform = "Standard"
    bpy.ops.render.render(write_still=True)


def sticker(meshes, path, centre=None, width=None):
    """A 256-pixel picture with the interface's ink outline, framed to fit unless told otherwise."""
    flat = np.concatenate([mesh.positions[:, :2] for mesh in meshes])
    low, high = flat.min(axis=0), flat.max(axis=0)
    photograph(meshes, centre or (low + high) / 2, width or 1.1 * max(high - low), (512, 512), path)
    picture = Image.open(path).convert("RGBA")
    outline = Image.new("RGBA", picture.size, tuple(round(255 * channel) for channel in INK))
    outline.putalpha(picture.getchannel("A").filter(ImageFilter.GaussianBlur(5)).point(lambda a: min(255,
                                                                                                     max(0,
                                                                                                         a - 8) * 16)))
    Image.alpha_composite(outline, picture).resize((256, 256), Image.LANCZOS).save(path, optimize=True)


def _lit_object(mesh, material):
    normals = mesh.normals / np.linalg.norm(mesh.normals, axis=1, keepdims=True)
    light = SHADE + KEY * np.clip(normals @ KEY_DIRECTION, 0, 1)[:, None]
    rim = 0.12 * (1 - np.abs(normals[:, 2:])) ** 3
    colours = to_linear(np.clip(mesh.colours * light + rim, 0, 1))
    data = bpy.data.meshes.new("mesh")
    data.from_pydata((mesh.positions * (1, 1, -1)).tolist(), [], mesh.triangles[:, ::-1].tolist())
    layer = data.color_attributes.new("lit", "FLOAT_COLOR", "POINT")
    layer.data.foreach_set("color", np.c_[colours, np.ones(len(colours))].ravel())
    data.materials.append(material)
    return bpy.data.objects.new("mesh", data)


def _vertex_colour_material():
    """Back faces, which the game would not draw, come out black so that they are noticed."""
    material = bpy.data.materials.new("lit")
    material.use_nodes = True
    material.cycles.use_transparent_shadow = material.cycles.sample_as_light = False
    nodes, link = material.node_tree.nodes, material.node_tree.links.new
    colour, geometry, mix = (nodes.new("ShaderNode" + kind) for kind in ("Attribute", "NewGeometry", "MixShader"))
    colour.attribute_name = "lit"
    link(geometry.outputs["Backfacing"], mix.inputs[0])
    link(colour.outputs["Color"], mix.inputs[1])
    link(mix.outputs[0], nodes["Material Output"].inputs["Surface"])
    return material
