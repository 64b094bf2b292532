#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/PixelRects.h"
#include "engine/render/ScreenDamage.h"
#include "support/EngineTest.h"

#include <glm/gtc/matrix_transform.hpp>

namespace VORN {
namespace {

constexpr PixelRect Screen{0, 0, 400, 400};

/// Squares of screen pixels, each its own draw, under a projection of the screen's pixels.
class ScreenDamageTest : public EngineTest {
protected:
    std::span<const PixelRect> Frame(std::span<const Vec2> corners) {
        DrawList list;
        list.Begin({}, {});
        std::vector<std::array<BatchVertex, 4>> squares;
        squares.reserve(corners.size());
        for (const Vec2& at : corners) {
            squares.push_back({{{{at.x, at.y, 0}},
                                {{at.x, at.y + Side, 0}},
                                {{at.x + Side, at.y + Side, 0}},
                                {{at.x + Side, at.y, 0}}}});
            // Each in a sorting order of its own, so that none is batched with another.
            list.Add({.Vertices = squares.back(),
                      .Indices = Corners,
                      .Material = material.get(),
                      .SortingOrder = static_cast<int>(squares.size())});
        }
        list.Finish();
        damage.Begin();
        damage.AddScreenPass(list, glm::orthoLH_NO(0.0f, 400.0f, 0.0f, 400.0f, -400.0f, 400.0f), Screen, 0);
        return damage.End(Screen);
    }

    static bool Holds(std::span<const PixelRect> parts, const Vec2& corner) {
        return std::ranges::any_of(parts, [&](const PixelRect& part) {
            return Intersection(part, {int(corner.x), int(corner.y), Side, Side}) ==
                   PixelRect{int(corner.x), int(corner.y), Side, Side};
        });
    }

    static constexpr int Side = 20;
    static constexpr std::array<std::uint32_t, 6> Corners{0, 1, 2, 2, 3, 0};
    Shared<Material> material = New<Material>(Shader::Find("ui"));
    ScreenDamage damage;
};

TEST_F(ScreenDamageTest, OnlyWhatMovedIsDrawnAgainInAFewPartsThatNeverOverlap) {
    std::vector<Vec2> corners{{10, 10}, {300, 10}, {10, 300}, {300, 300}, {150, 150}, {200, 150}};
    EXPECT_THAT(Frame(corners), testing::ElementsAre(Screen)) << "a first frame";
    EXPECT_TRUE(Frame(corners).empty()) << "nothing moved";

    // Two far apart move a little: a part for each, around where each was and is, and nothing else.
    const std::vector<Vec2> before = corners;
    corners[0] += Vec2(5, 0);
    corners[3] += Vec2(0, -5);
    const auto two = Frame(corners);
    ASSERT_EQ(two.size(), 2u);
    for (const std::size_t moved : {0, 3}) {
        EXPECT_TRUE(Holds(two, before[moved]) && Holds(two, corners[moved])) << moved;
    }
    for (const std::size_t still : {1, 2, 4, 5}) {
        EXPECT_FALSE(Holds(two, corners[still])) << still;
    }

    // Two that overlap move, and then all of them: no more parts than allowed, and none overlaps another, as what
    // blends would then be drawn twice.
    const auto apart = [](std::span<const PixelRect> parts) {
        for (std::size_t a = 0; a < parts.size(); ++a) {
            for (std::size_t b = a + 1; b < parts.size(); ++b) {
                if (!IsEmpty(Intersection(parts[a], parts[b]))) {
                    return false;
                }
            }
        }
        return true;
    };
    corners[1] = {165, 140};
    corners[4] += Vec2(-6, 0);
    const auto close = Frame(corners);
    EXPECT_TRUE(apart(close));
    EXPECT_TRUE(Holds(close, corners[1]) && Holds(close, corners[4]));
    for (Vec2& corner : corners) {
        corner += Vec2(7, 3);
    }
    const auto all = Frame(corners);
    EXPECT_LE(all.size(), ScreenDamage::MostParts);
    EXPECT_TRUE(apart(all));
    for (const Vec2& corner : corners) {
        EXPECT_TRUE(Holds(all, corner));
    }

    // One more draw, or one fewer, changes at least where the draws from it on are.
    corners.emplace_back(100, 350);
    EXPECT_TRUE(Holds(Frame(corners), corners.back()));
    damage.Invalidate();
    EXPECT_THAT(Frame(corners), testing::ElementsAre(Screen)) << "told that all of it changed";
}

} // namespace
} // namespace VORN
