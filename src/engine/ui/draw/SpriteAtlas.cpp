#include "engine/ui/draw/SpriteAtlas.h"

#include "engine/render/Texture.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/draw/SkylinePacker.h"

namespace VORN::SpriteAtlas {
namespace {

constexpr int PageSide = 1024;
constexpr int LargestSide = 384;
/// A full page younger than this, in frames, stays open beside the next one rather than being retired, so that the
/// pictures of one screen that need more than a page do not chase each other from page to page.
constexpr int64_t FramesBeforeRetiring = 30;

struct Lease {
    bool Retired = false;
};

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
    /// What a slot holds in place of the page: the atlas alone decides how long the pixels live.
    std::shared_ptr<Lease> Use = std::make_shared<Lease>();
    int64_t Begun = 0; ///< The frame.
};

/// A page whose pictures are to be placed again: its pixels stay for the frame in which it was retired and the next,
/// in which what is drawn from it moves, unless nothing holds it before.
struct RetiredPage {
    Shared<Texture> Pixels;
    std::weak_ptr<const Lease> Use;
    int64_t Since = 0; ///< The frame.
};

/// The pages that take pictures, oldest first; new pictures go on the last. A full page is retired when the next one
/// begins; one that nothing holds goes at once, or at the end of the frame for those before the last.
struct Pages {
    std::vector<Page> Open;
    std::vector<RetiredPage> Retired;
    /// Of every page whose slots are still held, to tell a retired one from an open one.
    std::vector<std::weak_ptr<Lease>> Leases;
    int64_t Frame = 0;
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

/// A slot still holds it.
bool IsDrawnFrom(const Page& page) {
    return page.Use.use_count() > 1;
}

/// The page as a slot holds it: it points at the pixels but keeps only the lease alive.
Shared<Texture> Leased(Page& page) {
    return Shared<Texture>(std::shared_ptr<Texture>(page.Use, page.Pixels.get()));
}

Pages& State() {
    static Pages pages;
    return pages;
}

void LetGoOfUnusedPages() {
    Pages& pages = State();
    ++pages.Frame;
    // The last page stays while nothing draws from it, for the pictures of the next screen, which are often those of
    // the screen before; it goes when a page begins after it.
    if (!pages.Open.empty()) {
        const auto last = pages.Open.end() - 1;
        pages.Open.erase(std::remove_if(pages.Open.begin(), last, [](const Page& page) { return !IsDrawnFrom(page); }),
                         last);
    }
    std::erase_if(pages.Retired,
                  [&](const RetiredPage& page) { return page.Use.expired() || pages.Frame - page.Since >= 2; });
    std::erase_if(pages.Leases, [](const std::weak_ptr<Lease>& lease) { return lease.expired(); });
}

const FrameHook letGo(FramePhase::EndOfFrame, &LetGoOfUnusedPages);

} // namespace

AtlasSlot Place(const Shared<Texture>& texture, float texelsPerPixel) {
    Pages& pages = State();

    const int halvings = HalvingsFor(*texture, texelsPerPixel);
    const TextureSettings& settings = texture->Settings();
    if (!texture->IsFromFile() || settings.Wrap != TextureWrap::Clamp || settings.Filter != TextureFilter::Bilinear ||
        std::max(texture->Width(), texture->Height()) >> halvings > LargestSide)
        return {texture};

    for (Page& page : pages.Open | std::views::reverse) {
        for (const Entry& entry : *page.Entries) {
            if (entry.Source.Get() == texture.get() && entry.Halvings == halvings)
                return {Leased(page), entry.Uv};
        }
    }

    const Bitmap picture = Reduced(*texture, halvings);
    const glm::ivec2 size(picture.Width + 2, picture.Height + 2);
    std::optional<glm::ivec2> corner =
        pages.Open.empty() ? std::nullopt : pages.Open.back().Space.Allocate(size.x, size.y);
    if (!corner) {
        // The pages before the new one go: at once where nothing draws from them, else once what still draws from
        // them has moved to the new page. One begun a moment ago stays open.
        std::erase_if(pages.Open, [&](const Page& page) {
            if (!IsDrawnFrom(page))
                return true;
            if (pages.Frame - page.Begun < FramesBeforeRetiring)
                return false;
            page.Use->Retired = true;
            pages.Retired.push_back({page.Pixels, page.Use, pages.Frame});
            return true;
        });
        pages.Open.emplace_back().Begun = pages.Frame;
        pages.Leases.push_back(pages.Open.back().Use);
        corner = pages.Open.back().Space.Allocate(size.x, size.y);
    }

    Page& page = pages.Open.back();
    page.Pixels->SetPixels(corner->x, corner->y, size.x, size.y, WithGutter(picture));
    const Rect uv = Rect::FromMinMax(Vec2(*corner + 1) / float{PageSide}, Vec2(*corner + size - 1) / float{PageSide});
    page.Entries->push_back({texture, halvings, *corner, uv});
    return {Leased(page), uv};
}

bool IsRetired(const std::shared_ptr<Texture>& page) {
    // A slot's page shares its lease's ownership, which no other texture can have while the slot holds it.
    for (const std::weak_ptr<Lease>& lease : State().Leases) {
        if (!lease.owner_before(page) && !page.owner_before(lease))
            return lease.lock()->Retired;
    }
    return false;
}

bool Holds(const Texture& texture) {
    return std::ranges::any_of(State().Open, [&](const Page& page) {
        return std::ranges::any_of(*page.Entries, [&](const Entry& entry) { return entry.Source.Get() == &texture; });
    });
}

} // namespace VORN::SpriteAtlas
