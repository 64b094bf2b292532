"""Track, obstacles and structures: the same shapes in every city, so that one set of colliders fits all.

Pivots follow the block grid: the centre of the lane, on the floor, at the near end.
"""

import math

import numpy as np

import props
from mesh import Mesh, mirrored, mix
from style import (CELL_DEPTH, CORAL, CREAM, INK, LOT_LENGTH, OUTSKIRTS, PLUM, RED, SLATE, SUN, TEAL,
                   TRACK_LENGTH, WHITE)

# How dark a lane is at its start, after 45 units, 45 before its end, and at its end.
SHADOWS = {"normal": (0, 0, 0, 0), "shadow": (1, 1, 1, 1), "shadow_start": (0, 1, 1, 1), "shadow_end": (1, 1, 1, 0),
           "shadow_start_end": (0, 1, 1, 0)}
OPEN_LANES = {"gate": (-1, 0, 1), "gate_left": (-1,), "gate_middle": (0,), "gate_right": (1,), "gate_sides": (-1, 1)}
# The right half of the tunnel's vault, from the floor to the crown.
VAULT = [(33, 0), (33, 44), (29, 56), (18, 63), (0, 66)]
TUNNEL_TOP = 74
LOT = (0, LOT_LENGTH)
WOOD = "#B9783F"
RAMP_WOOD = "#7A4C26"  # Darker than WOOD, so that a ramp stands out from pale paving.
AMBER = "#D9962A"  # Tints the hazard stripes of the bar that can be taken over or under.
BRICK = "#E0735C"  # The deep brick of walls and pillars: darker than the pale track and paving around them.
DECK = "#1F6F6B"  # The deep teal planks on top of a raised walkway: dark, so that the top stands out from pale paving.


def lane(rails, shadow):
    mesh = Mesh()
    mesh.floor((-10, 10), 0, (0, TRACK_LENGTH), "track" if rails else "ground", (20, 22.5))
    for x in (-4.5, 4.5) if rails else ():
        mesh.box((x - 0.55, x + 0.55), (0, 0.8), (0, TRACK_LENGTH), SLATE, "lrt", (0.1, 0), top="#565C88")
    return mesh.darken(lambda points: np.interp(points[:, 2], (0, 45, 135, 180), shadow))


def ramp():
    mesh, length = Mesh(), 7 * CELL_DEPTH
    mesh.quad([(-9, 0.2, 0), (9, 0.2, 0), (9, 28, length), (-9, 28, length)], "ramp", (18, 28))
    side = Mesh()
    for i in range(3):
        z0, z1, y0, y1 = length * i / 3, length * (i + 1) / 3, 28 * i / 3, 28 * (i + 1) / 3
        side.quad([(9, 0, z0), (9, 0, z1), (9, y1, z1), (9, y0 + 0.2, z0)], "planks" + RAMP_WOOD, None, (1, 1, 0, 0))
        side.beam((9, y0, z0), (9, y1, z1), 1.3, TEAL)
        side.box((8.4, 9.7), (0, y1 - 0.5), (z1 - 2, z1), mix(TEAL, INK, 0.3), "fr")
    return mesh.add(side).add(side, mirror=True)


def _contact_shadow(half_width, near, far):
    """A translucent patch that seats a small obstacle on whatever ground it is given."""
    mesh, x, cut = Mesh("shadow"), half_width, 1.5
    mesh.face([(px, 0.25, pz) for px, pz in ((cut - x, near), (x - cut, near), (x, near + cut), (x, far - cut),
                                             (x - cut, far), (cut - x, far), (-x, far - cut), (-x, near + cut))], WHITE)
    return mesh


def _posts(mesh, height, colour):
    for x in (-8.2, 8.2):
        mesh.box((x - 1.4, x + 1.4), (0, 1.6), (-1, 4.5), SLATE, taper=0.5)
        mesh.box((x - 0.8, x + 0.8), (1.6, height), (1, 2.6), colour)


def barrier_jump():
    """Solid to the ground, so that nobody tries to roll."""
    mesh = Mesh()
    mesh.box((-9, 9), (0, 3.2), (-0.8, 3.8), mix(RED, INK, 0.25), "flr", (0, 0.8))
    mesh.block((-9, 9), (3.2, 10), (0, 3), RED, 0.7, cap=WHITE, front="jump_board", occlusion=0)
    for x in (-7, 7):
        mesh.lathe((x, 10, 1.5), [(1.1, 0), (1, 1.2), (0, 1.9)], SUN, 5)
    return mesh.add(_contact_shadow(10, -2.6, 8))


def barrier_roll():
    mesh = Mesh()
    _posts(mesh, 25, "#1F62E0")
    mesh.block((-9, 9), (9, 24), (0, 1.2), "#1F62E0", 0.4, cap=WHITE, front="roll_board", occlusion=0)
    mesh.box((-9.3, 9.3), (6.6, 9), (-0.3, 1.2), SUN, front="hazard", occlusion=0)
    for x in (-8.2, 8.2):
        mesh.lathe((x, 25, 1.8), [(1.3, 0), (1.2, 1.4), (0, 2.2)], SUN, 5)
    return mesh.add(_contact_shadow(10, -2, 10))


def barrier_either():
    """Dark posts and a deep amber bar, which stand out from pale paving as a pale yellow would not."""
    mesh = Mesh()
    _posts(mesh, 10.6, SLATE)
    mesh.block((-9.4, 9.4), (6, 10), (0, 1.4), AMBER, 0.4, front="hazard" + AMBER, occlusion=0)
    return mesh.add(_contact_shadow(10, -2, 6))


def wall():
    mesh = Mesh()
    mesh.box((-9.6, 9.6), (0, 4), (0, CELL_DEPTH), "hazard", top=SLATE, occlusion=0.2)
    mesh.box((-9, 9), (4, 25.5), (0.6, CELL_DEPTH), "masonry" + BRICK, "flr")
    mesh.block((-9.8, 9.8), (25.5, 28), (0, CELL_DEPTH), CREAM)
    mesh.disc((0, 15.5, 0.2), 6, "stop", 12)
    return mesh


def buffer():
    mesh = Mesh()
    mesh.block((-8, 8), (0, 14), (2.5, CELL_DEPTH), "planks" + WOOD, cap=RAMP_WOOD)  # A dark lid: it reads on pale ground.
    mesh.block((-9.3, 9.3), (6, 11.5), (1, 3), RED, 0.5, front="jump_board", occlusion=0)
    for x in (-5.5, 5.5):
        mesh.beam((x, 4, 0.3), (x, 4, 2.5), 1.6, SLATE)
        mesh.disc((x, 4, 0.2), 2, CREAM)
    return mesh


def bush():
    mesh = Mesh()
    for x, z, radius, colour in ((-4.2, 5, 3.8, "#22783A"), (4.2, 4.6, 3.6, "#22783A"), (0, 6, 4.6, "#2E8A3E")):
        mesh.add(props.foliage(radius, colour, turn=x), (x, 0, z))
    for i, (x, y, z) in enumerate(((-4.5, 3.6, 1.2), (0.8, 5, 1.6), (4.6, 3, 0.9), (-1.4, 2.4, 1.2))):
        mesh.disc((x, y, z), 0.8, (CORAL, CREAM)[i % 2], 5)
    return mesh


def signal():
    mesh = Mesh()
    mesh.box((-1.8, 1.8), (0, 3), (0, 3.6), "hazard", taper=0.6, top=SLATE)
    mesh.beam((0, 3, 1.8), (0, 17, 1.8), 1.2, CREAM)
    mesh.block((-2.4, 2.4), (16, 26), (0.4, 3.2), SLATE, occlusion=0)
    mesh.disc((0, 22.8, 0.1), 1.7, "#FF4B3E")
    mesh.disc((0, 18.6, 0.1), 1.7, "#63F07A")
    return mesh


def pillar(style):
    mesh = Mesh()
    mesh.block((-7, 7), (0, 6), (0, CELL_DEPTH), "hazard", cap=CREAM, occlusion=0.2)
    mesh.box((-5.8, 5.8), (6, 60), (1, CELL_DEPTH - 1), "masonry" + BRICK, "flr", 0.5, (14, 27))
    mesh.box((-5.3, 5.3), (60, 66), (1.5, CELL_DEPTH - 1.5), style.metal, taper=(-3, -1.5))
    mesh.disc((0, 18, 0.7), 4, "stop", 10)
    return mesh


def platform(style, height):
    """A raised walkway that fills a lane for four cells. Its sides are dark stone under a yellow lip and its top is a
    deck of deep teal planks, so that both stand out from the pale ground: seen from behind and above, far off, the
    top still tells a walkable lane from the paving of a free one."""
    mesh, z = Mesh(), (0, 4 * CELL_DEPTH)
    mesh.box((-9.6, 9.6), (0, height - 2.5), z, "masonry" + style.block, "flr", tiling=(22, 22))
    mesh.box((-10, 10), (height - 2.5, height), z, SUN, "flr", front="hazard", occlusion=0)
    mesh.floor((-10, 10), height, z, "planks" + DECK, (10, 10))
    return mesh


def speed_pad():
    mesh = Mesh()
    mesh.box((-8, 8), (0, 1.2), (0, 2 * CELL_DEPTH), SUN, taper=1, top="speed_pad")
    return mesh


def jump_pad():
    mesh, centre = Mesh(), CELL_DEPTH / 2
    mesh.lathe((0, 0, centre), [(7.6, 0), (7.6, 1.4), (6.2, 2.2)], (SUN, PLUM), 12)
    ring = [(math.cos(math.tau * i / 12), math.sin(math.tau * i / 12)) for i in range(12)]
    mesh.face([(6.2 * c, 2.2, centre + 6.2 * s) for c, s in ring], "jump_pad",
              [(0.5 + c / 2, 0.5 + s / 2) for c, s in ring])
    return mesh


def arrow():
    """Stands upright and points up, pivoted at its centre so that it can be rolled to point any way."""
    mesh = Mesh()
    for grow, z, colour in ((1.0, 0.3, INK), (0.55, 0, WHITE), (0, -0.3, "#7DF05A")):
        half, base = 2 + grow, -6 - grow
        mesh.face([(-half, base, z), (half, base, z), (half, 0, z), (-half, 0, z)], colour)
        mesh.face([(-5 - 2.3 * grow, -grow, z), (5 + 2.3 * grow, -grow, z), (0, 6 + 1.5 * grow, z)], colour)
    return mesh


def gate(style, crown, open_lanes):
    """A gatehouse over all three lanes, pivoted on the middle one."""
    mesh, z = Mesh(), (0, 2 * CELL_DEPTH)
    tower = Mesh()
    tower.box((30.5, 46), (0, 64), (-2, z[1]), "masonry", "fl", tiling=(20, 22))
    tower.block((29.5, 47), (64, 68), (-3, z[1] + 1), CREAM, faces="flru")
    tower.add(crown, (38, 68, 10))
    mesh.add(tower).add(tower, mirror=True)
    mesh.box((-30.5, 30.5), (48, 62), z, "masonry", "ftu", tiling=(20, 14), top=style.stone, under=style.stone)
    mesh.box((-30.5, 30.5), (46, 49), (-0.8, 2), style.metal, "ftu", occlusion=0)
    mesh.panel((-19, 19), (51, 60.5), -0.5, "name")
    for x in {-20, 0, 20} - {20 * open_lane for open_lane in open_lanes}:
        mesh.box((x - 10, x + 10), (0, 4), z, "hazard", "flr", occlusion=0.2)
        mesh.box((x - 10, x + 10), (4, 48), z, "masonry" + BRICK, "flr", tiling=(20, 22))
        mesh.disc((x, 18, -0.4), 6, "stop", 12)
    return mesh


def tunnel_half(style):
    mesh = Mesh()
    mesh.floor((29, 34), -0.3, LOT, mix(style.verge, INK, 0.3))
    paints = ("tunnel", "masonry#B9B0CE", "masonry#9C94BA", "masonry#8880AB")
    for (x0, y0), (x1, y1), paint in zip(VAULT, VAULT[1:], paints):
        mesh.quad([(x0, y0, LOT[1]), (x0, y0, 0), (x1, y1, 0), (x1, y1, LOT[1])], paint, (45, 45))
        rib = [(x0 * 0.93, y0 * 0.96, 20), (x0 + 1, y0, 20), (x1 + 1, y1 + 1, 20), (x1 * 0.93, y1 * 0.96, 20)]
        for z in (0, 45):
            mesh.face(np.add(rib, (0, 0, z)), mix(style.metal, INK, 0.25))
    for z in (19, 64):
        mesh.box((27.5, 31), (36, 39.5), (z, z + 3), "#FFF2A8", "flu", occlusion=0)
    mesh.floor((0, 60), TUNNEL_TOP, LOT, "verge", (60, 45))
    mesh.quad([(60, TUNNEL_TOP, 0), (OUTSKIRTS, 0, 0), (OUTSKIRTS, 0, LOT[1]), (60, TUNNEL_TOP, LOT[1])], style.verge)
    return mesh


def tunnel_portal(style, crown):
    half = Mesh()
    outer = [(40, 0), (40, 44), (40, TUNNEL_TOP), (24, TUNNEL_TOP), (0, TUNNEL_TOP)]
    half.panel((40, 120), (0, TUNNEL_TOP), 0, "masonry", (26, 25))
    half.face([(120, 0, 0), (OUTSKIRTS, 0, 0), (120, TUNNEL_TOP, 0)], style.stone)
    for i, ((x0, y0), (x1, y1)) in enumerate(zip(VAULT, VAULT[1:])):
        spandrel = [(x0, y0), outer[i], outer[i + 1], (x1, y1)]
        half.face([(x, y, 0) for x, y in spandrel], "masonry", [(x / 40, y / TUNNEL_TOP) for x, y in spandrel])
        half.quad([(x0 * 0.95, y0 * 0.97, -2), (x0 * 1.14, y0 * 1.09, -2), (x1 * 1.14, y1 * 1.09, -2),
                   (x1 * 0.95, y1 * 0.97, -2)], "planks" + style.metal)
    half.block((-0.8, 120), (TUNNEL_TOP, TUNNEL_TOP + 4), (-2.5, 4), CREAM, faces="fu")
    for x, radius in ((58, 9), (74, 13), (98, 11)):
        half.add(props.foliage(radius), (x, TUNNEL_TOP + 1, 10))
    half.box((42, 50), (0, TUNNEL_TOP), (-3, 0), "masonry#F5B49C", "fl", tiling=(12, 25))
    half.add(crown, (46, TUNNEL_TOP + 4, 2))
    mesh = Mesh().add(half).add(half, mirror=True)
    mesh.panel((-19, 19), (67, 76.5), -3.2, "name")
    return mesh


def station_half(style):
    mesh = Mesh()
    mesh.floor((29, 32), -0.3, LOT, style.verge)
    mesh.box((31, 58), (0, 7), LOT, "masonry", "fl", tiling=(30, 20))
    mesh.floor((31, 33), 7, LOT, SUN)
    mesh.floor((33, 58), 7, LOT, "ground", (25, 30), (0, 1, 1, 0))
    mesh.box((58, 70), (0, 44), LOT, "masonry", "flt", tiling=(45, 44), left="tunnel", top=style.stone)
    mesh.floor((70, OUTSKIRTS), 0, LOT, style.verge)
    mesh.box((31, 66), (40, 42), LOT, style.metal, "fl", occlusion=0)
    mesh.quad([(31, 40, LOT[1]), (58, 40, LOT[1]), (58, 40, 0), (31, 40, 0)], "planks#FFEFC8", (14, 90))
    mesh.box((31, 66), (42, 51), LOT, style.canopy, "flr", (17.5, 0), (45, 30), 0)
    for z in (22, 67):
        mesh.beam((41, 7, z), (41, 40, z), 1.7, CREAM)
        mesh.beam((41, 33, z), (35, 40, z), 1, CREAM)
        mesh.box((39.5, 42.5), (7, 14), (z - 1.5, z + 1.5), style.metal, "flt", 0.3)
    for i in range(10):  # The valance.
        mesh.face([(31, 40, 9 * i + 9), (31, 36.5, 9 * i + 4.5), (31, 40, 9 * i)], (CREAM, CORAL)[i % 2],
                  both_sides=True)
    mesh.panel((34, 54), (27, 32), 20.5, "name")
    mesh.block((47, 52), (7, 11), (36, 54), "planks" + CORAL, 0.5, "fl")
    mesh.box((51, 52.5), (11, 16), (36, 54), "planks" + CORAL, "flt")
    mesh.add(props.foliage(4), (44, 7, 78))
    return mesh


def pieces(style, crown):
    """`crown` is the city's ornament for the tops of gates and portals."""
    result = {f"{kind}_{look}": lane(kind == "track", shadow)
              for kind in ("track", "ground") for look, shadow in SHADOWS.items()}
    for build in (ramp, barrier_jump, barrier_roll, barrier_either, wall, buffer, bush, signal, speed_pad, jump_pad,
                  arrow):
        result[build.__name__] = build()
    result.update(pillar=pillar(style), platform_low=platform(style, 14), platform_high=platform(style, 28),
                  tunnel_portal=tunnel_portal(style, crown))
    result.update({name: gate(style, crown, lanes) for name, lanes in OPEN_LANES.items()})
    for name, half in (("tunnel", tunnel_half(style)), ("station", station_half(style))):
        result.update({f"{name}_right": half, f"{name}_left": mirrored(half)})
    return result
