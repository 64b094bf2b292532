"""Renders contact sheets into build/art/: blender -b --python art/crew/sheets.py [-- SHEET...]"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from mathutils import Matrix
from PIL import Image, ImageDraw

import chasers
import pickups
import props
import runners
import studio
from bake import bake
from build import RUNNER, bake_outfit
from runner_clips import CLIPS, STAND
from shapes import rotation

FOLDER = Path(__file__).resolve().parents[2] / "build/art"
FRONT, SIDE, GAME = rotation(-8) @ rotation(yaw=160), rotation(-8) @ rotation(yaw=70), rotation(-36)
CARRIED_IN = {"board": (props.board_default, "Attach_Board"), "jetpack": (props.prop_jetpack, "Attach_Back"),
              "pogo": (props.prop_pogostick, "Attach_Board"), "run_magnet": (props.prop_magnet, "Attach_HandR"),
              "idle_spray": (props.prop_spray_can, "Attach_HandR")}


def save(name, cells, columns, cell_size=(11, 13), ground=2, width=1800):
    """Each cell is (label, view, meshes); `ground` is the height of its origin."""
    (across, down), rows = cell_size, -(-len(cells) // columns)
    scale = width / (columns * across)
    meshes = [studio.moved(mesh, Matrix.Translation(((i % columns + 0.5) * across, ground - (i // columns + 1) * down,
                                                     0)) @ view)
              for i, (_, view, cell) in enumerate(cells) for mesh in cell]
    path = FOLDER / f"{name}.png"
    studio.photograph(meshes, (columns * across / 2, -rows * down / 2), columns * across,
                      (width, round(rows * down * scale)), path)
    picture = Image.open(path)
    sheet = Image.alpha_composite(Image.new("RGBA", picture.size, "#B9C7D6"), picture)
    for i, (label, _, _) in enumerate(cells):
        ImageDraw.Draw(sheet).text((i % columns * across * scale + 2, i // columns * down * scale), label, "black")
    sheet.save(path)


def figure(meshes, rig, pose):
    return [studio.posed(mesh, rig, pose) for mesh in meshes.values()]


def carried(clip_name, pose):
    matrices, rest = RUNNER.skeleton.skin_matrices(RUNNER.solve(pose)), RUNNER.skeleton.rest
    return [studio.moved(bake(prop().shape, lambda *_: 0), matrices[point] @ Matrix.Translation(rest[point]))
            for prefix, (prop, point) in CARRIED_IN.items() if clip_name.startswith(prefix)]


def crew():
    outfits = [bake_outfit(describe()) for describe in runners.OUTFITS[:4]]
    shoes = [bake(shape) for shape in runners.power_shoes().values()]
    faces = [STAND, STAND(blink=1), STAND(shout=1)]
    cells = []
    for i, meshes in enumerate(outfits):
        cells += [("", FRONT, figure(meshes, RUNNER, pose)) for pose in faces]
        cells += [("", GAME, figure(meshes, RUNNER, CLIPS["run"].pose(frame / 8))) for frame in range(8)]
        cells.append(("", SIDE, figure({**meshes, "shoes": shoes[i % 2]}, RUNNER, CLIPS["run"].pose(i / 8))))
    save("crew", cells, 12, (7.5, 12))


def clips():
    meshes, cells = bake_outfit(runners.brisk_default()), []
    for name, clip in CLIPS.items():
        view = FRONT if name.startswith(("idle", "pose", "celebrate", "unlock")) else SIDE
        for share, camera in (0.1, view), (0.3, view), (0.6, view), (0.95, view), (0.5, GAME):
            pose = clip.pose(share)
            cells.append((name, camera, figure(meshes, RUNNER, pose) + carried(name, pose)))
    for page, first in enumerate(range(0, len(cells), 120)):
        save(f"clips_{page + 1}", cells[first:first + 120], 15)


def chase():
    cast = [(bake_outfit({"Body": chasers.guard()}), chasers.GUARD, chasers.GUARD_CLIPS),
            ({"Body": bake(chasers.dog())}, chasers.DOG, chasers.DOG_CLIPS)]
    shots = [("idle", 0, FRONT), ("run", 0, SIDE), ("run", 0.3, SIDE), ("lunge", 0.3, SIDE), ("run", 0.1, GAME),
             ("run", 0.4, GAME)]
    cells = [(name, view, figure(meshes, rig, own[name].pose(share))) for meshes, rig, own in cast
             for name, share, view in shots]
    runner = bake_outfit(runners.brisk_default())
    for share, view in (0, GAME), (0.5, rotation(-8)):
        catch = figure(runner, RUNNER, CLIPS["caught"].pose(share))
        catch += [mesh for meshes, rig, own in cast for mesh in figure(meshes, rig, own["hold"].pose(share))]
        cells += [("", view, []), ("hold", view, catch)]
    save("chase", cells, 6, (12, 15))


def items():
    cells = [(describe.__name__, rotation(-15) @ rotation(yaw=25), [bake(describe())]) for describe in pickups.PICKUPS]
    cells += [(describe.__name__, GAME, [bake(describe().shape)]) for describe in props.CARRIED]
    cells += [(letter, rotation(-10, 20), [bake(shape)]) for letter, shape in pickups.letters().items()]
    save("items", cells, 9, (10.5, 10.5), ground=5)


if __name__ == "__main__":
    wanted = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else None
    for sheet in crew, clips, chase, items:
        if not wanted or sheet.__name__ in wanted:
            sheet()
