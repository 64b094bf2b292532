#include "engine/ui/text/GlyphAtlas.h"

#include "engine/render/Texture.h"
#include "engine/ui/text/DistanceField.h"

namespace VORN {
namespace {

constexpr int TexelsPerEm = 48;
constexpr int Spread = static_cast<int>(GlyphAtlas::Reach * TexelsPerEm + 0.5f);
constexpr int SolidSide = 4;
/// The first page holds any alphabet; only ideographs ever fill it.
constexpr int FirstPageSide = 1024;
constexpr int LaterPageSide = 2048;

void WriteSolid(Texture& page) {
    page.SetPixels(0, 0, SolidSide, SolidSide, std::vector<uint8_t>(SolidSide * SolidSide, 255));
}

} // namespace

struct GlyphAtlas::Placed {
    FontFace* Face; ///< Faces live until the process ends.
    uint32_t Id;
    glm::ivec2 Corner;
};

GlyphAtlas& GlyphAtlas::Instance() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas() {
    StartPage(FirstPageSide);
}

void GlyphAtlas::StartPage(int side) {
    // The page lives on the device only; when the device loses it, its glyphs are drawn again where they were.
    _placed = std::make_shared<std::vector<Placed>>();
    _page = New<Texture>(side, side, TextureFormat::R8);
    _page->KeepOnDeviceOnly([placed = _placed](Texture& page) {
        WriteSolid(page);
        for (const auto& [face, id, corner] : *placed) {
            const GlyphBitmap field = MakeDistanceField(face->Rasterize(id, 2 * TexelsPerEm), Spread);
            page.SetPixels(corner.x, corner.y, field.Width, field.Height, field.Pixels);
        }
    });
    _space = ShelfPacker(side);
    _glyphs.clear();
    _space.Allocate(SolidSide, SolidSide);
    WriteSolid(*_page);
}

Vec2 GlyphAtlas::SolidUv() const {
    return Vec2(SolidSide / 2) / static_cast<float>(_page->Width());
}

GlyphAtlas::Glyph GlyphAtlas::Find(FontFace& face, uint32_t id) {
    if (const auto known = _glyphs.find({&face, id}); known != _glyphs.end())
        return known->second;

    const GlyphBitmap coverage = face.Rasterize(id, 2 * TexelsPerEm);
    if (coverage.Pixels.empty() || std::max(coverage.Width, coverage.Height) > FirstPageSide)
        return _glyphs[{&face, id}] = {};

    const GlyphBitmap field = MakeDistanceField(coverage, Spread);
    std::optional<glm::ivec2> corner = _space.Allocate(field.Width, field.Height);
    if (!corner) {
        StartPage(LaterPageSide);
        corner = _space.Allocate(field.Width, field.Height);
    }
    _page->SetPixels(corner->x, corner->y, field.Width, field.Height, field.Pixels);
    _placed->push_back({&face, id, *corner});

    // The field's top row went in first, so v runs downwards.
    const Vec2 size(field.Width, field.Height);
    const Vec2 min(field.Left, field.Top - field.Height);
    const auto side = static_cast<float>(_page->Width());
    return _glyphs[{&face, id}] = {
               Rect::FromMinMax(min / float{TexelsPerEm}, (min + size) / float{TexelsPerEm}),
               Rect::FromMinMax((Vec2(*corner) + Vec2(0, size.y)) / side, (Vec2(*corner) + Vec2(size.x, 0)) / side)};
}

} // namespace VORN
