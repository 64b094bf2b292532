/*
 * Checks where layout groups, fitters and text labels put things, by building small canvases from
 * markup and comparing sizes and glyph positions with known numbers. Sizes in the markup are
 * canvas units, whereas Pixels gives screen pixels, half as many on the fixture's screen. A
 * changed size or active state is read after the next Step, or at once after Layout::ForceRebuild;
 * a label's own text layout is read straight after a change. The markup parser is tested without a
 * canvas.
 */
#include "UITest.h"
#include "engine/ui/text/TextLabel.h"

namespace VORN {
namespace {

using UILayout = UITest;

TEST_F(UILayout, CanvasNeverGetsSmallerThanItsReference) {
    Show("");
    // Both screens come to two units a pixel: the tall one gains height (1260 * 2 = 2520), the
    // wide one width (720 * 2 = 1440).
    for (const auto& [screen, size] : {std::pair(Vec2(540, 1260), Vec2(1080, 2520)), {{720, 960}, {1440, 1920}}}) {
        Screen::SetSize(int(screen.x), int(screen.y));
        Step();
        EXPECT_EQ(canvas->GetRectTransform().Size(), size);
        EXPECT_EQ(canvas->GetRectTransform().WorldCorners()[2], Vec3(screen, 0));
    }
}

TEST_F(UILayout, RowSharesSpareRoomAndFollowsItsChildren) {
    Show(R"(Row: {rect: [1080, 200], HorizontalLayoutGroup: {padding: 20, spacing: 40}, children: {
        A: {rect: [200, 100]}, B: {rect: , LayoutElement: {flexWidth: 1}}, C: {rect: , LayoutElement: {flexWidth: 3}},
        Free: {rect: , LayoutElement: {ignoreLayout: true}}}})");
    // Padding, two gaps and A leave 1080 - 40 - 80 - 200 = 760 units, shared 1 to 3 as 190 and
    // 570. C therefore starts at 20 + 200 + 40 + 190 + 40 = 490 units, pixel 245. Free takes no
    // share and stays at the row's centre.
    EXPECT_EQ(Pixels("A"), (Rect{10, 455, 100, 50}));
    EXPECT_EQ(Pixels("C"), (Rect{245, 455, 285, 50}));
    EXPECT_EQ(Pixels("Free").Center(), Vec2(270, 480));

    // With A at 600, 360 units are left and B gets a quarter. Without C its gap goes too, so B has
    // all of 1080 - 40 - 40 - 600 = 400.
    Get("A").SetSizeDelta({600, 100});
    Step();
    EXPECT_EQ(Get("B").Size().x, 90);
    Get("C").Owner().SetActive(false);
    Step();
    EXPECT_EQ(Get("B").Size().x, 400);
}

TEST_F(UILayout, NestedFittersFollowWrappedTextAtOnceWhenForced) {
    Show(R"(Panel: {rect: [430, 0], VerticalLayoutGroup: {stretch: true}, ContentSizeFitter: {height: true}, children: {
        Body: {rect: , TextLabel: {text: One, size: 50}, ContentSizeFitter: {height: true}},
        Grid: {rect: , GridLayoutGroup: {cellSize: 200, spacing: 10}, ContentSizeFitter: {height: true},
               children: [{rect: }, {rect: }, {name: Third, rect: }]}}})");
    // Two cells of 200 and a gap of 10 fit in 430, so three cells make two rows, 410 high; one
    // line of text adds 60, three add 180.
    EXPECT_NEAR(Get("Panel").Size().y, 60 + 410, 0.01);
    Get<TextLabel>("Body").SetText("Something somewhere sometimes");
    Layout::ForceRebuild(Get("Panel"));
    EXPECT_NEAR(Get("Panel").Size().y, 180 + 410, 0.01);
    EXPECT_EQ(Get<TextLabel>("Body").FontSize(), 50);
    // y grows upwards, so equal y means that the second row rests on the panel's bottom edge.
    EXPECT_NEAR(Pixels("Third").y, Pixels("Panel").y, 0.01);
}

TEST_F(UILayout, TextWrapsShrinksAndCuts) {
    Show(R"(Japanese: {rect: [310, 400], TextLabel: {text: あいう。えお, size: 100, autoSize: false}},
        Word: {rect: [400, 400], TextLabel: {text: Einstellungen, size: 80}},
        Cut: {rect: [300, 60], TextLabel: {text: A name that is much too long, autoSize: false, ellipsis: true}})");
    const auto kana = Get<TextLabel>("Japanese").GetTextLayout().Glyphs();
    EXPECT_LT(kana[2].Pen.y, kana[1].Pen.y) << "a full stop takes the letter before it to the next line";

    TextLabel& word = Get<TextLabel>("Word");
    EXPECT_EQ(word.GetTextLayout().LineCount(), 1);
    const float shrunk = word.FontSize();
    EXPECT_LT(shrunk, 80);
    word.SetAutoSize(false);
    word.SetFontSize(shrunk);
    word.SetText("OK");
    word.SetAutoSize(true);
    EXPECT_EQ(word.FontSize(), 80) << "freezing a size leaves the range alone";

    const TextLayout& cut = Get<TextLabel>("Cut").GetTextLayout();
    EXPECT_EQ(cut.LineCount(), 1);
    // Pens count from the label's middle, so its right edge is at 300 / 2.
    EXPECT_LE(cut.Glyphs().back().Pen.x + cut.Glyphs().back().Advance, 150);
}

TEST(StyledText, BadMarkupIsHarmless) {
    const std::pair<std::string_view, std::u32string_view> cases[] = {{"<color=#F00>a</color></color></b>b", U"ab"},
                                                                      {"a<b", U"a<b"},
                                                                      {"<what>1 < 2", U"<what>1 < 2"},
                                                                      {"<color=nope><size=>", U"<color=nope><size=>"},
                                                                      {"<noparse><b></noparse><br>", U"<b>\n"},
                                                                      {"a\xFF", U"a\uFFFD"}};
    StyledText text;
    for (const auto& [source, shown] : cases) {
        text.Parse(source, true, 40);
        EXPECT_EQ(std::u32string_view(text.Characters.data(), text.Characters.size()), shown) << source;
    }
    // With markup off, the tag's three characters are plain text.
    text.Parse("<b>", false, 40);
    EXPECT_EQ(text.Characters.size(), 3u);
}

TEST_F(UILayout, LinksAreFoundAndEveryScriptHasGlyphs) {
    Show(R"(Text: {rect: [1000, 100], TextLabel: {text: "<link=a>Terms</link>    <link=b>Terms</link>"}})");
    TextLabel& label = Get<TextLabel>("Text");
    // The screen's centre, x 270, falls in the spaces between the two links; 40 pixels to its
    // right is inside the second.
    EXPECT_EQ(label.LinkId(label.FindLinkAt({310, 480})), "b");
    EXPECT_EQ(label.FindLinkAt({270, 480}), -1);

    label.SetText("ğЖあ한这體");
    ASSERT_EQ(label.GetTextLayout().Glyphs().size(), 6u);
    // Glyph 0 is what a font gives for a character that it lacks.
    for (const PlacedGlyph& glyph : label.GetTextLayout().Glyphs())
        EXPECT_NE(glyph.Id, 0u) << glyph.Character;
}

TEST_F(UILayout, JapaneseAndChineseLinesKeepTheirPunctuation) {
    // At every width, down to a single character a line, as shrinking labels and narrow cards reach.
    const std::pair<std::string_view, std::u32string_view> lines[] = {
        {"火花と元気で走るロボット。", U"火花と元気で走るロボット。"},
        {"「ロボット」が（走る）！", U"「ロボット」が（走る）！"},
        {"这是一个机器人。它跑得很快，对吗？", U"这是一个机器人。它跑得很快，对吗？"}};
    Show(R"(Text: {rect: [400, 2000], TextLabel: {text: x, size: 60, autoSize: false}})");
    TextLabel& label = Get<TextLabel>("Text");
    for (const auto& [source, text] : lines) {
        label.SetText(std::string(source));
        for (int width = 60; width <= 1000; width += 10) {
            Get("Text").SetSizeDelta({float(width), 2000});
            Step();
            const auto glyphs = label.GetTextLayout().Glyphs();
            for (size_t i = 1; i < glyphs.size(); ++i) {
                // Only a pen that drops by a unit or more begins a new line.
                if (glyphs[i].Pen.y > glyphs[i - 1].Pen.y - 1)
                    continue;
                const char32_t first = text[glyphs[i].Character];
                const char32_t last = text[glyphs[i - 1].Character];
                EXPECT_EQ(std::u32string_view(U"。、，」）！？ッ").find(first), std::u32string_view::npos)
                    << source << " at " << width << " starts a line with U+" << std::hex << uint32_t(first);
                EXPECT_EQ(std::u32string_view(U"「（").find(last), std::u32string_view::npos)
                    << source << " at " << width << " ends a line with U+" << std::hex << uint32_t(last);
            }
        }
    }
}

} // namespace
} // namespace VORN
