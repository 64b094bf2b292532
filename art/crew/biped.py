"""The rig that every runner shares. The guard uses a bigger copy of it."""

from math import acos, degrees

from mathutils import Matrix, Vector

from motion import Pose, Skeleton
from shapes import rotation

HIP, KNEE, ANKLE, LEG_X = 3.25, 2.0, 0.75, 0.58
SHOULDER, ELBOW, WRIST, ARM_X = 5.25, 4.25, 3.3, 1.25
NECK, HEAD_CENTRE = 5.85, 7.25
SIDES = ("L", -1), ("R", 1)
SPIN_PIVOT = Vector((0, 4.2, 0))

# Angles are (pitch, yaw, roll). Limb numbers read the same on both sides: x, spread and twist count outward.
REST = Pose(
    move=(0, 0, 0), spin=(0, 0, 0), shrink=(1,),  # the whole figure, board included
    stretch=(1,), flatten=(1,),  # scale along y and along z, about the ground
    hips=(0, 0, 0), pelvis=(0, 0, 0), spine=(0, 0, 0), head=(0, 0, 0),
    hair=(0, 0, 0), pack=(0, 0, 0), tail=(0, 0, 0), tip=(0, 0, 0),  # loose parts; pitch lifts what trails behind
    arm_l=(0, 0, 0, 0), arm_r=(0, 0, 0, 0),  # swing forward, spread, elbow bend, twist
    foot_l=(LEG_X, 0, 0, 0, 0), foot_r=(LEG_X, 0, 0, 0, 0),  # x, lift, z, toe down, toe out
    board=(0, 0, 0), blink=(0,), shout=(0,),
)


def mirrored(pose):
    other = pose(arm_l=pose["arm_r"], arm_r=pose["arm_l"], foot_l=pose["foot_r"], foot_r=pose["foot_l"])
    for name in "move", "hips":
        other[name] = (-pose[name][0], *pose[name][1:])
    for name in "spin", "pelvis", "spine", "head", "hair", "pack", "tail", "tip", "board":
        other[name] = pose[name][0], -pose[name][1], -pose[name][2]
    return other


class Biped:
    """`size` scales the whole figure; `build` widens its shoulders and hips."""

    def __init__(self, size=1, build=1):
        self.size, self.build = size, build
        rows = [("Root", None, (0, 0, 0)),
                ("Root_jnt", "Root", (0, HIP, 0)),
                ("Spine_jnt", "Root_jnt", (0, 3.7, 0)),
                ("Chest_jnt", "Spine_jnt", (0, 4.6, 0)),
                ("Head_jnt", "Chest_jnt", (0, NECK, 0)),
                ("Hair_jnt", "Head_jnt", (0, 8.1, -0.3)),
                ("Pack_jnt", "Chest_jnt", (0, 5.3, -0.8)),
                ("Tail_jnt", "Chest_jnt", (0, 5.75, -0.8)),
                ("TailTip_jnt", "Tail_jnt", (0, 5.75, -1.9)),
                ("Board_jnt", "Root", (0, 0, 0))]
        for side, sign in SIDES:
            arm, leg = sign * ARM_X * build, sign * LEG_X * build
            rows += [(f"Arm{side}_jnt", "Chest_jnt", (arm, SHOULDER, 0)),
                     (f"Forearm{side}_jnt", f"Arm{side}_jnt", (arm, ELBOW, 0)),
                     (f"Thigh{side}_jnt", "Root_jnt", (leg, HIP, 0)),
                     (f"Shin{side}_jnt", f"Thigh{side}_jnt", (leg, KNEE, 0)),
                     (f"Foot{side}_jnt", f"Shin{side}_jnt", (leg, ANKLE, 0)),
                     (f"Attach_Hand{side}", f"Forearm{side}_jnt", (arm, WRIST - 0.4, 0))]
        rows += [("Attach_Head", "Head_jnt", (0, 9, 0)),
                 ("Attach_Back", "Chest_jnt", (0, 4.7, -0.9)),
                 ("Attach_Center", "Root_jnt", (0, 4.2, 0)),
                 ("Attach_Board", "Board_jnt", (0, 0, 0)),
                 ("BlendShapeControl", None, (0, 0, 0)),
                 ("EyeControlSwitch", None, (0, 0, 0))]
        self.skeleton = Skeleton(*((name, parent, Vector(position) * size) for name, parent, position in rows))

    def solve(self, pose):
        whole = (Matrix.Translation(Vector(pose["move"]) + SPIN_PIVOT) @ rotation(*pose["spin"])
                 @ Matrix.Scale(*pose["shrink"], 4) @ Matrix.Translation(-SPIN_PIVOT))
        pelvis = Matrix.Translation(Vector(pose["hips"]) + Vector((0, HIP, 0))) @ rotation(*pose["pelvis"])
        half_bend = rotation(*(angle / 2 for angle in pose["spine"]))
        turns = {"Root": whole, "Root_jnt": pelvis, "Spine_jnt": half_bend, "Chest_jnt": half_bend}
        for channel, joint in dict(head="Head", hair="Hair", pack="Pack", tail="Tail", tip="TailTip",
                                   board="Board").items():
            turns[joint + "_jnt"] = rotation(*pose[channel])
        for side, sign in SIDES:
            swing, spread, elbow, twist = pose["arm_" + side.lower()]
            turns[f"Arm{side}_jnt"] = rotation(-swing, 0, sign * spread) @ rotation(yaw=sign * twist)
            turns[f"Forearm{side}_jnt"] = rotation(-elbow)
            turns.update(self._reach(side, sign, pelvis, *pose["foot_" + side.lower()]))

        frame = {(joint, "rotation"): turn.to_quaternion() for joint, turn in turns.items()}
        (stretch,), (flatten,), (blink,), (shout,) = (pose[name] for name in ("stretch", "flatten", "blink", "shout"))
        girth = stretch ** -0.5
        frame["Root", "translation"] = whole.translation * self.size
        frame["Root", "scale"] = Vector((girth * flatten ** -0.2, stretch, girth * flatten)) * pose["shrink"][0]
        frame["Root_jnt", "translation"] = pelvis.translation * self.size
        frame["BlendShapeControl", "translation"] = Vector((blink, shout, 0))
        frame["EyeControlSwitch", "translation"] = Vector((0, min(1, blink * 20), 0))
        return frame

    def _reach(self, side, sign, pelvis, x, lift, z, toe_down, toe_out):
        """Bends a leg so that its ankle gets as near to the target as it can, the knee over the toes."""
        hip = pelvis @ Vector((sign * LEG_X * self.build, 0, 0))
        up = hip - Vector((sign * x * self.build, ANKLE + lift, z))
        bend = degrees(acos(min(1, up.length / (HIP - ANKLE))))
        up.normalize()
        forward = (rotation(yaw=sign * toe_out) @ Vector((1, 0, 0))).cross(up).normalized()
        thigh = Matrix((up.cross(forward), up, forward)).transposed().to_4x4() @ rotation(-bend)
        knee = rotation(2 * bend)
        return {f"Thigh{side}_jnt": pelvis.inverted() @ thigh, f"Shin{side}_jnt": knee,
                f"Foot{side}_jnt": (thigh @ knee).inverted() @ rotation(toe_down, sign * toe_out)}
