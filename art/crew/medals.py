"""The weekly tournament's medals, for the result screen: about one unit across, facing -z, spun about y."""

from palette import ORANGE, SKY, SUN, WHITE, mix, rgb, shade
from pickups import _medal, fitted
from shapes import ball, slab, star

BRONZE, SILVER = rgb("#D98A4E"), rgb("#C9D3DC")


def _medal_with(face, rim, mark):
    return fitted(_medal(face, rim) + mark.at(z=-0.5) + mark.at(z=0.5), 1)


def bronze():
    return _medal_with(shade(BRONZE, 0.1), BRONZE, slab(star(1.7), 0.5, mix(BRONZE, WHITE, 0.3), shade(BRONZE)))


def silver():
    return _medal_with(shade(SILVER, 0.1), SILVER, slab(star(1.7), 0.5, mix(SILVER, WHITE, 0.5), shade(SILVER)))


def gold():
    return _medal_with(ORANGE, SUN, slab(star(1.8), 0.5, mix(SUN, WHITE, 0.4), ORANGE))


def diamond():
    gem = ball((1.5, 1.9, 1.2), mix(SKY, WHITE, 0.4), 4, 2).turned(yaw=45).creased(10)
    return fitted(_medal(shade(SKY), SKY) + gem, 1)


MEDALS = [bronze, silver, gold, diamond]
