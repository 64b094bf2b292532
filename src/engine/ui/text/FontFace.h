#pragma once

#include "core/Math.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace VORN {

/// One glyph out of the shaper. Lengths are in em.
struct ShapedGlyph {
    uint32_t Id = 0;
    uint32_t Character = 0; ///< Index of the first character that it stands for.
    float Advance = 0;
    Vec2 Offset{0};
};

/// The coverage of one glyph, top row first.
struct GlyphBitmap {
    int Width = 0;
    int Height = 0;
    int Left = 0; ///< Pixels from the pen to the left edge.
    int Top = 0;  ///< Pixels from the baseline up to the top edge.
    std::vector<uint8_t> Pixels;
};

/// A typeface installed on the system. Its file is mapped rather than read, so a large face costs only the pages
/// that are touched. Faces are shared and live until the process ends. Main thread only.
class FontFace {
public:
    /// The installed face nearest to a family and a weight (400 regular, 900 black); null if there are no fonts.
    static FontFace* Find(const std::string& family, int weight);

    FontFace(std::string path, int index);
    ~FontFace();

    bool Has(char32_t character) const;

    /// Shapes `count` characters from `first`, with kerning. The result is good until the next call on any face.
    std::span<const ShapedGlyph> Shape(std::span<const char32_t> text, size_t first, size_t count) const;

    /// Empty for a glyph without ink, and for one that the file cannot supply.
    GlyphBitmap Rasterize(uint32_t glyph, int pixelsPerEm);

private:
    struct Handles;
    std::unique_ptr<Handles> _handles;
    std::string _path;
    int _index;
};

} // namespace VORN
