"""The models that the reward screens show: boxes whose lids come off, heaps of coins and keys, a trophy and a score
multiplier. Each is centred on the origin like the pickups, and shows its front to -z."""

from math import cos, pi, sin

from palette import BLUE, CORAL, CREAM, INK, LEAF, ORANGE, PLUM, SKY, SUN, TEAL, WHITE, mix, shade
from pickups import coin
from shapes import ball, box, join, lathe, lettering, oval, slab, star

LID_HINGE = 1.9  # where a lid's middle rests on its box, before the box is fitted to its pickup's size


def _body(colour, ribbon, mark):
    """The box without its lid: four sides with `mark`, and the ribbon that runs down them."""
    sides = join(mark.at(0, -0.55, -2.33).turned(yaw=90 * i) for i in range(4))
    bands = box((1.1, 4.3, 4.75), ribbon, 0.12).at(y=-0.4) + box((4.75, 4.3, 1.1), ribbon, 0.12).at(y=-0.4)
    return box((4.6, 4.2, 4.6), colour, 0.3).at(y=-0.4) + bands + sides


def _mystery_lid(colour, ribbon):
    """A flat lid under a crossed ribbon and a bow."""
    loop = ball((1.15, 0.7, 0.6), ribbon, 6, 4).turned(roll=30).at(1.05, 1.45)
    return (box((5.2, 1.2, 5.2), mix(colour, WHITE, 0.2), 0.25) + box((1.1, 1.35, 5.35), ribbon, 0.15)
            + box((5.35, 1.35, 1.1), ribbon, 0.15) + loop.paired() + ball(0.55, shade(ribbon, 0.15), 6, 4).at(y=0.95))


def _super_lid(colour, ribbon):
    """A domed lid that carries a star."""
    dome = lathe([(0, -0.6, mix(colour, WHITE, 0.2)), (3.1, -0.6), (3.3, -0.1, ribbon), (3.1, 0.3, colour),
                  (2.2, 0.9), (0, 1.15)], 8, roundness=0.6).turned(yaw=22.5)
    return dome + slab(star(1.3, 0.5), 0.6, ribbon, shade(ribbon)).at(y=2.2)


def _mini_lid(colour, ribbon):
    """A low cap with a round knob."""
    cap = lathe([(0, -0.5, mix(colour, WHITE, 0.25)), (3.0, -0.5), (3.0, 0.1, ribbon), (1.8, 0.6, colour), (0, 0.7)],
                4, roundness=0.5).turned(yaw=45)
    return cap + ball(0.7, ribbon, 6, 4).at(y=1.2)


def _token_lid(colour, ribbon):
    """A lid with a token stood on it."""
    token = lathe([(0, -0.25, SUN), (1.3, -0.25), (1.45, 0, ORANGE), (1.3, 0.25, SUN), (0, 0.25)], 10).turned(90)
    return box((5.2, 1.0, 5.2), mix(colour, WHITE, 0.2), 0.3) + box((5.35, 0.5, 5.35), ribbon, 0.12) + token.at(y=2.0)


def _box(colour, ribbon, mark, lid):
    """The body, and its own lid about its own middle, which sits `LID_HINGE` above the body's middle."""
    return _body(colour, ribbon, mark), lid(colour, ribbon)


def mystery_box():
    return _box(TEAL, SUN, lettering("?", 2.9, 0, CREAM, weight=0.015), _mystery_lid)


def super_mystery_box():
    return _box(PLUM, SUN, slab(star(1.7), 0.05, SUN).turned(yaw=180), _super_lid)


def mini_mystery_box():
    return _box(LEAF, CREAM, lettering("?", 2.9, 0, CREAM, weight=0.015), _mini_lid)


def token_box():
    return _box(CORAL, CREAM, slab(oval(1.1, 1.5, 4), 0.05, CREAM).turned(yaw=180), _token_lid)


BOXES = [mystery_box, super_mystery_box, mini_mystery_box, token_box]
BOX_SIZES = {"mystery_box": 7, "super_mystery_box": 8, "mini_mystery_box": 5.5, "token_box": 7}  # as their pickups


def _coins_lying(count, radius, height, twist=0.0):
    """A ring of coins lying flat, leaning in towards the middle."""
    return [coin().turned(pitch=90 - 18, yaw=360 * i / count + twist)
            .at(radius * sin(2 * pi * i / count + twist), height, radius * cos(2 * pi * i / count + twist))
            for i in range(max(count, 1))] if count else []


def coins_heap_small():
    """Eight coins: a ring of five round two that stand, 320 triangles."""
    standing = [coin().turned(yaw=20).at(-1.4, 1.6, 0.3), coin().turned(yaw=-25).at(1.5, 1.3, -0.2)]
    return join(_coins_lying(5, 3.2, -0.6) + [coin().turned(pitch=90).at(0, -0.2, 0)] + standing)


def coins_heap_large():
    """Fourteen coins in two rings under three that stand on top, 560 triangles."""
    lower, upper = _coins_lying(7, 4.6, -1.6), _coins_lying(4, 2.4, 0.4, 0.4)
    standing = [coin().turned(yaw=15).at(-1.8, 3.2, 0.4), coin().turned(yaw=-20).at(1.9, 2.9, -0.3),
                coin().turned(yaw=5).at(0, 4.1, 1.2)]
    return join(lower + upper + standing)


def _lean_key(blue):
    """A key of some hundred triangles, for heaps."""
    bow = lathe([(0.8, -0.35, blue), (1.25, -0.55), (1.9, -0.35, SKY), (1.9, 0.35, blue), (1.25, 0.55),
                 (0.8, 0.35, SKY), (0.8, -0.35)], 6).creased(30).turned(90).at(y=2.2)
    shaft = slab([(-0.45, -2.3), (0.45, -2.3), (0.45, 2.3), (-0.45, 2.3)], 0.8, blue, shade(blue)).at(y=-1.6)
    teeth = join(slab([(0, 0), (1.4, 0), (1.4, 0.7), (0, 0.7)], 0.65, blue, shade(blue)).at(0.3, y, 0)
                 for y in (-3.65, -2.55))
    return bow + shaft + teeth


def _fan(keys):
    """Keys held at their tips, their bows spread: (colour, angle) each, from left to right."""
    return join(_lean_key(colour).at(y=3.6).turned(roll=angle).at(z=0.3 * abs(angle) / 25) for colour, angle in keys)


def keys_heap_small():
    """Three keys, fanned out from their tips."""
    blue = mix(BLUE, SKY, 0.3)
    return _fan([(blue, 30), (blue, 0), (blue, -30)])


def keys_heap_large():
    """Five keys, fanned out from their tips, the gold ones between the blue."""
    blue, gold = mix(BLUE, SKY, 0.3), mix(SUN, ORANGE, 0.3)
    return _fan([(blue, 50), (gold, 25), (blue, 0), (gold, -25), (blue, -50)])


def trophy():
    """A cup on a plinth, with two handles and a star."""
    gold, deep = mix(SUN, ORANGE, 0.25), shade(SUN, 0.35)
    cup = lathe([(0, -0.4, deep), (1.0, -0.4), (0.55, 0.6, gold), (0.5, 1.4), (1.6, 2.2), (2.6, 3.6, SUN),
                 (2.9, 5.2, gold), (2.6, 5.3, deep), (0, 4.9)], 10).creased(40)
    handles = join(lathe([(0.35, -0.25, gold), (0.6, 0), (0.35, 0.25, SUN), (0.1, 0), (0.35, -0.25)], 6).turned(90)
                   .scaled(1.6, 1.6, 1).at(side * 3.0, 4.1) for side in (-1, 1))
    plinth = box((4.2, 1.1, 3.4), INK, 0.3).at(y=-1.0) + box((3.2, 0.5, 2.5), shade(INK, -0.6), 0.15).at(y=-0.3)
    badge = slab(star(0.9, 0.5), 0.3, CREAM, SUN).at(0, 3.7, -2.55)
    return (cup + handles + plinth + badge).centred()


def score_multiplier():
    """A plum badge with a cross and an arrow going up, as the reward screens show it: the arrow on the right."""
    rim = [(x, y) for x, y in oval(4.2, 4.2, 8)]
    face = slab(rim, 1.4, PLUM, shade(PLUM)) + slab([(x * 0.82, y * 0.82) for x, y in rim], 0.3, mix(PLUM, WHITE, 0.2))
    cross = lettering("x", 3.6, 0.5, WHITE, INK).at(0.5, -0.4, -0.85).two_faced()
    arrow = slab([(0, 1.2), (1.1, 0), (0.45, 0), (0.45, -1.1), (-0.45, -1.1), (-0.45, 0), (-1.1, 0)], 0.5, SUN,
                 ORANGE).scaled(0.8).at(-2.6, 2.5, -0.75)
    return (face + cross + arrow + arrow.at(z=1.5)).centred()


# name: (shape, material, size as the pickups measure it: the longest side)
MODELS = {"coins_heap_small": (coins_heap_small, "pickup_coin_gold", 8),
          "coins_heap_large": (coins_heap_large, "pickup_coin_gold", 9),
          "keys_heap_small": (keys_heap_small, "pickup_paint", 8),
          "keys_heap_large": (keys_heap_large, "pickup_paint", 9),
          "trophy": (trophy, "pickup_paint", 8),
          "score_multiplier": (score_multiplier, "pickup_paint", 6.5)}
