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
/// The page is as high as its glyphs reach: when one goes above its top, a higher page starts from it on the device
/// and takes its place, and what was built on the lower one is built again. When it is full a new page takes its
/// place; labels keep the page that their mesh was built on.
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
    /// Whether a higher page has taken the place of this one: quads built on it are to be built again.
    bool IsOutgrown(const std::shared_ptr<Texture>& page) const;
    /// A point of the page that lies deep inside ink, for underlines.
    Vec2 SolidUv() const;

private:
    struct Placed;
    /// Where a glyph lies on the page.
    struct Known {
        Rect Area;
        glm::ivec2 Corner{0};
        glm::ivec2 Size{0}; ///< None for a glyph without ink.
    };

    GlyphAtlas();
    void StartPage(int side);
    /// A page of `rows` that draws the glyphs placed so far again when the device loses it.
    Shared<Texture> MakePage(int rows) const;
    Glyph Of(const Known& known) const;

    Shared<Texture> _page;
    int _side = 0;
    ShelfPacker _space{0};
    std::map<std::pair<const FontFace*, uint32_t>, Known> _glyphs;
    std::vector<std::weak_ptr<Texture>> _outgrown; ///< The pages that this one grew from, while they live.
    std::shared_ptr<std::vector<Placed>> _placed;  ///< The page's glyphs, to draw them again for a new device.
};

} // namespace VORN
