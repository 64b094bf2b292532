"""Gathers every piece of a city. A city is a module like `newyork`: a style, tiles, lots, a terminus and a skyline."""

import random

import props
import railway
import railway_tiles
import trains
from atlas import Atlas
from mesh import Mesh, mirrored, mix
from style import CORAL, CREAM, LOT_LENGTH, PLUM, SUN, TEAL

CLOUDS = ([(-0.3, 0.17), (0.3, 0.18), (0.12, 0.24), (-0.1, 0.28)], [(0.3, 0.16), (-0.28, 0.2), (0.02, 0.26)])


def atlas(city):
    result = Atlas()
    railway_tiles.paint(result, city.STYLE)
    city.paint(result)
    return result


def pieces(city):
    style = city.STYLE
    result = {**railway.pieces(style, city.crown()), **trains.pieces(style), "start": _start(city)}
    for name, lot in [*((f"{i + 1:02}", lot) for i, lot in enumerate(city.LOTS)), ("filler", city.filler)]:
        result[f"side_right_{name}"] = lot(random.Random("right" + name))
        result[f"side_left_{name}"] = mirrored(lot(random.Random("left" + name)))
    for i in range(3):
        result[f"skyline_{i + 1:02}"] = city.skyline(i)
    for i in range(2):
        result[f"clouds_{i + 1:02}"] = _clouds(style, i)
    return result


def _clouds(style, index):
    """A strip 500 wide: background layers lay pieces edge to edge, so the gaps between clouds are part of it."""
    mesh, shadow = Mesh("backdrop"), mix(style.sky, "#FFF0F0", 0.75)
    mesh.add(props.cloud(170, CLOUDS[index], shadow), (-170, 70 * index, 0))
    mesh.add(props.cloud(110, CLOUDS[1 - index], shadow), (40, 90 - 80 * index, 0))
    mesh.add(props.cloud(60, CLOUDS[1], shadow), (222, 40 + 80 * index, 0))
    return mesh


def _start(city):
    """The end of the line, modelled as its viewer sees it and then turned to face down the track.

    Nothing near the lanes stands higher than 24 within 60 units, which leaves room for the camera's swing.
    """
    style, view = city.STYLE, Mesh()
    for mirror in (False, True):
        view.add(city.filler(random.Random(mirror)), mirror=mirror)
        view.add(city.filler(random.Random(mirror + 2)), (0, 0, LOT_LENGTH / 2), mirror=mirror)
        side = Mesh()
        side.floor((29, 200), -0.3, (LOT_LENGTH, 180), "verge", (85, 45))
        side.block((22, 27), (0, 22), (38, 43), "masonry", cap=CREAM)
        side.add(props.foliage(4.5), (24.5, 22, 40.5), scale=0.6)
        side.add(city.start_ornament(), (17, 0, 30))
        view.add(side, mirror=mirror)
    view.box((-22, 22), (0, 2), (39, 43), "masonry", "ft", tiling=(22, 22), top=CREAM)
    view.panel((-22, 22), (2, 19.5), 40, "mural")
    view.block((-22, 22), (19.5, 21), (39.3, 43), CREAM, 0.5, "fu")
    view.add(props.bunting(36, 33, 5, 24), (0, 0, 50))
    view.add(props.crate(6), (-12.5, 0, 20), 20).add(props.crate(4), (-12.5, 6, 20), -15)
    view.add(railway.bush(), (13, 0, 22), scale=0.8).add(railway.bush(), (-17, 0, 30), scale=0.8)
    for x, z, colour in ((7.5, 11, CORAL), (9.6, 13.5, TEAL), (-8, 14, PLUM), (-6.8, 17, SUN)):  # Tins of paint.
        view.lathe((x, 0, z), [(1.1, 0), (1.1, 0.8)], colour, 8)
        view.lathe((x, 0.8, z), [(1.1, 0), (1.1, 0.9)], CREAM, 8)
        view.lathe((x, 1.7, z), [(1.1, 0), (1.2, 0.6), (0, 0.7)], colour, 8)
    view.add(city.terminus(), (0, 0, 115))
    for x, y, width, puffs in ((-62, 128, 66, CLOUDS[0]), (56, 150, 52, CLOUDS[1])):
        view.add(props.cloud(width, puffs, mix(style.sky, "#FFF0F0", 0.75)), (x, y, 260))
    mesh = Mesh().add(view, turn=180)
    for turned, face in zip(mesh.faces, view.faces):
        turned.normals = face.normals  # The sun shines down the track; this keeps the scene out of its own shade.
    return mesh
