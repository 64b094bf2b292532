"""The crew. An outfit is a function that returns its three skinned pieces; add new ones to OUTFITS."""

from anatomy import (brows, collar, decal, eyes, grin, hair_cap, headband, nose_and_cheeks, on_right_foot, right_arm,
                     right_leg,
                     shoe, skull, straps, streamer, torso, tufts)
from biped import HEAD_CENTRE
from palette import (BLUE, CORAL, CREAM, INK, LEAF, NAVY, ORANGE, PINK, PLUM, RED, SKY, STEEL, SUN, TEAL, WHITE, mix,
                     rgb, shade)
from shapes import Shape, ball, bolt, box, join, lathe, lettering, oval, plate, slab, star, tube

PEACH, COCOA, HONEY = rgb("#FFD2AC"), rgb("#C2825A"), rgb("#F5BC88")
GINGER = rgb("#F5602A")


def outfit(head, loose_hair, trunk, right_limbs, pack):
    return {"Body": trunk + right_limbs.paired(),
            "Head": (head.bound("Head_jnt") + loose_hair).at(y=HEAD_CENTRE),
            "Outfit": pack.bound("Pack_jnt")}


def springy(shape):
    """Hair that follows the hair joint more, the farther it is from the skull."""
    shape = shape.bound("Head_jnt")
    for point in shape.points:
        share = min(1, max(0, (point.position.length - 1.7) / 0.9))
        point.weights = {"Head_jnt": 1 - share, "Hair_jnt": share}
    return shape


def on_back(outline, colour, y, z):
    return plate(outline, colour).scaled(1, 1, -1).at(0, y, z)


def brisk_face():
    return eyes(TEAL) + brows(shade(GINGER), 0.06) + grin(0.52, 0.05) + nose_and_cheeks(PEACH)


def brisk_default():
    """A courier: hair like a flame, goggles, a long scarf and a satchel with a lightning bolt."""
    lens = lathe([(0.5, -0.2, SUN), (0.52, 0.2), (0.36, 0.22, SKY), (0, 0.3)], 8).creased(50)
    head = skull(PEACH) + brisk_face() + hair_cap(GINGER) + headband(NAVY, 36, 0, 14)
    head += lens.turned(48, 20).at(0.53, 1.25, 1.27).paired()
    flame = (tufts(GINGER, ORANGE, (0, 72, (0.2, 1.2, -0.3), 0.75), (180, 72, (-0.1, 1.2, -0.5), 0.75),
                   (180, 42, (0.1, 1.3, -0.5), 0.68), (180, -30, (0, -0.55, -0.1), 0.5))
             + tufts(GINGER, ORANGE, (75, 56, (0.8, 0.85, -0.4), 0.68), (125, 42, (0.85, 0.95, -0.5), 0.65),
                     (130, -20, (0.35, -0.5, -0.2), 0.48)).paired())
    trunk = (torso(TEAL, CREAM, NAVY) + collar(SUN) + straps(CORAL)
             + streamer(SUN, CORAL, 1, 3.1) + streamer(SUN, CORAL, -0.9, 2.3))
    limbs = right_arm(TEAL, CREAM, PEACH) + right_leg(NAVY, WHITE, PEACH) + on_right_foot(shoe(CORAL, SUN))
    pack = box((1.75, 1.8, 0.85), CREAM, 0.28).at(0, 4.35, -1.25) + on_back(bolt(0.72), CORAL, 4.35, -1.7)
    return outfit(head, springy(flame), trunk, limbs, pack)


def brisk_astro():
    """Brisk in a home-made space suit, with a finned helmet and two air tanks."""
    helmet = hair_cap(WHITE, 36, -38, -48, 1.2).painted(lambda p: CORAL if abs(p.x) < 0.2 else None)
    ear = lathe([(0.66, 0, CORAL), (0.58, 0.32, SUN), (0, 0.42)], 8).turned(roll=-90).at(1.85, -0.1, -0.1)
    fin = slab([(-0.9, 1.5), (0.3, 2.45), (1.9, 2.3), (1.5, 1.4), (1.7, 0.4)], 0.26, CORAL, SUN).turned(yaw=90)
    fringe = tufts(GINGER, ORANGE, (-22, 40, (-0.5, -0.25, 0.1), 0.36), (8, 42, (-0.35, -0.3, 0.2), 0.4),
                   (34, 38, (0.35, -0.3, 0), 0.32))
    aerial = (tube([((2.0, 0.3, -0.1), 0.08, STEEL), ((2.2, 1.9, -0.4), 0.05)], 4)
              + ball(0.26, RED, 6, 3).at(2.2, 2.0, -0.4))
    head = skull(PEACH, ears=False) + brisk_face() + helmet + ear.paired() + fin + fringe
    badge = plate(star(0.42), SUN).at(0, 4.6, 0.93).bound("Chest_jnt")
    trunk = torso(WHITE, CORAL, WHITE, stripe=BLUE) + collar(STEEL) + badge
    limbs = right_arm(WHITE, CORAL, BLUE) + right_leg(WHITE, CORAL) + on_right_foot(shoe(BLUE, SUN))
    tank = lathe([(0, -1, STEEL), (0.48, -0.8, BLUE), (0.5, 0.1, SUN), (0.5, 0.4, BLUE), (0.46, 0.8), (0, 1.05)], 7)
    return outfit(head, aerial.blended((0.5, "Head_jnt"), (2, "Hair_jnt")), trunk, limbs,
                  tank.at(0.48, 4.4, -1.25).paired())


def nimble_default():
    """A sprinter: two big puffs of hair, a pink track top and ribbons."""
    hair = rgb("#6234B8")
    face = eyes(rgb("#8A4A22"), lashes=True) + brows(INK, weight=0.1) + grin(0.46) + nose_and_cheeks(COCOA)
    earring = ball(0.17, SUN, 4, 2).at(1.72, -0.72, 0.05)
    head = skull(COCOA) + face + hair_cap(hair) + headband(WHITE, 37, -4) + earring.paired()
    puff = (ball((1.0, 0.92, 1.0), PLUM, 9, 6).at(y=2.55)
            + lathe([(0.6, 1.55, SUN), (0.72, 1.75), (0.6, 1.98)], 7)).turned(-16, 0, -44)
    trunk = (torso(PINK, WHITE, NAVY, 0.92, stripe=WHITE) + collar(PINK)
             + streamer(SKY, WHITE, 0.9, 2.6, 0.32) + streamer(SKY, WHITE, -0.9, 2.6, 0.32))
    limbs = (right_arm(PINK, WHITE, COCOA, forearm=COCOA).at(-0.06) + right_leg(NAVY, SUN, width=0.85)
             + on_right_foot(shoe(TEAL, PINK, WHITE)))
    pack = slab(star(1.05, 0.6), 0.6, SUN, ORANGE).at(0, 4.4, -1.1) + on_back(star(0.5, 0.55), WHITE, 4.4, -1.43)
    return outfit(head, springy(puff.paired()), trunk, limbs, pack)


def mellow_default():
    """Never in a hurry: a bobble hat, headphones, a baggy jumper and a radio on his back."""
    hair = rgb("#4A2E2A")
    face = eyes(shade(LEAF), lid=0.42) + brows(hair, -0.06).at(y=-0.16, z=0.06) + grin(0.6) + nose_and_cheeks(HONEY)
    hat = lathe([(1.6, 0.3, shade(LEAF)), (1.88, 0.32), (1.84, 0.88, LEAF), (1.66, 0.92), (1.5, 1.4, CREAM),
                 (1.28, 1.72, LEAF), (0.7, 2.1), (0, 2.2)], 12, 0.94).turned(-17)
    cup = lathe([(0.6, -0.1, INK), (0.72, 0.2, CORAL), (0.62, 0.52, CREAM), (0, 0.6)], 8).turned(roll=-90)
    neckband = tube([((1.95, -0.3, -0.4), 0.17, CORAL), ((1.35, -0.5, -1.35), 0.17), ((0.4, -0.55, -1.78), 0.17),
                     ((0, -0.55, -1.78), 0.17)], 4,
                    across=(0, 1, 0))
    head = skull(HONEY, ears=False) + face + hair_cap(hair, sides=10) + hat + (cup.at(1.55, -0.25) + neckband).paired()
    bobble = ball(0.62, CORAL, 7, 4).at(0, 2.45, -0.85)
    trunk = torso(SUN, ORANGE, PLUM, 1.16, stripe=ORANGE) + straps(NAVY, 1.16)
    limbs = (right_arm(SUN, ORANGE, HONEY).at(0.1) + right_leg(PLUM, CREAM, width=1.12)
             + on_right_foot(shoe(CREAM, CORAL, LEAF)))
    speaker = on_back(oval(0.46, 0.46, 8), INK, 4.3, -1.81) + on_back(oval(0.2, 0.2, 6), SKY, 4.3, -1.84)
    pack = box((2.6, 1.5, 0.8), TEAL, 0.2).at(0, 4.35, -1.38) + speaker.at(0.62).paired()
    return outfit(head, springy(bobble), trunk, limbs, pack)


def recoloured(pieces, swaps):
    return {name: Shape(shape.points, (face._replace(colour=swaps.get(face.colour, face.colour)) for face in shape.faces))
            for name, shape in pieces.items()}


def tagger_default():
    """Brisk's cousin, who paints the trains: green hair and a plum hoodie."""
    return recoloured(brisk_default(), {PEACH: COCOA, GINGER: shade(LEAF), ORANGE: LEAF, shade(GINGER): INK, TEAL: PLUM,
                                        SUN: PINK, CORAL: SUN, NAVY: INK})


def tempo_default():
    """Mellow's loud brother, in red and blue."""
    return recoloured(mellow_default(), {HONEY: COCOA, LEAF: RED, shade(LEAF): shade(RED), SUN: BLUE, ORANGE: WHITE,
                                         PLUM: INK, CORAL: SUN, TEAL: STEEL})


def frost_default():
    """Never seen without the woolly hat."""
    return recoloured(mellow_default(), {HONEY: PEACH, LEAF: SKY, shade(LEAF): BLUE, SUN: WHITE, ORANGE: SKY,
                                         PLUM: NAVY, CORAL: PINK, TEAL: BLUE})


def riff_default():
    """Plays in Nimble's band: red hair and a black jacket."""
    return recoloured(nimble_default(), {COCOA: PEACH, rgb("#6234B8"): shade(RED), PLUM: RED, PINK: INK, NAVY: PLUM,
                                         SKY: RED, TEAL: RED})


def boltbot_default():
    """A courier robot built to Brisk's plans: steel plates, a sky-blue visor and an antenna."""
    pieces = recoloured(brisk_default(), {PEACH: STEEL, GINGER: NAVY, ORANGE: SKY, shade(GINGER): INK, TEAL: SKY,
                                          SUN: WHITE, CORAL: SUN, CREAM: shade(STEEL), NAVY: INK})
    mast = tube([((0, 1.85, -0.2), 0.1, INK), ((0, 3.45, -0.2), 0.08)], 5)
    antenna = (mast + ball(0.3, CORAL, 6, 4).at(0, 3.6, -0.2)).bound("Head_jnt").at(y=HEAD_CENTRE)
    return {**pieces, "Head": pieces["Head"] + antenna}


def silhouette_default():
    """Stands in for an outfit that is not there."""
    dusk = mix(INK, PLUM, 0.3)
    eye = decal([(0.6 + x, y) for x, y in oval(0.22, 0.36)], CREAM, 1, Blink=lambda x, y: (x, y * 0.12))
    hair = tufts(dusk, dusk, (0, 70, (0.2, 0.7, -0.7), 0.7), (170, 60, (0, 0.5, -1), 0.7))
    limbs = right_arm(dusk, dusk, dusk) + right_leg(dusk, dusk) + on_right_foot(shoe(dusk, dusk, dusk))
    mark = lettering("?", 1.4, 0, CREAM).at(0, 4.5, -0.95).two_faced()
    pieces = outfit(skull(dusk) + eye.paired(), springy(hair), torso(dusk, dusk, dusk), limbs, Shape())
    return {**pieces, "Outfit": mark.bound("Chest_jnt")}


def sneaker_wing():
    return slab([(0, 0), (0.2, 0.6), (1.5, 1.3), (1.2, 0.7), (1.4, 0.6), (0.95, 0.25), (1.05, 0.1), (0.5, -0.15)],
                0.12, WHITE, SKY).turned(yaw=62).at(0.6, 0.75, 0.1)


def super_sneaker():
    """Big enough to swallow any runner's own shoe."""
    return shoe(LEAF, SUN, WHITE, 10).scaled(1.3, 1.4, 1.25).at(y=-0.08) + sneaker_wing()


def power_shoes():
    """The two pieces that every runner can wear over the outfit."""
    coils = join(lathe([(0.3, 0, STEEL), (0.62, 0.12), (0.3, 0.24)], 6).at(y=-0.24 * i) for i in (1, 2, 3))
    pad = lathe([(0, -0.9, CORAL), (0.7, -0.9), (0.6, -0.7), (0, -0.7)], 6)
    return {"Sneakers": on_right_foot(super_sneaker().at(0.08)).paired(),
            "Jumpers": on_right_foot((coils + pad).at(z=0.3)).paired()}


OUTFITS = [brisk_default, brisk_astro, nimble_default, mellow_default, tagger_default, tempo_default, frost_default,
           riff_default, boltbot_default, silhouette_default]
