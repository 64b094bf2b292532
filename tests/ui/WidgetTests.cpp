/*
 * Builds small pieces of UI from YAML, runs an exact number of frames and compares positions, mesh
 * vertices or the order of callbacks. The engine runs at 60 frames a second here, so the frame
 * counts are part of what is checked: changing one moves the moment at which a fade, snap or
 * flight is caught. Show puts the authored objects into a new slice and returns the component to
 * test; the templates a test writes itself are authored before that. Tap first waits 15 frames for
 * the buttons' debounce, whereas game.Tap is called directly where that wait must not happen.
 */
#include "core/EngineRandom.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/economy/currency/FlyingSpriteListener.h"
#include "records/economy/IRewardProgress.h"
#include "ui/SafeAreaAnchoring.h"
#include "ui/ScreenTest.h"
#include "ui/flying/FlyingSpriteController.h"
#include "ui/images/FilledSlicedImage.h"
#include "ui/images/GradientImageEffect.h"
#include "ui/images/RenderImage.h"
#include "ui/navigation/TabController.h"
#include "ui/scrolling/ScrollListSnapping.h"
#include "ui/scrolling/ScrollingGridController.h"
#include "ui/scrolling/ScrollingSelector.h"
#include "ui/scrolling/ScrollingSelectorElement.h"
#include "ui/text/FadingText.h"
#include "ui/text/UITimeUpdater.h"
#include "ui/widgets/BaseProgressWidget.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/widgets/StateSwitcher.h"
#include "ui/widgets/ToggleButton.h"
#include "ui/widgets/UIRotate.h"
#include "ui/widgets/VORNButton.h"
#include "ui/widgets/ViewportCatcher.h"

namespace VORN::Tarnox {

namespace {

using testing::ElementsAre;
using Widgets = ScreenTest;

// One column of rows in a 600 by 600 list. Inertia is off so that the list does not glide on after
// a drag. A lone $ refers to the object that carries the component.
constexpr const char* Grid = R"({List: {template: ui_recycle_list, rect: {anchor: center, size: [600, 600]},
    ScrollRect: {inertia: false}, ScrollListSnapping: {scrollRect: $},
    ScrollingGridController: {recycleScrolling: $, elementsRoot: $Content, maxCellsPerRow: 1, scrollListSnapping: $}}})";

Ref<UIRecycleScrollingElement> RowTemplate() {
    return Assets::Load<UIRecycleScrollingElement>("row");
}

TEST_F(Widgets, ALongListHasOnlyItsVisibleRowsAndADragClicksNone) {
    Author("row.template.yaml", "{template: ui_button, LayoutElement: , UIRecycleScrollingElement: }");
    const auto grid = Show<ScrollingGridController>(Grid);
    std::vector<int> clicked;
    grid->Setup(500, RowTemplate(), [&](UIRecycleScrollingElement& row, int index) {
        row.SetName(Format("Row {0}", index));
        // Rows are reused for other indices as the list scrolls, so the old handler is cleared;
        // otherwise one tap would also report the index the row had before.
        row.GetComponent<VORNButton>()->OnClick.Clear();
        row.GetComponent<VORNButton>()->OnClick.Add([&clicked, index] { clicked.push_back(index); });
    });
    game.Frames(2);
    game.Drag("Row 2", {0, 100});
    EXPECT_THAT(clicked, ElementsAre());
    Tap("Row 2");
    game.Tap("Row 3"); // Too soon after the last.
    Tap("Row 3");
    EXPECT_THAT(clicked, ElementsAre(2, 3));

    grid->ScrollToSlot(400);
    game.Frames(100);
    Tap("Row 400");
    EXPECT_EQ(clicked.back(), 400);
    // Inactive buttons are counted too, so 500 rows are served by seven objects at most.
    EXPECT_LE(grid->GetComponentsInChildren<VORNButton>(true).size(), 7u);

    grid->RebuildGrid(1); // It no longer has anywhere to scroll.
    grid->ScrollToSlot(0);
    game.Frames(100);
    Tap("Row 0");
    EXPECT_EQ(clicked.back(), 0);
}

TEST_F(Widgets, TheWheelSnapsToTheNearestEntryAndToATappedOne) {
    Author("entry.template.yaml", "{rect: [400, 120], HitArea: , LayoutElement: , ScrollingSelectorElement: }");
    const auto wheel =
        Show<ScrollingSelector>("{Years: {template: ui_wheel, children: {Wheel: "
                                "{ScrollRect: {inertia: false}, ScrollingSelector: {entryTemplate: entry}}}}}");
    std::vector<int> byUser;
    wheel->SelectedIndexChangedByUser.Add([&](int index) { byUser.push_back(index); });
    // Set-up is asynchronous and starts at entry 5. The listener is already attached, yet byUser
    // later holds only 7 and 6 from the drag and the tap, so choosing the starting entry must not
    // count as the user's doing.
    const Task<> setup =
        wheel->Setup(100, [](auto& entry, int index) { entry.SetName(Format("Entry {0}", index)); }, 5);
    game.WaitUntil("the set-up", [&] { return setup.IsCompleted(); });
    // Entries are 120 units high, so an offset of 600 reads as entry 5.
    const auto scrolledEntries = [&] { return wheel->ScrollRect().Content()->AnchoredPosition().y / 120; };
    EXPECT_NEAR(scrolledEntries(), 5, 0.01);

    game.Drag("Entry 5", {0, 145}); // Two pixels are one unit.
    game.Frames(14);
    EXPECT_NEAR(scrolledEntries(), 7, 0.01);
    Tap("Entry 6");
    game.Frames(14);
    EXPECT_NEAR(scrolledEntries(), 6, 0.01);
    EXPECT_THAT(byUser, ElementsAre(7, 6));

    // A touch that ends within 50 pixels of where it began is a tap on its entry, however far the wheel followed it.
    game.Drag("Entry 6", {0, 50});
    game.Frames(14);
    EXPECT_NEAR(scrolledEntries(), 6, 0.01);
    game.Drag("Entry 6", {0, 51});
    game.Frames(14);
    EXPECT_NEAR(scrolledEntries(), 7, 0.01);
    // The touch of 50 pixels reports 6 again although 6 was already chosen; the one of 51 is a
    // drag and settles on 7.
    EXPECT_THAT(byUser, ElementsAre(7, 6, 6, 7));

    UIRecycleScrolling& list = *wheel->GetComponent<UIRecycleScrolling>();
    for (int index = 0; index < 100; ++index)
        list.RemoveSpecificSlot(index);
    game.Drag("Wheel", {0, 40});
    game.Frames(14);
    EXPECT_EQ(wheel->SelectedElementIndex(), -1) << "there is no entry left to choose";
    EXPECT_EQ(byUser.back(), -1);
}

TEST_F(Widgets, AnAreaThatLeavesItsScrollViewButNotTheScreenStaysInside) {
    const auto catcher = Show<ViewportCatcher>(R"({Box: {rect: {anchor: center, size: [300, 300]}, RectMask: ,
        ScrollRect: {content: $Content, viewport: $}, children: {Content: {rect: {anchor: center, size: [300, 300]},
        children: {Cell: {rect: {anchor: center, size: [100, 100]}, ViewportCatcher: {areaToCatchRect: $}}}}}}})");
    std::vector<bool> heard;
    catcher->SetRenderElements(catcher->GetComponentInParent<Canvas>()->WorldCamera(),
                               [&](bool inside) { heard.push_back(inside); });
    RectTransform& cell = catcher->GetRectTransform();
    // At 250 the cell spans 200 to 300 while its scroll view ends at 150, yet it counts as inside
    // because it is still on screen. At 5000 it has left the screen. Only changes are reported, so
    // the first position adds nothing to the list.
    for (const auto& [y, inside] : {std::pair(250.0f, true), std::pair(5000.0f, false), std::pair(0.0f, true)}) {
        cell.SetAnchoredPosition({0, y});
        game.Frames(1);
        EXPECT_EQ(catcher->IsInsideViewport(), inside) << y;
    }
    EXPECT_THAT(heard, ElementsAre(false, true)) << "only the screen's edge counts";
}

TEST_F(Widgets, ARadioGroupSwitchesTheOthersOffBeforeItReports) {
    const auto group =
        Show<RadioGroup>("{Bar: {template: ui_tab_bar, children: {A: {template: ui_tab}, B: {template: ui_tab}}}}");
    std::vector<std::string> heard;
    group->OnIndexChosen.Add([&](int index) { heard.push_back(Format("chose {0}", index)); });
    // Index 7 does not exist in a group of two, and the first tab is switched on instead. That
    // happens without a report: the tap on A, which is already on, adds nothing either, and the
    // list begins with A going off.
    group->Initialize(true, 7);
    group->ToggleButtons()[0]->OnToggledOff.Add([&] { heard.emplace_back("A off"); });
    group->ToggleButtons()[1]->OnToggledOn.Add([&] { heard.emplace_back("B on"); });
    Tap("A");
    Tap("B");
    EXPECT_THAT(heard, ElementsAre("A off", "chose 1", "B on"));
}

TEST_F(Widgets, TabPanesAreMadeAtTheCentreOfTheirRootAndKeptOnlyWhenCached) {
    Author("tab_panes.templates.yaml", "{pane_a: {rect: [50, 50], position: [40, 0, 0]}, pane_b: {rect: [50, 50]}}");
    for (const bool cached : {true, false}) {
        const auto tabs = Show<TabController>(
            std::string("{Bar: {template: ui_tab_bar, TabController: {displayRoot: $Panes, tabDisplayTemplates: "
                        "[pane_a, pane_b], chacheNonCurrentDisplays: ") +
            (cached ? "true" : "false") +
            "}, children: {A: {template: ui_tab}, B: {template: ui_tab}}}, Panes: {rect: [100, 100]}}");
        const Transform& panes = *tabs->Owner().GetTransform().Parent()->Find("Panes");
        tabs->Initialize();
        ASSERT_EQ(panes.ChildCount(), 1) << cached;
        EXPECT_EQ(panes.GetChild(0).LocalPosition(), Vec3(0)) << "whatever the template's own placement";
        Tap("B");
        Tap("A");
        game.Frames(2);
        // After B and back to A, both panes still exist when cached; otherwise the one for B has
        // been destroyed and a single pane is left. The two frames before give that destruction
        // time to take effect.
        EXPECT_EQ(panes.ChildCount(), cached ? 2 : 1) << cached;
        // The next round uses the same names, so this whole tree must be gone before Tap looks for
        // them again.
        Destroy(&tabs->GetTransform().Root().Owner());
        game.Frames(1);
    }
}

TEST_F(Widgets, TimeLeftShowsItsTwoLargestUnits) {
    // Spans are given as days, hours, minutes and seconds, or without the days. Empty units are
    // skipped, so a day and five minutes shows both. Seconds appear at 3 minutes 20 but not at 7
    // minutes 30. Zero and negative spans give an empty text.
    const std::pair<TimeSpan, std::string> cases[] = {{{2, 3, 4, 0}, "2d 3h "}, {{1, 0, 5, 0}, "1d 5m "},
                                                      {{0, 3, 20}, "3m 20s"},   {{0, 7, 30}, "7m "},
                                                      {{0, 0, 0}, ""},          {{-1, -3, 0}, ""}};
    for (const auto& [span, text] : cases)
        EXPECT_EQ(TimeFormatter::FormatTimeShowNumbers(span, 2), text);
    EXPECT_EQ(TimeFormatter::FormatTimeSimple({26, 0, 0}, SimpleTimeFormat::HoursMinutes), "26h ");

    const auto timer = Show<UITimeUpdater>("{Timer: {template: ui_timer}}");
    int expired = 0;
    timer->OnTimeExpired.Add([&] { ++expired; });
    timer->Init(timer->LocalTime().AddSeconds(3));
    EXPECT_TRUE(Shows("3s"));
    // Twice the three seconds, to show that expiry is reported once and not again on later
    // updates.
    game.Frames(360);
    EXPECT_EQ(expired, 1);
}

struct Tiered : IRewardProgress {
    Tiered(int64_t score, int previous, int next) : Score(score), Previous(previous), Next(next) {}
    int64_t AbsoluteProgress() const override { return Score; }
    int PreviousRewardTarget() const override { return Previous; }
    int NextRewardTarget() const override { return Next; }
    bool HasUnclaimedReward() const override { return false; }

    int64_t Score;
    int Previous, Next;
};

} // namespace

// Reports whatever snapshots the test puts into Before and Now, so that an animation can run
// between two known states.
struct TieredWidget : BaseProgressWidget {
    ProgressData GetCurrentProgress() override { return Now; }
    ProgressData GetLastProgressSnapshot() override { return Before; }
    bool HasAnyProgress(const ProgressData&) override { return true; }

    ProgressData Before, Now;
};
VORN_REFLECT(TieredWidget, BaseProgressWidget) {}

namespace {

TEST_F(Widgets, RewardProgressFillsItsBarAndThenShowsTheNextTier) {
    const auto widget =
        Show<TieredWidget>("{Bar: {template: ui_bar, TieredWidget: {progressBar: $, progressLabel: $Label}}}");
    const auto bar = widget->GetComponent<ProgressBar>();
    // Progress is counted from the previous target: 150 between 100 and 200 reads 50/100, and 260
    // between 200 and 400 reads 60/200.
    widget->Before = New<Tiered>(150, 100, 200);
    widget->Now = New<Tiered>(260, 200, 400);
    widget->PrepareProgressAnimation();
    EXPECT_TRUE(Shows("50/100"));
    widget->AnimateProgress(2);
    game.Frames(60);
    // Halfway through the two seconds. The bar first fills the old tier from 0.5 to 1, so it
    // stands at 0.75 now; the label of the next tier is expected only after the full time.
    EXPECT_NEAR(bar->DisplayedValue(), 0.75, 0.02);
    game.Frames(65);
    EXPECT_TRUE(Shows("60/200"));

    // Both targets are equal, which leaves a tier of width zero; the bar must show full rather
    // than divide by it.
    widget->Now = New<Tiered>(400, 400, 400); // Past the last tier.
    widget->ShowProgress();
    EXPECT_EQ(bar->DisplayedValue(), 1);

    const auto ranged =
        Show<ProgressBar>("{Bar: {template: ui_bar, ProgressBar: {minimumValue: 10, maximumValue: 20}}}");
    // Half of the range 10 to 20 is 15, and the fill of a centred bar then ends at x 0.
    ranged->SetValueNormalized(0.5f, true);
    EXPECT_EQ(ranged->Value(), 15);
    const auto& vertices = ranged->GetComponentInChildren<FilledSlicedImage>()->GetMesh().Vertices;
    EXPECT_NEAR(std::ranges::max(vertices, {}, [](const BatchVertex& each) { return each.Position.x; }).Position.x, 0,
                0.01);
}

TEST_F(Widgets, ABorderedBarIsSlicedAndCutAtItsFillWhateverItsType) {
    // 80 pixels with borders of 20: the middle runs from u 0.25 to 0.75. The bar is 100 wide, from x -50.
    const auto sprite = New<Sprite>(std::make_shared<Texture>(80, 40));
    sprite->Border = {20, 0, 20, 0};
    // Keeping the sprite's 2:1 aspect would narrow the image to 80 by 40, and a simple image would
    // not be sliced; the bar must ignore both settings and cover its full 100.
    const auto bar =
        Show<FilledSlicedImage>("{Bar: {rect: [100, 40], FilledSlicedImage: {type: Simple, preserveAspect: true}}}");
    bar->SetSprite(sprite);
    struct Case {
        float fill;
        int origin;
        size_t quads;
        float fromX, toX, edgeU;
    };
    // Columns beyond the cut are dropped, three quads each. A fill of 0.1 is 10 units, half the
    // left border, so u ends at 10/80 = 0.125; from the right it starts at 1 - 0.125 = 0.875. A
    // fill of 0.5 is 50 units: the border of 20 and 30 of the 60 in the middle, so u is 0.25 + 0.5
    // * 0.5 = 0.5. A fill of 0.0005 is too thin to draw.
    for (const Case& each : {Case{1, 0, 9, -50, 50, 1},
                             {0.1f, 0, 3, -50, -40, 0.125f},
                             {0.5f, 0, 6, -50, 0, 0.5f},
                             {0.1f, 1, 3, 40, 50, 0.875f},
                             {0.0005f, 0, 0, 0, 0, 0}}) {
        bar->SetFillAmount(each.fill);
        bar->SetFillOrigin(each.origin);
        const auto& vertices = bar->GetMesh().Vertices;
        ASSERT_EQ(vertices.size(), each.quads * 4) << each.fill;
        if (vertices.empty())
            continue;
        const auto byX = [](const BatchVertex& vertex) { return vertex.Position.x; };
        const BatchVertex& left = std::ranges::min(vertices, {}, byX);
        const BatchVertex& right = std::ranges::max(vertices, {}, byX);
        EXPECT_NEAR(left.Position.x, each.fromX, 0.01f) << each.fill;
        EXPECT_NEAR(right.Position.x, each.toX, 0.01f) << each.fill;
        // The cut edge is on the right for origin 0 and on the left for origin 1.
        EXPECT_NEAR((each.origin == 0 ? right : left).Uv.x, each.edgeU, 0.001f) << each.fill;
    }
}

TEST_F(Widgets, HiddenTextDoesNotComeBack) {
    const auto text = Show<FadingText>("{Text: {template: ui_label, FadingText: {label: $}}}");
    text->FadeToAlpha(1, 1);
    // Hiding has to cancel the fade that has just begun; left running, it would raise the alpha
    // again within the frames below.
    text->HideText();
    game.Frames(30);
    EXPECT_EQ(text->GetComponent<TextLabel>()->Alpha(), 0);
}

TEST_F(Widgets, AGradientShowsNewColoursAtOnce) {
    const auto image =
        Show<Image>("{Plate: {rect: [100, 100], Image: , GradientImageEffect: {gradientType: Vertical}}}");
    // Reading the mesh here builds it with the old colours. No frame passes before the next read,
    // so the new colours must reach the mesh without waiting for an update.
    EXPECT_EQ(image->GetMesh().Vertices[0].Color, Color32(Colors::Black));
    image->GetComponent<GradientImageEffect>()->ApplyColors({1, 0, 0, 1}, Colors::Black);
    EXPECT_EQ(image->GetMesh().Vertices[0].Color, Color32(255, 0, 0, 255));
    EXPECT_EQ(image->GetMesh().Vertices[1].Color, Color32(Colors::Black));
}

TEST_F(Widgets, ATurnInStepsKeepsThePaceOfASmoothOneAndMovesEveryThirdFrame) {
    const auto stepped =
        Show<UIRotate>("{Rays: {rect: [100, 100], UIRotate: {degreesPerSecond: 60, stepsPerSecond: 20}}}");
    const auto smooth = Show<UIRotate>("{Rays: {rect: [100, 100], UIRotate: {degreesPerSecond: 60}}}");
    const auto angle = [](const Ref<UIRotate>& rays) { return rays->GetTransform().LocalEulerAngles().z; };
    std::vector<float> seen;
    for (int frame = 0; frame < 6; ++frame) {
        game.Frames(1);
        seen.push_back(angle(stepped));
    }
    // 60 frames a second: the smooth one turns a degree a frame, the stepped one three degrees every third frame.
    EXPECT_NEAR(seen[0], seen[1], 1e-3f);
    EXPECT_NEAR(seen[3], seen[4], 1e-3f);
    // The steps fall on the third and sixth frames, three degrees each, so after six frames both
    // versions have turned by 6. The absolute value leaves the direction of the turn out of the
    // check.
    EXPECT_NEAR(std::abs(seen[5] - seen[2]), 3, 0.01f);
    EXPECT_NEAR(seen[5], angle(smooth), 0.01f);
    game.Frames(54);
    EXPECT_NEAR(angle(stepped), angle(smooth), 0.01f) << "after a second";
}

TEST_F(Widgets, ContentStaysInsideTheSafeArea) {
    const auto safe = Show<SafeAreaAnchoring>("{}");
    Screen::SetSize(1080, 2340);
    Screen::SetSafeArea(PixelRect{0, 60, 1080, 2180});
    // The bottom margin is 60 and the top one 2340 - 60 - 2180 = 100. Mirroring applies the larger
    // to both ends: 100/2340 = 0.0427 at the bottom and 1 - 0.0427 = 0.9573 at the top.
    safe->verticalAnchoring = SafeAreaAnchoringType::AnchorMirrored;
    game.Frames(1);
    EXPECT_NEAR(safe->GetRectTransform().AnchorMin().y, 0.0427, 0.0001);
    EXPECT_NEAR(safe->GetRectTransform().AnchorMax().y, 0.9573, 0.0001);
    Screen::SetSafeArea({});
}

} // namespace

// Counts the flights it is told of, and notes each icon's share of the amount as that icon
// despawns.
struct TallyingListener : FlyingSpriteListener {
    void HandleOperationAdded(FlyingSpriteOperation& operation) override {
        ++Flights;
        operation.OnSpriteDespawned.Add(
            this, [this](Ref<FlyingSpriteOperation> flight) { Raises.push_back(flight->AmountPerSpawn()); });
    }

    int Flights = 0;
    std::vector<int> Raises;
};
VORN_REFLECT(TallyingListener, FlyingSpriteListener) {}

namespace {

TEST_F(Widgets, CoinsFlyAsIconsThatShareTheAmount) {
    const auto counter = Show<TallyingListener>("{Counter: {rect: {anchor: top}, TallyingListener: "
                                                "{destinations: [{rewardType: Currency, rewardID: Coins, root: $}]}}}");
    game.Frames(1);
    // The pairs in the table below are amounts and icon counts: from 1 coin one icon flies, from
    // 100 five. 250 coins therefore fly as five icons worth 50 each.
    FlyingSpriteController& flying = *UIManager::Instance()->FlyingSprite;
    // What the main scene hands it.
    flying.Initialize({{Assets::Load<FlyingSprite>("flying_coin"), RewardType::Currency, "Coins", {{1, 1}, {100, 5}}}});
    const auto claim = [&](int coins) {
        flying.TriggerFlyingSprite({RewardType::Currency, "Coins", coins}, flying.GetTransform());
    };
    const auto inTheAir = [&] { return flying.GetComponentsInChildren<FlyingSprite>().size(); };
    claim(0);
    EXPECT_EQ(counter->Flights, 0);

    claim(250);
    game.Frames(3);
    // The icons start one after another: one is up after 3 frames, five after 24, and by frame 84
    // all of them have delivered their share.
    EXPECT_EQ(inTheAir(), 1u);
    game.Frames(21);
    EXPECT_EQ(inTheAir(), 5u);
    game.Frames(60);
    EXPECT_THAT(counter->Raises, ElementsAre(50, 50, 50, 50, 50));

    claim(250);
    game.Frames(10);
    // The target goes while icons are still on their way; they must vanish too instead of flying
    // on towards a destroyed object.
    DestroyImmediate(&counter->Owner());
    game.Frames(10);
    EXPECT_EQ(inTheAir(), 0u);
}

TEST_F(Widgets, AFlyingCoinWobblesAsWidelyAtTheEndAsAtTheStart) {
    Show<TallyingListener>("{Counter: {rect: {anchor: top}, TallyingListener: "
                           "{destinations: [{rewardType: Currency, rewardID: Coins, root: $}]}}}");
    game.Frames(1);
    FlyingSpriteController& flying = *UIManager::Instance()->FlyingSprite;
    flying.Initialize({{Assets::Load<FlyingSprite>("flying_coin"), RewardType::Currency, "Coins", {{100, 5}}}});
    EngineRandom::Seed(5);
    flying.TriggerFlyingSprite({RewardType::Currency, "Coins", 250}, flying.GetTransform());
    std::map<const FlyingSprite*, std::vector<float>> tilts; // Of each icon, in degrees, a frame at a time.
    for (int frame = 0; frame < 180; ++frame) {
        game.Frames(1);
        for (const auto& icon : flying.GetComponentsInChildren<FlyingSprite>()) {
            // Icons marked Done are left out. The remainder turns an angle of 350 into -10, so
            // tilts to either side are measured from upright.
            if (!icon->Done)
                tilts[&*icon].push_back(std::abs(std::remainder(icon->GetTransform().LocalEulerAngles().z, 360.0f)));
        }
    }
    ASSERT_EQ(tilts.size(), 5u);
    float widestLate = 0;
    // Looks at the last three tenths of each icon's frames, so 50 frames give the final 15. The
    // icon pointers only tell the lists apart and are not followed, since the icons may be gone by
    // now.
    for (const auto& [icon, tilt] : tilts)
        widestLate =
            std::max(widestLate, *std::max_element(tilt.end() - static_cast<long>(tilt.size() * 3 / 10), tilt.end()));
    EXPECT_GT(widestLate, 30) << "the wobble died away towards the counter";
}

TEST_F(Widgets, APictureOfAModelGetsANewTextureOnlyWhenBothSidesChange) {
    const Ref<RenderImage> image = Show<RenderImage>("{Preview: {rect: [200, 200], RenderImage: }}");
    const Ref<Camera> camera = SceneObject::Create("Preview camera")->AddComponent<Camera>();
    image->SetCamera(camera);
    image->SetTarget(SceneObject::Create("Model"));
    const auto drawn = [&] {
        game.Frames(1);
        EXPECT_EQ(camera->CommandBuffers().size(), 1u);
        const Shared<RenderTexture>& target = camera->CommandBuffers().front()->Target;
        return glm::ivec2(target->Width(), target->Height());
    };
    EXPECT_EQ(drawn(), glm::ivec2(256, 256));
    // Sides are rounded up to a power of two: 200 gives 256 and 400 gives 512. At 400 by 200 only
    // the width would change, so the old texture stays; at 400 by 400 and at 64 by 128 both sides
    // differ and a new one is made.
    for (const auto& [size, texture] : {std::pair(glm::vec2(400, 200), glm::ivec2(256, 256)),
                                        {glm::vec2(400, 400), glm::ivec2(512, 512)},
                                        {glm::vec2(64, 128), glm::ivec2(64, 128)}}) {
        image->GetRectTransform().SetSize(size);
        image->SetDirty();
        EXPECT_EQ(drawn(), texture) << size.x << " x " << size.y;
    }
}

TEST_F(Widgets, APictureDrawnForAFewFramesStartsThemAgainOnEnablingOnlyIfAskedTo) {
    for (const bool restart : {true, false}) {
        const Ref<RenderImage> image =
            Show<RenderImage>(std::string("{Preview: {rect: [64, 64], RenderImage: ") +
                              "{renderOneFrame: true, setDirtyOnEnable: " + (restart ? "true" : "false") + "}}}");
        const Ref<Camera> camera = SceneObject::Create("Preview camera")->AddComponent<Camera>();
        image->SetCamera(camera);
        image->SetTarget(SceneObject::Create("Model"));
        game.Frames(1);
        EXPECT_EQ(camera->CommandBuffers().size(), 1u);
        game.Frames(25);
        EXPECT_TRUE(camera->CommandBuffers().empty()) << "drawn for its frames, then kept";

        image->SetEnabled(false);
        image->SetEnabled(true);
        game.Frames(3);
        // Three frames after enabling, a restarted picture is still being drawn, so renderOneFrame
        // lasts longer than a single frame. Without the restart the finished picture is kept and
        // the camera gets no new work.
        EXPECT_EQ(camera->CommandBuffers().size(), restart ? 1u : 0u) << "restart " << restart;
    }
}

using StateSwitching = EngineTest;

TEST_F(StateSwitching, TakesTheFirstOfANameAndFallsBackToTheFirstStateWhenTheCurrentOneGoes) {
    const auto root = SceneObject::Create("Root");
    const auto panel = SceneObject::Create("Panel", &root->GetTransform());
    const auto badge = SceneObject::Create("Badge", &root->GetTransform());
    StateSwitcher& switcher = *root->AddComponent<StateSwitcher>();
    switcher.AddTarget(panel);
    // A state records where the targets stand when it is added, so the panel has to be moved
    // first.
    const auto captureAt = [&](float x, std::string name) {
        panel->GetTransform().SetLocalPosition({x, 0, 0});
        switcher.AddState(std::move(name));
    };
    captureAt(1, "open");
    captureAt(2, "open");
    captureAt(3, "closed");
    switcher.AddTarget(badge); // never captured: switching leaves it alone
    badge->GetTransform().SetLocalPosition({9, 0, 0});
    const auto panelX = [&] { return panel->GetTransform().LocalPosition().x; };

    // Two states share this name, captured at 1 and at 2, and a switch by name must take the
    // earlier one. The later one is then reached by its id.
    switcher.SwitchState(std::string("open"));
    EXPECT_EQ(panelX(), 1);
    EXPECT_EQ(badge->GetTransform().LocalPosition().x, 9);
    switcher.SwitchStateUsingID(switcher.States()[1].StateID());
    EXPECT_EQ(panelX(), 2);
    // An unknown name and a null state are both ignored and leave the panel where it was.
    switcher.SwitchState(std::string("missing"));
    switcher.SwitchState(static_cast<const StateSwitcher::State*>(nullptr));
    EXPECT_EQ(panelX(), 2);

    switcher.SwitchState(&switcher.States()[2]);
    const std::string closed = switcher.CurrentStateID();
    // Index 1 is deleted twice on purpose. The first time it is the second open state, and the
    // current one is unaffected. The closed state then moves down to index 1, so the second
    // deletion removes the current state, and the switcher applies the first one, which puts the
    // panel back at 1.
    switcher.DeleteState(switcher.States()[1]);
    EXPECT_EQ(switcher.CurrentStateID(), closed);
    switcher.DeleteState(switcher.States()[1]);
    EXPECT_EQ(switcher.CurrentStateID(), switcher.States()[0].StateID());
    EXPECT_EQ(panelX(), 1);
    // The target's own captures go with the states: three were taken and two removed.
    ASSERT_EQ(switcher.Targets()[0].States().size(), 1u);
}

} // namespace

} // namespace VORN::Tarnox
