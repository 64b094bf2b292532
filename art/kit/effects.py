"""Sprites for particles and trails. They are white, or nearly so, and take their colour from the emitter."""

from drawing import *

SHADE = "#D5DBF0"


def particle(name, body, use, size=(128, 128)):
    return Sprite(f"particle_{name}", size, body, use)


def glow(strength=1.0, color=WHITE):
    stops = ((offset, color, strength * alpha) for offset, alpha in ((0, 1), (0.3, 0.66), (0.65, 0.18), (1, 0)))
    return radial("glow", *stops) + disc(64, 64, 63, "url(#glow)")


def billow(*lobes):
    """Overlapping discs, lit from the upper left."""
    outline = "".join(disc(*lobe, WHITE) for lobe in lobes)
    lit = (disc(x - r * 0.1, y - r * 0.16, r * 0.92, WHITE) for x, y, r in lobes)
    return clipped("billow", outline, rect(0, 0, 256, 256, 0, SHADE), *lit)


def prism_band(index, colour):
    stops = ((offset, colour, alpha) for offset, alpha in ((0, 1), (0.35, 0.8), (0.7, 0.25), (1, 0)))
    body = radial(f"band{index}", *stops) + disc(64, 64, 63, f"url(#band{index})") + sparkle(64, 64, 46)
    return place(body, x=32 + 64 * index, y=32, scale=0.5)


def sprites():
    yield particle("sparkle", glow(0.55) + sparkle(64, 64, 58), "coins, pickups, revive")
    yield particle("star", shape(star_path(64, 68, 52, 26), SHADE, 7) + shape(star_path(64, 66, 46, 23), WHITE, 5),
                   "crash stars")
    yield particle("dust", billow((44, 48, 27), (80, 44, 29), (94, 76, 25), (62, 86, 30), (32, 78, 22), (64, 64, 30)),
                   "footfalls, landings, smoke")
    yield particle("cloud", billow((52, 88, 32), (96, 62, 42), (150, 54, 46), (200, 84, 36), (108, 92, 30),
                                   (156, 92, 30)), "flight clouds", (256, 128))
    tongue = "M64 4C70 34 100 50 100 86A36 36 0 0 1 28 86C28 62 54 44 64 4Z"
    yield particle("flame", shape(tongue, "#FF7A2E") + place(shape(tongue, SUN), y=78, scale=0.68)
                   + place(shape(tongue, "#FFFBE0"), y=92, scale=0.36), "jetpack; already coloured, tip up")
    yield particle("trail", linear("band", (0, WHITE, 0), (0.16, WHITE, 0.95), (0.3, WHITE, 0.55), (0.7, WHITE, 0.55),
                                   (0.84, WHITE, 0.95), (1, WHITE, 0)) + rect(0, 0, 16, 64, 0, "url(#band)"),
                   "ribbons: u runs along the trail, v across", (16, 64))
    yield particle("ring", radial("ring", (0.5, WHITE, 0), (0.8, WHITE, 0.4), (0.86, WHITE), (0.93, WHITE),
                                  (1, WHITE, 0)) + disc(128, 128, 127, "url(#ring)"), "shock waves, magnet pull",
                   (256, 256))
    yield particle("stripe", linear("ends", (0, WHITE, 0), (0.5, WHITE), (1, WHITE, 0), horizontal=True)
                   + oval(128, 16, 127, 9, "url(#ends)"), "speed stripes, along u", (256, 32))
    yield particle("glow", glow(), "halos, headlamps")
    yield particle("shadow", radial("blob", (0, INK, 0.6), (0.55, INK, 0.5), (1, INK, 0))
                   + disc(64, 64, 63, "url(#blob)"), "blob shadow; already ink")
    yield particle("confetti", shape("M18 8Q32 14 46 8Q38 32 46 56Q32 50 18 56Q26 32 18 8Z", WHITE, 2), "celebrations",
                   (64, 64))
    yield particle("prism", "".join(prism_band(i, colour) for i, colour in enumerate((CORAL, SUN, TEAL, PLUM))),
                   "warps; four bands along u, already coloured, one shown at a time", (256, 64))
    yield particle("burst", glow(0.7) + shape(star_path(64, 64, 60, 24, 9), WHITE), "impact flash")
