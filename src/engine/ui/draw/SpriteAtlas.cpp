#include "engine/ui/draw/SpriteAtlas.h"

#include "engine/render/Texture.h"
#include "engine/ui/draw/SkylinePacker.h"

#include <deque>

namespace VORN::SpriteAtlas {
namespace {

constexpr int PageSide = 1024;
constexpr size_t PagesKept = 2;
constexpr int LargestSide = 384;

struct Entry {
    Ref<const Texture> Source;
    int Halvings;
    glm::ivec2 Corner; ///< Of the picture with its gutter.
    Rect Uv;
};

/// A page's pixels live on the device only. When the device loses them, each picture is decoded and placed again;
/// one whose texture has gone since leaves its place clear, as nothing can still show it.
struct Page {
    Page();

    Shared<Texture> Pixels = New<Texture>(PageSide, PageSide);
    SkylinePacker Space{PageSide};
    std::shared_ptr<std::vector<Entry>> Entries = std::make_shared<std::vector<Entry>>();
};

/// Bilinear filtering is sound for up to two texels to a pixel.
int HalvingsFor(const Texture& texture, float texelsPerPixel) {
    int halvings = 0;
    for (int side = std::min(texture.Width(), texture.Height()); texelsPerPixel > 2.1f && side >= 16; side /= 2) {
        texelsPerPixel /= 2;
        ++halvings;
    }
    return halvings;
}

/// The pixels with the outermost ones repeated once all round, so that filtering never reaches a neighbour.
std::vector<uint8_t> WithGutter(const Bitmap& picture) {
    std::vector<uint8_t> pixels;
    pixels.reserve(static_cast<size_t>(picture.Width + 2) * (picture.Height + 2) * 4);
    for (int y = -1; y <= picture.Height; ++y) {
        for (int x = -1; x <= picture.Width; ++x) {
            const auto pixel = picture.At(std::clamp(x, 0, picture.Width - 1), std::clamp(y, 0, picture.Height - 1));
            pixels.insert(pixels.end(), pixel.begin(), pixel.end());
        }
    }
    return pixels;
}

/// The picture reduced as it goes into a page, with its edges bled.
Bitmap Reduced(const Texture& texture, int halvings) {
    Bitmap picture = texture.Decode();
    for (int i = 0; i < halvings; ++i)
        picture = picture.Halved();
    picture.BleedEdges();
    return picture;
}

Page::Page() {
    Pixels->KeepOnDeviceOnly([entries = Entries](Texture& pixels) {
        for (const Entry& entry : *entries) {
            if (const Texture* source = entry.Source.Get()) {
                const Bitmap picture = Reduced(*source, entry.Halvings);
                pixels.SetPixels(entry.Corner.x, entry.Corner.y, picture.Width + 2, picture.Height + 2,
                                 WithGutter(picture));
            }
        }
    });
}

std::deque<Page>& Pages() {
    static std::deque<Page> pages;
    return pages;
}

} // namespace

AtlasSlot Place(const Shared<Texture>& texture, float texelsPerPixel) {
    std::deque<Page>& pages = Pages();

    const int halvings = HalvingsFor(*texture, texelsPerPixel);
    const TextureSettings& settings = texture->Settings();
    if (!texture->IsFromFile() || settings.Wrap != TextureWrap::Clamp || settings.Filter != TextureFilter::Bilinear ||
        std::max(texture->Width(), texture->Height()) >> halvings > LargestSide)
        return {texture};

    for (const Page& page : pages | std::views::reverse) {
        for (const Entry& entry : *page.Entries) {
            if (entry.Source.Get() == texture.get() && entry.Halvings == halvings)
                return {page.Pixels, entry.Uv};
        }
    }

    const Bitmap picture = Reduced(*texture, halvings);
    const glm::ivec2 size(picture.Width + 2, picture.Height + 2);
    std::optional<glm::ivec2> corner = pages.empty() ? std::nullopt : pages.back().Space.Allocate(size.x, size.y);
    if (!corner) {
        if (pages.size() == PagesKept)
            pages.pop_front();
        corner = pages.emplace_back().Space.Allocate(size.x, size.y);
    }

    Page& page = pages.back();
    page.Pixels->SetPixels(corner->x, corner->y, size.x, size.y, WithGutter(picture));
    const Rect uv = Rect::FromMinMax(Vec2(*corner + 1) / float{PageSide}, Vec2(*corner + size - 1) / float{PageSide});
    page.Entries->push_back({texture, halvings, *corner, uv});
    return {page.Pixels, uv};
}

bool Holds(const Texture& texture) {
    return std::ranges::any_of(Pages(), [&](const Page& page) {
        return std::ranges::any_of(*page.Entries, [&](const Entry& entry) { return entry.Source.Get() == &texture; });
    });
}

} // namespace VORN::SpriteAtlas
