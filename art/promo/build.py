"""Draws the promotion art of our other games: per game an icon (256 x 256), a button background, a 1280 x 720 poster
and a 640 x 360 preview. The pictures go to assets/builtin/promo/<game>/, which the game's own server serves, and the
icon and background to assets/sprites/promo/ for the home screen's promotion button."""

from pathlib import Path

from PIL import Image, ImageDraw

ROOT = Path(__file__).resolve().parents[2]
MEDIA = ROOT / "assets/builtin/promo"
SPRITES = ROOT / "assets/sprites/promo"

GAMES = {
    # sky, sea or earth, accent, and how the scene is drawn
    "kitewake": {"top": (86, 190, 255), "bottom": (18, 92, 170), "accent": (255, 197, 49), "scene": "sea"},
    "burrowbells": {"top": (120, 84, 60), "bottom": (60, 38, 28), "accent": (255, 214, 90), "scene": "earth"},
}


def gradient(size, top, bottom):
    width, height = size
    image = Image.new("RGBA", size)
    draw = ImageDraw.Draw(image)
    for y in range(height):
        t = y / max(1, height - 1)
        colour = tuple(round(a + (b - a) * t) for a, b in zip(top, bottom))
        draw.line([(0, y), (width, y)], fill=colour + (255,))
    return image


def scene(size, game):
    spec = GAMES[game]
    image = gradient(size, spec["top"], spec["bottom"])
    draw = ImageDraw.Draw(image)
    w, h = size
    if spec["scene"] == "sea":
        for i in range(5):  # waves
            y = h * (0.62 + i * 0.08)
            draw.arc([-w * 0.1, y - h * 0.05, w * 1.1, y + h * 0.12], 180, 360, fill=(235, 250, 255, 255),
                     width=max(2, h // 90))
        # the kite: a diamond with its tail
        cx, cy, r = w * 0.68, h * 0.3, h * 0.16
        draw.polygon([(cx, cy - r), (cx + r * 0.7, cy), (cx, cy + r), (cx - r * 0.7, cy)], fill=spec["accent"] + (255,))
        draw.line([(cx, cy + r), (w * 0.42, h * 0.66)], fill=(255, 255, 255, 255), width=max(2, h // 120))
    else:
        for i in range(4):  # tunnels
            x = w * (0.15 + i * 0.23)
            draw.ellipse([x - h * 0.1, h * 0.5, x + h * 0.1, h * 0.7], fill=(30, 18, 12, 255))
        # the bell
        cx, cy, r = w * 0.5, h * 0.3, h * 0.14
        draw.pieslice([cx - r, cy - r, cx + r, cy + r * 1.3], 180, 360, fill=spec["accent"] + (255,))
        draw.rectangle([cx - r, cy + r * 0.15, cx + r, cy + r * 0.35], fill=spec["accent"] + (255,))
        draw.ellipse([cx - r * 0.2, cy + r * 0.3, cx + r * 0.2, cy + r * 0.7], fill=(200, 150, 40, 255))
    return image


def icon(game):
    image = Image.new("RGBA", (256, 256), (0, 0, 0, 0))
    mask = Image.new("L", (256, 256), 0)
    ImageDraw.Draw(mask).rounded_rectangle([8, 8, 247, 247], radius=56, fill=255)
    image.paste(scene((256, 256), game), (0, 0), mask)
    return image


def main():
    SPRITES.mkdir(parents=True, exist_ok=True)
    lines = ["# Written by art/promo/build.py."]
    for game, spec in GAMES.items():
        folder = MEDIA / game
        folder.mkdir(parents=True, exist_ok=True)
        scene((1280, 720), game).convert("RGB").save(folder / "poster.png", optimize=True)
        scene((640, 360), game).convert("RGB").save(folder / "preview.png", optimize=True)
        icon(game).save(folder / "icon.png", optimize=True)
        background = gradient((256, 256), spec["top"], spec["bottom"])
        background.save(folder / "button_background.png", optimize=True)
        icon(game).save(SPRITES / f"promo_{game}_icon.png", optimize=True)
        background.save(SPRITES / f"promo_{game}_background.png", optimize=True)
        lines.append(f"promo_{game}_icon: {{pixelsPerUnit: 1}}")
        lines.append(f"promo_{game}_background: {{pixelsPerUnit: 1}}")
    (SPRITES / "import.yaml").write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
