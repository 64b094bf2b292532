"""Each language's name in its own script, as pictures, so that it reads whichever font is loaded."""

import subprocess
from functools import cache

from PIL import ImageFont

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

# The banner shown when a language's texts cannot be loaded and the game falls back to English: two lines each.
LOAD_FAILED = {
    "en": ("This language could not be loaded.", "The game goes on in English."),
    "es": ("No se pudo cargar este idioma.", "El juego sigue en inglés."),
    "es-mx": ("No se pudo cargar este idioma.", "El juego sigue en inglés."),
    "pt-br": ("Não foi possível carregar este idioma.", "O jogo continua em inglês."),
    "pt-pt": ("Não foi possível carregar este idioma.", "O jogo continua em inglês."),
    "fr": ("Impossible de charger cette langue.", "Le jeu continue en anglais."),
    "de": ("Diese Sprache konnte nicht geladen werden.", "Das Spiel läuft auf Englisch weiter."),
    "it": ("Impossibile caricare questa lingua.", "Il gioco continua in inglese."),
    "nl": ("Deze taal kon niet worden geladen.", "Het spel gaat verder in het Engels."),
    "id": ("Bahasa ini tidak dapat dimuat.", "Permainan berlanjut dalam bahasa Inggris."),
    "ru": ("Не удалось загрузить этот язык.", "Игра продолжится на английском."),
    "tr": ("Bu dil yüklenemedi.", "Oyun İngilizce devam ediyor."),
    "ja": ("この言語を読み込めませんでした。", "英語でゲームを続けます。"),
    "ko": ("이 언어를 불러올 수 없습니다.", "영어로 게임을 계속합니다."),
    "zh-cn": ("无法加载此语言。", "游戏将以英语继续。"),
    "zh-hk": ("無法載入此語言。", "遊戲將以英文繼續。"),
}


@cache
def font_file(family):
    return subprocess.run(["fc-match", "-f", "%{file}", f"{family}:black"], stdout=subprocess.PIPE, text=True,
                          check=True).stdout


def fitting(words, family, size, width):
    """The largest size up to `size` at which the words are no wider than `width`."""
    while size > 12 and ImageFont.truetype(font_file(family), size).getlength(words) > width:
        size -= 1
    return size


def sprites():
    bubble = "M56 8H504Q552 8 552 56V112Q552 160 504 160H310L270 192L262 160H56Q8 160 8 112V56Q8 8 56 8Z"
    for culture, (name, greeting, font) in LANGUAGES.items():
        yield Sprite(f"lang_{culture}_lc", (440, 80), text(name, 220, 56, 44, INK, font),
                     "the language's own name in ink, for a light button")
        yield Sprite(f"lang_{culture}_cm", (560, 280),
                     shape(bubble, INK, 6) + shape(bubble, TEAL) + text(greeting, 280, 112, 80, WHITE, font)
                     + text(name, 280, 258, 54, INK, font), "a greeting over the name, for the confirmation popup")
        first, second = LOAD_FAILED[culture]
        yield Sprite(f"{culture}_warning", (640, 120),
                     text(first, 320, 50, fitting(first, font, 44, 620), INK, font)
                     + text(second, 320, 102, fitting(second, font, 34, 620), dark(TEAL, 0.25), font),
                     "that the language could not be loaded, in that language, for the warning banner")
