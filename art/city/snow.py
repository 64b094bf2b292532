"""The sheet of snow that the runner ploughs a trail into."""

import bpy

WIDTH, LENGTH, CELLS = 64, 180, 16
PADDING = 0.1875  # The part of the trail texture, on either side, that lies beside the track.


def export(path):
    bpy.ops.wm.read_factory_settings(use_empty=True)
    bpy.ops.mesh.primitive_grid_add(x_subdivisions=CELLS, y_subdivisions=CELLS, size=1)
    sheet = bpy.context.object
    sheet.name = sheet.data.name = "Model"
    for corner in sheet.data.uv_layers[0].data:
        corner.uv.x = PADDING + corner.uv.x * (1 - 2 * PADDING)
    for vertex in sheet.data.vertices:
        vertex.co.x *= WIDTH
        vertex.co.y *= LENGTH
    sheet.data.materials.append(bpy.data.materials.new("effect_snow_ground"))
    bpy.ops.export_scene.gltf(filepath=str(path))
