"""What lies on the track. Each is centred on the origin, spins about y and shows its front to -z."""

from string import ascii_lowercase

from PIL import Image, ImageDraw

from palette import BLUE, CORAL, CREAM, INK, LEAF, ORANGE, PINK, PLUM, SKY, SUN, TEAL, WHITE, mix, shade
from props import board_default, horseshoe, prop_jetpack, prop_pogostick
from runners import sneaker_wing, super_sneaker
from shapes import ball, box, join, lathe, lettering, loft, oval, plate, slab, star

COIN_RADIUS = 2.7
POWER_SIZE = 8


def fitted(shape, size=POWER_SIZE):
    low, high = shape.bounds()
    return shape.centred().scaled(size / max(high - low))


def coin():
    """Forty triangles; the relief is painted by `coin_face`."""
    rim = oval(COIN_RADIUS, COIN_RADIUS, 10)
    shape = loft([[(0, 0, -0.6)], *([(x, y, z) for x, y in rim] for z in (-0.4, 0.4)), [(0, 0, 0.6)]],
                 [WHITE, mix(WHITE, ORANGE, 0.35), WHITE]).creased(50)
    for point in shape.points:
        point.uv = 0.5 + 0.48 * point.position.x / COIN_RADIUS, 0.5 - 0.48 * point.position.y / COIN_RADIUS
    return shape


SEASON_TOKENS = ["default", "shell", "taxi"]
TOKEN_RADIUS = 3.5


def season_token(radius=TOKEN_RADIUS):
    """A coin's forty triangles at a token's size; both faces show the token's icon ("hunt_token_<id>_icon"), whose
    disc fills 0.41 of the picture's width from its centre."""
    rim = oval(radius, radius, 10)
    depth = 0.6 * radius / COIN_RADIUS
    shape = loft([[(0, 0, -depth)], *([(x, y, z) for x, y in rim] for z in (-0.65 * depth, 0.65 * depth)),
                  [(0, 0, depth)]], [WHITE, mix(WHITE, SKY, 0.2), WHITE]).creased(50)
    for point in shape.points:
        point.uv = 0.5 + 0.41 * point.position.x / radius, 0.49 - 0.41 * point.position.y / radius
    return shape


def coin_face(size=128):
    large = 4 * size
    picture = Image.new("RGB", (large, large), "#FFD23C")
    for outline, drop, colour in ((oval(0.42, 0.42, 60), 0, "#FFF3A6"), (oval(0.4, 0.4, 60), 0.012, "#FFD23C"),
                                  (oval(0.345, 0.345, 60), 0, "#DE7F10"), (oval(0.33, 0.33, 60), 0.016, "#FFAE1E"),
                                  (star(0.28, 0.52), 0.04, "#DE7F10"), (star(0.28, 0.52), 0.008, "#FFF3A6")):
        corners = [((0.5 + x) * large, (0.5 - y + drop) * large) for x, y in outline]
        ImageDraw.Draw(picture).polygon(corners, colour)
    return picture.resize((size, size), Image.LANCZOS)


def _puffy_star(radius, thickness, colour, rim):
    rings = [[(x * scale, y * scale, z * thickness) for x, y in star(radius, 0.6)]
             for scale, z in ((0.82, -0.4), (1, 0), (0.82, 0.4))]
    return loft([[(0, 0, -thickness / 2)], *rings, [(0, 0, thickness / 2)]], [colour, rim, rim, colour]).creased(20)


def _medal(face, rim, sides=14):
    half = [(0, -0.4, face), (2.5, -0.4, shade(rim)), (2.6, -0.62, rim), (3.1, -0.62), (3.3, 0)]
    side = lathe(half, sides).creased(35).turned(90)
    return side + side.scaled(1, 1, -1)


def _present(colour, ribbon, mark):
    """A box whose four sides carry `mark`, under a lid with a bow."""
    loop = ball((1.15, 0.7, 0.6), ribbon, 6, 4).turned(roll=30).at(1.05, 3.35)
    sides = join(mark.at(0, -0.55, -2.33).turned(yaw=90 * i) for i in range(4))
    return (box((4.6, 4.2, 4.6), colour, 0.3).at(y=-0.4) + box((5.2, 1.2, 5.2), mix(colour, WHITE, 0.2), 0.25).at(y=1.9)
            + box((1.1, 1.35, 5.35), ribbon, 0.15).at(y=1.92) + box((5.35, 1.35, 1.1), ribbon, 0.15).at(y=1.92)
            + loop.paired() + ball(0.55, shade(ribbon, 0.15), 6, 4).at(y=2.85) + sides)


def _flat_mark(outline, colour):
    return plate(outline, colour).turned(yaw=180)


def key():
    blue = mix(BLUE, SKY, 0.3)
    bow = lathe([(0.8, -0.35, blue), (1.25, -0.55), (1.9, -0.35, SKY), (1.9, 0.35, blue), (1.25, 0.55),
                 (0.8, 0.35, SKY),
                 (0.8, -0.35)], 10).creased(30).turned(90).at(y=2.2)
    shaft = box((0.95, 4.6, 0.8), blue, 0.22).at(y=-1.6) + box((1.7, 0.55, 1.1), SKY, 0.18).at(y=0.1)
    teeth = box((1.5, 0.7, 0.65), blue, 0.18).at(0.95, -3.3) + box((1.2, 0.7, 0.65), blue, 0.18).at(0.8, -2.2)
    return fitted((bow + shaft + teeth).turned(roll=-20))


def magnet():
    return fitted(horseshoe().turned(roll=-20), 7.5)


def jetpack():
    return fitted(prop_jetpack().shape, 9)


def sneakers():
    laces = join(box((0.75, 0.12, 0.13), WHITE, 0.04).turned(30).at(0, 1.2 - 0.1 * i, 0.68 + 0.22 * i)
                 for i in range(3))
    return fitted((super_sneaker() + sneaker_wing().scaled(-1, 1, 1) + laces).turned(-18).turned(yaw=90), 9)


def pogostick():
    return fitted(prop_pogostick().shape.centred().scaled(1.3, 1, 1.3).turned(roll=-15), 9.5)


def double_score():
    return fitted(_puffy_star(4.4, 1.8, LEAF, CREAM) + lettering("x2", 2.5, 0.5, WHITE, INK).at(z=-0.85).two_faced(),
                  8.5)


def double_coins():
    return fitted(_medal(ORANGE, SUN) + lettering("x2", 2.4, 0.4, WHITE, INK).at(z=-0.55).two_faced(), 7.5)


def mystery_power():
    orb = ball((3, 3, 1.5), PINK, 12, 8)
    sparks = join(slab(star(0.75, 0.45, 4), 0.3, SUN, ORANGE).at(y=3.6).turned(roll=60 * i + 30) for i in range(6))
    return fitted(orb + sparks + lettering("?", 3.8, 0.9, WHITE, PLUM, 0.01).at(z=-1.25).two_faced(), 8.5)


def hoverboard():
    return fitted(board_default().shape.turned(-70).turned(roll=-25))


def mystery_box():
    return fitted(_present(TEAL, SUN, lettering("?", 2.9, 0, CREAM, weight=0.015)), 7)


def super_mystery_box():
    return fitted(_present(PLUM, SUN, _flat_mark(star(1.7), SUN)))


def mini_mystery_box():
    return fitted(_present(LEAF, CREAM, lettering("?", 2.9, 0, CREAM, weight=0.015)), 5.5)


def token_box():
    return fitted(_present(CORAL, CREAM, _flat_mark(oval(1.1, 1.5, 4), CREAM)), 7)


def token():
    gem = ball((1.6, 2.1, 1.6), mix(SKY, WHITE, 0.4), 4, 2).turned(yaw=45).scaled(1, 1, 0.8).creased(10)
    return fitted(_medal(shade(TEAL), TEAL) + gem, 7)


def letters():
    """Each is raised on both sides of a tile, so that it never reads backwards while it spins."""
    tile = box((6.8, 6.8, 6.8), ORANGE, 1.1).scaled(1, 1, 0.2)
    return {letter: tile + lettering(letter.upper(), 4, 0.5, WHITE, INK).at(z=-0.85).two_faced()
            for letter in ascii_lowercase}


PICKUPS = [key, magnet, jetpack, sneakers, pogostick, double_score, double_coins, mystery_power, hoverboard,
           mystery_box,
           super_mystery_box, mini_mystery_box, token_box, token]
