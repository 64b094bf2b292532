"""The challenges' pictures: a postcard for each city and the daily challenge, the coin meter's boxes and the World
Tour button's icon."""

from drawing import (CORAL, CREAM, INK, LEAF, NAVY, PLUM, SKY, SUN, TEAL, WHITE, WOOD, Sprite, dark, disc, element,
                     group, icon, light, line, linear, place, polygon, rect, rays, shape, solid, sparkle, star_path,
                     text)
from items import box, coin

SIZE = 300  # A postcard is square, in UI units.


def postcard(name, top, bottom, *scene):
    """A sky from `top` to `bottom` behind the scene, inside a rounded frame."""
    clip = f"clip_{name}"
    return (f'<defs>{linear(f"sky_{name}", (0, top), (1, bottom))}'
            f'<clipPath id="{clip}"><rect width="{SIZE}" height="{SIZE}" rx="34"/></clipPath></defs>'
            + group(rect(0, 0, SIZE, SIZE, 0, f"url(#sky_{name})"), *scene, clip_path=f"url(#{clip})")
            + element("rect", x=4, y=4, width=SIZE - 8, height=SIZE - 8, rx=30, fill="none", stroke=INK, stroke_width=8))


def sun(x, y, radius, color=SUN):
    return rays(x, y, radius * 2.2, 14, light(color, 0.5), opacity=0.35) + disc(x, y, radius, color)


def tower(x, width, height, color, lit=CREAM):
    """A building standing on the ground line, with rows of lit windows."""
    ground = 250
    windows = "".join(rect(x + column, ground - height + row, 8, 11, 2, lit, opacity=0.85)
                      for row in range(18, height - 20, 24) for column in range(9, width - 12, 18))
    return rect(x, ground - height, width, height + 60, 4, color) + windows


def newyork():
    skyline = (tower(18, 52, 120, NAVY) + tower(62, 44, 190, dark(NAVY, 0.2)) + tower(98, 60, 150, NAVY)
               + shape(polygon([(118, 46), (128, 20), (138, 46)]), dark(NAVY, 0.2))
               + tower(112, 32, 206, dark(NAVY, 0.35)) + tower(160, 50, 110, NAVY) + tower(206, 40, 170, dark(NAVY, 0.2))
               + tower(240, 46, 130, NAVY))
    taxi = solid(rect(58, 232, 74, 26, 8, SUN)) + disc(76, 260, 9, INK) + disc(116, 260, 9, INK)
    return postcard("newyork", "#FF8A6E", "#FFD08A", sun(222, 78, 34), skyline,
                    rect(0, 250, SIZE, 60, 0, dark(CORAL, 0.45)), taxi)


def bali():
    gate = (shape(polygon([(88, 250), (100, 118), (124, 96), (138, 250)]), WOOD)
            + shape(polygon([(162, 250), (176, 96), (200, 118), (212, 250)]), WOOD)
            + group(*(rect(x, y, 22, 8, 3, dark(WOOD, 0.3)) for x in (104, 176) for y in (140, 170, 200))))
    palm = (line("M40 262Q52 180 44 120", dark(WOOD, 0.25), 12)
            + group(*(line(f"M44 120Q{44 + dx} {120 + dy} {44 + dx * 1.6} {128 + dy * 1.4}", LEAF, 14)
                      for dx, dy in ((40, -20), (-36, -18), (30, 18), (-30, 20), (4, -40)))))
    sea = rect(0, 236, SIZE, 70, 0, TEAL) + shape("M0 240Q40 232 80 240T160 240T240 240T320 240V250H0Z", light(TEAL))
    return postcard("bali", "#4FD3E0", "#FFE3A3", sun(150, 92, 40, "#FFB347"), sea, gate, palm,
                    place(palm, 196, 64, 0.8))


def daily():
    page = (solid(rect(66, 70, 168, 170, 20, CREAM)) + rect(66, 70, 168, 46, 18, CORAL)
            + rect(66, 100, 168, 16, 0, CORAL) + group(*(disc(x, 80, 9, INK) for x in (104, 196)))
            # A tick, not a date: the picture is the same on every day of the challenge.
            + line("M108 172L138 202L194 138", LEAF, 22, stroke_linejoin="round"))
    return postcard("daily", "#9C78EA", "#4A2C8F", rays(150, 150, 220, 18, WHITE, opacity=0.12), page,
                    place(solid(shape(star_path(64, 64, 40, 18), SUN, 4)), 232, 72, 0.9, -12), sparkle(52, 64, 14),
                    sparkle(246, 232, 10))


def meter():
    coins = group(*(place(coin(), x, y, 0.55) for x, y in ((92, 214), (128, 222), (110, 186), (198, 214))))
    return postcard("meter", "#2E3766", "#1F2544", rays(150, 150, 220, 16, SUN, opacity=0.12),
                    place(box(SUN, CORAL, ""), 164, 140, 1.35), coins, sparkle(70, 76, 14), sparkle(236, 84, 10))


def meter_box(color, band, opened, doubler):
    """The meter's box, closed or with its lid up and coins showing; the doubler's wears ×2."""
    if not opened:
        emblem = text("×2", 64, 98, 34, WHITE) if doubler else ""
        return box(color, band, emblem)
    body = (solid(rect(22, 56, 84, 58, 9, color)) + rect(22, 60, 84, 9, 0, dark(color))
            + place(coin(), 48, 52, 0.36) + place(coin(), 80, 50, 0.36) + place(coin(), 64, 40, 0.36))
    lid = place(solid(rect(14, 52, 100, 25, 8, light(color, 0.18))) + solid(rect(54, 47, 20, 30, 5, band)), 70, 40,
                0.9, -14)
    shine = sparkle(100, 22, 9)
    return body + lid + shine + (text("×2", 64, 102, 30, WHITE) if doubler else "")


def world_tour():
    """A globe with a pin on it, the pin on the left, clear of a badge."""
    globe = (solid(disc(70, 72, 46, SKY)) + shape("M40 54Q56 42 66 54T86 62Q78 78 60 74Q46 72 40 54Z", LEAF)
             + shape("M80 94Q96 84 108 90Q104 106 90 112Q80 106 80 94Z", LEAF))
    pin = solid(shape("M36 10A22 22 0 0 1 58 32Q58 48 36 72Q14 48 14 32A22 22 0 0 1 36 10Z", CORAL, 2))
    return globe + pin + disc(36, 32, 9, WHITE)


def sprites():
    for city, draw in (("daily", daily), ("newyork", newyork), ("bali", bali), ("meter", meter)):
        body = draw()
        yield Sprite(f"challenge_header_{city}", (SIZE, SIZE), body, "a challenge's postcard on its header and card",
                     density=1)
        if city != "meter":
            yield Sprite(f"challenge_card_{city}", (SIZE, SIZE), body, "a challenge's picture in its popup",
                         density=1)
    for name, color, band, doubler in (("box", TEAL, SUN, False), ("doubler", PLUM, SUN, True)):
        yield icon(f"challenge_meter_{name}_closed", meter_box(color, band, False, doubler), "a coin meter's box")
        yield icon(f"challenge_meter_{name}_open", meter_box(color, band, True, doubler), "a claimed coin meter box")
    yield icon("icon_world_tour", world_tour(), "the World Tour button", density=1)
