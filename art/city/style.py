"""The palette, the grid, and what each city decides about the pieces that all cities share."""

from dataclasses import dataclass

INK, CREAM, TEAL, CORAL = "#1F2544", "#FFF4DC", "#12B5B0", "#FF6B57"
SUN, LEAF, PLUM, WHITE = "#FFC531", "#5CC85A", "#7B4FD6", "#FFFFFF"
RED, SLATE = "#EE3B3B", "#3A4068"

CELL_WIDTH, CELL_HEIGHT, CELL_DEPTH = 20, 14, 11.25
TRACK_LENGTH = 16 * CELL_DEPTH
LOT_LENGTH = 8 * CELL_DEPTH  # One piece of side scenery.
CAR_LENGTH = 6 * CELL_DEPTH
OUTSKIRTS = 300  # How far out the ground must reach for a runner in flight.

SUN_DIRECTION, SUN_DIRECT, SUN_AMBIENT = (-0.45, 0.75, -0.5), 0.3, 0.78
FOG_START, FOG_END = 220, 950


@dataclass(frozen=True)
class Style:
    id: str
    title: str
    sky: str
    fog: str
    ballast: str
    sleeper: str
    verge: str
    stone: str
    metal: str  # Posts, girders and canopies.
    canopy: str  # The paint of a station's roof.
    block: str  # The tint of the stone of a raised walkway: dark, so that it stands out from the paving it stands on.
    metro: tuple  # Body, stripe, roof.
    engine: tuple  # Body, stripe, roof.
    freight: tuple  # Body, frame, roof.
    cargo: tuple  # The colours that loads come in.
