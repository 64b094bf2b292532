/*
 * Turns styled characters into placed glyphs in three steps. `Shape` measures glyphs in em of the
 * label's size, so its result serves any size; `BreakLines` groups them into lines for a width in
 * em, and `Arrange` turns the lines into positions in a rectangle. `Measure` and `FitSize` break
 * lines too and leave their last trial in `_lines`, whereas `_placed` changes in `Arrange` alone.
 * `Shape` must come first, and the later steps never touch `_glyphs`.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/ui/text/FontAsset.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/LineBreaking.h"

#include <algorithm>
#include <cmath>

namespace VORN {
namespace {

/// From the middle of a line down to its baseline, in em: capitals and ideographs sit centred on a button.
constexpr float BaselineDrop = 0.365f;
constexpr float BoldWeight = 0.015f;
/// Lets a text fit the very size that it asked a layout for, whatever the rounding on the way.
constexpr float Tolerance = 0.002f;

// In em: a width of 440 at size 44 allows lines of 10. Without wrapping, only line feeds end a
// line.
float LineWidthLimit(float width, float size, const Typesetting& setting) {
    return setting.Wrap ? width / size : INFINITY;
}

} // namespace

void TextLayout::Shape(const StyledText& text, const FontAsset& font, float letterSpacing) {
    _glyphs.clear();
    const size_t count = std::min(text.Characters.size(), MaxCharacters);
    size_t first = 0;
    const FontAsset* runFont = nullptr;
    // One step past the end `next` is null, which differs from the last run's font and so flushes
    // that run.
    for (size_t i = 0; i <= count; ++i) {
        const FontAsset* next = i < count ? &font.FontFor(text.Characters[i]) : nullptr;
        if (next == runFont)
            continue;
        if (runFont)
            ShapeRun(text, first, i, *runFont, letterSpacing);
        first = i;
        runFont = next;
    }

    static constexpr char32_t Ellipsis[] = {U'…'};
    _ellipsis = {};
    if (FontFace* face = font.FontFor(Ellipsis[0]).Face()) {
        const ShapedGlyph& shaped = face->Shape(Ellipsis, 0, 1).front();
        _ellipsis = {.Face = face, .Id = shaped.Id, .Advance = shaped.Advance};
    }
}

void TextLayout::ShapeRun(const StyledText& text, size_t first, size_t end, const FontAsset& font,
                          float letterSpacing) {
    FontFace* face = font.Face();
    if (!face)
        return;

    for (const ShapedGlyph& shaped : face->Shape(text.Characters, first, end - first)) {
        const size_t index = shaped.Character;
        const char32_t character = text.Characters[index];
        const CharacterStyle& style = text.Styles[index];
        const std::optional<float> blank = shaped.Id == 0 ? font.BlankAdvance(character) : std::nullopt;

        Glyph glyph{.Id = shaped.Id, .Character = shaped.Character, .SizeFactor = style.SizeFactor};
        glyph.EndsLine = character == U'\n';
        glyph.IsSpace = glyph.EndsLine || IsBreakingSpace(character);
        glyph.Face = glyph.IsSpace || blank ? nullptr : face;
        glyph.Embolden = font.Embolden + (style.Bold ? BoldWeight : 0);
        glyph.Offset = (shaped.Offset + Vec2(glyph.Embolden, 0)) * style.SizeFactor;
        // Bold ink grows to both sides, hence twice the weight here and one weight in `Offset`:
        // with 0.015, an advance of 0.5 becomes 0.53. Marks without an advance get no letter
        // spacing either.
        if (!glyph.EndsLine && shaped.Advance > 0)
            glyph.Advance = (blank.value_or(shaped.Advance) + letterSpacing + 2 * glyph.Embolden) * style.SizeFactor;
        const bool newCharacter = index > 0 && !_glyphs.empty() && _glyphs.back().Character != index;
        // Both neighbours must have `NoBreak` to be kept together, so a line may still break at
        // the edge of such a stretch.
        glyph.MayStartLine = newCharacter && !(style.NoBreak && text.Styles[index - 1].NoBreak) &&
                             CanBreakBetween(text.Characters[index - 1], character);
        glyph.MaySplitBefore = newCharacter && CanSplitBetween(text.Characters[index - 1], character);
        _glyphs.push_back(glyph);
    }
}

bool TextLayout::BreakLines(float width) {
    _lines.clear();
    bool splitWord = false;
    for (size_t first = 0; first < _glyphs.size();) {
        size_t end = first;
        size_t lastBreak = first;
        for (float used = 0; end < _glyphs.size();) {
            const Glyph& glyph = _glyphs[end];
            if (glyph.MayStartLine)
                lastBreak = end;
            used += glyph.Advance;
            // Spaces may overhang, and the first glyph is taken however wide, so that each line
            // moves on by at least one. With advances of 1 and a width of 8, "hello world"
            // overflows at the r and goes back to the break before the w.
            if (used > width + Tolerance && !glyph.IsSpace && glyph.Advance > 0 && end > first) {
                splitWord |= lastBreak == first;
                end = lastBreak == first ? SplitPoint(first, end) : lastBreak;
                break;
            }
            ++end;
            if (glyph.EndsLine)
                break;
        }
        _lines.push_back(MakeLine(first, end));
        first = end;
    }
    return splitWord;
}

size_t TextLayout::SplitPoint(size_t first, size_t end) const {
    // A full stop alone at the start of a line, or a bracket at the end of one, reads as a mistake: the cut moves back
    // to take a character along, and where the line holds a single one the punctuation hangs past its end.
    for (size_t cut = end; cut > first; --cut)
        if (_glyphs[cut].MaySplitBefore)
            return cut;
    while (end < _glyphs.size() && !_glyphs[end].MaySplitBefore && !_glyphs[end].EndsLine)
        ++end;
    return end;
}

TextLayout::Line TextLayout::MakeLine(size_t first, size_t end) const {
    // Starts from the first glyph's factor rather than 1, so a line set wholly at 80% gets just
    // 0.8 of the height. The range must not be empty.
    Line line{first, end, 0, _glyphs[first].SizeFactor};
    float used = 0;
    for (size_t i = first; i < end; ++i) {
        used += _glyphs[i].Advance;
        line.SizeFactor = std::max(line.SizeFactor, _glyphs[i].SizeFactor);
        if (!_glyphs[i].IsSpace)
            line.Width = used;
    }
    return line;
}

Vec2 TextLayout::Extent(float lineHeight) const {
    Vec2 extent(0);
    for (const Line& line : _lines)
        extent = {std::max(extent.x, line.Width), extent.y + line.SizeFactor * lineHeight};
    return extent;
}

Vec2 TextLayout::Measure(float size, float width, const Typesetting& setting) {
    BreakLines(LineWidthLimit(width, size, setting));
    return Extent(setting.LineHeight) * size;
}

float TextLayout::FitSize(float minSize, float maxSize, Vec2 box, const Typesetting& setting) {
    const auto fits = [&](float size) {
        if (BreakLines(LineWidthLimit(box.x, size, setting)))
            return false;
        // The gap above the first line and below the last may hang out of the box.
        const Vec2 extent = Extent(setting.LineHeight) - Vec2(0, std::max(setting.LineHeight - 1, 0.0f));
        return extent.x <= box.x / size + Tolerance && extent.y <= box.y / size + Tolerance;
    };
    if (maxSize <= minSize || fits(maxSize))
        return maxSize;

    // Eight halvings narrow the range to 1/256 of itself, about 0.09 for 22 to 44. `minSize` is
    // the last size that fitted or else the untried lower end, which is returned even if the text
    // overflows there.
    for (int step = 0; step < 8; ++step) {
        const float middle = (minSize + maxSize) / 2;
        (fits(middle) ? minSize : maxSize) = middle;
    }
    return minSize;
}

// Works in em on the lines that `BreakLines` has just made. Whole lines are dropped from the end,
// though one is kept; then lines that are too wide or lost their successor are shortened.
void TextLayout::CutToFit(Vec2 box, float lineHeight) {
    float height = Extent(lineHeight).y - std::max(lineHeight - 1, 0.0f);
    while (_lines.size() > 1 && height > box.y + Tolerance) {
        height -= _lines.back().SizeFactor * lineHeight;
        _lines.pop_back();
        _lines.back().Cut = true;
    }
    for (Line& line : _lines) {
        if (!line.Cut && line.Width <= box.x + Tolerance)
            continue;
        const float room = box.x - _ellipsis.Advance * line.SizeFactor;
        // One glyph stays even without room for it, which keeps the range for `MakeLine` filled.
        size_t end = line.First + 1;
        for (float used = _glyphs[line.First].Advance; end < line.End && used + _glyphs[end].Advance <= room; ++end)
            used += _glyphs[end].Advance;
        while (end > line.First + 1 && _glyphs[end - 1].IsSpace)
            --end;
        line = MakeLine(line.First, end);
        line.Width += _ellipsis.Advance * line.SizeFactor;
        line.Cut = true;
    }
}

void TextLayout::Arrange(float size, const Rect& rect, const Typesetting& setting) {
    const Vec2 box = rect.Size();
    // Needed even right after `FitSize`, whose last trial may have been at another size.
    BreakLines(LineWidthLimit(box.x, size, setting));
    if (setting.Ellipsis)
        CutToFit(box / size, setting.LineHeight);

    _placed.clear();
    const Vec2 share = AlignmentShare(setting.Align);
    float top = rect.Max().y - (box.y - Extent(setting.LineHeight).y * size) * share.y;
    for (const Line& line : _lines) {
        const float lineSize = line.SizeFactor * size;
        // At size 40 and a line height of 1.2 the baseline lies 0.965 em, or 38.6, below the
        // line's top. The line's largest factor decides, so mixed sizes share one baseline.
        Vec2 pen(rect.Min().x + (box.x - line.Width * size) * share.x,
                 top - (setting.LineHeight / 2 + BaselineDrop) * lineSize);
        for (size_t i = line.First; i < line.End; ++i) {
            const Glyph& glyph = _glyphs[i];
            _placed.push_back({glyph.Face, glyph.Id, glyph.Character, pen + glyph.Offset * size, glyph.Advance * size,
                               glyph.SizeFactor * size, glyph.Embolden});
            pen.x += glyph.Advance * size;
        }
        if (line.Cut) {
            // The ellipsis borrows the character of the glyph before it, and with it the tint and
            // link that are looked up by that index.
            _placed.push_back({_ellipsis.Face, _ellipsis.Id, _placed.back().Character, pen,
                               _ellipsis.Advance * lineSize, lineSize, 0});
        }
        top -= setting.LineHeight * lineSize;
    }
}

} // namespace VORN
