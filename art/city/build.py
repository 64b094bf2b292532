"""Builds the cities' models, atlases, materials, icons and loading pictures: blender -b -t 2 --python art/city/build.py"""

import sys
from pathlib import Path

import bpy
import numpy as np

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
sys.dont_write_bytecode = True

import bali  # noqa: E402
import city  # noqa: E402
import newyork  # noqa: E402
import pictures  # noqa: E402
import snow  # noqa: E402

ASSETS = HERE.parents[1] / "assets"
ICON_SIZE = 256


def asset_path(*parts):
    path = ASSETS.joinpath(*parts)
    path.parent.mkdir(parents=True, exist_ok=True)
    return path


def to_blender(vectors):
    return np.asarray(vectors)[:, (0, 2, 1)] * (-1, -1, 1)


def to_linear(colours):
    return np.where(colours <= 0.04045, colours / 12.92, ((colours + 0.055) / 1.055) ** 2.4)


def export(city_id, name, mesh, atlas):
    """Writes one piece. Its mesh is the sub-asset `<city>_<name>#mesh`."""
    def corners(attribute):
        return np.concatenate([attribute(face) for face in mesh.faces])

    ends = np.cumsum([len(face.points) for face in mesh.faces])
    data = bpy.data.meshes.new("mesh")
    data.from_pydata(to_blender(corners(lambda face: face.points)).tolist(), [],
                     [list(range(end - len(face.points), end)) for face, end in zip(mesh.faces, ends)])
    materials = list(dict.fromkeys(face.material for face in mesh.faces))
    for material in materials:
        material_id = f"{city_id}_{material}"
        data.materials.append(bpy.data.materials.get(material_id) or bpy.data.materials.new(material_id))
    data.polygons.foreach_set("material_index", [materials.index(face.material) for face in mesh.faces])
    data.polygons.foreach_set("use_smooth", [True] * len(mesh.faces))
    data.uv_layers.new().data.foreach_set("uv", corners(atlas.uvs).ravel())
    colours = to_linear(np.clip(corners(lambda face: face.colours), 0, 1))
    data.color_attributes.new("Color", "FLOAT_COLOR", "CORNER").data.foreach_set(
        "color", np.pad(colours, ((0, 0), (0, 1)), constant_values=1).ravel())
    data.color_attributes.active_color_index = data.color_attributes.render_color_index = 0
    data.use_auto_smooth = True
    data.normals_split_custom_set(to_blender(corners(lambda face: face.normals)).tolist())

    bpy.context.scene.collection.objects.link(bpy.data.objects.new("Model", data))
    bpy.ops.export_scene.gltf(filepath=str(asset_path("models", city_id, f"{city_id}_{name}.glb")),
                              export_animations=False)
    bpy.data.meshes.remove(data)


def write_materials(style):
    materials = {
        "world": f"shader: world, texture: {style.id}_atlas",
        "lights": 'shader: unlit, color: "#FFF3B8"',
        "backdrop": "shader: skyline",
        "shadow": 'shader: unlit_alpha, color: "#1F25444D"',
    }
    for name, fields in materials.items():
        asset_path("materials", f"{style.id}_{name}.asset.yaml").write_text(f"{{type: Material, {fields}}}\n")


def main():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    for module in (newyork, bali):
        city_id = module.STYLE.id
        atlas = city.atlas(module)
        atlas.pack().save(asset_path("textures", f"{city_id}_atlas.png"), optimize=True)
        module.icon().image(ICON_SIZE, ICON_SIZE).save(asset_path("sprites", "cities", f"icon_city_{city_id}_01.png"))
        write_materials(module.STYLE)
        for name, mesh in city.pieces(module).items():
            export(city_id, name, mesh, atlas)
    snow.export(asset_path("models", "props", "snow_sheet.glb"))
    pictures.main()


if __name__ == "__main__":
    main()
