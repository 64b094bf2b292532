#pragma once

#include "core/Math.h"
#include "core/Ref.h"
#include "engine/ui/draw/ShelfPacker.h"

#include <map>
#include <memory>
#include <vector>

namespace VORN {

class FontFace;
class Texture;

/// The distance fields of the glyphs drawn so far, in one texture that serves every size, outline and shadow.
/// When it is full a new page takes its place; labels keep the page that their mesh was built on.
class GlyphAtlas {
public:
    /// How far a field reaches to either side of the outline, in em. Outlines and blur cannot be wider.
    static constexpr float Reach = 8.0f / 48;

    struct Glyph {
        Rect Area; ///< In em from the pen, `Reach` included. Empty for a glyph without ink.
        Rect Uv;
    };

    static GlyphAtlas& Instance();

    /// Adds the glyph when it is new, which can change `Page`.
    Glyph Find(FontFace& face, uint32_t id);
    const Shared<Texture>& Page() const { return _page; }
    /// A point of the page that lies deep inside ink, for underlines.
    Vec2 SolidUv() const;

private:
    struct Placed;

    GlyphAtlas();
    void StartPage(int side);

    Shared<Texture> _page;
    ShelfPacker _space{0};
    std::map<std::pair<const FontFace*, uint32_t>, Glyph> _glyphs;
    std::shared_ptr<std::vector<Placed>> _placed; ///< The page's glyphs, to draw them again for a new device.
};

} // namespace VORN
