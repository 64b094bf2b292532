/*
 * Renders canvases to an offscreen display and checks the pixels read back, the draws a canvas
 * builds, or what a raycast hits. Draw steps the game before it renders, so a change made through
 * Get shows in PixelAt only after another Draw. A YAML unit comes out as half a pixel: the mask of
 * 200 units covers 100 pixels, from 220 to 320 around the centre at 270. The atlas tests hold
 * pages through Ref, which turns false once a page is gone.
 */
#include "UITest.h"
#include "core/Text.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/draw/SpriteAtlas.h"
#include "engine/ui/input/EventSystem.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "platform/OffscreenDisplay.h"

#include <optional>

namespace VORN {
namespace {

class CanvasDrawing : public UITest {
protected:
    // Reads back the whole picture on each call. Alpha is set to 255 whatever was drawn, so
    // comparisons concern the colour alone.
    static Color32 PixelAt(Vec2 point) {
        const Bitmap picture = RenderPipeline::ReadPixels();
        const auto pixel = picture.At(int(point.x), int(point.y));
        return {pixel[0], pixel[1], pixel[2], 255};
    }
    void Draw() {
        Step();
        RenderPipeline::Draw();
    }

    // Optional so that a test can destroy the display and make another. As a member of the derived
    // fixture it is built after UITest and destroyed before it.
    std::optional<Platform::OffscreenDisplay> display{std::in_place, 540, 960};
};

TEST_F(CanvasDrawing, MasksFadesAndFillsShowAndFollowChanges) {
    Show(R"(Mask: {rect: [200, 200], RectMask: , CanvasGroup: , children: {
        Red: {rect: [800, 800], Image: {color: "#FF0000", type: Filled}}}})");
    Draw();
    EXPECT_EQ(PixelAt({318, 480}).r, 255);
    EXPECT_EQ(PixelAt({322, 480}).r, 0);

    Get<CanvasGroup>("Mask").Alpha = 0.5f;
    Get<Image>("Red").SetFillAmount(0.5f);
    Draw();
    // Red spans 70 to 470 when full, and half of that ends at 270, so 260 is inside and 280
    // outside. The group's alpha of 0.5 turns 255 into about 128.
    EXPECT_NEAR(PixelAt({260, 480}).r, 128, 2);
    EXPECT_EQ(PixelAt({280, 480}).r, 0);
    Get("Red").Owner().SetActive(false);
    Draw();
    EXPECT_EQ(PixelAt({260, 480}).r, 0);
}

TEST_F(CanvasDrawing, SlicedCornersDoNotStretch) {
    Show(R"(Small: {rect: {anchor: bottom-left, size: [128, 136]}, Image: {sprite: panel_cream}},
        Large: {rect: {anchor: bottom-left, pos: [200, 0], size: [800, 900]}, Image: {sprite: panel_cream}})");
    Draw();
    EXPECT_GT(PixelAt({23, 23}).r, 100);
    // Large starts 200 units, or 100 pixels, further right, so the same spot in its corner is at
    // 100 + i. The loop walks the corner's diagonal from 0 to 22.
    for (float i = 0; i < 24; i += 2)
        EXPECT_NEAR(PixelAt({i, i}).r, PixelAt({100 + i, i}).r, 2) << i;
}

TEST_F(CanvasDrawing, RowsOfSpritesAndTextShareDraws) {
    std::string rows;
    for (int i = 0; i < 10; ++i) {
        rows += R"({rect: [900, 160], Image: {sprite: card_white}, children: {
            Icon: {rect: {anchor: left}, Image: {sprite: icon_coins}},
            Name: {rect: [600, 100], TextLabel: {text: Бег ラン, style: text_outline}}}},)";
    }
    Show("List: {rect: fill, VerticalLayoutGroup: , children: [" + rows + "]}");
    // Ten rows of card, icon and label make 30 graphics. Drawn strictly row by row, sprites and
    // text would alternate and need far more draws, so the batcher has to gather them across rows.
    EXPECT_THAT(canvas->BuildDraws().size(), testing::AnyOf(2u, 3u)); // The sprites may lie on two atlas pages.
}

TEST_F(CanvasDrawing, SpritesShowTheSameInANewContext) {
    Show(R"(Card: {rect: [400, 160], Image: {sprite: card_white}, children: {
        Icon: {rect: {anchor: left}, Image: {sprite: icon_coins}}}})");
    Draw();
    // The pixels are held in the bitmap, so they can still be compared after the display they came
    // from is destroyed.
    const Bitmap before = RenderPipeline::ReadPixels();
    display.reset();
    display.emplace(540, 960);
    Draw();
    EXPECT_TRUE(RenderPipeline::IsPictureNew()); // the new display has shown nothing yet
    EXPECT_EQ(RenderPipeline::ReadPixels().Pixels, before.Pixels);
}

TEST_F(CanvasDrawing, ASpriteOnAFullPageMovesToTheNextAndThePageGoesThoughAHiddenOneStillRefersToIt) {
    Show(R"(Card: {rect: {anchor: bottom-left, size: [400, 160]}, Image: {sprite: card_white}},
        Faded: {rect: {anchor: top-left, size: [200, 200]}, CanvasGroup: , children: {
            Icon: {rect: , Image: {sprite: icon_coins}}}})");
    Draw();
    const Bitmap whole = RenderPipeline::ReadPixels();
    std::vector<Ref<const Texture>> pages;
    for (const CanvasBatcher::Draw& draw : canvas->BuildDraws())
        pages.emplace_back(draw.Key.Page);
    // At alpha 0 the icon is not seen, yet its Image still refers to the sprite. That alone must
    // not keep the old page.
    Get<CanvasGroup>("Faded").Alpha = 0;
    Draw();
    const Bitmap cardAlone = RenderPipeline::ReadPixels();

    // Another screen fills the last page a while later.
    Step(60);
    std::vector<Shared<Texture>> others;
    // Adds pictures of 300 by 300 until the pages noted above are all gone. The vector keeps the
    // added textures alive meanwhile, and the limit of 40 ends the test if a page never goes.
    for (int shade = 0; std::ranges::any_of(pages, [](const Ref<const Texture>& page) { return bool(page); });
         ++shade) {
        Bitmap picture{300, 300, {}};
        picture.Pixels.assign(size_t{300} * 300 * 4, static_cast<uint8_t>(shade));
        SpriteAtlas::Place(others.emplace_back(New<Texture>(picture.EncodePng())), 1);
        Draw();
        ASSERT_LT(shade, 40) << "a page that was drawn from stays";
    }
    EXPECT_EQ(RenderPipeline::ReadPixels().Pixels, cardAlone.Pixels);
    // Showing the icon again must bring its sprite back from a page that still exists, with the
    // same pixels as at first.
    Get<CanvasGroup>("Faded").Alpha = 1;
    Draw();
    EXPECT_EQ(RenderPipeline::ReadPixels().Pixels, whole.Pixels);
}

TEST_F(CanvasDrawing, TextDrawsTheSameOnceItsGlyphPageHasGrownAndFromThatPageAlone) {
    Show(R"(Name: {rect: [600, 100], TextLabel: {text: Бег ラン, style: text_outline}})");
    Draw();
    const Bitmap before = RenderPipeline::ReadPixels();
    const Ref<const Texture> page = GlyphAtlas::Instance().Page().get();
    const int rows = page->Height();
    ASSERT_TRUE(page->IsOnDevice());

    // Another canvas's text, out of sight, in glyphs new to the page, a line at a time until the page has grown.
    const Ref<Canvas> first = canvas;
    // Each pass takes 20 new letters. The bound below allows nine lines, or 180 letters from
    // U+3041, before the test gives up.
    for (char32_t letter = U'\u3041'; GlyphAtlas::Instance().Page()->Height() == rows;) {
        std::string line;
        for (int i = 0; i < 20; ++i)
            AppendUtf8(line, letter++);
        Show(fmt::format(R"(Far: {{rect: {{anchor: bottom-left, pos: [-4000, 0], size: [4000, 100]}},
            TextLabel: {{text: "{}"}}}})",
                         line));
        Draw();
        ASSERT_LT(letter, U'\u30FA') << "the page never grew";
    }
    EXPECT_FALSE(GlyphAtlas::Instance().IsOutgrown(GlyphAtlas::Instance().Page()));
    EXPECT_LE(GlyphAtlas::Instance().Page()->Height(), rows + 256);

    // The first label is built again on the larger page, and the smaller one goes.
    Draw();
    // The Ref does not own the page, so it turns false once the last label built on it has moved
    // to the larger one.
    EXPECT_FALSE(page);
    for (const CanvasBatcher::Draw& draw : first->BuildDraws())
        EXPECT_EQ(draw.Key.Page, GlyphAtlas::Instance().Page().get());
    const Bitmap after = RenderPipeline::ReadPixels();
    // Counts colour channels, not pixels, that differ by more than 1. The bytes are widened to int
    // before subtracting, so a negative difference is kept for abs.
    int off = 0;
    for (size_t i = 0; i < after.Pixels.size(); ++i)
        off += std::abs(after.Pixels[i] - before.Pixels[i]) > 1;
    EXPECT_EQ(off, 0); // the glyphs' v are measured in the new height, which may round a sample the other way
}

TEST_F(CanvasDrawing, TheCanvasOfTheLaterCameraIsSeenAndHit) {
    // Makes a camera and a canvas that draws through it. Depth 11 also places the slice at z =
    // 11000, and depth 10 at 10000. The doubled braces are literal ones to fmt.
    const auto slice = [](int depth, std::string_view color) {
        return Spawn(fmt::format(R"({{position: [0, 0, {0}000], children: {{
            Eye: {{Camera: {{orthographic: true, depth: {0}, clear: Depth}}}},
            Canvas: {{rect: , Canvas: {{camera: $Eye}}, children: {{Box: {{rect: , Image: {{color: {1}}}}}}}}}}}}})",
                                 depth, color));
    };
    // The slice with the greater depth is made first, so being seen on top cannot come from the
    // order of creation.
    const Ref<SceneObject> front = slice(11, "red");
    slice(10, "blue");
    Draw();
    EXPECT_EQ(PixelAt({293, 480}), Color32(255, 0, 0, 255));
    // The boxes coincide and end between 293 and 297, so neither red nor blue may show here.
    EXPECT_EQ(PixelAt({297, 480}), Color32(0, 0, 0, 255));
    EXPECT_TRUE(EventSystem::Raycast({293, 480})->GetTransform().IsChildOf(&front->GetTransform()));
}

} // namespace
} // namespace VORN
