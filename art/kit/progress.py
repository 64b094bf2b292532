"""The pictures of missions, achievements and login calendars: the reward bag and the four tier cans, the trophy
rows' boxes, the calendar's day looks, its button and its header."""

from drawing import (ICON_FILTERS, BRONZE, CORAL, CREAM, ICE, INK, LEAF, PLUM, SKY, STEEL, SUN, TEAL, WHITE, WOOD, Sprite, dark,
                     disc, group, icon, light, line, linear, oval, place, rect, rays, shape, solid, sparkle,
                     star_path, text)
from items import box, calendar, key, padlock, trophy

TIERS = {"bronze": BRONZE, "silver": STEEL, "gold": SUN, "diamond": ICE}


def bag(color=PLUM):
    """A drawstring sack with the key's emblem, bulging at the bottom."""
    sack = solid(shape("M44 40Q22 62 22 88Q22 116 64 116T106 88Q106 62 84 40Z", color, 3))
    neck = solid(shape("M44 42L36 22Q52 30 64 22Q76 30 92 22L84 42Z", light(color, 0.2), 2))
    cord = line("M42 42Q64 50 86 42", SUN, 7) + solid(disc(88, 46, 7, SUN))
    emblem = place(solid(disc(64, 64, 30, CREAM)) + place(key(), scale=0.42, angle=-30), y=84, scale=0.62)
    return sack + neck + cord + emblem + sparkle(30, 70, 6)


def can(color):
    """A round tin in the tier's colour, its lid up a little and keys peeping out."""
    body = solid(rect(26, 44, 76, 66, 14, color)) + rect(26, 58, 76, 10, 0, dark(color, 0.18))
    band = rect(26, 84, 76, 12, 0, light(color, 0.3))
    keys = place(key(), x=52, y=34, scale=0.36, angle=-40) + place(key(), x=78, y=32, scale=0.36, angle=30)
    lid = place(solid(oval(64, 64, 42, 12, light(color, 0.25))) + solid(disc(64, 56, 6, dark(color, 0.2))),
                x=70, y=34, angle=-14)
    return keys + body + band + lid + shape(star_path(64, 92, 9, 4.5), WHITE, 1) + sparkle(100, 30, 7)


def trophy_box(color, band):
    """A trophy set's box: a present with a little cup on its front."""
    return box(color, band, place(trophy(SUN), y=84, scale=0.34))


def locked_day():
    return place(box(TEAL, SUN, ""), x=58, y=60, scale=0.9) + place(padlock(), x=94, y=96, scale=0.42)


def special_day():
    """Day seven: a bigger, golden present under its own little rays, still locked."""
    return (place(box(PLUM, SUN, shape(star_path(64, 86, 12, 6), SUN, 1)), scale=0.95)
            + place(padlock(), x=98, y=98, scale=0.4) + sparkle(20, 30, 9) + sparkle(112, 22, 7))


def several_rewards():
    return (place(box(CORAL, SUN, ""), x=42, y=80, scale=0.62) + place(box(TEAL, SUN, ""), x=86, y=84, scale=0.56)
            + place(box(PLUM, SUN, ""), x=64, y=42, scale=0.6))


def stars():
    """Today's cell wears them around its picture, clear of the label at the bottom."""
    return group(*(shape(star_path(x, y, r, r / 2.2), SUN, 1.5) for x, y, r in
                   ((18, 22, 13), (110, 20, 11), (14, 64, 9), (114, 60, 12), (64, 10, 8))),
                 *(sparkle(x, y, r) for x, y, r in ((40, 38, 7), (92, 42, 6))))


def access():
    """The home screen's calendar button: the calendar's page with a present on its corner."""
    return place(calendar(), x=56, y=60, scale=0.86) + place(box(LEAF, SUN, ""), x=92, y=92, scale=0.46)


def header():
    """The calendar popup's picture: a week of presents on a ribbon of sky."""
    defs = f'<defs>{linear("calendar_sky", (0, "#4FB8F0"), (1, "#7B4FD6"))}</defs>'
    ribbon = rect(0, 0, 480, 200, 36, "url(#calendar_sky)") + rays(240, 100, 320, 18, WHITE, opacity=0.12)
    gifts = group(*(place(box(color, SUN, ""), x=x, y=112, scale=0.78)
                    for x, color in ((70, TEAL), (160, CORAL), (320, LEAF), (410, TEAL))))
    middle = place(box(PLUM, SUN, shape(star_path(64, 86, 12, 6), SUN, 1)), x=240, y=100, scale=1.2)
    return ICON_FILTERS + defs + ribbon + gifts + middle + sparkle(120, 40, 10) + sparkle(360, 36, 12) + sparkle(452, 150, 8)


def sprites():
    yield icon("achievement_bag", bag(), "the achievement reward's bag, squeezed and burst by its clip", density=4)
    for name, color in TIERS.items():
        yield icon(f"achievement_can_{name}", can(color), "an achievement tier's can of keys, by tier", density=3)
    for index, (color, band) in enumerate(((TEAL, SUN), (CORAL, SUN)), start=1):
        yield icon(f"achievement_trophy_box_{index}", trophy_box(color, band),
                   "a trophy row's box: 1 for the first trophy set, 2 for any other")
    for name, body in (("locked", locked_day()), ("special_locked", special_day()), ("several", several_rewards()),
                       ("stars", stars())):
        yield icon(f"calendar_day_{name}", body, "a calendar day's looks", density=1.5)
    yield icon("icon_calendar_access", access(), "the home screen's calendar button", density=1.5)
    yield Sprite("calendar_header", (480, 200), header(), "the calendar popup's header picture", density=1)
