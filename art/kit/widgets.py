"""Panels, buttons and the other pieces that views are assembled from."""

from drawing import *

COLORS = {"leaf": LEAF, "teal": TEAL, "coral": CORAL, "sun": SUN, "plum": PLUM, "sky": SKY, "cream": CREAM,
          "navy": NAVY}
EDGE = 6


def slab(width, height, radius, color, lip=14, sunk=0, gloss=True, edge=EDGE):
    """The kit's basic body: an ink edge, a darker lip and a lit face, which `sunk` pushes down into the lip."""
    inner_width, top, corner = width - 2 * edge, edge + sunk, radius - edge
    face = height - top - edge - lip
    body = (rect(0, sunk, width, height - sunk, radius, INK)
            + rect(edge, top, inner_width, height - top - edge, corner, dark(color, 0.34)))
    outline = rect(edge, top, inner_width, face, corner, color)
    if not gloss:
        return body + outline
    return body + linear("face", (0, light(color, 0.26)), (0.75, color)) + clipped(
        "top", outline, rect(0, top, width, face, 0, light(color, 0.62)),
        rect(edge, top + 5, inner_width, face, corner, "url(#face)"))


def glint(x, y):
    return oval(x, y, 9, 5, WHITE, opacity=0.8, transform=f"rotate(-35 {x} {y})")


def well(width, height, radius, color, edge=0):
    """A hollow in a surface, shaded under its upper rim."""
    inner = (edge, edge, width - 2 * edge, height - 2 * edge, radius - edge)
    return (rect(0, 0, width, height, radius, INK) if edge else "") + clipped(
        "well", rect(*inner, color), rect(0, 0, width, height, 0, dark(color, 0.2)),
        rect(edge, edge + 7, *inner[2:], color))


def buttons():
    border = (44, 56, 44, 44)
    for name, color in {**COLORS, "disabled": SLATE}.items():
        yield Sprite(f"button_{name}", (128, 136), slab(128, 136, 40, color, 16) + glint(28, 27),
                     "button; 130 to 200 high, label 8 above centre", border)
    for name, color in COLORS.items():
        yield Sprite(f"button_{name}_pressed", (128, 136), slab(128, 136, 40, color, 6, sunk=10),
                     "held down: the face is 10 lower", (44, 46, 44, 54))
    for name, color in {**COLORS, "disabled": SLATE}.items():
        body = (disc(68, 68, 68, INK) + disc(68, 68, 62, dark(color, 0.34))
                + linear("face", (0, light(color, 0.26)), (0.75, color))
                + clipped("round", disc(68, 68, 62, color), disc(68, 56, 62, light(color, 0.62)),
                          oval(68, 64.5, 60, 53.5, "url(#face)")) + glint(36, 32))
        yield Sprite(f"button_round_{name}", (136, 136), body, "round button; icon 84, 5 above centre")


def panels():
    border = (48, 60, 48, 48)
    for name in ("cream", "navy", "teal", "plum", "sun", "coral"):
        yield Sprite(f"panel_{name}", (128, 136), slab(128, 136, 44, COLORS[name], 12, gloss=False), "panel", border)
    yield Sprite("panel_inset", (96, 96), well(96, 96, 30, SAND), "hollow on cream: lists, rewards", (32, 32, 32, 40))
    yield Sprite("panel_inset_dark", (96, 96), group(rect(0, 0, 96, 96, 30, INK), opacity=0.55),
                 "see-through plate on a backdrop or over the run", (32, 32, 32, 32))
    frame = (rect(0, 16, 224, 224, 76, INK, opacity=0.3) + slab(224, 226, 72, TEAL, 14, edge=8)
             + rect(24, 26, 176, 162, 50, dark(TEAL, 0.45))
             + group(well(168, 154, 46, CREAM), transform="translate(28 30)"))
    yield Sprite("panel_popup", (224, 240), frame, "popup frame; pad content 60, bottom 84", (80, 104, 80, 88))
    for name, color in {"white": "#FFFDF6", **{key: COLORS[key] for key in ("sky", "plum", "sun", "leaf")},
                        "locked": SLATE}.items():
        yield Sprite(f"card_{name}", (96, 104), slab(96, 104, 32, color, 10, gloss=name != "white", edge=5),
                     "list row or grid tile", (36, 46, 36, 40))
    yield Sprite("card_selection", (112, 112), rect(9, 9, 94, 94, 32, "none", stroke=INK, stroke_width=18)
                 + rect(9, 9, 94, 94, 32, "none", stroke=SUN, stroke_width=10),
                 "frame round the chosen card, 8 larger on each side", (44, 44, 44, 44))
    strip = (rect(0, 0, 32, 96, 0, INK, opacity=0.25) + rect(0, 0, 32, 86, 0, INK) + rect(0, 0, 32, 80, 0, TEAL)
             + rect(0, 0, 32, 70, 0, NAVY))
    yield Sprite("panel_header", (32, 96), strip, "full-width top strip", (8, 32, 8, 8))
    yield Sprite("panel_footer", (32, 96), group(strip, transform="rotate(180 16 48)"), "full-width bottom strip",
                 (8, 8, 8, 32))
    yield Sprite("bubble", (96, 96), slab(96, 96, 36, WHITE, 0, gloss=False), "tooltip body", (40, 40, 40, 40))
    yield Sprite("bubble_tail", (64, 44), shape("M2 4H62L36 41Q32 45 28 41Z", INK) + shape("M6 0H58L32 35Z", WHITE),
                 "points down; overlap the bubble's edge by 10")


def ribbon(color):
    tail = (line("M8 44H96V152H8L32 98Z", INK, 12) + shape("M8 44H96V152H8L32 98Z", dark(color, 0.22))
            + shape("M58 128H96V152Z", dark(color, 0.6)))
    return (tail + group(tail, transform="translate(320 0) scale(-1 1)")
            + group(slab(220, 134, 26, color, 12), transform="translate(50 0)"))


def ribbons():
    for name in ("coral", "teal", "plum", "sun"):
        yield Sprite(f"ribbon_{name}", (320, 160), ribbon(COLORS[name]),
                     "title banner, 160 high; label 18 above centre", (108, 0, 108, 0))
    # Shaded in greys, so that a tint gives the face its colour and the lip and tails a darker one of it.
    yield Sprite("ribbon_white", (320, 160), ribbon(WHITE), "title banner to tint, as a campaign's colours do",
                 (108, 0, 108, 0))


def controls():
    yield Sprite("tab_on", (112, 120), slab(112, 180, 38, CREAM), "chosen tab, open at the bottom", (42, 8, 42, 46))
    yield Sprite("tab_off", (112, 120), slab(112, 200, 38, NAVY, sunk=14) + rect(0, 114, 112, 6, 0, INK),
                 "other tabs", (42, 8, 42, 60))
    yield Sprite("toggle_on", (168, 88), well(168, 88, 44, LEAF, EDGE), "switch track; the knob travels ±40")
    yield Sprite("toggle_off", (168, 88), well(168, 88, 44, SLATE, EDGE), "switch track")
    yield Sprite("knob", (96, 96), disc(48, 48, 48, INK) + disc(48, 48, 42, dark(SAND, 0.15))
                 + oval(48, 44, 40.5, 38, WHITE) + disc(48, 45, 24, CREAM), "handle of switches and sliders")
    box = well(88, 88, 26, CREAM, EDGE)
    tick = "M24 46L39 61L66 28"
    yield Sprite("checkbox_off", (88, 88), box, "empty box; `icon_check_leaf` also fits over it")
    yield Sprite("checkbox_on", (88, 88), well(88, 88, 26, LEAF, EDGE) + line(tick, INK, 22) + line(tick, WHITE, 12),
                 "ticked box")
    yield Sprite("radio_off", (88, 88), well(88, 88, 44, CREAM, EDGE), "one of several")
    yield Sprite("radio_on", (88, 88), well(88, 88, 44, CREAM, EDGE) + disc(44, 44, 27, INK) + disc(44, 44, 22, LEAF),
                 "the chosen one")
    yield Sprite("input_field", (96, 96), well(96, 96, 28, WHITE, 5), "text field", (32, 32, 32, 40))
    yield Sprite("bar_track", (64, 48), well(64, 48, 24, NAVY, 5), "track of bars and sliders, 48 high or more",
                 (24, 23, 24, 23))
    for name in ("leaf", "sun", "teal", "coral", "plum", "white"):
        color = COLORS.get(name, WHITE)
        body = clipped("fill", rect(0, 0, 48, 36, 18, color), rect(0, 0, 48, 36, 0, mix(color, INK, 0.18)),
                       rect(0, 0, 48, 28, 14, color), rect(10, 5, 28, 7, 3.5, WHITE, opacity=0.55))
        yield Sprite(f"bar_fill_{name}", (48, 36), body, "fill, inset 6 in the track", (18, 17, 18, 17))
    yield Sprite("pill_dark", (96, 72), group(well(96, 72, 36, NAVY, 5), opacity=0.92), "counter or timer plate",
                 (36, 35, 36, 35))
    for name in ("cream", "coral", "sun", "leaf", "teal", "plum"):
        yield Sprite(f"pill_{name}", (80, 60), slab(80, 60, 30, COLORS[name], 5, gloss=False, edge=5),
                     "tag, price or count", (30, 30, 30, 29))
    yield Sprite("pill_white", (80, 60), slab(80, 60, 30, WHITE, 5, gloss=False, edge=5),
                 "tag or timer to tint, as a campaign's colours do", (30, 30, 30, 29))
    for name in ("coral", "leaf", "sun"):
        yield Sprite(f"badge_{name}", (64, 64), disc(32, 32, 32, INK) + disc(32, 32, 27.5, WHITE)
                     + disc(32, 32, 23, COLORS[name]), "notification dot", (31, 31, 31, 31))
    for name in ("coral", "sun"):
        burst = star_path(96, 96, 84, 68, 12)
        yield Sprite(f"badge_burst_{name}", (192, 192), shape(burst, INK, 11) + shape(burst, COLORS[name], 5)
                     + disc(96, 96, 58, light(COLORS[name], 0.18)), "sale or new sticker")


def tintable():
    yield Sprite("white_square", (8, 8), rect(0, 0, 8, 8, 0, WHITE), "overlays, dividers")
    for name, radius in (("white_rounded_small", 12), ("white_rounded", 32)):
        side = 2 * radius + 8
        yield Sprite(name, (side, side), rect(0, 0, side, side, radius, WHITE), "plates, masks, scroll bars",
                     (radius + 1,) * 4)
    yield Sprite("white_frame", (72, 72), rect(3, 3, 66, 66, 29, "none", stroke=WHITE, stroke_width=6), "outline",
                 (33,) * 4)
    yield Sprite("white_circle", (256, 256), disc(128, 128, 127, WHITE), "dots, avatar masks")
    yield Sprite("white_ring", (256, 256), hoop(128, 128, 112, WHITE, 30), "radial timers")
    yield Sprite("white_fade", (8, 128), linear("fade", (0, WHITE), (1, WHITE, 0))
                 + rect(0, 0, 8, 128, 0, "url(#fade)"), "opaque at the top, clear at the bottom")
    falloff = radial("glow", (0, WHITE), (0.3, WHITE, 0.7), (0.65, WHITE, 0.2), (1, WHITE, 0))
    yield Sprite("white_glow", (512, 512), falloff + disc(256, 256, 256, "url(#glow)"), "behind rewards", density=0.5)
    yield Sprite("white_rays", (1024, 1024), falloff + clipped("rays", rays(512, 512, 560, 12, WHITE),
                 disc(512, 512, 512, "url(#glow)")), "turns slowly behind rewards", density=0.5,
                 mipmaps=False)
    dots = (disc(*polar(80, 80, 60, i / 10), 7 + i * 0.9, WHITE, opacity=0.25 + i / 12) for i in range(10))
    yield Sprite("white_spinner", (160, 160), group(*dots), "busy; turn it clockwise")


def backgrounds():
    for name, color in (("purple", PLUM), ("blue", SKY), ("gold", ORANGE)):
        body = (radial("light", (0, light(color, 0.75)), (0.45, light(color, 0.15)), (1, dark(color, 0.25)))
                + disc(256, 256, 370, "url(#light)") + rays(256, 256, 420, 12, WHITE, opacity=0.13))
        yield Sprite(f"{name}_background", (512, 512), body, "behind a reward", density=0.5)


def keycaps():
    """The keys that the desktop plays with, shown beside hints that name a tap or a swipe."""
    arrow = "M48 24L70 50H56V72H40V50H26Z"  # points up from the centre of a 96 key
    turns = {"up": 0, "right": 90, "down": 180, "left": 270}
    for name, degrees in turns.items():
        body = slab(96, 104, 24, CREAM, 12, gloss=False) + shape(arrow, INK, 2, transform=f"rotate({degrees} 48 48)")
        yield Sprite(f"keycap_{name}", (96, 104), body, f"the {name} arrow key")
    bar = line("M40 40V58H120V40", INK, 10, stroke_linecap="round", stroke_linejoin="round")
    yield Sprite("keycap_space", (160, 104), slab(160, 104, 24, CREAM, 12, gloss=False) + bar, "the space bar")


def sprites():
    for family in (panels, ribbons, buttons, controls, tintable, backgrounds, keycaps):
        yield from family()
