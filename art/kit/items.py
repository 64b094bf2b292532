"""Full-colour icons of currencies, boxes, powers and menus, drawn on the 128-unit icon grid."""

from drawing import *

RED = "#F5483F"


def shine(path, width=5):
    return line(path, WHITE, width, opacity=0.75)


def star(color=SUN):
    return solid(shape(star_path(64, 68, 48, 25), color, 6)) + shine("M56 46L62 33")


def bolt(color=SUN):
    return solid(shape("M76 14L28 72H58L50 114L100 52H68Z", color, 4))


def coin(color=SUN, emblem=star_path(64, 65, 23, 11.5)):
    return (solid(disc(64, 64, 51, color)) + disc(64, 63, 37, dark(color, 0.42)) + disc(64, 65, 35, dark(color, 0.2))
            + group(shape(emblem, dark(color, 0.5), 3), transform="translate(0 3)")
            + shape(emblem, light(color, 0.55), 3) + shine("M24 48Q31 30 48 23"))


def token_coin(color, emblem):
    """A season token: a coin of the season's colour with its emblem raised on the face."""
    return (solid(disc(64, 64, 51, color)) + disc(64, 63, 37, dark(color, 0.42)) + disc(64, 65, 35, dark(color, 0.2))
            + group(emblem, transform="translate(0 3)", opacity=0.45) + emblem + shine("M24 48Q31 30 48 23"))


def shell_emblem():
    """A scallop shell, hinge down."""
    fan = "M64 96L38 64Q34 44 48 36Q64 28 80 36Q94 44 90 64Z"
    return (solid(shape(fan, SAND, 3)) + line("M64 92L48 42M64 92L64 34M64 92L80 42M64 92L40 58M64 92L88 58",
                                             dark(SAND, 0.35), 3)
            + solid(shape("M54 92L64 100L74 92L70 86H58Z", light(CORAL, 0.2), 2)))


def taxi_emblem():
    """A city cab from the side, with its roof sign."""
    body = "M30 80V66Q30 62 35 61L46 59L54 46Q56 43 60 43H72Q76 43 78 46L86 59L93 61Q98 62 98 66V80Z"
    return (solid(shape(body, SUN, 3)) + shape("M55 58L60 48H66V58Z", SKY, 1) + shape("M70 48H74L80 58H70Z", SKY, 1)
            + rect(30, 68, 68, 5, 2, INK) + rect(57, 37, 14, 6, 2, CORAL)
            + disc(44, 81, 8, INK) + disc(44, 81, 3.5, STEEL) + disc(84, 81, 8, INK) + disc(84, 81, 3.5, STEEL))


def season_tokens():
    """The season tokens by their `seasonTokenId`; "default" stands in for a token without pictures."""
    return {"default": coin(TEAL, GEM), "shell": token_coin(TEAL, shell_emblem()),
            "taxi": token_coin(CORAL, taxi_emblem())}


def heap(body, spots):
    return group(*(place(outlined(body), *spot) for spot in spots))


def key():
    return place(solid(hoop(64, 31, 19, SKY, 17), rect(55, 50, 18, 72, 8, SKY), rect(64, 86, 29, 13, 4, SKY),
                       rect(64, 105, 25, 13, 4, SKY)) + solid(rect(48, 57, 32, 11, 5, ICE))
                 + shine("M46 24Q50 14 60 12", 4), angle=40)


def board(color=TEAL):
    deck = "M64 0C88 8 90 40 88 68S84 126 64 126S42 96 40 68S40 8 64 0Z"
    return place(group(shape(deck, PLUM), transform="translate(7 1)") + solid(shape(deck, color))
                 + line("M51 44L64 32L77 44M51 62L64 50L77 62", CREAM, 8) + disc(64, 94, 11, CORAL)
                 + disc(64, 94, 5, SUN), angle=45)


def flame(x, y, size):
    return place(shape("M40 30H88Q100 76 64 122Q28 76 40 30Z", ORANGE)
                 + shape("M52 30H76Q82 64 64 92Q46 64 52 30Z", "#FFF08A"), x, y, size)


def rocket():
    return place(flame(64, 108, 0.42) + solid(shape("M46 62L28 84V102L64 86L100 102V84L82 62Z", CORAL, 2))
                 + solid(shape("M64 0Q100 34 82 94H46Q28 34 64 0Z", CREAM),
                         shape("M64 0Q77 12 83 28H45Q51 12 64 0Z", CORAL))
                 + disc(64, 52, 14, NAVY) + disc(64, 52, 9.5, ICE), angle=45)


def caption(words, x, y, size, color=WHITE):
    return text(words, x, y, size, INK, stroke=INK, stroke_width=size / 4.5) + text(words, x, y, size, color)


def ticket():
    return place(solid(shape("M14 36H114V54A10 10 0 0 0 114 74V92H14V74A10 10 0 0 0 14 54Z", PINK, 2))
                 + line("M90 42V88", CREAM, 4, stroke_dasharray="3 8") + shape(star_path(56, 65, 17, 8), CREAM, 2),
                 angle=-20)


def spray_can():
    return place(solid(rect(54, 10, 20, 18, 4, WHITE)) + solid(oval(64, 42, 24, 19, STEEL))
                 + solid(rect(38, 40, 52, 76, 10, CORAL))
                 + shape("M38 58H90V84Q84 96 78 84Q72 76 68 92Q62 104 57 90Q52 76 46 84Q42 88 38 82Z", SUN)
                 + shine("M47 50V70"), 56, angle=-12) + disc(84, 18, 5, TEAL) + disc(101, 20, 8, TEAL) + disc(
                     96, 38, 6, TEAL)


def boombox():
    speakers = (disc(x, 79, 19, INK) + disc(x, 79, 14, SUN) + disc(x, 79, 6, INK) for x in (38, 90))
    return (line("M34 44V24H94V44", STEEL, 8) + solid(rect(11, 38, 106, 70, 14, PLUM)) + group(*speakers)
            + rect(42, 46, 44, 10, 4, ICE) + disc(27, 51, 4, CORAL) + disc(101, 51, 4, LEAF))


def hat():
    return (solid(oval(64, 86, 54, 20, TEAL)) + solid(shape("M32 82L38 32Q64 16 90 32L96 82Q64 98 32 82Z", TEAL, 2))
            + shape("M32 64Q64 78 96 64L98 82Q64 98 30 82Z", CORAL) + disc(82, 78, 7, SUN) + shine("M46 38L44 54"))


def guitar():
    return place(solid(disc(64, 98, 28, RED), disc(64, 68, 21, RED)) + rect(58, 14, 12, 60, 2, WOOD)
                 + solid(rect(53, 0, 22, 22, 6, CREAM)) + disc(64, 82, 10, INK) + rect(51, 102, 26, 7, 3, CREAM)
                 + line("M61 20V104M67 20V104", CREAM, 1.6), 66, 62, angle=42)


def ufo():
    return place(solid(oval(64, 88, 26, 14, SUN)) + solid(oval(64, 72, 54, 22, PLUM))
                 + solid(shape("M37 60C35 16 93 16 91 60Q64 74 37 60Z", ICE)) + shine("M48 47Q51 37 60 35")
                 + group(*(disc(x, y, 5, SUN) for x, y in ((25, 72), (49, 80), (79, 80), (103, 72)))), angle=-12)


def box(color, band, emblem):
    return (solid(rect(22, 50, 84, 64, 9, color)) + rect(22, 54, 84, 9, 0, dark(color))
            + solid(place(oval(64, 64, 19, 11, band), 46, 24, angle=25),
                    place(oval(64, 64, 19, 11, band), 82, 24, angle=-25))
            + solid(rect(14, 32, 100, 25, 8, light(color, 0.18))) + solid(rect(54, 27, 20, 30, 5, band)) + emblem)


def magnet():
    return place(solid(line("M35 30V68A29 29 0 0 0 93 68V30", RED, 28, stroke_linecap="butt"))
                 + solid(rect(21, 16, 28, 26, 4, WHITE), rect(79, 16, 28, 26, 4, WHITE))
                 + shine("M29 52V68Q30 82 38 90"), scale=0.92, angle=30)


def jetpack():
    tanks = (flame(x, 102, 0.34) + solid(rect(x - 13, 76, 26, 16, 4, STEEL)) + solid(rect(x - 19, 14, 38, 68, 18, TEAL))
             + rect(x - 19, 50, 38, 11, 0, CREAM) + shine(f"M{x - 9} 40V32Q{x - 8} 25 {x - 3} 23") for x in (37, 91))
    return solid(rect(44, 32, 40, 42, 6, NAVY)) + group(*tanks) + disc(64, 52, 6, CORAL)


def sneaker():
    return place(solid(shape("M22 30L44 38L60 28Q68 58 100 64Q114 68 114 88H20Z", LEAF, 3))
                 + solid(shape("M92 62Q116 64 116 88H86Q84 72 92 62Z", CREAM)) + solid(rect(14, 83, 105, 18, 8, WHITE))
                 + line("M55 46L67 40M63 58L74 50M73 67L82 58", WHITE, 5) + shape(star_path(39, 63, 12, 6), SUN, 1.5),
                 y=62, scale=0.96, angle=-12)


def pogo():
    return place(line("M64 84V120", STEEL, 7) + line("M53 90L75 95L53 101L75 107", WHITE, 5)
                 + solid(rect(55, 14, 18, 70, 6, ORANGE)) + solid(rect(30, 6, 68, 15, 7, PLUM))
                 + solid(rect(36, 72, 56, 13, 6, PLUM)) + solid(rect(54, 113, 20, 13, 6, CORAL)), scale=0.92, angle=25)


def orb(color, content):
    return solid(disc(64, 64, 51, color)) + shine("M24 48Q31 30 48 23") + content


def trophy(color=SUN):
    return (line("M36 30H17Q15 60 44 64M92 30H111Q113 60 84 64", dark(color, 0.15), 9)
            + solid(rect(56, 70, 16, 28, 2, dark(color, 0.15))) + solid(shape("M34 18H94Q98 76 64 78Q30 76 34 18Z",
                                                                              color, 3))
            + solid(rect(36, 94, 56, 20, 6, PLUM)) + shape(star_path(64, 45, 15, 7), light(color, 0.75), 2))


def medal(color):
    return (solid(shape("M26 14H52L76 56H50Z", TEAL, 2)) + solid(shape("M102 14H76L52 56H78Z", CORAL, 2))
            + place(coin(color), y=79, scale=0.72))


def padlock(shackle="M42 58V40A22 22 0 0 1 86 40V58"):
    return (solid(line(shackle, STEEL, 13)) + solid(rect(22, 54, 84, 60, 14, SUN)) + disc(64, 77, 9, INK)
            + line("M64 80V95", INK, 8))


def shop():
    stripes = (shape(f"M{24 + 16 * i} 20h16L{34 + 20 * i} 52a10 10 0 0 1 -20 0Z", CREAM if i % 2 else CORAL)
               for i in range(5))
    return (solid(rect(22, 48, 84, 64, 7, TEAL)) + rect(32, 72, 32, 24, 4, ICE) + rect(74, 72, 22, 40, 4, NAVY)
            + solid(*stripes))


def face():
    return (solid(disc(23, 76, 9, "#F2AE7E"), disc(105, 76, 9, "#F2AE7E")) + solid(rect(24, 34, 80, 80, 36, "#FFC596"))
            + solid(shape("M23 58Q18 28 40 24L42 12L56 20L68 9L76 21L94 16L92 28Q110 34 105 58Z", PLUM, 2))
            + solid(rect(21, 46, 86, 14, 6, TEAL)) + oval(48, 75, 5.5, 8, INK) + oval(80, 75, 5.5, 8, INK)
            + disc(46.5, 72, 2, WHITE) + disc(78.5, 72, 2, WHITE) + shape("M52 91H76Q74 103 64 103T52 91Z", INK, 1))


def portrait(backdrop, skin, hair, band, top):
    """A player's round picture for the leaderboards: a face over a coloured disc; `top` is the hair's path."""
    return (solid(disc(64, 64, 56, backdrop)) + solid(disc(25, 74, 8, skin), disc(103, 74, 8, skin))
            + solid(rect(28, 34, 72, 76, 34, skin)) + solid(shape(top, hair, 2)) + solid(rect(26, 48, 76, 11, 5, band))
            + oval(50, 76, 5, 7.5, INK) + oval(78, 76, 5, 7.5, INK) + disc(48.5, 73, 2, WHITE) + disc(76.5, 73, 2, WHITE)
            + shape("M53 92H75Q73 102 64 102T53 92Z", INK, 1))


SPIKY = "M27 58Q22 30 42 26L44 14L57 22L68 11L76 23L93 18L91 30Q107 36 101 58Z"
ROUND = "M26 60Q24 22 64 20Q104 22 102 60Q92 40 64 38Q36 40 26 60Z"
BUNS = "M26 58Q26 26 64 24Q102 26 102 58ZM22 34A13 13 0 1 1 40 22ZM106 34A13 13 0 1 0 88 22Z"
CURLS = ("M24 60Q16 44 28 34Q26 18 44 20Q52 8 64 16Q76 8 84 20Q102 18 100 34Q112 44 104 60Q96 44 64 42Q32 44 "
         "24 60Z")
PORTRAITS = {
    "Juno_profile_image": portrait(CORAL, "#F2B48C", PLUM, SUN, BUNS),
    "Pax_profile_image": portrait(TEAL, "#C98A5E", INK, CORAL, SPIKY),
    "Mika_profile_image": portrait(SUN, "#FFD2AE", CORAL, TEAL, ROUND),
    "Otto_profile_image": portrait(SKY, "#8E5B3C", "#2B2B3A", SUN, CURLS),
    "Lulu_profile_image": portrait(PLUM, "#F7C6A3", SUN, LEAF, BUNS),
    "profile_image_me": portrait(LEAF, "#FFC596", PLUM, TEAL, SPIKY),
    "profile_image_fallback_0": portrait(STEEL, "#F2B48C", NAVY, CREAM, ROUND),
    "profile_image_fallback_1": portrait(SLATE, "#C98A5E", WOOD, SKY, CURLS),
    "profile_image_fallback_2": portrait(ICE, "#FFD2AE", ORANGE, PINK, SPIKY),
}


def missions():
    rows = (line(f"M39 {y}l6 6l10 -12", LEAF, 6) + line(f"M66 {y}H88", NAVY, 6) for y in (50, 70, 90))
    return (solid(rect(20, 18, 88, 98, 12, WOOD)) + rect(29, 30, 70, 74, 5, CREAM)
            + solid(rect(44, 11, 40, 21, 8, STEEL)) + group(*rows))


def mail(opened=False):
    if opened:
        return (shape("M15 50L64 14L113 50V90H15Z", WOOD, 3) + rect(30, 28, 68, 56, 4, WHITE)
                + line("M43 42H85M43 55H74", SLATE, 5) + solid(shape("M15 52L64 82L113 52V106H15Z", SAND, 3)))
    return (solid(rect(12, 28, 104, 76, 11, CREAM)) + line("M18 35L64 72L110 35", WOOD, 5)
            + solid(disc(64, 72, 12, CORAL)))


def stopwatch():
    return (solid(rect(50, 10, 28, 13, 5, CORAL), rect(58, 18, 12, 14, 0, CORAL)) + solid(disc(64, 72, 44, TEAL))
            + disc(64, 71, 32, CREAM) + shape("M64 71V43A28 28 0 0 1 90 82Z", SUN) + line("M64 50V71L80 78", INK, 7))


def calendar():
    return (solid(rect(16, 22, 96, 90, 13, CREAM)) + solid(shape("M16 50V35Q16 22 29 22H99Q112 22 112 35V50Z", CORAL))
            + line("M41 15V31M87 15V31", STEEL, 10) + shape(star_path(64, 80, 20, 10), ORANGE, 2))


def shield():
    outline = "M64 14Q84 26 106 26Q110 90 64 114Q18 90 22 26Q44 26 64 14Z"
    return solid(shape(outline, CREAM, 2)) + place(shape(outline, SKY) + shape("M64 14Q84 26 106 26Q110 90 64 114Z",
                                                                                 dark(SKY, 0.2)), y=62, scale=0.74)


def hand():
    return (solid(rect(42, 10, 21, 70, 10.5, WHITE), rect(60, 46, 18, 36, 9, WHITE), rect(76, 51, 17, 36, 8.5, WHITE),
                  rect(91, 57, 16, 34, 8, WHITE), shape("M42 64H107V80Q106 96 96 104H52Z", WHITE),
                  line("M27 66L54 95", WHITE, 19)) + line("M62 56V68M77 58V70M92 62V72", SLATE, 3)
            + solid(rect(48, 100, 52, 17, 6, TEAL)))


def word(letter):
    return place(solid(rect(20, 20, 88, 88, 20, ORANGE)) + caption(letter, 64, 86, 64), angle=-8)


def money_bag():
    return (solid(shape("M46 36L38 14Q64 24 90 14L82 36Q116 62 110 94Q108 114 64 114T18 94Q12 62 46 36Z", WOOD))
            + line("M44 37H84", CORAL, 9) + place(coin(), y=77, scale=0.5))


def chest(loot):
    return (solid(rect(18, 18, 92, 50, 16, dark(WOOD))) + heap(loot, ((38, 58, 0.4), (90, 58, 0.4), (64, 48, 0.46)))
            + solid(rect(14, 66, 100, 46, 8, WOOD))
            + solid(rect(12, 64, 104, 13, 5, STEEL), rect(53, 68, 22, 25, 6, STEEL)) + disc(64, 80, 4, INK))


def up_arrow(color):
    return solid(shape("M64 16L106 62H80V110H48V62H22Z", color, 4))


def rosette(color=SUN, ribbon=CORAL):
    """A prize rosette: two ribbon tails under a frilled badge, with a star at its heart."""
    tails = (solid(shape("M50 70L34 118L48 110L58 122L66 78Z", ribbon, 3))
             + solid(shape("M78 70L94 118L80 110L70 122L62 78Z", dark(ribbon, 0.15), 3)))
    badge = solid(shape(star_path(64, 54, 46, 38, 14), color, 5)) + disc(64, 54, 30, light(color, 0.45))
    return (tails + badge + solid(shape(star_path(64, 56, 22, 10), SUN, 3)) + shine("M36 38Q42 24 56 19")
            + sparkle(104, 20, 11) + sparkle(20, 92, 8))


def video():
    return solid(rect(11, 24, 106, 80, 20, PLUM)) + shape("M54 46L82 63L54 80Z", WHITE, 5) + shine("M22 48Q22 35 35 35")


THREE = ((42, 48, 0.6), (88, 56, 0.6), (60, 82, 0.64))
GEM = "M64 42L84 60L64 86L44 60Z"
QUESTION = caption("?", 64, 104, 46)

CURRENCIES = {
    "coins": coin(), "keys": key(), "hoverboards": board(), "headstarts": rocket(),
    "scoreboosters": star(SKY) + place(outlined(up_arrow(SUN)), 92, 90, 0.46),
    "eventcoins": coin(PLUM, GEM), "tickets": ticket(), "spraycan": spray_can(), "boombox": boombox(), "hat": hat(),
    "guitar": guitar(), "ufo": ufo(),
}
PACKS = {
    "coins_small": heap(coin(), THREE), "coins_medium": money_bag(), "coins_large": chest(coin()),
    "keys_small": heap(key(), ((46, 54, 0.75), (80, 74, 0.75))), "keys_large": chest(key()),
    "tokens": heap(hat(), THREE[:1]) + heap(guitar(), THREE[1:2]) + heap(boombox(), THREE[2:]),
}
BOXES = {
    "box_normal": box(TEAL, SUN, QUESTION),
    "box_super": box(PLUM, SUN, place(outlined(star()), y=86, scale=0.45)),
    "box_mini": place(box(LEAF, CREAM, QUESTION), y=72, scale=0.8),
    "box_token": box(CORAL, CREAM, place(outlined(hat()), y=86, scale=0.45)),
}
POWERS = {
    "magnet": magnet(), "jetpack": jetpack(), "sneakers": sneaker(), "pogostick": pogo(),
    "double_score": star(LEAF) + caption("×2", 64, 83, 40), "multiplier": star() + caption("×", 64, 85, 54),
    "mystery_power": orb(PINK, caption("?", 64, 90, 74)), "letter": word("A"),
    "upgrade_double_coins": place(coin(), 58, 58, 0.88) + caption("×2", 84, 110, 46),
    "token_multiplier": place(hat(), 60, 54, 0.88) + caption("×2", 84, 110, 46),
}
BOARD_POWERS = {
    "superjump": orb(LEAF, line("M64 88V36M44 54L64 34L84 54", WHITE, 13)),
    "staylow": orb(ORANGE, line("M64 32V70M47 56L64 73L81 56M42 92H86", WHITE, 12)),
    "superspeed": orb(CORAL, line("M33 46L48 64L33 82M57 46L72 64L57 82M81 46L96 64L81 82", WHITE, 10)),
    "speed": orb(CORAL, line("M42 42L61 64L42 86M70 42L89 64L70 86", WHITE, 12)),
    "doublejump": orb(TEAL, line("M42 58L64 38L86 58M42 86L64 66L86 86", WHITE, 12)),
    "smoothdrift": orb(SKY, line("M32 44Q76 40 88 82M70 76L90 88L98 64", WHITE, 11)),
    "zapsideways": orb(PLUM, place(bolt(WHITE), scale=0.7)),
    "vanity": orb(PINK, sparkle(58, 68, 30) + sparkle(87, 42, 13)),
}
MENUS = {
    "shop": shop(), "crew": face(), "missions": missions(), "trophy": trophy(), "mail": mail(),
    "mail_open": mail(opened=True), "timer": stopwatch(), "calendar": calendar(), "shield": shield(), "star": star(),
    "star_empty": star(SLATE), "lock": padlock(), "unlock": padlock("M42 58V34A22 20 0 0 1 85 28"), "video": video(),
    "no_ads": video() + hoop(64, 64, 47, RED, 11) + line("M32 32L96 96", RED, 11), "upgrade": up_arrow(LEAF),
    "bolt": bolt(), "weekend_pick": rosette(PLUM, CORAL), "gift": box(CORAL, SUN, rect(54, 57, 20, 56, 0, SUN)),
    "warning": solid(shape("M64 22L109 102H19Z", SUN, 8)) + line("M64 48V74", INK, 12) + disc(64, 93, 7, INK),
    "heart": solid(shape("M64 110C-14 60 24 -4 64 38C104 -4 142 60 64 110Z", CORAL, 2)) + shine("M28 50Q28 36 40 34"),
    "crown": solid(shape("M24 98L16 40L42 60L64 24L86 60L112 40L104 98Z", SUN, 4)) + disc(64, 76, 9, CORAL)
    + disc(39, 81, 6, TEAL) + disc(89, 81, 6, TEAL),
    "leaderboard": solid(rect(12, 68, 38, 44, 5, SKY)) + solid(rect(78, 80, 38, 32, 5, CORAL))
    + solid(rect(45, 52, 38, 60, 5, SUN)) + place(star(), y=27, scale=0.36) + text("1", 64, 94, 36, INK),
    "flag": solid(line("M28 18V110", STEEL, 10))
    + solid(shape("M34 22Q54 12 70 24T108 24V70Q86 82 70 70T34 68Z", CORAL, 2))
    + shape(star_path(70, 48, 14, 7), CREAM, 1),
    "map_pin": solid(shape("M64 116Q24 76 24 52A40 40 0 0 1 104 52Q104 76 64 116Z", CORAL)) + disc(64, 51, 17, CREAM),
    "outfit": solid(shape("M46 20Q64 36 82 20L114 40L102 62L90 56V108H38V56L26 62L14 40Z", TEAL, 3))
    + shape(star_path(64, 68, 16, 8), SUN, 2),
}
TIERS = {"bronze": BRONZE, "silver": STEEL, "gold": SUN, "diamond": ICE}


def sprites():
    for use, family in (("currency", CURRENCIES), ("packs and heaps", PACKS), ("boxes", BOXES), ("powers", POWERS),
                        ("menus", MENUS)):
        for name, body in family.items():
            yield icon(f"icon_{name}", body, use, density=2 if family in (CURRENCIES, PACKS, BOXES) else 1.5)
    for name, body in BOARD_POWERS.items():
        yield icon(f"icon_board_{name}", body, "board powers")
    for name, color in TIERS.items():
        yield icon(f"icon_medal_{name}", medal(color), "tiers and ranks")
        yield icon(f"icon_trophy_{name}", trophy(color), "tiers and ranks")
    for name, body in PORTRAITS.items():
        yield icon(name, body, "leaderboard pictures: the built-in rivals by name, the player's, fallbacks by index")
    yield icon("icon_hand", hand(), "tutorial; the fingertip is at (53, 10) from the top left", density=2)
    yield icon("icon_swipe_arrow", up_arrow(SUN), "tutorial; points up", density=2)
    for token, body in season_tokens().items():
        yield icon(f"hunt_token_{token}_icon", body, "season tokens by their id: one")
        yield icon(f"hunt_token_{token}_preview", heap(body, THREE), "season tokens by their id: a heap")
    for name, body in (("event_coin_purple", CURRENCIES["eventcoins"]), ("default_inbox_icon", mail()),
                       ("default_inbox_icon_read", MENUS["mail_open"]), ("default_inbox_gift_icon", MENUS["gift"]),
                       ("default_inbox_gift_icon_read", box(SLATE, STEEL, rect(54, 57, 20, 56, 0, STEEL)))):
        yield icon(name, body, "defaults that the game asks for by name")
    # The challenge popup's own pictures: the daily challenge's info block and the elite section's head.
    yield icon("icon_challenge_daily", place(calendar(), x=54, y=58, scale=0.82) + place(trophy(SUN), x=88, y=86,
                                                                                         scale=0.5), "challenges")
    yield icon("icon_elite", orb(PLUM, place(MENUS["crown"], y=58, scale=0.62)
                                 + shape(star_path(64, 92, 11, 5), SUN, 1)), "challenges")
    # The revive's bonuses are asked for by their reward id.
    for name, body in (("hoverboard", CURRENCIES["hoverboards"]), ("magnet", POWERS["magnet"]),
                       ("jetpack", POWERS["jetpack"]), ("doubleScore", POWERS["double_score"]),
                       ("superSneakers", POWERS["sneakers"])):
        yield icon(name, body, "revive bonuses, by their reward id")
