"""Builds the characters, clips, props and pickups, and their pictures: blender -b --python art/crew/build.py"""

import shutil
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import chasers
import medals
import pickups
import props
import rewards
import runner_clips
import runners
import studio
from bake import Occluder, bake
from biped import Biped
from glb import Glb
from shapes import join, rotation

ASSETS = Path(__file__).resolve().parents[2] / "assets"
MODELS, SPRITES = ASSETS / "models", ASSETS / "sprites/crew"
RUNNER = Biped()
TRIANGLE_BUDGET = {"runner": 2000, "chasers": 2000, "coin": 40, "reward": 600, "medal": 300}
MATERIALS = {
    "crew_paint": "{type: Material, shader: character}",
    # The chaser in the sun of the island city.
    "crew_paint_bali": '{type: Material, shader: character, color: "#FFE4C0"}',
    # Lamps on a prop: their own colour at full strength, whatever the light.
    "crew_glow": "{type: Material, shader: unlit}",
    "pickup_paint": "{type: Material, shader: pickup}",
    "pickup_coin_gold": "{type: Material, shader: pickup, texture: pickup_coin_face}",
    # Each season's token wears its own icon on both faces.
    **{f"hunt_token_{token}_paint": f"{{type: Material, shader: pickup, texture: hunt_token_{token}_icon}}"
       for token in pickups.SEASON_TOKENS},
}


def check_budget(kind, meshes):
    count = sum(len(mesh.triangles) for mesh in meshes)
    if count > TRIANGLE_BUDGET[kind]:
        raise ValueError(f"{kind}: {count} triangles, over the budget of {TRIANGLE_BUDGET[kind]}")


def save_rigged(name, rig, meshes, clips):
    glb = Glb("crew_paint" if meshes else None)
    glb.add_skeleton(rig.skeleton)
    if meshes:
        glb.add_skin(rig.skeleton)
    for mesh_name, mesh in meshes.items():
        glb.add_mesh(mesh_name, mesh)
    for clip_name, clip in clips.items():
        glb.add_clip(clip_name, *clip.sample(rig))
    glb.save(MODELS / "crew" / f"{name}.glb")


def save_rigid(path, material, meshes, attach_points=(), *more_materials):
    """A mesh given as a tuple has a part for each material."""
    glb = Glb(material, *more_materials)
    for name, mesh in meshes.items():
        glb.add_mesh(name, *(mesh if isinstance(mesh, tuple) else (mesh,)))
    for name, position in dict(attach_points).items():
        glb.add_node(name, position=position)
    glb.save(MODELS / f"{path}.glb")


def bake_outfit(pieces):
    """Limbs swing clear of the body, so they shade only themselves; head, trunk and pack shade each other."""
    whole = join(pieces.values())
    whole.faces = [face for face in whole.faces
                   if not any(joint.startswith(("Arm", "Forearm", "Tail"))
                              for joint in whole.points[face.corners[0]].weights)]
    occluder = Occluder(whole, reach=0.9)
    return {name: bake(piece, occluder) for name, piece in pieces.items()}


def preview_name(outfit):
    """The crew grid's picture of an outfit; the silhouette stands in for an outfit without one."""
    return "brisk_silhouette" if outfit == "silhouette_default" else f"{outfit}_preview_small"


def build_runners():
    portrait_pose = runner_clips.AKIMBO(head=(-3, -8, 6), spine=(-4, 0, -3))
    for describe in runners.OUTFITS:
        meshes = bake_outfit(describe())
        check_budget("runner", meshes.values())
        save_rigged(f"{describe.__name__}_model", RUNNER, meshes, {})
        view = rotation(-4) @ rotation(yaw=170)
        studio.sticker([studio.moved(studio.posed(mesh, RUNNER, portrait_pose), view) for mesh in meshes.values()],
                       SPRITES / f"portrait_{describe.__name__}.png", centre=(0, 7.3), width=6.6)
        shutil.copyfile(SPRITES / f"portrait_{describe.__name__}.png", SPRITES / f"{preview_name(describe.__name__)}.png")
    shoes = {name: bake(shape) for name, shape in runners.power_shoes().items()}
    save_rigged("runner_model", RUNNER, {**bake_outfit(runners.OUTFITS[0]()), **shoes}, {})
    save_rigged("runner_clips", RUNNER, {}, runner_clips.CLIPS)


def build_chasers():
    guard, dog = bake_outfit({"Body": chasers.guard()}), {"Body": bake(chasers.dog())}
    check_budget("chasers", [guard["Body"], dog["Body"]])
    save_rigged("guard_model", chasers.GUARD, guard, chasers.GUARD_CLIPS)
    save_rigged("dog_model", chasers.DOG, dog, chasers.DOG_CLIPS)


def build_prop(describe):
    """The prop's mesh parts, one for each material."""
    prop = describe()
    parts = (bake(prop.shape),) + ((bake(prop.lamps, lambda *_: 0),) if prop.lamps else ())
    save_rigid(f"props/{describe.__name__}_model", "crew_paint", {"Model": parts}, prop.attach_points,
               *(["crew_glow"] if prop.lamps else []))
    return parts


def build_props():
    for describe in props.CARRIED:
        build_prop(describe)
    view = rotation(-52) @ rotation(yaw=42)
    for board, upgrade in props.BOARDS.items():
        plain = [studio.moved(part, view) for part in build_prop(board)]
        studio.sticker(plain, SPRITES / f"picture_{board.__name__}.png")
        if upgrade:
            addition = [studio.moved(part, view) for part in build_prop(upgrade)]
            studio.sticker(plain + addition, SPRITES / f"picture_{upgrade.__name__}.png")


def build_pickups():
    for describe in pickups.PICKUPS:
        save_rigid(f"pickups/pickup_{describe.__name__}_model", "pickup_paint", {"Model": bake(describe())})
    save_rigid("pickups/pickup_letters_model", "pickup_paint",
               {letter: bake(shape, lambda *_: 0) for letter, shape in pickups.letters().items()})
    coin = bake(pickups.coin())
    check_budget("coin", [coin])
    save_rigid("pickups/pickup_coin_model", "pickup_coin_gold", {"Model": coin})
    pickups.coin_face().save(MODELS / "pickups/pickup_coin_face.png", optimize=True)
    for token in pickups.SEASON_TOKENS:
        mesh = bake(pickups.season_token())
        check_budget("coin", [mesh])
        save_rigid(f"pickups/hunt_token_{token}", f"hunt_token_{token}_paint", {"Model": mesh})


def build_rewards():
    """The reward screens' models: each box is its pickup's size, with its lid on a node of its own at the origin."""
    for describe in rewards.BOXES:
        body, lid = describe()
        size = rewards.BOX_SIZES[describe.__name__]
        low, high = (body + lid.at(y=rewards.LID_HINGE)).bounds()
        centre, scale = (low + high) / 2, size / max(high - low)
        meshes = {name: bake(part.at(-centre.x, -centre.y, -centre.z).scaled(scale))
                  for name, part in (("Model", body), ("Lid", lid.at(y=rewards.LID_HINGE)))}
        check_budget("reward", meshes.values())
        save_rigid(f"rewards/reward_{describe.__name__}_model", "pickup_paint", meshes)
    for name, (describe, material, size) in rewards.MODELS.items():
        mesh = bake(pickups.fitted(describe(), size))
        check_budget("reward", [mesh])
        save_rigid(f"rewards/reward_{name}_model", material, {"Model": mesh})


def copy_board_pictures():
    """The small pictures that a reward of a board or an upgrade asks for by its id: "manta_glider_preview_small"."""
    for board, upgrade in props.BOARDS.items():
        board_id = board.__name__.removeprefix("board_")
        shutil.copyfile(SPRITES / f"picture_{board.__name__}.png", SPRITES / f"{board_id}_preview_small.png")
        if upgrade:
            upgrade_id = upgrade.__name__.removeprefix("upgrade_")
            shutil.copyfile(SPRITES / f"picture_{upgrade.__name__}.png", SPRITES / f"{upgrade_id}_preview_small.png")


def build_medals():
    for describe in medals.MEDALS:
        medal = bake(describe())
        check_budget("medal", [medal])
        save_rigid(f"top_run/top_run_medal_{describe.__name__}_model", "pickup_paint", {"Model": medal})


def write_materials():
    (ASSETS / "materials").mkdir(exist_ok=True)
    for name, text in MATERIALS.items():
        (ASSETS / "materials" / f"{name}.asset.yaml").write_text(text + "\n")


STEPS = {"runners": build_runners, "chasers": build_chasers, "props": build_props, "pickups": build_pickups,
         "rewards": build_rewards, "board_pictures": copy_board_pictures, "medals": build_medals,
         "materials": write_materials}

if __name__ == "__main__":
    # After "--", the names of some steps: blender -b --python art/crew/build.py -- rewards
    chosen = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else list(STEPS)
    for step in chosen:
        STEPS[step]()
