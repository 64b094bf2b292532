"""White menu symbols that sit on coloured buttons, drawn on the 128-unit icon grid."""

from drawing import *

W = WHITE


def stroke(path, width=20, color=W):
    return line(path, color, width)


def mark(path, width=8):
    return line(path, INK, width)


ARROW = shape("M64 20L104 62H78V106H50V62H24Z", W, 5)
CHEVRON = stroke("M78 26L42 64L78 102", 22)
CHECK, CROSS = "M24 68L52 95L104 35", "M32 32L96 96M96 32L32 96"
PLUS = "M64 25V103M25 64H103"
SPEAKER = shape("M18 50H38L62 28V100L38 78H18Z", W, 4)
NOTE = (stroke("M50 92V32L102 22V82", 10) + shape("M50 30L102 20V40L50 50Z", W, 2) + oval(36, 94, 19, 15, W)
        + oval(88, 84, 19, 15, W))
SLASH = stroke("M24 24L104 104", 21, INK) + stroke("M24 24L104 104", 11, CORAL)
WIFI = stroke("M18 50Q64 8 110 50M38 73Q64 49 90 73", 15) + disc(64, 97, 12, W)
HEAD = disc(64, 42, 24, W) + shape("M24 106Q24 74 64 74T104 106Z", W, 4)
ROUND = disc(64, 64, 50, W)

GLYPHS = {
    "settings": group(*(place(rect(52, 12, 24, 30, 6, W), angle=a) for a in range(0, 360, 45)))
    + hoop(64, 64, 28, W, 22),
    "pause": rect(28, 22, 27, 84, 9, W) + rect(73, 22, 27, 84, 9, W),
    "play": shape("M40 26L102 64L40 102Z", W, 8),
    "home": shape("M64 18L112 62H98V106H77V76H51V106H30V62H16Z", W, 4),
    "back": place(ARROW, angle=-90),
    "arrow_up": ARROW,
    "arrow_right": place(ARROW, angle=90),
    "arrow_down": place(ARROW, angle=180),
    "arrow_left": place(ARROW, angle=-90),
    "chevron_left": CHEVRON,
    "chevron_right": place(CHEVRON, angle=180),
    "close": stroke(CROSS, 23),
    "check": stroke(CHECK, 23),
    "plus": stroke(PLUS, 25),
    "minus": stroke("M25 64H103", 25),
    "info": ROUND + disc(64, 38, 8.5, INK) + mark("M64 60V92", 15),
    "help": ROUND + mark("M48 49Q50 34 65 34Q81 35 81 49Q80 57 71 62Q64 66 64 73", 12) + disc(64, 93, 7.5, INK),
    "music": NOTE,
    "music_off": NOTE + SLASH,
    "sound": SPEAKER + stroke("M81 50Q90 64 81 78M97 34Q119 64 97 94", 9),
    "sound_off": SPEAKER + stroke("M84 51L110 77M110 51L84 77", 11, CORAL),
    "language": ROUND + oval(64, 64, 22, 50, "none", stroke=INK, stroke_width=6) + mark("M17 47H111M17 81H111", 6),
    "online": WIFI,
    "offline": WIFI + SLASH,
    "refresh": stroke("M98 80A38 38 0 1 1 88 36", 17) + shape("M108 20V58H70Z", W, 3),
    "profile": HEAD,
    "friends": place(HEAD, 86, 56, 0.66) + place(group(HEAD, stroke=INK, stroke_width=12)
                                                 + shape("M24 106Q24 74 64 74T104 106Z", INK, 11) + HEAD, 50, 68, 0.84),
    "share": stroke("M94 30L34 64L94 98", 10) + disc(94, 30, 17, W) + disc(32, 64, 17, W) + disc(94, 98, 17, W),
    "copy": stroke("M48 19H94Q103 19 103 28V84", 10) + rect(22, 34, 66, 78, 11, W) + mark("M39 60H71M39 80H62", 7),
    "edit": place(shape("M52 10H76V94L64 118L52 94Z", W, 3) + mark("M50 30H78M50 92H78", 5), angle=45),
    "trash": shape("M34 52H94L88 108H40Z", W, 4) + stroke("M26 33H102M54 22H74", 12) + mark("M54 64V96M74 64V96", 7),
    "search": hoop(54, 54, 30, W, 15) + stroke("M80 80L104 104", 19),
    "menu": stroke("M26 32H102M26 64H102M26 96H102", 17),
    "download": place(ARROW, y=52, scale=0.8, angle=180) + stroke("M24 106H104", 13),
    "document": shape("M30 18H76L98 40V110H30Z", W, 4) + mark("M45 54H82M45 72H82M45 90H68", 7),
    "chat": rect(14, 20, 100, 72, 24, W) + shape("M36 86H64L34 110Z", W, 3)
    + group(*(disc(x, 56, 7, INK) for x in (41, 64, 87))),
    "cloud": disc(62, 54, 29, W) + disc(36, 76, 23, W) + disc(91, 74, 25, W) + rect(36, 70, 56, 29, 0, W),
    "check_leaf": stroke(CHECK, 23, LEAF),
    "close_coral": stroke(CROSS, 23, CORAL),
    "plus_leaf": stroke(PLUS, 25, LEAF),
}


def sprites():
    for name, body in GLYPHS.items():
        yield icon(f"icon_{name}", body, "menu symbol", density=1)
