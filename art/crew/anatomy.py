"""Heads, faces, limbs and clothes, from which characters are put together. Head parts are centred on the skull."""

from math import cos, radians, sin, sqrt

import numpy as np
from mathutils import Vector

from biped import ANKLE, ARM_X, ELBOW, HIP, KNEE, LEG_X, SHOULDER, WRIST
from palette import CORAL, CREAM, INK, WHITE, mix, rgb, shade
from shapes import Face, Point, Shape, ball, join, lathe, loft, oval, plate, tube

SKULL = Vector((1.68, 1.52, 1.52))
MOUTH = rgb("#7A2238")


def on_skull(around, up, lift=1.0):
    """The point `around` degrees to the right of the nose and `up` degrees above the ears."""
    a, e = radians(around), radians(up)
    return Vector((sin(a) * cos(e), sin(e), cos(a) * cos(e))) * SKULL * lift


def decal(outline, colour, layer, **morphs):
    """A figure painted on the face. Each blend shape is a function that moves (x, y)."""
    def project(x, y):
        return Vector((x, y, SKULL.z * sqrt(max(0.02, 1 - (x / SKULL.x) ** 2 - (y / SKULL.y) ** 2)) + 0.025 * layer))
    outline = [tuple(np.mean(outline, axis=0)), *outline]
    count = len(outline) - 1
    shape = Shape((Point(project(*p), morphs={name: project(*move(*p)) for name, move in morphs.items()})
                   for p in outline),
                  (Face([0, 1 + i, 1 + (i + 1) % count], colour, decal=True) for i in range(count)))
    return shape if sum(shape.area_normal(face).z for face in shape.faces) > 0 else shape.flipped()


def _spot(x, y, width, height, sides):
    return [(x + a, y + b) for a, b in oval(width, height, sides)]


def eyes(iris, lid=1.0, lashes=False):
    """`lid` below 1 lowers the upper lids."""
    x, y = 0.63, -0.08

    def layer(outline, colour, index, closed_height=0.0, top=0.46):
        def close(a, b):
            return a, y - 0.12 + 0.9 * (a - x) ** 2 + (b - y) * closed_height
        return decal([(a, min(b, y + top * lid + 0.07 * (index == 1))) for a, b in outline], colour, index, Blink=close)

    right = (layer(_spot(x, y + 0.045, 0.4, 0.49, 12), INK, 1, closed_height=0.15)
             + layer(_spot(x, y, 0.36, 0.45, 12), WHITE, 2)
             + layer(_spot(x - 0.07, y - 0.01, 0.25, 0.34, 10), iris, 3)
             + layer(_spot(x - 0.08, y, 0.15, 0.22, 8), INK, 4))
    if lashes:
        right += layer([(x + 0.2, y + 0.42), (x + 0.6, y + 0.45), (x + 0.36, y + 0.14)], INK, 1, closed_height=0.3)
    glint = layer(_spot(x - 0.08, y + 0.15 * lid, 0.085, 0.095, 5), WHITE, 5)
    return right.paired() + glint + glint.scaled(-1, 1, 1)


def brows(colour, slant=0.0, weight=0.14):
    """A positive `slant` drops the inner ends into a frown."""
    outline = [(0.28, 0.56 - slant), (0.64, 0.6), (0.98, 0.48 + slant),
               (0.64, 0.62 + weight), (0.28, 0.56 + weight - slant)]
    return decal(outline, colour, 1.5).paired()


def grin(width=0.5, smirk=0.0):
    def layer(outline, colour, index):
        return decal([(x * width, y + smirk * x) for x, y in outline], colour, index,
                     Shout=lambda x, y: (x * 0.75, -0.62 + (y + 0.7) * 1.45 - 0.5 * x * x))
    return (layer([(-1, -0.66), (0, -0.74), (1, -0.66), (0.65, -0.98), (0, -1.1), (-0.65, -0.98)], MOUTH, 1)
            + layer([(-0.86, -0.69), (0, -0.75), (0.86, -0.69), (0.7, -0.81), (0, -0.86), (-0.7, -0.81)], WHITE, 2.4)
            + layer([(-0.4, -1), (0, -0.95), (0.4, -1), (0, -1.07)], CORAL, 2.4))


def skull(skin, sides=14, bands=8, ears=True):
    head = ball(tuple(SKULL), skin, sides, bands)
    if ears:
        head += ball((0.24, 0.36, 0.2), skin, 5, 3).turned(roll=-15).at(1.66, -0.25, 0).paired()
    return head


def nose_and_cheeks(skin):
    return (ball((0.19, 0.14, 0.16), mix(skin, CORAL, 0.25), 5, 3).at(0, -0.45, 1.48)
            + decal(_spot(1.0, -0.66, 0.2, 0.12, 6), mix(skin, CORAL, 0.45), 0.5).paired())


def hair_cap(colour, brow=36, temple=2, nape=-42, lift=1.1, sides=14, crown=None):
    """A shell over the skull, down to a line given in degrees at the brow, above the ears and at the nape."""
    angles = [360 * (i + 0.5) / sides - 180 for i in range(sides)]
    line = [np.interp(abs(a), (30, 85, 135), (brow, temple, nape)) for a in angles]
    rings = [[on_skull(a, low + (90 - low) * share, scale) for a, low in zip(angles, line)]
             for share, scale in ((0, 0.92), (0.02, lift), (0.27, lift), (0.52, lift), (0.77, lift))]
    return loft(rings + [[on_skull(0, 90, lift)]], [shade(colour), colour, colour, crown or colour, crown or colour])


def headband(colour, front=34, back=-2, width=12, sides=14):
    """A band over a hair cap, at the given degrees above the ears."""
    angles = [360 * (i + 0.5) / sides - 180 for i in range(sides)]
    return loft([[on_skull(a, (front + back + (front - back) * cos(radians(a))) / 2 + up, lift) for a in angles]
                 for up, lift in ((0, 1), (0, 1.16), (width, 1.16), (width, 1))], [colour] * 3).creased(50)


def tuft(around, up, sweep, radius, colour, tip=None):
    """A lock of hair that leaves the skull and curves off by the vector `sweep`."""
    root, out = on_skull(around, up, 0.85), on_skull(around, up).normalized()
    middle = root + out * 0.42 + Vector(sweep) * 0.45
    return tube([(root, radius, colour), (middle, radius * 0.8, tip or colour), (root + out * 0.45 + Vector(sweep), 0)],
                5, across=out.cross(Vector(sweep)))


def torso(top, hem, trousers, girth=1.0, stripe=None, sides=10):
    profile = [(0, 2.75, trousers), (0.95, 2.95), (1.02, 3.4, hem), (1.16, 3.42), (1.16, 3.72, top),
               (1.18, 4.35, stripe or top), (1.17, 4.8, top), (1.08, 5.4), (0.45, 5.85)]
    return (lathe(profile, sides, 0.76, 0.85).scaled(girth, 1, girth)
            .blended((3.2, "Root_jnt"), (3.9, "Spine_jnt"), (4.9, "Chest_jnt")))


def right_arm(sleeve, cuff, hand, forearm=None, sides=7):
    """With a `forearm` colour the sleeve is short."""
    if forearm:
        lower = [(0.24, WRIST - 0.1, forearm), (0.3, ELBOW - 0.2), (0.3, ELBOW + 0.15, cuff), (0.46, ELBOW + 0.15),
                 (0.47, ELBOW + 0.4, sleeve)]
    else:
        lower = [(0.2, WRIST - 0.05, cuff), (0.37, WRIST), (0.38, WRIST + 0.28, sleeve), (0.43, ELBOW - 0.2),
                 (0.44, ELBOW + 0.2)]
    arm = lathe(lower + [(0.46, SHOULDER - 0.15), (0.36, SHOULDER + 0.2), (0, SHOULDER + 0.38)], sides).creased(85)
    arm = arm.warped(lambda p: (p.x - 0.4 * max(0, p.y - SHOULDER + 0.3), p.y, p.z))
    fist = ball((0.42, 0.46, 0.46), hand, sides, 4, 0.85).at(y=WRIST - 0.36)
    thumb = ball((0.17, 0.27, 0.17), hand, 4, 3).turned(-35).at(-0.2, WRIST - 0.32, 0.4)
    return (arm + fist + thumb).at(ARM_X).blended((ELBOW - 0.3, "ForearmR_jnt"), (ELBOW + 0.3, "ArmR_jnt"))


def right_leg(trousers, sock, shin=None, width=1.0, sides=7):
    """With a `shin` colour the trousers end at the knee."""
    if shin:
        lower = [(0.3, ANKLE, sock), (0.33, 1.4, shin), (0.33, KNEE - 0.15), (0.33, KNEE + 0.05, trousers),
                 (0.56, KNEE + 0.05)]
    else:
        lower = [(0.32, ANKLE, sock), (0.36, 1.25, trousers), (0.47, 1.35), (0.48, KNEE - 0.22), (0.5, KNEE + 0.22)]
    return (lathe(lower + [(0.56, HIP - 0.1), (0, HIP + 0.35)], sides).scaled(width, 1, width).at(LEG_X)
            .blended((KNEE - 0.3, "ShinR_jnt"), (KNEE + 0.3, "ThighR_jnt")))


def shoe(upper, tread, trim=CREAM, sides=8):
    """Stands on the origin, ankle above it. The tread is bright: the camera sees it on every stride."""
    def ring(y, half_width, heel, toe):
        outline = lathe([(1, 0, upper), (0, 0)], sides, 1, 0.7).points[:sides]
        return [(p.position.x * half_width * (1 + 0.1 * p.position.z), y,
                 (toe + heel + p.position.z * (toe - heel)) / 2)
                for p in outline]
    rings = [[(0, 0, 0.3)], ring(0, 0.55, -0.62, 1.3), ring(0.27, 0.57, -0.64, 1.33), ring(0.64, 0.5, -0.58, 1.08),
             ring(0.88, 0.42, -0.52, 0.52), ring(1.06, 0.44, -0.52, 0.5), [(0, 1.0, 0)]]
    grips = join(plate([(-0.38, y), (0, y + 0.2), (0.38, y), (0.38, y + 0.2), (0, y + 0.4), (-0.38, y + 0.2)], trim)
                 for y in (-0.1, 0.4))
    return loft(rings, [tread, trim, upper, upper, trim, trim]) + grips.turned(90).at(y=-0.02)


def on_right_foot(shape):
    return shape.at(LEG_X).bound("FootR_jnt")


def collar(colour, sides=8):
    return lathe([(0.6, 5.35, colour), (1.02, 5.55), (1.0, 5.88), (0.5, 6.05)], sides, 0.92).bound("Chest_jnt")


def streamer(colour, tip, side, length=3.0, width=0.5):
    """A scarf end that trails from the neck."""
    path = [((side * (0.4 + 0.6 * length * t ** 0.8), 5.75, -0.6 - length * t * 0.85), width * scale, paint)
            for t, scale, paint in ((0, 0.6, colour), (0.35, 0.9, colour), (0.7, 1.1, tip), (0.9, 1.1, tip),
                                    (1, 0, tip))]
    return tube(path, 4, 0.25).blended((-2.6, "TailTip_jnt"), (-1.4, "Tail_jnt"), axis=2)


def straps(colour, girth=1.0):
    path = [((1.05, 3.95, 0.5), 0.17, colour), ((0.72, 4.5, 0.82), 0.17), ((0.68, 5.42, 0.76), 0.17),
            ((0.72, 5.78, 0), 0.17), ((0.6, 5.35, -0.9), 0.17)]
    return tube(path, 4, 0.45).scaled(girth, 1, girth).paired().blended((3.9, "Spine_jnt"), (4.9, "Chest_jnt"))


def tufts(colour, tip, *locks):
    return join(tuft(*lock, colour, tip) for lock in locks)
