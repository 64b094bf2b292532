"""Draws a city roughly as the game does (bend, sun, fog; no contact shadows), to judge it without building the game.

python3 art/city/preview.py newyork /tmp/newyork.png
"""

import importlib
import sys

import numpy as np
from PIL import Image

import city
from mesh import Mesh, rgb, unit
from style import FOG_END, FOG_START, LOT_LENGTH, SUN_AMBIENT, SUN_DIRECT, SUN_DIRECTION, TRACK_LENGTH

WIDTH, HEIGHT = 540, 960
FOCAL_LENGTH = HEIGHT / 2 / np.tan(np.radians(34))
BEND = np.array([-0.0005, -0.0003, 0])
NEAR = 2.0
GAME_VIEW = (0, -25, 60)


def _clip(rows):
    """Cuts a polygon, given as rows of attributes that begin with view x, y, z, at the near plane."""
    kept = []
    for a, b in zip(rows, np.roll(rows, -1, 0)):
        if a[2] >= NEAR:
            kept.append(a)
        if (a[2] >= NEAR) != (b[2] >= NEAR):
            kept.append(a + (b - a) * (NEAR - a[2]) / (b[2] - a[2]))
    return np.array(kept)


def _fill(triangle, nearness, attributes):
    w = 1 / triangle[:, 2]
    x, y = WIDTH / 2 + triangle[:, 0] * w * FOCAL_LENGTH, HEIGHT / 2 - triangle[:, 1] * w * FOCAL_LENGTH
    area = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0])
    left, right = max(int(x.min()), 0), min(int(x.max()) + 1, WIDTH)
    top, bottom = max(int(y.min()), 0), min(int(y.max()) + 1, HEIGHT)
    if area >= 0 or left >= right or top >= bottom:
        return
    py, px = np.ogrid[top + 0.5:bottom, left + 0.5:right]
    weights = np.stack([((x[j] - px) * (y[k] - py) - (x[k] - px) * (y[j] - py)) / area
                        for j, k in ((1, 2), (2, 0), (0, 1))], -1) * w
    depth = weights.sum(-1)
    window = np.s_[top:bottom, left:right]
    covered = (weights >= -1e-12).all(-1) & (depth > nearness[window])
    nearness[window][covered] = depth[covered]
    attributes[window][covered] = weights[covered] @ triangle[:, 3:] / depth[covered, None]


def render(mesh, atlas, texture, style, eye, look):
    forward = unit(np.array(look, float))
    right = unit(np.cross((0, 1, 0), forward))
    basis = np.array([right, np.cross(forward, right), forward])
    nearness, attributes = np.zeros((HEIGHT, WIDTH)), np.zeros((HEIGHT, WIDTH, 6))
    sun = unit(np.array(SUN_DIRECTION))
    for face in mesh.faces:
        if face.material == "shadow":
            continue
        points, colours, fog = face.points - eye, face.colours, np.zeros(len(face.points))
        if face.material != "backdrop":
            points = points + BEND * np.maximum(points[:, 2:], 0) ** 2
            fog = np.clip((points @ forward - FOG_START) / (FOG_END - FOG_START), 0, 1)
        if face.material == "world":
            colours = colours * (SUN_AMBIENT + SUN_DIRECT * np.maximum(face.normals @ sun, 0))[:, None]
        rows = np.column_stack([points @ basis.T, colours, atlas.uvs(face), fog])
        rows = _clip(rows) if rows[:, 2].min() < NEAR else rows
        for i in range(1, len(rows) - 1):
            _fill(rows[[0, i, i + 1]], nearness, attributes)
    texels = (attributes[..., 3:5] * (len(texture) - 1)).astype(int)
    lit, fog = attributes[..., :3] * texture[::-1][texels[..., 1], texels[..., 0]], attributes[..., 5:]
    elevation = np.arcsin(forward[1]) + np.arctan((HEIGHT / 2 - np.arange(HEIGHT)) / FOCAL_LENGTH)
    height = np.clip((elevation + 0.17) / 0.36, 0, 1)[:, None, None]
    sky = rgb(style.fog) * (1 - height) + rgb(style.sky) * height
    picture = np.where(nearness[..., None] > 0, lit * (1 - fog) + rgb(style.fog) * fog, sky)
    return (np.clip(picture, 0, 1) * 255).astype(np.uint8)


def street(pieces, left, right, placed):
    """A thousand units of route between the given sides, with (piece, lane, z) placed on it."""
    mesh = Mesh()
    for i in range(11):
        for side, names in (("left", left), ("right", right)):
            mesh.add(pieces[names[i % len(names)].format(side)], (0, 0, (i - 0.5) * LOT_LENGTH))
    for i in range(-1, 6):
        for lane in (-20, 0, 20):
            mesh.add(pieces["track_normal"], (lane, 0, i * TRACK_LENGTH))
    for name, lane, z in placed:
        mesh.add(pieces[name], (lane * 20, 0, z))
    for name, x, y, z in (("skyline_01", -200, -190, 1000), ("skyline_02", 200, -190, 1000),
                          ("skyline_03", -230, -190, 1030), ("skyline_03", 170, -190, 1030),
                          ("clouds_01", -150, 60, 1060), ("clouds_02", 350, 60, 1060)):
        mesh.add(pieces[name], (x, y, z))
    return mesh


def main(city_id, path):
    module = importlib.import_module(city_id)
    atlas, pieces = city.atlas(module), city.pieces(module)
    texture = np.asarray(atlas.pack()) / 255
    lots = [f"side_{{}}_{i + 1:02}" for i in range(len(module.LOTS))]
    run = street(pieces, lots[1:] + lots[:1], lots[7:] + lots[:7], [
        ("barrier_jump", 0, 45), ("ramp", -1, 40), ("train_freight_2", -1, 118.75), ("barrier_roll", 1, 75),
        ("train_metro_moving_3", 1, 150), ("barrier_either", 0, 130), ("train_cargo_3", 0, 290), ("speed_pad", 0, 5)])
    station = street(pieces, ["station_{}"] * 3 + ["tunnel_{}"] * 8, ["station_{}"] * 3 + ["tunnel_{}"] * 8, [
        ("tunnel_portal", 0, 225), ("bush", 0, 30), ("signal", 0.5, 60), ("buffer", -1, 55), ("jump_pad", 0, 0),
        ("train_cargo_moving_2", 1, 90), ("wall", -1, 130), ("pillar", 0, 260)])
    roofs = street(pieces, lots[5:] + lots[:5], lots[2:] + lots[:2], [
        ("train_metro_2", 0, -30), ("train_cargo_2", 1, 50), ("train_freight_1", -1, 70), ("gate_sides", 0, 330)])
    home = street(pieces, lots, lots, [("start", 0, 0)])
    views = ((run, (0, 32, -34), GAME_VIEW), (station, (0, 32, -34), GAME_VIEW), (roofs, (0, 60, -34), GAME_VIEW),
             (roofs, (0, 122, -34), GAME_VIEW), (home, (0, 9, 22), (0, 0, -1)))
    print(f"{run.triangles} triangles in the street")
    Image.fromarray(np.hstack([render(mesh, atlas, texture, module.STYLE, eye, look)
                               for mesh, eye, look in views])).save(path)


if __name__ == "__main__":
    main(*sys.argv[1:])
