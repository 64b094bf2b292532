"""The railway guard and his dog: models and clips."""

from math import cos, pi, sin

from mathutils import Vector

from anatomy import decal, on_right_foot, right_arm, right_leg, shoe, skull
from biped import ARM_X, HEAD_CENTRE, LEG_X, SIDES, WRIST, Biped, mirrored
from motion import Clip, Pose, Skeleton, loop
from palette import CREAM, INK, NAVY, ORANGE, PINK, RED, STEEL, SUN, TEAL, WHITE, mix, rgb
from runner_clips import AKIMBO, CROUCH, DROP, LEAP, SPLAT, STAND, STRIDE
from shapes import ball, lathe, oval, plate, rotation, slab, star, tube

GUARD = Biped(size=1.22, build=1.35)
RUDDY, WHISKERS, FUR = rgb("#FFBE9C"), rgb("#F1EEF5"), rgb("#E8913A")


def guard():
    """An old signalman in a safety vest and a tall cap, who waves his paddle as he runs."""
    def close(x, y):
        return x, 0.1 + (y - 0.1) * 0.1
    eye = (decal([(0.58 + x, 0.1 + y) for x, y in oval(0.3, 0.3, 8)], WHITE, 2, Blink=close)
           + decal([(0.52 + x, 0.07 + y) for x, y in oval(0.14, 0.17, 6)], INK, 3, Blink=close))
    brow = tube([((0.12, 0.25, 1.52), 0.14, WHISKERS), ((0.7, 0.5, 1.42), 0.22), ((1.35, 0.72, 1), 0)], 4,
                across=(0, 1, 0))
    beard = lathe([(0, -2.2, WHISKERS), (0.95, -1.7), (1.55, -0.9), (1.5, -0.45), (0, -0.5)], 8, 0.75).at(z=0.5)
    shout = plate(oval(0.36, 0.2, 6), INK).turned(15).at(0, -0.98, 1.62)
    cap = lathe([(1.5, 0.7, RED), (1.56, 1.2, NAVY), (1.75, 2.1, SUN), (1.62, 2.22, NAVY), (0, 2.3)], 10,
                0.95).creased(45)
    peak = ball((1.3, 0.12, 0.95), INK, 8, 2).at(0, 0.85, 1.3)
    head = (skull(RUDDY, 10, 6) + (eye + brow).paired() + beard + shout
            + ball(0.4, mix(RUDDY, RED, 0.4), 6, 4).at(0, -0.3, 1.62)
            + lathe([(1.3, -0.8, WHISKERS), (1.68, -0.1), (1.5, 0.75)], 8).scaled(1, 1, 0.8).at(z=-0.42)
            + (cap + peak + plate(star(0.42), SUN).turned(10).at(0, 1.62, 1.57)).turned(-6))
    trunk = lathe([(0, 2.55, NAVY), (1.35, 2.8), (1.72, 3.35, ORANGE), (1.85, 3.9, CREAM), (1.85, 4.25, ORANGE),
                   (1.75, 4.7, CREAM), (1.66, 5.0, ORANGE), (1.4, 5.55, NAVY), (0.5, 6)], 10, 0.85)
    arm_shift, leg_shift = ARM_X * (GUARD.build - 1), LEG_X * (GUARD.build - 1)
    limbs = (right_arm(NAVY, SUN, WHITE, sides=5).at(-ARM_X).scaled(1.25, 1, 1.25).at(ARM_X + arm_shift)
             + (right_leg(NAVY, NAVY, width=1.25, sides=5) + on_right_foot(shoe(INK, STEEL, INK, 6))).at(leg_shift))
    sign = slab(oval(0.9, 0.9), 0.16, WHITE) + plate(oval(0.66, 0.66), RED).at(z=0.1).two_faced()
    paddle = (tube([((0, -0.5, 0), 0.12, SUN), ((0, 1.4, 0), 0.12)], 4) + sign.at(y=2.1)).turned(140)
    return (head.scaled(0.88).at(y=HEAD_CENTRE - 0.15).bound("Head_jnt") + limbs.paired()
            + trunk.blended((3.2, "Root_jnt"), (3.9, "Spine_jnt"), (4.9, "Chest_jnt"))
            + paddle.at(-ARM_X - arm_shift, WRIST - 0.4).bound("ForearmL_jnt")).scaled(GUARD.size)


def _guard_clips():
    half = [pose(pelvis=(6, pose["pelvis"][1], 2 * pose["pelvis"][2]), head=(-8,)) for pose in STRIDE]
    stride = [pose(arm_l=(125 + 22 * sin(i * pi / 2), 38, 35 + 20 * cos(i * pi / 2)))
              for i, pose in enumerate(half + [mirrored(pose) for pose in half])]
    run = stride[0]
    # The catch is staged around the runner, who hangs from the guard's right hand above the origin.
    hold = AKIMBO(move=(4, 0, 1.3), spin=(0, 180, 0), spine=(-6, 0, 9), head=(-12, 32, -4), arm_r=(12, 112, 10, 60),
                  arm_l=(30, 35, 95, 20), foot=(0.9, 0, 0, 0, 20))
    scold = hold(arm_l=(40, 35, 55), hips=(0, -0.3, 0), head=(-4, 38, -4))
    clips = {
        "idle": loop(2, AKIMBO(arm_l=(25, 25, 85, 0)), AKIMBO(arm_l=(25, 25, 60, 0), hips=(0, -0.3, 0),
                                                              head=(0, 20, 0))),
        "start": Clip(1, {0: STAND, 0.2: STAND(arm_l=(160, 25, 15), stretch=1.12, move=(0, 0.8, 0)), 0.45: CROUCH,
                          0.6: stride[3], 0.75: stride[5], 0.88: stride[7], 1: run}),
        "run": loop(0.6, *stride),
        "jump": Clip(0.5, {0: CROUCH, 0.5: mirrored(LEAP), 1: mirrored(LEAP)(stretch=0.96)}),
        "fall": loop(0.6, DROP(arm_l=(25, 115)), mirrored(DROP(arm_l=(25, 115)))),
        "land": Clip(0.25, {0: DROP(foot=(0.8, 0, 0, 0)), 0.3: CROUCH(stretch=0.8), 1: stride[2]}),
        "lunge": Clip(0.6, {0: run, 0.3: stride[3](spine=(30, -20, 0), head=(-30,), arm_r=(125, 15, 5)),
                            0.65: stride[5](spine=(25, 20, 0), head=(-25,), arm_r=(85, -10, 60)), 1: run}),
        "catch": Clip(0.6, {0: run(move=(0, 0, -3)), 0.35: CROUCH(move=(3.2, 0.6, -1), spin=(0, 60, 0),
                                                                  arm_r=(60, 50, 10)),
                            0.7: hold(arm_r=(12, 70, 10), hips=(0, -0.8, 0)), 1: hold}),
        "hold": loop(0.5, hold, scold),
        "hit_by_train": Clip(1, {0: run, 0.1: SPLAT(flatten=0.5), 0.5: SPLAT(spin=(-160, 0, -60), move=(9, 13, -5)),
                                 1: SPLAT(spin=(-400, 0, -140), move=(24, 20, -40))}),
    }
    for side, sign in ("left", -1), ("right", 1):
        clips["lane_" + side] = Clip(0.3, {0: run, 0.4: stride[3](spin=(0, 12 * sign, -18 * sign)), 1: stride[4]})
    return clips


class Dog:
    """A long dog on short legs. Leg channels swing forward."""

    REST = Pose(move=(0, 0, 0), spin=(0, 0, 0), arch=(0,), head=(0, 0, 0), jaw=(0,), ears=(0, 0), tail=(0, 0),
                front_l=(0,), front_r=(0,), hind_l=(0,), hind_r=(0,))

    skeleton = Skeleton(
        ("Root", None, (0, 0, 0)), ("Root_jnt", "Root", (0, 2.1, 0)), ("Chest_jnt", "Root_jnt", (0, 2.1, 0.5)),
        ("Rump_jnt", "Root_jnt", (0, 2.1, -0.5)), ("Head_jnt", "Chest_jnt", (0, 3, 1.8)),
        ("Jaw_jnt", "Head_jnt", (0, 3.2, 2.8)), ("Tail_jnt", "Rump_jnt", (0, 2.6, -2.1)),
        *(row for side, sign in SIDES for row in ((f"Ear{side}_jnt", "Head_jnt", (sign * 0.95, 4.55, 2)),
                                                  (f"Front{side}_jnt", "Chest_jnt", (sign * 0.7, 1.8, 1.3)),
                                                  (f"Hind{side}_jnt", "Rump_jnt", (sign * 0.7, 1.8, -1.5)))))

    def solve(self, pose):
        (arch,), (lift, spread) = pose["arch"], pose["ears"]
        turns = {"Root_jnt": rotation(*pose["spin"]), "Chest_jnt": rotation(arch), "Rump_jnt": rotation(-arch),
                 "Head_jnt": rotation(*pose["head"]), "Jaw_jnt": rotation(*pose["jaw"]),
                 "Tail_jnt": rotation(pose["tail"][0], 0, pose["tail"][1])}
        for side, sign in SIDES:
            turns[f"Ear{side}_jnt"] = rotation(lift, 0, sign * spread)
            turns[f"Front{side}_jnt"] = rotation(-pose["front_" + side.lower()][0])
            turns[f"Hind{side}_jnt"] = rotation(-pose["hind_" + side.lower()][0])
        frame = {(joint, "rotation"): turn.to_quaternion() for joint, turn in turns.items()}
        frame["Root", "translation"] = Vector(pose["move"])
        return frame


DOG = Dog()


def dog():
    brown = rgb("#8A4526")
    body = tube([((0, 2.1, -2.45), 0, FUR), ((0, 2.1, -1.9), 0.92), ((0, 2.1, -0.8), 0.98, TEAL),
                 ((0, 2.1, -0.1), 1.05, SUN),
                 ((0, 2.1, 0.25), 1.08, TEAL), ((0, 2.1, 1), 1.12, FUR), ((0, 2.35, 1.8), 0.95, CREAM),
                 ((0, 2.5, 2.35), 0)], 8)
    eye = (plate(oval(0.3, 0.36, 8), WHITE) + plate(oval(0.17, 0.22, 6), INK).at(-0.05, -0.02, 0.03)
           + plate([(-0.36, 0.2), (0.38, 0.42), (0.34, 0.58), (-0.38, 0.38)], brown).at(z=0.05))
    head = (ball((1.15, 1.05, 1.1), FUR, 8, 6).at(0, 3.9, 2.1) + ball((0.62, 0.42, 0.95), CREAM, 6, 4).at(0, 3.55, 3.3)
            + ball((0.3, 0.22, 0.22), INK, 5, 3).at(0, 3.8, 4.1)
            + eye.scaled(0.9).turned(-24, 26).at(0.48, 4.22, 3.03).paired()
            + lathe([(0.7, -0.2, RED), (1.05, 0), (0.7, 0.25)], 8).turned(25).at(0, 3, 1.85))
    jaw = ball((0.45, 0.2, 0.7), CREAM, 5, 3).at(0, 3.08, 3.2) + ball((0.28, 0.08, 0.6), PINK, 4, 3).at(0.1, 3.25, 3.65)
    ear = tube([((0.8, 4.75, 2), 0.2, brown), ((1.35, 4.2, 2), 0.5), ((1.45, 3.3, 2), 0.58), ((1.4, 2.8, 2), 0)], 4,
               0.35,
               across=(0, 0, 1))
    leg = tube([((0, 2.1, 0), 0.48, FUR), ((0, 0.6, 0), 0.3, CREAM), ((0, 0.2, 0.15), 0.46), ((0, 0, 0.15), 0)], 5)
    tail = tube([((0, 2.4, -1.9), 0.3, FUR), ((0, 3.3, -2.7), 0.32, CREAM), ((0, 4.4, -2.7), 0)], 5)
    right = ear.bound("EarR_jnt") + leg.at(0.62, 0, 1.3).bound("FrontR_jnt") + leg.at(0.58, 0, -1.5).bound("HindR_jnt")
    return (body.blended((-1.2, "Rump_jnt"), (0, "Root_jnt"), (1.2, "Chest_jnt"), axis=2) + head.bound("Head_jnt")
            + jaw.bound("Jaw_jnt") + tail.bound("Tail_jnt") + right.paired())


def _dog_clips():
    rest = Dog.REST
    reach = rest(move=(0, 1.1, 0), arch=-10, front_l=75, front_r=60, hind_l=-75, hind_r=-60, ears=(30, 35), jaw=25,
                 tail=(-35, 20))
    land = rest(move=(0, 0.2, 0), spin=(14, 0, 3), front_l=5, front_r=25, hind=-35, ears=(35, 100), head=(-14,), jaw=15)
    gather = rest(move=(0, 0.15, 0), arch=16, front_l=-55, front_r=-40, hind_l=50, hind_r=35, ears=(30, 60),
                  head=(-14,),
                  jaw=10, tail=(0, -20))
    push = rest(move=(0, 0.5, 0), spin=(-16, 0, -3), front=35, hind=-35, ears=(25, 5), head=(12,), jaw=22,
                tail=(-30, 0))
    sniff = rest(tail=(0, 30), jaw=14, head=(0, 10, 10))
    wait = rest(move=(-4.6, -0.15, 0), spin=(12, 140, 0), front=35, head=(-28,), tail=(10, 30))
    bark = wait(move=(-4.6, 1.2, 0), spin=(-28, 140, 0), jaw=38, head=(-4,), ears=(0, 75), hind=-25, tail=(0, -30))
    clips = {
        "idle": loop(0.5, sniff, sniff(tail=(0, -30), jaw=22, move=(0, -0.06, 0))),
        "start": Clip(1, {0: sniff, 0.2: bark(move=(0, 1, 0), spin=(-28, 0, 0)), 0.4: gather, 0.52: push, 0.64: reach,
                          0.76: land, 0.88: gather, 1: push}),
        "run": loop(0.4, push, reach, land, gather),
        "jump": Clip(0.5, {0: gather, 0.3: push(spin=(-32, 0, 0)), 1: reach}),
        "fall": loop(0.3, land(ears=(10, 130)), land(ears=(10, 95), front_l=35, front_r=5)),
        "land": Clip(0.25, {0: land, 0.4: gather(move=(0, -0.3, 0)), 1: push}),
        "lunge": Clip(0.6, {0: push, 0.35: reach(move=(0, 2.2, 2), jaw=45), 0.6: land(jaw=0), 0.8: gather, 1: push}),
        "catch": Clip(0.6, {0: push(move=(0, 0, -3)), 0.5: reach(move=(-3.5, 2, -1), spin=(0, 40, 0)), 1: wait}),
        "hold": loop(0.5, wait, bark),
        "hit_by_train": Clip(1, {0: push, 0.5: reach(spin=(-250, 0, 60), move=(-9, 15, -5), ears=(0, 120)),
                                 1: reach(spin=(-560, 0, 140), move=(-24, 22, -40))}),
    }
    for side, sign in ("left", -1), ("right", 1):
        clips["lane_" + side] = Clip(0.3, {0: push, 0.4: reach(spin=(0, 25 * sign, -22 * sign)), 1: gather})
    return clips


GUARD_CLIPS = _guard_clips()
DOG_CLIPS = _dog_clips()
