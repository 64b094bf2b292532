#include "UITest.h"
#include "core/Threads.h"
#include "engine/render/Texture.h"
#include "engine/ui/draw/SkylinePacker.h"
#include "engine/ui/draw/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ranges>
#include <set>

namespace VORN {
namespace {

struct Size {
    int Width;
    int Height;
};

/// Sizes in the order in which a screen's pictures come: icons, wide bars, tall panels and badges mixed.
std::vector<Size> MixedSizes(int count) {
    std::vector<Size> sizes;
    for (int i = 0; i < count; ++i)
        sizes.push_back({18 + (i * 37) % 190, 14 + (i * 53) % 230});
    return sizes;
}

int AreaOf(const std::vector<Size>& sizes) {
    int area = 0;
    for (const Size& size : sizes)
        area += size.Width * size.Height;
    return area;
}

/// Packs the sizes in order until the first refusal, checking that each place lies inside the page and clear of the
/// others, and gives the area placed.
int PackAndCheck(const std::vector<Size>& sizes, int side) {
    SkylinePacker packer(side);
    std::vector<std::pair<glm::ivec2, Size>> placed;
    for (const Size& size : sizes) {
        const std::optional<glm::ivec2> corner = packer.Allocate(size.Width, size.Height);
        if (!corner)
            break;
        EXPECT_TRUE(corner->x >= 0 && corner->y >= 0 && corner->x + size.Width <= side &&
                    corner->y + size.Height <= side)
            << "at " << placed.size();
        for (const auto& [other, otherSize] : placed) {
            const bool apart = corner->x + size.Width <= other.x || other.x + otherSize.Width <= corner->x ||
                               corner->y + size.Height <= other.y || other.y + otherSize.Height <= corner->y;
            if (!apart)
                ADD_FAILURE() << "at " << placed.size() << ", " << size.Width << "x" << size.Height << " overlaps";
        }
        placed.emplace_back(*corner, size);
    }
    return AreaOf({std::views::values(placed).begin(), std::views::values(placed).end()});
}

TEST(SkylinePacker, PutsEachInsideThePageClearOfTheOthersAndFillsMostOfIt) {
    constexpr int Side = 1024;
    // The page is mostly used before the first refusal, whatever the order of heights.
    EXPECT_GT(PackAndCheck(MixedSizes(100000), Side), Side * Side * 2 / 3);
    // A row of like icons, then bars that end level with them.
    std::vector<Size> icons(40, Size{64, 64});
    icons.insert(icons.end(), 20, Size{100, 64});
    EXPECT_EQ(PackAndCheck(icons, Side), 40 * 64 * 64 + 20 * 100 * 64);
    EXPECT_EQ(PackAndCheck(std::vector<Size>(1000, Size{128, 128}), Side), Side * Side);

    EXPECT_FALSE(SkylinePacker(64).Allocate(65, 1));
    EXPECT_FALSE(SkylinePacker(64).Allocate(0, 8));
    SkylinePacker exact(64);
    EXPECT_EQ(exact.Allocate(64, 64), glm::ivec2(0, 0));
    EXPECT_FALSE(exact.Allocate(1, 1));
}

Shared<Texture> Picture(Size size, uint8_t shade) {
    Bitmap picture{size.Width, size.Height, {}};
    picture.Pixels.assign(static_cast<size_t>(size.Width) * size.Height * 4, shade);
    return New<Texture>(picture.EncodePng());
}

/// Places large pictures until one goes on a page after the one in use, and gives its slot.
AtlasSlot OnANewPage(std::vector<Shared<Texture>>& kept) {
    // Held, so that a page let go cannot lend its address to the next.
    const Shared<Texture> small = kept.emplace_back(Picture({8, 8}, 1));
    AtlasSlot before = SpriteAtlas::Place(small, 1);
    for (;;) {
        AtlasSlot slot = SpriteAtlas::Place(kept.emplace_back(Picture({300, 300}, 2)), 1);
        if (SpriteAtlas::IsRetired(before.Page)) // the page was made higher
            before = SpriteAtlas::Place(small, 1);
        if (slot.Page.get() != before.Page.get())
            return slot;
    }
}

TEST(SpriteAtlas, PicturesOfMixedHeightsThatFillMostOfAPageShareIt) {
    std::vector<Shared<Texture>> kept;
    const AtlasSlot first = OnANewPage(kept);

    // With their gutters and the first, four fifths of the page.
    const std::vector<Size> sizes = MixedSizes(50);
    ASSERT_GT(AreaOf(sizes), 1024 * 1024 * 2 / 3);
    std::vector<AtlasSlot> slots{first};
    uint8_t shade = 3;
    for (const Size& size : sizes)
        slots.push_back(SpriteAtlas::Place(kept.emplace_back(Picture(size, shade++)), 1));

    // Those placed while the page was half as high are placed again, on the same page.
    const size_t firstPicture = kept.size() - slots.size();
    std::set<const Texture*> pages;
    std::vector<Rect> uvs;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (SpriteAtlas::IsRetired(slots[i].Page))
            slots[i] = SpriteAtlas::Place(kept[firstPicture + i], 1);
        pages.insert(slots[i].Page.get());
        uvs.push_back(slots[i].Uv);
    }
    EXPECT_EQ(pages.size(), 1U);

    // Each keeps to its own place, with room for its gutter.
    for (size_t i = 0; i < uvs.size(); ++i) {
        for (size_t j = i + 1; j < uvs.size(); ++j) {
            const Rect grown = Rect::FromMinMax(uvs[i].Min() - Vec2(1.0f / 1024), uvs[i].Max() + Vec2(1.0f / 1024));
            EXPECT_FALSE(grown.Overlaps(uvs[j])) << i << " and " << j;
        }
    }
}

TEST(SpriteAtlas, TheFirstPageBeginsHalfAsHighAndIsMadeWholeWithItsPicturesWhereTheyWereAndThePagesAfterBeginWhole) {
    std::vector<Shared<Texture>> kept;
    const Shared<Texture> firstPicture = kept.emplace_back(Picture({300, 300}, 1));
    const AtlasSlot first = SpriteAtlas::Place(firstPicture, 1);
    ASSERT_EQ(first.Page->Width(), 1024);
    ASSERT_EQ(first.Page->Height(), 512);
    const Rect firstUv = first.Uv;

    // Rows of pictures until one goes below the first half.
    AtlasSlot slot;
    do
        slot = SpriteAtlas::Place(kept.emplace_back(Picture({200, 200}, 4)), 1);
    while (slot.Page.get() == first.Page.get());
    EXPECT_EQ(slot.Page->Height(), 1024);
    EXPECT_GT(slot.Uv.Max().y, 0.5f);
    EXPECT_TRUE(SpriteAtlas::IsRetired(first.Page));
    EXPECT_FALSE(SpriteAtlas::IsRetired(slot.Page));

    // The first picture is where it was, on the higher page, at half the height in its coordinates.
    const AtlasSlot again = SpriteAtlas::Place(firstPicture, 1);
    EXPECT_EQ(again.Page.get(), slot.Page.get());
    EXPECT_FLOAT_EQ(again.Uv.x, firstUv.x);
    EXPECT_FLOAT_EQ(again.Uv.width, firstUv.width);
    EXPECT_FLOAT_EQ(again.Uv.y, firstUv.y / 2);
    EXPECT_FLOAT_EQ(again.Uv.height, firstUv.height / 2);

    // Once the pictures have filled a page, the next begins whole.
    EXPECT_EQ(OnANewPage(kept).Page->Height(), 1024);
}

TEST(SpriteAtlas, AFullPageGoesAtOnceWhereNothingDrawsFromItAndStaysWhileItIsNew) {
    std::vector<Shared<Texture>> kept;
    AtlasSlot held = OnANewPage(kept);
    const Shared<Texture> heldPicture = kept.back();
    // A screen whose pictures need more than a page keeps both open: nothing has to move but what moved as the first
    // was made full height.
    const AtlasSlot next = OnANewPage(kept);
    const Shared<Texture> nextPicture = kept.back();
    if (SpriteAtlas::IsRetired(held.Page))
        held = SpriteAtlas::Place(heldPicture, 1);
    const Ref<Texture> heldPage = held.Page.get();
    ASSERT_NE(next.Page.get(), heldPage.Get());
    EXPECT_TRUE(heldPage);
    EXPECT_FALSE(SpriteAtlas::IsRetired(held.Page));
    EXPECT_FALSE(SpriteAtlas::IsRetired(next.Page));
    EXPECT_EQ(SpriteAtlas::Place(heldPicture, 1).Page.get(), heldPage.Get()); // found again where it is

    // Once no slot refers to it, a full page goes when the next one begins.
    held = {};
    AtlasSlot nextHeld = next;
    const AtlasSlot last = OnANewPage(kept);
    if (SpriteAtlas::IsRetired(nextHeld.Page))
        nextHeld = SpriteAtlas::Place(nextPicture, 1);
    EXPECT_NE(last.Page.get(), nextHeld.Page.get());
    EXPECT_FALSE(heldPage);
    EXPECT_FALSE(SpriteAtlas::IsRetired(nextHeld.Page)); // still held, and new
}

using SpriteAtlasAhead = UITest;

/// A square picture written to a file, which a texture made from its path reads again at each decode.
void WritePicture(const std::filesystem::path& file, int side) {
    Bitmap picture{side, side, {}};
    picture.Pixels.assign(static_cast<size_t>(side) * side * 4, 200);
    const std::vector<std::byte> png = picture.EncodePng();
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
}

TEST_F(SpriteAtlasAhead, APictureMadeAheadIsWhatTheNextPlaceTakesUntilTheFrameAfterAndThenGoes) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "sprite_atlas_ahead";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "picture.png";
    const auto widthOnPage = [](const AtlasSlot& slot) { return static_cast<int>(std::lround(slot.Uv.width * 1024)); };

    // Each texture is new to the atlas; the file that it reads is changed once the worker has read it, so that a
    // Place that decodes the file itself shows the new size.
    const auto placed = [&](int framesBetween, bool ahead) {
        WritePicture(file, 64);
        const Shared<Texture> texture = New<Texture>(file);
        if (ahead)
            SpriteAtlas::PlaceAhead(texture, 1);
        Workers::WaitUntilIdle();
        WritePicture(file, 32);
        Step(framesBetween);
        return widthOnPage(SpriteAtlas::Place(texture, 1));
    };
    EXPECT_EQ(placed(0, false), 32);
    EXPECT_EQ(placed(0, true), 64);
    EXPECT_EQ(placed(1, true), 64);
    EXPECT_EQ(placed(2, true), 32); // let go with its pixels
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace VORN
