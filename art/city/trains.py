"""Rolling stock. Every car is one lane wide, two cells high and six deep, with a flat roof to run on."""

import numpy as np

from mesh import Mesh, mix
from style import CAR_LENGTH, CORAL, CREAM, INK, SLATE, WHITE

KINDS = ("metro", "freight", "cargo")
LENGTHS = (1, 2, 3, 4, 5)
ROOF = 28
NEAR, FAR = 1.0, CAR_LENGTH - 1.0
# Half a cross-section, from the sill up.
ROUNDED = [(9, 4), (9, 22.5), (8, 26), (5.6, ROOF)]
SQUARE = [(9, 4), (9, 25.5), (8.4, 27.2), (7, ROOF)]


def _chassis(mesh):
    mesh.floor((-9.3, 9.3), 0.3, (0, CAR_LENGTH), "#4A4666")
    mesh.box((-7.6, 7.6), (0.3, 4.5), (NEAR + 1.5, FAR - 1), "#262B4A", "flr", sides="wheels", occlusion=0)
    mesh.box((-8.4, 8.4), (2.8, 5), (0, NEAR + 2), SLATE)
    for x in (-5.5, 5.5):
        mesh.disc((x, 3.9, -0.1), 1.5, CORAL, 6)


def _coach(name, section, roof, nose):
    """A closed body whose front is drawn in over `nose` units."""
    mesh = Mesh()
    _chassis(mesh)
    outline = section + [(-x, y) for x, y in reversed(section)]
    start = NEAR + nose
    paints = [f"{name}_side", mix(roof, INK, 0.16), roof]
    for i, paint in enumerate(paints):
        (x0, y0), (x1, y1) = section[i:i + 2]
        occlusion = (0.3, 0.3, 0, 0) if i == 0 else (0, 0, 0, 0)
        mesh.quad([(x0, y0, start), (x0, y0, FAR), (x1, y1, FAR), (x1, y1, start)], paint, None, occlusion)
        mesh.quad([(-x0, y0, FAR), (-x0, y0, start), (-x1, y1, start), (-x1, y1, FAR)], paint, None, occlusion)
    half = section[-1][0]
    mesh.floor((-half, half), ROOF, (start, FAR), "car_roof" + roof, (20, 33))

    def end(points, tint=1.0):
        mesh.face(points, f"{name}_end", [(x / 18 + 0.5, (y - 3) / 25) for x, y, _ in points], tint)

    rim = [(x, y, start) for x, y in outline]
    face = [(x * 0.87, 4 + (y - 4) * 0.94, NEAR) for x, y in outline]
    end(face)
    for i in range(len(outline) - 1):
        end([face[i], rim[i], rim[i + 1], face[i + 1]])
    return mesh


def _flatcar(colours):
    mesh = Mesh()
    _chassis(mesh)
    mesh.box((-9.2, 9.2), (4, 6), (NEAR, FAR), SLATE, front="hazard")
    middle = CAR_LENGTH / 2
    for colour, z in zip(colours, ((NEAR + 0.6, middle - 0.4), (middle + 0.4, FAR))):
        mesh.box((-8.8, 8.8), (6, ROOF - 0.9), z, "cargo_end" + colour, "flr", sides="cargo_side" + colour)
        mesh.box((-8.8, 8.8), (ROOF - 0.9, ROOF), z, mix(colour, WHITE, 0.3), taper=0.9, occlusion=0,
                 top="planks" + mix(colour, WHITE, 0.15))
    return mesh


def car(style, kind, index=0):
    if kind == "cargo":
        return _flatcar(np.roll(style.cargo, -2 * index))
    if kind == "freight":
        return _coach(kind, SQUARE, style.freight[2], 0.8)
    return _coach(kind, ROUNDED, getattr(style, kind)[2], 3)


def _headlamps():
    lamps = Mesh("lights")
    for x, y, radius in ((-5.2, 9.5, 2.7), (5.2, 9.5, 2.7), (0, 25, 1.9)):
        lamps.disc((x, y, NEAR - 0.4), radius, "#FFB030", 10)
        lamps.disc((x, y, NEAR - 0.8), radius * 0.74, WHITE, 10)
    return lamps


def train(style, kind, cars, moving=False):
    """`cars` cars in a row. A moving goods train is led by an engine."""
    mesh = Mesh()
    for i in range(cars):
        engine = moving and i == 0 and kind != "metro"
        mesh.add(car(style, "engine" if engine else kind, i + cars), (0, 0, i * CAR_LENGTH))
        if i:  # The gangway closes the roof, which is one surface to the runner.
            mesh.box((-5.5, 5.5), (5, ROOF - 0.7), (i * CAR_LENGTH - 1.5, i * CAR_LENGTH + 4), SLATE, "lrt")
    if moving:
        mesh.box((-9, 9), (0.6, 4.6), (-1.5, 3), "hazard", taper=(0.6, 1), top=CREAM, occlusion=0)
        mesh.add(_headlamps())
    return mesh


def pieces(style):
    return {f"train_{kind}{'_moving' * moving}_{cars}": train(style, kind, cars, moving)
            for kind in KINDS for moving in (False, True) for cars in LENGTHS}
