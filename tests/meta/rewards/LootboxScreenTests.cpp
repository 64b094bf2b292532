/*
 * Plays runs that collect boxes, then opens the boxes on their screen and checks its states
 * against the clock. A pickup lands in the wallet's queue, the box screen takes boxes out of that
 * queue one by one, and the end-of-run view follows when it is empty. Most timings are relative to
 * the release that opens a box, so the order of Release and Wait calls is what each test measures.
 * The last test needs no screen and compares the listed contents of two loot tables.
 */
#include "content/gamedata/GameDataManager.h"
#include "engine/scene/Scene.h"
#include "game_support/GameTest.h"
#include "meta/menus/rewards/OpenLootboxSlice.h"
#include "meta/rewards/screens/LootBoxContentPopupSlice.h"
#include "meta/rewards/screens/VisualLootEntryWidget.h"
#include "records/economy/LootBoxData.h"
#include "records/economy/LootBoxDataCollection.h"
#include "records/economy/LootTableData.h"
#include "records/economy/WalletModel.h"

namespace VORN::Tarnox {
namespace {

using State = OpenLootboxSlice::ScreenState;

class LootboxScreen : public GameTest {
protected:
    void SetUp() override {
        LaunchReturning();
        FinishStartUp();
        Play("wait-view ui_main_menu_view\nframes 30");
    }

    // Null while no box screen is open, which the waiting conditions below rely on.
    static Ref<OpenLootboxSlice> Screen() { return Scene::FindComponent<OpenLootboxSlice>(); }
    static int Pending() { return static_cast<int>(Profile().Wallet->LootboxQueue.UnopenedLootBoxes.size()); }

    /// A run that picks up these boxes, and its end up to the box screen.
    void RunWith(const std::vector<std::string>& pickups) {
        // The pickups are raised as events while the run is playing, so no box has to be reached
        // on the track. Leaving goes through the pause view and its dialog, where Negative is the
        // button that quits.
        Play("tap PlayButton\nwait-state Playing");
        for (const std::string& channel : pickups)
            Play("raise " + channel);
        Play("back\nwait-view ui_pause_view\nframes 20\ntap QuitButton\nwait-view ui_dialog_window_popup_view\nframes "
             "20\ntap Negative");
        // The condition does work of its own: it taps the high score screen away whenever that one
        // is in front. The check that there is no box screen yet keeps it from tapping once the
        // boxes have come. Waiting for ClosedBox matters because the tests release the box
        // straight afterwards.
        Game->WaitUntil("the box screen", [this] {
            if (Game->Tree().find("\"ContinueButton\"") != std::string::npos && !Screen())
                Play("wait 2.5\ntap ContinueButton"); // A new high score comes first.
            return Screen() && Screen()->State() == State::ClosedBox;
        });
        Play("wait-view ui_open_lootbox_view");
    }

    /// Presses and releases the box, and steps `seconds` of the screen's clock.
    void Release() { Play("drag Touch 0 1"); }
    // Rounds to the nearest frame, as cutting off could lose one when the product falls just short
    // of a whole number.
    void Wait(double seconds) { Game->Frames(static_cast<int>(std::lround(seconds * Driver::FramesPerSecond))); }
};

TEST_F(LootboxScreen, ThreeBoxesOfARunOpenInTurnOnOneScreenSuperFirst) {
    RunWith({"MysteryBoxPickedUp", "MysteryBoxPickedUp", "SuperMysteryBoxPickedUp"});
    ASSERT_EQ(Pending(), 3);
    // The super box was picked up last, yet it is the first to be shown.
    EXPECT_EQ(Screen()->LootBox()->ID, "super_mystery_box");
    const Ref<OpenLootboxSlice> screen = Screen();

    for (int box = 0; box < 3; ++box) {
        SCOPED_TRACE(box);
        ASSERT_EQ(Screen(), screen); // The same screen brings the next box in.
        Release();
        EXPECT_EQ(Pending(), 2 - box); // Out of the queue, and paid, at the release.
        // Counted from the release, the box is still opening at 0.9 s, open at 1.1 s and done at
        // 1.4 s.
        Wait(0.9);
        EXPECT_EQ(Screen()->State(), State::OpeningBox);
        Wait(0.2);
        EXPECT_EQ(Screen()->State(), State::OpenBox);
        Wait(0.3);
        EXPECT_EQ(Screen()->State(), State::Done);
        Release(); // Too soon: taps are taken 0.3 s after the hint.
        EXPECT_EQ(Screen()->State(), State::Done);
        Wait(0.3);
        Release();
    }
    Play("wait-view ui_end_run_view");
    EXPECT_EQ(Pending(), 0);
}

TEST_F(LootboxScreen, TheBoxThrowsItsOwnLidOffOnTheBeatOfItsSound) {
    Play("grant LootBox super_mystery_box 1\nwait-view ui_open_lootbox_view");
    Game->WaitUntil("the closed box", [] { return Screen() && Screen()->State() == State::ClosedBox; });
    Ref<Transform> lid;
    for (const Ref<Transform>& part : Screen()->GetComponentsInChildren<Transform>())
        if (part->Name() == "Lid")
            lid = part;
    ASSERT_TRUE(lid);
    // The resting height is the reference: at 0.25 s the lid has not moved at all, and at 0.4 s it
    // is more than one unit above it.
    const float closed = lid->LocalPosition().y;
    Release();
    Wait(0.25);
    EXPECT_FLOAT_EQ(lid->LocalPosition().y, closed);
    Wait(0.15);
    EXPECT_GT(lid->LocalPosition().y, closed + 1);
}

TEST_F(LootboxScreen, AReleaseFromPointSixAfterOpeningDoublesThePace) {
    RunWith({"MysteryBoxPickedUp"});
    Release();
    Wait(0.3);
    Release(); // Nothing yet.
    Wait(0.4);
    Release(); // 0.7 s: twice as fast from here.
    // 0.7 s at the usual pace and 0.2 s at double pace come to 1.1 s of opening, when the first
    // test finds the box open. Without the speed-up only 0.9 s would have passed, and the state
    // would still be OpeningBox.
    Wait(0.2);
    EXPECT_EQ(Screen()->State(), State::OpenBox);
}

TEST_F(LootboxScreen, ABoxThatTheGameDataDoesNotKnowIsDroppedAndTheScreenStillCloses) {
    RunWith({"MysteryBoxPickedUp"});
    // Behind the mystery box, where it would be brought in next.
    Profile().Wallet->AddPendingLootBox(
        New<PendingLootboxItem>(PendingLootboxItem{.LootboxID = "no_such_box", .Priority = 5}));
    ASSERT_EQ(Pending(), 2);
    Release();
    // 1.7 s is the sum of the waits in the first test, 0.9 + 0.2 + 0.3 + 0.3, so the next release
    // is taken. It ends the known box, and the unknown one must leave the queue without holding
    // the screen open.
    Wait(1.7);
    Release();
    Play("wait-view ui_end_run_view");
    EXPECT_EQ(Pending(), 0);
}

// The game's Tuesday is Terrific Tuesday's, whose jackpot takes the place of the usual one.
TEST_F(LootboxScreen, TheMysteryBoxListsItsContentsByRarityWithEachRewardsShare) {
    // Each line reads as name, range and share, with the type's name standing in where an entry
    // has no ID. The expected shares add up to 100%, so a change to one of them has to be balanced
    // by others.
    const auto table = GameDataManager::Instance().LootBoxes()->GetLootBoxData("mystery_box")->LootTable();
    std::vector<std::string> lines;
    for (const LootTableVisualEntry& line : LootTableVisualizationHelper::GetLootTableVisualization(*table))
        lines.push_back(Format("{0} {1}-{2} {3}", line.ID.empty() ? EnumName(line.Type) : line.ID, line.Min, line.Max,
                               VisualLootEntryWidget::FormatChance(line.Chance)));
    EXPECT_THAT(lines,
                testing::ElementsAre("Coins 150-500 40.8%", "Hoverboards 1-3 15%", "HeadStarts 1-1 5%",
                                     "ScoreBoosters 1-1 4%", "Coins 800-1500 9%", "Keys 1-2 6%", "Token 1-2 18.98%",
                                     "TrophySet1 1-1 0.6%", "TrophySet2 1-1 0.6%", "Coins 250000-250000 0.02%"));
    // The super box's big coins are no rarity of the jackpot's, whose line would else read 5000-500000.
    const auto super = GameDataManager::Instance().LootBoxes()->GetLootBoxData("super_mystery_box")->LootTable();
    // The list is reused, and the mystery box's ten lines would otherwise stand before these.
    lines.clear();
    for (const LootTableVisualEntry& line : LootTableVisualizationHelper::GetLootTableVisualization(*super))
        lines.push_back(Format("{0} {1}-{2} {3}", line.ID.empty() ? EnumName(line.Type) : line.ID, line.Min, line.Max,
                               VisualLootEntryWidget::FormatChance(line.Chance)));
    EXPECT_THAT(lines,
                testing::ElementsAre("Coins 1000-2500 36%", "Hoverboards 4-8 11%", "HeadStarts 2-3 8%",
                                     "ScoreBoosters 2-3 7%", "Coins 5000-5000 6%", "Keys 3-6 12.7%", "Token 3-5 17%",
                                     "TrophySet1 1-1 1%", "TrophySet2 1-1 1%", "Coins 500000-500000 0.3%"));
    // Two decimals at most, and no trailing zeros: a third gives 33.33%, an eighth 12.5%.
    EXPECT_EQ(VisualLootEntryWidget::FormatChance(1.0f / 3), "33.33%");
    EXPECT_EQ(VisualLootEntryWidget::FormatChance(0.125f), "12.5%");
}

} // namespace
} // namespace VORN::Tarnox
