"""Every clip of the runners. All play in place."""

from biped import REST, mirrored
from motion import Clip, loop

STAND = REST(hips=(0, -0.12, 0), foot=(0.78, 0, 0, 0, 12), arm=(0, 17, 18), tail=(-48,), tip=(-35,))
CROUCH = STAND(hips=(0, -1.2, -0.4), pelvis=(18,), spine=(22,), head=(-25,), arm=(-45, 35, 35), stretch=0.9,
               hair=(-12,))
CHEER = STAND(hips=(0, 0, 0), spine=(-12,), head=(-14,), arm=(10, 128, 20, 60), shout=1, stretch=1.08, hair=(10,))
AKIMBO = STAND(arm=(-15, 48, 95, -80), spine=(-6,))

# Half a stride on the right foot: contact, down, push, flight.
STRIDE = [
    REST(hips=(0.05, -0.3, 0), pelvis=(12, -12, 0), spine=(8, 30, 0), head=(-17, -13, 0),
         foot_r=(0.5, 0.1, 1.25, -18), foot_l=(0.7, 1.9, -1.75, 125), arm_r=(-55, 44, 62), arm_l=(45, 48, 85, 25),
         hair=(14,), pack=(24, 0, 5), tail=(-12, -16), tip=(20, -22)),
    REST(hips=(0.2, -0.68, 0), pelvis=(15, -3, 5), spine=(11, 10, -11), head=(-15, -5, 4), stretch=0.95,
         foot_r=(0.45, 0, 0, 0), foot_l=(0.65, 1.55, -0.75, 105), arm_r=(-18, 44, 78, 10), arm_l=(10, 44, 85, 15),
         hair=(0, 0, -5), pack=(8, 0, 9), tail=(-8, -4), tip=(-16, -26)),
    REST(hips=(0.12, -0.1, 0), pelvis=(13, 9, 3), spine=(7, -22, -6), head=(-19, 9, 3), stretch=1.04,
         foot_r=(0.5, 0.4, -1.35, 52), foot_l=(0.6, 1.45, 0.95, 35), arm_r=(35, 50, 88, 25), arm_l=(-46, 44, 66),
         hair=(-14, 0, -4), pack=(0, 0, 4), tail=(-26, 14), tip=(-22, -8)),
    REST(hips=(0, 0.42, 0), pelvis=(11, 15, 0), spine=(5, -36, 0), head=(-18, 15, 0), stretch=1.03,
         foot_r=(0.65, 1.65, -2.1, 105), foot_l=(0.55, 1.4, 1.8, -10), arm_r=(58, 54, 85, 35), arm_l=(-70, 46, 48),
         hair=(-2,), pack=(14,), tail=(-26, 22), tip=(14, 12)),
]
RUN = STRIDE[0]
LEAP = REST(pelvis=(4, 14), spine=(-4, -24, 6), head=(-8, 8), foot_l=(0.7, 1.7, 1.3, 10), foot_r=(0.8, 1.1, -1.9, 100),
            arm_r=(25, 132, 25, 40), arm_l=(-40, 62, 30), shout=0.7, hair=(-14,), tail=(-22,), tip=(-15,))
LAUNCH = REST(stretch=1.18, foot_l=(0.5, 0.6, 0.3, 45), foot_r=(0.5, 0, -0.5, 70), arm=(55, 50, 40), head=(-14,),
              hair=(-22,), tail=(-35,), tip=(-25,))
DROP = REST(pelvis=(6,), head=(6,), foot_l=(0.85, 0.9, 0.7, 10), foot_r=(0.85, 0.5, -0.6, 50), arm=(-10, 105, 30, 60),
            stretch=1.05, hair=(18,), pack=(35,), tail=(35,), tip=(25,), shout=0.4)
BALL = REST(hips=(0, 0.7, -2), pelvis=(25,), spine=(75,), head=(50,), foot=(0.7, 1.9, -1, 70), arm=(55, 22, 80, -30),
            blink=1, tail=(-75,), tip=(-30,))
SPLAT = REST(arm=(0, 100, 50, 90), foot=(1.6, 0.6, 0, 0, 70), head=(0, 40, 0), blink=1, shout=1, hair=(25,), tail=(40,))
ON_BACK = STAND(spin=(-86, 0, 0), move=(0, -2.7, -3.2), head=(14, 25, 0), arm=(-15, 80, 35, 80), blink=1, shout=0.6,
                foot=(1.2, 0, -0.3, -10, 25), tail=(-80,), tip=(0,))
ON_FACE = STAND(spin=(84, 0, 0), move=(0, -2.95, 2), head=(-22, 40, 0), arm=(10, 115, 40, 80), blink=1, shout=0.6,
                foot=(1.1, 0, 0.3, 60, 20))
SEATED = STAND(hips=(0, -2.6, 0), pelvis=(-12,), spine=(20,), foot=(1.3, -0.1, 2.2, -65, 20), arm=(-25, 35, 5), blink=1,
               shout=0.5)
DANGLE = REST(move=(0, 2.2, 0), spin=(-6, 180, 0), head=(-16,), arm=(15, 35, 30), foot=(0.6, 0.1, 0, 50), tail=(-20,))

SURF = REST(move=(0, 1.5, 0), hips=(-0.4, -0.75, 0), pelvis=(8, 52, 0), spine=(10, -22, 6), head=(-16, -28, 0),
            foot_l=(0.1, 0, 1.3, 0, -50), foot_r=(0.1, 0, -1.3, 0, 85), arm_l=(5, 68, 25), arm_r=(-12, 62, 30),
            tail=(10, -30), tip=(12, -15))
SURF_LOW = SURF(hips=(-0.5, -1.75, -0.6), pelvis=(36, 28), spine=(36, -12, 8), head=(-45, -10), arm=(10, 80, 10),
                stretch=0.8,
                move=(0, 0.8, 0))
SURF_GRAB = SURF(hips=(-0.3, -1.5, 0), spine=(30,), arm_l=(10, 125, 20), arm_r=(35, 18, 10), shout=0.8, tail=(-25,))
FLY = REST(spin=(58, 0, 0), spine=(-14,), head=(-36,), arm=(-15, 62, 15), foot_l=(0.7, 0.1, -0.3, 70),
           foot_r=(0.7, 0.8, -1, 95), tail=(-5,), shout=0.5)
POGO = REST(move=(0, 2.4, 0), hips=(0, -0.35, -0.3), pelvis=(8,), spine=(6,), head=(-12,), foot=(0.8, 0, 0.5, 0, 8),
            arm=(42, 6, 48, -12))


def _sides(name, right):
    """A clip to the right, and its mirror image."""
    left = Clip(right.length, {share: mirrored(pose) for share, pose in right.keys.items()}, right.loops)
    return {f"{name}_left": left, f"{name}_right": right}


def _flutter(length, first, second):
    """Sways from one pose to the other and back while loose parts flap twice as fast."""
    def flap(pose, sign):
        return pose(tip=(22 * sign,), hair=(6 * sign,), tail=(pose["tail"][0] - 7 * sign,))
    sway = loop(length, first, second)
    return loop(length, *(flap(sway.pose(i / 8), (-1) ** i) for i in range(8)))


def _menu():
    sway = STAND(hips=(0.2, -0.28, 0), pelvis=(0, 0, 4), spine=(4, 5, -8), head=(2, -4, 7), arm=(4, 20, 30), hair=(-5,))
    tall = STAND(hips=(0, -0.04, 0), spine=(-4,), head=(-4,), hair=(4,))
    look = AKIMBO(spine=(0, 25, 0), head=(-6, 38, 6), hips=(0.15, -0.15, 0))
    wave = AKIMBO(arm_r=(15, 95, 30, 90), spine=(-3, 0, 8), head=(-4, 0, 8), hips=(0.15, -0.12, 0), shout=0.4)
    waved = wave(arm_r=(15, 100, 75))
    spray = AKIMBO(arm_r=(95, 35, 25, 0), spine=(0, -12, 0), head=(-8, 18, 0))
    shake = AKIMBO(arm_r=(35, 30, 95, 0), head=(8, 15, 0))
    shaken = shake(arm_r=(20, 30, 55), hips=(0, -0.3, 0))
    jumped = CHEER(move=(0, 2, 0), foot=(1, 1, -0.9, 80), blink=1)
    return {
        "idle": loop(2, sway, tall, mirrored(sway), tall),
        "idle_look": Clip(3, {0: sway, 0.15: look, 0.38: look(head=(0, 45, 0)), 0.52: mirrored(look),
                              0.8: mirrored(look(head=(0, 45, 0))), 1: sway}),
        "idle_wave": Clip(2, {0: sway, 0.18: wave, 0.3: waved, 0.42: wave, 0.54: waved, 0.66: wave, 0.78: waved,
                              1: sway}),
        "idle_spray": Clip(3, {0: shake, 0.06: shaken, 0.12: shake, 0.18: shaken, 0.24: shake, 0.38: spray,
                               0.52: spray(arm_r=(65, 55, 15), hips=(0.3, -0.5, 0)), 0.68: spray(arm_r=(115, 25, 15)),
                               0.84: spray(arm_r=(70, 5, 25), hips=(-0.2, -0.45, 0))}, loops=True),
        "pose": loop(2, AKIMBO(arm_r=(20, 85, 80, 90), head=(-5, -8, 7)),
                     AKIMBO(arm_r=(20, 92, 92, 90), head=(-2, -8, 10), hips=(0.1, -0.28, 0))),
        "celebrate": Clip(1.2, {0: CROUCH, 0.13: CHEER, 0.3: jumped, 0.46: CHEER, 0.55: CROUCH(arm=(20, 40, 110)),
                                0.7: CHEER(arm_l=(-15, 48, 95, -80), spine=(-8, 0, 12), foot_l=(0.8, 1.2, 0.7)),
                                0.86: STAND(arm=(20, 50, 110))}, loops=True),
        "unlock": Clip(1.4, {0: STAND(spin=(0, -360, 0)), 0.15: CROUCH(spin=(0, -385, 0)),
                             0.38: jumped(spin=(0, -170, 0)), 0.6: CROUCH, 0.75: CHEER, 1: sway}),
    }


def _running():
    stride = STRIDE + [mirrored(pose) for pose in STRIDE]
    bound = [pose(hips=(0, lift, 0), arm_r=(pose["arm_r"][0] * 1.2, 48), arm_l=(pose["arm_l"][0] * 1.2, 48),
                  move=(0, hop, 0)) for pose, lift, hop in zip(STRIDE, (-0.2, -0.95, 0, 0.4), (0.7, 0, 0.7, 2.2))]
    startled = STAND(move=(0, 1.1, 0), spine=(-10, 45, 0), head=(-8, 65, 0), arm=(0, 80, 60, 70), shout=1, stretch=1.12,
                     foot=(1, 0.5, 0, 30), hair=(20,))
    dodge = RUN(spin=(0, 0, -24), move=(0, 0.3, 0), spine=(8, 0, 8), head=(-14, 0, 12), arm_l=(-15, 100, 15),
                arm_r=(25, 25, 100), foot_l=(1.5, 0.3, -0.6, 45), foot_r=(0.6, 1.4, 0.7, 20), tail=(5, 40), tip=(0, 30),
                hair=(0, 0, 16), pack=(15, 0, -20))
    split = LEAP(foot=(2.3, 1.9, 0.7, 20, 40), arm=(10, 110, 10), pelvis=(10, 0), spine=(10, 0, 0), head=(-14, 0))
    low = dict(move=(0, -1.5, 0), shrink=0.8)
    return {
        "start": Clip(1, {0: STAND, 0.1: STAND(spine=(0, 35, 0), head=(0, 65, 0), stretch=0.93), 0.25: startled,
                          0.42: CROUCH, 0.53: stride[2], 0.6: stride[3], 0.68: stride[4], 0.76: stride[5],
                          0.84: stride[6], 0.92: stride[7], 1: RUN}),
        "run": loop(0.55, *stride),
        **_sides("lane", Clip(0.3, {0: STRIDE[1], 0.3: dodge, 0.6: dodge(spin=(0, 0, -16), tip=(0, -20)), 1: RUN})),
        "jump": Clip(0.5, {0: CROUCH, 0.16: LAUNCH, 0.55: LEAP, 1: LEAP(tail=(10,), hair=(6,), arm_l=(-30, 80))}),
        "jump_split": Clip(0.5, {0: CROUCH, 0.16: LAUNCH, 0.6: split, 1: split(tail=(10,), foot=(1.9, 1.3))}),
        "jump_flip": Clip(0.6, {0: LAUNCH, 0.25: BALL(spin=(80, 0, 0)), 0.7: BALL(spin=(280, 0, 0)),
                                1: DROP(spin=(360, 0, 0))}),
        "fall": _flutter(0.6, DROP(arm_l=(25, 115), arm_r=(-30, 90)), mirrored(DROP(arm_l=(25, 115), arm_r=(-30, 90)))),
        "land": Clip(0.25, {0: DROP(foot=(0.8, 0, 0, 0)), 0.3: CROUCH(stretch=0.76, arm=(10, 60, 30)), 1: STRIDE[2]}),
        "roll": Clip(0.6, {0: CROUCH, 0.12: BALL(spin=(70, 0, 0), **low), 0.85: BALL(spin=(670, 0, 0), **low),
                           1: CROUCH(spin=(720, 0, 0))}),
        "dive": Clip(0.25, {0: DROP, 1: BALL(spin=(60, 0, 0), tail=(40,), stretch=1.1)}),
        "sneakers_run": loop(0.7, *bound, *map(mirrored, bound)),
        "sneakers_jump": Clip(0.9, {0: CROUCH(stretch=0.75), 0.1: LAUNCH(stretch=1.3), 0.35: LEAP(spin=(0, 150, 0)),
                                    0.65: split(spin=(0, 360, 0)), 1: DROP(spin=(0, 360, 0))}),
        "run_magnet": loop(0.55, *(pose(arm_r=(20 + pose["arm_r"][0] / 8, 80, 55, 70)) for pose in stride)),
    }


def _mishaps():
    trip = RUN(spin=(26, 0, 0), spine=(22, 0, 0), head=(-35,), arm_l=(130, 40, 10), arm_r=(-70, 55, 10), shout=1,
               foot_l=(0.7, 1.6, -2, 110), hair=(25,), pack=(50,))
    bump = RUN(spin=(0, -30, -22), spine=(-8, 0, -14), head=(0, 0, -18), arm=(0, 105, 35, 60), blink=1, shout=1,
               foot_l=(1.7, 0.9, 0, 20), hair=(0, 0, 25), stretch=0.92)
    duck = RUN(spine=(-35, 0, 0), head=(-25,), arm=(70, 55, 60), blink=1, shout=1, hair=(25,))
    tumble = ON_BACK(spin=(-50, 0, 0), move=(0, 0.8, -2), arm=(70, 50, 10), foot=(0.9, 1.2, 1.6))
    kick = DANGLE(foot_l=(0.6, 1, 1.2, 0), foot_r=(0.6, 0.7, -1.2, 90), arm_l=(-35, 50), arm_r=(55, 40, 70), shout=1,
                  spin=(-6, 180, 5), head=(-16, 15, 0))
    kicked = mirrored(kick)(spin=(-6, 180, -5))
    dizzy = SEATED(move=(0, 0, -1), head=(10, 0, 16))
    return {
        "stumble": Clip(0.55, {0: RUN, 0.2: trip, 0.5: mirrored(trip), 0.78: STRIDE[1](arm=(0, 80, 20)), 1: STRIDE[3]}),
        "stumble_head": Clip(0.5, {0: RUN, 0.2: duck, 0.6: CROUCH(arm=(110, 45, 100), blink=1), 1: RUN}),
        **_sides("stumble", Clip(0.5, {0: RUN, 0.18: mirrored(bump), 0.58: bump(spin=(0, 0, -9), blink=0), 1: RUN})),
        "die": Clip(1, {0: RUN, 0.07: SPLAT(flatten=0.4, move=(0, 0.8, 0.8)),
                        0.26: SPLAT(flatten=0.5, move=(0, 0.6, 0.8)),
                        0.46: tumble, 0.64: ON_BACK(foot=(0.9, 1.5, 2)), 0.78: ON_BACK(move=(0, -2.1, -3.2)),
                        1: ON_BACK}),
        "die_head": Clip(0.9, {0: RUN, 0.12: duck, 0.35: tumble(spin=(-100, 0, 0)), 0.6: ON_BACK(foot=(0.9, 1.5, 2)),
                               0.76: ON_BACK(move=(0, -2.1, -3.2)), 1: ON_BACK}),
        "die_trip": Clip(0.9, {0: RUN, 0.16: trip, 0.36: ON_FACE(move=(0, -0.5, 1), spin=(70, 0, 0)),
                               0.54: ON_FACE(spin=(100, 0, 0), move=(0, -2.4, 2), foot=(0.8, 1.5, -1.8)), 1: ON_FACE}),
        "die_stumble": Clip(1, {0: RUN, 0.15: bump, 0.4: bump(spin=(0, 110, 12), move=(0, 1, 0)),
                                0.6: dizzy(spin=(0, 180, 0), stretch=0.82),
                                0.8: dizzy(spin=(0, 180, 0), head=(10, 0, -16)), 1: dizzy(spin=(0, 180, 0))}),
        "die_train": Clip(1.2, {0: RUN, 0.06: SPLAT(flatten=0.5), 0.24: SPLAT(spin=(-40, 100, 30), move=(0, 9, 0)),
                                0.42: SPLAT(spin=(0, 180, -12), move=(0, 12, 0), flatten=0.4),
                                0.65: SPLAT(spin=(0, 180, -12), move=(0, 11.5, 0), flatten=0.4),
                                1: SPLAT(spin=(0, 180, -25), move=(0, 0, 0), flatten=0.5)}),
        "caught": loop(0.5, kick, kicked),
        "revive": Clip(0.7, {0: ON_BACK, 0.2: BALL(spin=(-110, 0, 0), move=(0, -1.5, -2)),
                             0.5: CHEER(move=(0, 2.5, 0)), 0.78: CROUCH, 1: RUN}),
    }


def _riding():
    sway = SURF(move=(0, 1.85, 0), spin=(-2, 0, -4), hips=(-0.4, -0.95, 0), arm_l=(5, 80), arm_r=(-12, 52))
    hop = SURF(hips=(0, -0.15, 0), spin=(-24, 0, 0), arm=(0, 110, 15), stretch=1.08)
    grind = SURF(spin=(-6, 55, 0), move=(0, 0.7, 0), hips=(-0.2, -1.1, 0), head=(-16, -70), spine=(14, -40))
    glide = SURF(spin=(-8, 0, 4), arm=(0, 92, 5), hips=(-0.3, -0.45, 0), shout=0.5)
    clips = {
        "board_on": Clip(0.45, {0: RUN, 0.4: DROP(move=(0, 3.4, 0), board=(0, -160, 0)),
                                0.7: SURF_LOW(move=(0, 1.1, 0)),
                                1: SURF}),
        "board_ride": _flutter(1.2, SURF(spin=(1, 0, 3)), sway),
        "board_jump": Clip(0.6, {0: SURF_LOW, 0.2: hop, 0.6: SURF_GRAB(spin=(-12, 0, 22)), 1: SURF_GRAB}),
        "board_jump_spin": Clip(0.7, {0: SURF_LOW(spin=(0, -360, 0)), 0.15: hop(spin=(-20, -330, 0)),
                                      0.5: SURF_GRAB(spin=(0, -140, 12)), 1: SURF_GRAB}),
        "board_fall": _flutter(0.8, glide(arm=(0, 115, 20), tail=(30,)), glide(spin=(-4, 0, -5), tail=(30,))),
        "board_land": Clip(0.3, {0: glide, 0.3: SURF_LOW, 1: SURF}),
        "board_roll": Clip(0.6, {0: SURF, 0.15: SURF_LOW(stretch=0.68), 0.8: SURF_LOW(stretch=0.7), 1: SURF}),
        "board_grind": _flutter(0.6, grind, grind(spin=(-9, 62, 3), arm_l=(5, 90))),
        "board_glide": _flutter(1.4, glide, glide(spin=(-8, 0, -6))),
        "jetpack_start": Clip(0.5, {0: CROUCH, 0.3: LAUNCH(arm=(-10, 20, 5), stretch=1.25), 1: FLY}),
        "jetpack_fly": _flutter(1, FLY(spin=(58, 5, 0)), mirrored(FLY(spin=(62, 5, 0), move=(0, 0.5, 0)))),
        **_sides("jetpack", Clip(0.4, {0: FLY, 0.4: FLY(spin=(52, 20, -25), pelvis=(0, 35, 0), arm=(0, 90, 5)),
                                       1: FLY})),
        "pogo_jump": Clip(0.6, {0: POGO(hips=(0, -1.2, -0.6), stretch=0.75, move=(0, 1.8, 0)),
                                0.25: POGO(stretch=1.2, hips=(0, -0.1, 0), tail=(-40,), hair=(-20,), shout=1),
                                1: POGO}),
        "pogo_fly": _flutter(1, POGO(spin=(6, 0, 7), foot=(2, 1.1, -0.5, 50), shout=1),
                             POGO(spin=(6, 0, -7), arm_l=(10, 125, 20, 60), shout=0.6)),
        "pogo_trick": Clip(0.9, {0: POGO(spin=(0, -360, 0)), 0.5: POGO(spin=(12, -170, 0), foot=(2.3, 1.6, -0.5, 50)),
                                 1: POGO}),
    }
    for side, sign in ("left", -1), ("right", 1):
        carve = SURF(spin=(0, 14 * sign, -26 * sign), hips=(0, -1.2, 0), arm_l=(5, 68 + 30 * sign),
                     arm_r=(-12, 62 - 30 * sign))
        clips["board_" + side] = Clip(0.35, {0: SURF, 0.35: carve, 1: SURF})
    return clips


CLIPS = {**_menu(), **_running(), **_mishaps(), **_riding()}
