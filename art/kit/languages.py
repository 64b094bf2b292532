"""Each language's name in its own script, as pictures, so that it reads whichever font is loaded."""

from drawing import *

# culture: (own name, greeting, font)
LANGUAGES = {
    "en": ("English", "Hello!", DISPLAY_FONT),
    "es": ("Español", "¡Hola!", DISPLAY_FONT),
    "es-mx": ("Español (México)", "¡Hola!", DISPLAY_FONT),
    "pt-br": ("Português (Brasil)", "Oi!", DISPLAY_FONT),
    "pt-pt": ("Português", "Olá!", DISPLAY_FONT),
    "fr": ("Français", "Salut !", DISPLAY_FONT),
    "de": ("Deutsch", "Hallo!", DISPLAY_FONT),
    "it": ("Italiano", "Ciao!", DISPLAY_FONT),
    "nl": ("Nederlands", "Hoi!", DISPLAY_FONT),
    "id": ("Bahasa Indonesia", "Halo!", DISPLAY_FONT),
    "ru": ("Русский", "Привет!", "Noto Sans CJK JP"),
    "tr": ("Türkçe", "Merhaba!", DISPLAY_FONT),
    "ja": ("日本語", "こんにちは", DISPLAY_FONT),
    "ko": ("한국어", "안녕하세요", "Noto Sans CJK KR"),
    "zh-cn": ("简体中文", "你好", "Noto Sans CJK SC"),
    "zh-hk": ("繁體中文", "你好", "Noto Sans CJK HK"),
}


def sprites():
    bubble = "M56 8H504Q552 8 552 56V112Q552 160 504 160H310L270 192L262 160H56Q8 160 8 112V56Q8 8 56 8Z"
    for culture, (name, greeting, font) in LANGUAGES.items():
        yield Sprite(f"lang_{culture}_lc", (440, 80), text(name, 220, 56, 44, INK, font),
                     "the language's own name in ink, for a light button")
        yield Sprite(f"lang_{culture}_cm", (560, 280),
                     shape(bubble, INK, 6) + shape(bubble, TEAL) + text(greeting, 280, 112, 80, WHITE, font)
                     + text(name, 280, 258, 54, INK, font), "a greeting over the name, for the confirmation popup")
