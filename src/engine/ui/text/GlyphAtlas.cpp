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
/// A page grows in steps of this many rows.
constexpr int RowsAtATime = 64;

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

Shared<Texture> GlyphAtlas::MakePage(int rows) const {
    // The page lives on the device only; when the device loses it, its glyphs are drawn again where they were. Those
    // placed after a page grew lie above the top of the one that it grew from.
    auto page =
        New<Texture>(_side, std::min(_side, (rows + RowsAtATime - 1) / RowsAtATime * RowsAtATime), TextureFormat::R8);
    page->KeepOnDeviceOnly([placed = _placed](Texture& page) {
        WriteSolid(page);
        for (const auto& [face, id, corner] : *placed) {
            const GlyphBitmap field = MakeDistanceField(face->Rasterize(id, 2 * TexelsPerEm), Spread);
            if (corner.y + field.Height <= page.Height())
                page.SetPixels(corner.x, corner.y, field.Width, field.Height, field.Pixels);
        }
    });
    return page;
}

void GlyphAtlas::StartPage(int side) {
    _side = side;
    _placed = std::make_shared<std::vector<Placed>>();
    _page = MakePage(SolidSide);
    _space = ShelfPacker(side);
    _glyphs.clear();
    _space.Allocate(SolidSide, SolidSide);
    WriteSolid(*_page);
}

bool GlyphAtlas::IsOutgrown(const std::shared_ptr<Texture>& page) const {
    return page && std::ranges::any_of(_outgrown, [&](const std::weak_ptr<Texture>& outgrown) {
               return !outgrown.owner_before(page) && !page.owner_before(outgrown);
           });
}

Vec2 GlyphAtlas::SolidUv() const {
    return Vec2(SolidSide / 2) / Vec2(_page->Width(), _page->Height());
}

GlyphAtlas::Glyph GlyphAtlas::Of(const Known& known) const {
    if (known.Size.x == 0)
        return {};
    // The field's top row went in first, so v runs downwards.
    const Vec2 page(_page->Width(), _page->Height());
    return {known.Area, Rect::FromMinMax((Vec2(known.Corner) + Vec2(0, known.Size.y)) / page,
                                         (Vec2(known.Corner) + Vec2(known.Size.x, 0)) / page)};
}

GlyphAtlas::Glyph GlyphAtlas::Find(FontFace& face, uint32_t id) {
    if (const auto known = _glyphs.find({&face, id}); known != _glyphs.end())
        return Of(known->second);

    const GlyphBitmap coverage = face.Rasterize(id, 2 * TexelsPerEm);
    if (coverage.Pixels.empty() || std::max(coverage.Width, coverage.Height) > FirstPageSide)
        return Of(_glyphs[{&face, id}] = {});

    const GlyphBitmap field = MakeDistanceField(coverage, Spread);
    std::optional<glm::ivec2> corner = _space.Allocate(field.Width, field.Height);
    if (!corner) {
        StartPage(LaterPageSide);
        corner = _space.Allocate(field.Width, field.Height);
    }
    if (corner->y + field.Height > _page->Height()) {
        Shared<Texture> higher = MakePage(corner->y + field.Height);
        higher->StartFrom(_page);
        std::erase_if(_outgrown, [](const std::weak_ptr<Texture>& page) { return page.expired(); });
        _outgrown.push_back(std::exchange(_page, std::move(higher)));
    }
    _page->SetPixels(corner->x, corner->y, field.Width, field.Height, field.Pixels);
    _placed->push_back({&face, id, *corner});

    const glm::ivec2 size(field.Width, field.Height);
    const Vec2 min(field.Left, field.Top - field.Height);
    return Of(_glyphs[{&face, id}] = {
                  Rect::FromMinMax(min / float{TexelsPerEm}, (min + Vec2(size)) / float{TexelsPerEm}), *corner, size});
}

} // namespace VORN
