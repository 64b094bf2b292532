#include "engine/ui/draw/SpriteAtlas.h"

#include "core/Threads.h"
#include "engine/render/Texture.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/draw/SkylinePacker.h"

#include <future>

namespace VORN::SpriteAtlas {
namespace {

constexpr int PageSide = 1024;
/// The first page begins this many rows high, which holds the pictures of the first screens, and is made as high as
/// the side once they need more: its pixels cost half as much meanwhile. Once a page has been filled, the pictures
/// need whole pages, and the pages after begin whole.
constexpr int FirstPageRows = PageSide / 2;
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
    glm::ivec2 Size;   ///< With the gutter.
};

/// A page's pixels live on the device only. When the device loses them, each picture is decoded and placed again;
/// one whose texture has gone since leaves its place clear, as nothing can still show it.
struct Page {
    explicit Page(int rows);

    std::shared_ptr<std::vector<Entry>> Entries = std::make_shared<std::vector<Entry>>();
    Shared<Texture> Pixels;
    SkylinePacker Space{PageSide};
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

/// A picture as it goes into a page, with its gutter.
struct Framed {
    glm::ivec2 Size; ///< With the gutter.
    std::vector<uint8_t> Pixels;
};

/// A picture being made ready on a worker for a placement about to come.
struct Ahead {
    Ref<const Texture> Source;
    int Halvings;
    std::shared_future<Framed> Picture;
    int64_t Since = 0; ///< The frame.
};

/// The pages that take pictures, oldest first; new pictures go on the last. A full page is retired when the next one
/// begins; one that nothing holds goes at once, or at the end of the frame for those before the last.
struct Pages {
    std::vector<Page> Open;
    std::vector<RetiredPage> Retired;
    /// Of every page whose slots are still held, to tell a retired one from an open one.
    std::vector<std::weak_ptr<Lease>> Leases;
    std::vector<Ahead> Aheads;
    int64_t Frame = 0;
    bool HasFilledAPage = false;
};

/// An Ahead not taken by the end of the frame after its own is let go, with its pixels once the worker is done.
constexpr int64_t FramesToTakeAhead = 2;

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
    const auto width = static_cast<size_t>(picture.Width);
    const size_t rowSize = (width + 2) * 4;
    std::vector<uint8_t> pixels(rowSize * (picture.Height + 2));
    for (int y = -1; y <= picture.Height; ++y) {
        const uint8_t* in = picture.At(0, std::clamp(y, 0, picture.Height - 1)).data();
        uint8_t* out = pixels.data() + rowSize * (y + 1);
        std::copy_n(in, 4, out);
        std::copy_n(in, width * 4, out + 4);
        std::copy_n(in + (width - 1) * 4, 4, out + 4 + width * 4);
    }
    return pixels;
}

/// The picture reduced as it goes into a page, with its edges bled and its gutter.
Framed Reduced(Bitmap picture, int halvings) {
    for (int i = 0; i < halvings; ++i)
        picture = picture.Halved();
    picture.BleedEdges();
    return {{picture.Width + 2, picture.Height + 2}, WithGutter(picture)};
}

/// The pixels of a page of that many rows that holds the entries.
Shared<Texture> PixelsFor(int rows, const std::shared_ptr<std::vector<Entry>>& entries) {
    auto pixels = New<Texture>(PageSide, rows);
    // A picture is sampled only within its gutter.
    pixels->LeaveUnwrittenUnset();
    pixels->KeepOnDeviceOnly([entries](Texture& pixels) {
        for (const Entry& entry : *entries) {
            if (const Texture* source = entry.Source.Get()) {
                const Framed picture = Reduced(source->Decode(), entry.Halvings);
                pixels.SetPixels(entry.Corner.x, entry.Corner.y, picture.Size.x, picture.Size.y, picture.Pixels);
            }
        }
    });
    return pixels;
}

Page::Page(int rows) : Pixels(PixelsFor(rows, Entries)) {}

/// Where on its page the entry's picture is sampled, within its gutter.
Rect UvOf(const Entry& entry, const Page& page) {
    const Vec2 side(page.Pixels->Width(), page.Pixels->Height());
    return Rect::FromMinMax(Vec2(entry.Corner + 1) / side, Vec2(entry.Corner + entry.Size - 1) / side);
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
    std::erase_if(pages.Aheads, [&](const Ahead& ahead) {
        return !ahead.Source.Get() || pages.Frame - ahead.Since >= FramesToTakeAhead;
    });
}

/// A texture that is large, repeats or can be written to stays out of the pages.
bool StaysOnItsOwn(const Texture& texture, int halvings) {
    const TextureSettings& settings = texture.Settings();
    return !texture.IsFromFile() || settings.Wrap != TextureWrap::Clamp || settings.Filter != TextureFilter::Bilinear ||
           std::max(texture.Width(), texture.Height()) >> halvings > LargestSide;
}

/// Where an open page holds the picture at that size, the newest first.
std::optional<AtlasSlot> FindPlaced(const Texture& texture, int halvings) {
    for (Page& page : State().Open | std::views::reverse) {
        for (const Entry& entry : *page.Entries) {
            if (entry.Source.Get() == &texture && entry.Halvings == halvings)
                return AtlasSlot{Leased(page), UvOf(entry, page)};
        }
    }
    return std::nullopt;
}

/// Retires a page's pixels, which stay while what still draws from them moves, in favour of pixels as high as the
/// side that start with theirs on the device. The page keeps its pictures where they are, under a new lease.
void MakeFullHeight(Page& page) {
    Pages& pages = State();
    Shared<Texture> higher = PixelsFor(PageSide, page.Entries);
    higher->StartFrom(page.Pixels);
    page.Use->Retired = true;
    pages.Retired.push_back({std::exchange(page.Pixels, std::move(higher)), page.Use, pages.Frame});
    page.Use = std::make_shared<Lease>();
    pages.Leases.push_back(page.Use);
}

/// The picture that a PlaceAhead made for that size, taken; waits for the worker if need be.
std::optional<Framed> TakeAhead(const Texture& texture, int halvings) {
    std::vector<Ahead>& aheads = State().Aheads;
    const auto found = std::ranges::find_if(
        aheads, [&](const Ahead& ahead) { return ahead.Source.Get() == &texture && ahead.Halvings == halvings; });
    if (found == aheads.end())
        return std::nullopt;
    const std::shared_future<Framed> picture = found->Picture;
    aheads.erase(found);
    return picture.get();
}

const FrameHook letGo(FramePhase::EndOfFrame, &LetGoOfUnusedPages);
// What was drawn is gone: the next game's first page begins half as high again, as the first one did.
const FrameHook forget(FramePhase::Shutdown, [] { State() = {}; });

} // namespace

void PlaceAhead(const Shared<Texture>& texture, float texelsPerPixel) {
    Pages& pages = State();
    const int halvings = HalvingsFor(*texture, texelsPerPixel);
    if (StaysOnItsOwn(*texture, halvings) || FindPlaced(*texture, halvings) ||
        std::ranges::any_of(pages.Aheads, [&](const Ahead& ahead) {
            return ahead.Source.Get() == texture.get() && ahead.Halvings == halvings;
        }))
        return;
    auto promise = std::make_shared<std::promise<Framed>>();
    pages.Aheads.push_back({texture.get(), halvings, promise->get_future().share(), pages.Frame});
    // The job holds the texture, whose file it reads, and hands it back to the main thread, where alone it may go.
    Workers::Post([promise, halvings, decode = texture->DecodeElsewhere(),
                   source = std::shared_ptr<const Texture>(texture)]() mutable {
        try {
            promise->set_value(Reduced(decode(), halvings));
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
        MainThread::Post([source = std::move(source)] {});
    });
}

AtlasSlot Place(const Shared<Texture>& texture, float texelsPerPixel) {
    Pages& pages = State();

    const int halvings = HalvingsFor(*texture, texelsPerPixel);
    if (StaysOnItsOwn(*texture, halvings))
        return {texture};
    if (std::optional<AtlasSlot> placed = FindPlaced(*texture, halvings))
        return *std::move(placed);

    std::optional<Framed> ahead = TakeAhead(*texture, halvings);
    const Framed picture = ahead ? *std::move(ahead) : Reduced(texture->Decode(), halvings);
    const glm::ivec2 size = picture.Size;
    std::optional<glm::ivec2> corner =
        pages.Open.empty() ? std::nullopt : pages.Open.back().Space.Allocate(size.x, size.y);
    if (!corner) {
        pages.HasFilledAPage = pages.HasFilledAPage || !pages.Open.empty();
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
        pages.Open.emplace_back(pages.HasFilledAPage ? PageSide : FirstPageRows).Begun = pages.Frame;
        pages.Leases.push_back(pages.Open.back().Use);
        corner = pages.Open.back().Space.Allocate(size.x, size.y);
    }

    Page& page = pages.Open.back();
    if (corner->y + size.y > page.Pixels->Height())
        MakeFullHeight(page);
    page.Pixels->SetPixels(corner->x, corner->y, size.x, size.y, picture.Pixels);
    page.Entries->push_back({texture, halvings, *corner, size});
    return {Leased(page), UvOf(page.Entries->back(), page)};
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
