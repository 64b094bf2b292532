#pragma once

#include "core/Math.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/text/StyledText.h"

#include <span>
#include <vector>

namespace VORN {

class FontAsset;
class FontFace;

/// How a text is set, apart from its size.
struct Typesetting {
    Alignment Align = Alignment::Center;
    bool Wrap = true;
    bool Ellipsis = false;   ///< Cuts what does not fit, ending in an ellipsis; otherwise it overflows.
    float LineHeight = 1.2f; ///< From baseline to baseline, in em.
};

struct PlacedGlyph {
    FontFace* Face; ///< Null for a glyph without ink.
    uint32_t Id;
    uint32_t Character; ///< Index into the styled text.
    Vec2 Pen;           ///< On the baseline, in the coordinates of the rectangle that was filled.
    float Advance;
    float Size;
    float Embolden; ///< In em.
};

/// Shapes a text once and then breaks it into lines at any size, which makes fitting it to a box cheap.
/// Needs no graphics, and allocates only when a text is longer than any before it.
class TextLayout {
public:
    /// Characters beyond this are not shown, so that a hostile text cannot stall a frame.
    static constexpr size_t MaxCharacters = 8000;

    /// `letterSpacing` is in em.
    void Shape(const StyledText& text, const FontAsset& font, float letterSpacing);

    /// The extent of the text at a font size when its lines may be `width` long.
    Vec2 Measure(float size, float width, const Typesetting& setting);

    /// The largest size in a range at which the text fits the box with no word split, else the smallest.
    float FitSize(float minSize, float maxSize, Vec2 box, const Typesetting& setting);

    /// Places the glyphs in a rectangle.
    void Arrange(float size, const Rect& rect, const Typesetting& setting);

    std::span<const PlacedGlyph> Glyphs() const { return _placed; }
    int LineCount() const { return static_cast<int>(_lines.size()); }

private:
    /// Lengths are in em of the label's font size.
    struct Glyph {
        FontFace* Face = nullptr;
        uint32_t Id = 0;
        uint32_t Character = 0;
        float Advance = 0;
        Vec2 Offset{0};
        float SizeFactor = 1;
        float Embolden = 0;
        bool IsSpace = false;
        bool EndsLine = false;
        bool MayStartLine = false;
        bool MaySplitBefore = false; ///< Where a word too long for any line may be cut.
    };

    struct Line {
        size_t First = 0;
        size_t End = 0; ///< Trailing spaces lie before this but are not part of the width.
        float Width = 0;
        float SizeFactor = 1;
        bool Cut = false;
    };

    void ShapeRun(const StyledText& text, size_t first, size_t end, const FontAsset& font, float letterSpacing);
    /// Returns whether a word had to be split.
    bool BreakLines(float width);
    /// Where a line that has no break before `end`, the first glyph that overflows it, is cut instead.
    size_t SplitPoint(size_t first, size_t end) const;
    Line MakeLine(size_t first, size_t end) const;
    void CutToFit(Vec2 box, float lineHeight);
    Vec2 Extent(float lineHeight) const;

    std::vector<Glyph> _glyphs;
    std::vector<Line> _lines;
    std::vector<PlacedGlyph> _placed;
    Glyph _ellipsis;
};

} // namespace VORN
