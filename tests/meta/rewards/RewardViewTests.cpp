/*
 * Checks how rewards are matched to views and how a batch of them is shown one screen at a time,
 * using small views and a reward system written as assets by the fixture. Each screen that opens
 * notes its reward's ID in a list shared by all of them, and closing it brings up the next. The
 * end is reported when the last screen closes, or at once when no reward has a view. Handlers for
 * the end are taken when a batch starts, so they have to be added before the call that shows it.
 */
#include "engine/assets/Assets.h"
#include "meta/rewards/BaseRewardSlice.h"
#include "meta/rewards/RewardSliceStateInfo.h"
#include "meta/rewards/RewardViewSystem.h"
#include "meta/rewards/ShowLootboxViewUIFeedback.h"
#include "meta/rewards/ShowRewardViewUIFeedback.h"
#include "records/economy/ProductData.h"
#include "ui/ScreenTest.h"

namespace VORN::Tarnox {

/// Notes what it was given; its close button closes it as a reward screen does.
class TestRewardSlice final : public BaseRewardSlice {
public:
    // A screen opened without a reward is noted as "", so that it still counts in the list.
    void SetData(const RewardSliceStateInfo& stateInfo) override {
        Shown.push_back(stateInfo.RewardData ? stateInfo.RewardData->ID : "");
    }
    // Static because the screens are created by the navigation and the tests hold none of them. It
    // outlives a test, which is why the fixture clears it.
    static inline std::vector<std::string> Shown;

private:
    VORN_REFLECTED;
};

VORN_REFLECT(TestRewardSlice, BaseRewardSlice) {}

namespace {

using testing::ElementsAre;

class RewardViews : public ScreenTest {
protected:
    // Writes three views, each with a slice that has a Close button, and a system that maps
    // rewards to them. Currency appears in two default pairs and in a rule for EndRun, so the
    // tests can tell which entry wins. The files must be written before the system is loaded from
    // them.
    RewardViews() {
        TestRewardSlice::Shown.clear();
        std::string views, slices;
        for (const std::string name : {"coins", "trophy", "special"}) {
            views += "reward_" + name + ": {base: ui_popup_view_base, sliceConfigList: reward_" + name + "_slice}, ";
            slices += "reward_" + name +
                      "_slice: {template: ui_popup, TestRewardSlice: ,"
                      " children: {$Close: {VORNButton: {onClick: $/.CloseView}}}}, ";
        }
        Author("test_reward_views.assets.yaml", "{" + views + "}");
        Author("test_reward_slices.templates.yaml", "{" + slices + "}");
        Author("test_reward_system.asset.yaml",
               "{type: RewardViewSystem,"
               " defaultViews: [{rewardType: Currency, viewConfig: reward_coins},"
               "                {rewardType: Trophy, viewConfig: reward_trophy},"
               "                {rewardType: Currency, viewConfig: reward_trophy}],"
               " customViewRules: [{rewardType: Currency, placement: EndRun, viewConfig: reward_special}]}");
        system = Assets::Load<RewardViewSystem>("test_reward_system");
        // This handler stays for later batches too: tests that show two batches one after the
        // other see the count reach 2.
        system->OnLastRewardShown.Add([this] { ++ends; });
        Open("home");
    }

    static Shared<RewardItemData> Coins(int value) { return New<RewardItemData>(RewardType::Currency, "Coins", value); }

    /// Closes the screen on top and waits for the navigation to settle on `next`.
    void Close(const std::string& next) {
        Tap("Close");
        game.WaitForView(next);
        game.Frames(2);
    }

    Ref<RewardViewSystem> system;
    int ends = 0;
};

// Currency at EndRun meets the custom rule. At Store no rule fits, and the first Currency pair
// wins over the later one that names the trophy view. A city is in neither list and gives an empty
// name.
TEST_F(RewardViews, RulesGoBeforePairsAndTheFirstMatchWins) {
    EXPECT_EQ(system->GetRewardView(RewardType::Currency, RewardPlacement::EndRun), "reward_special");
    EXPECT_EQ(system->GetRewardView(RewardType::Currency, RewardPlacement::Store), "reward_coins");
    EXPECT_EQ(system->GetRewardView(RewardType::Trophy, RewardPlacement::EndRun), "reward_trophy");
    EXPECT_EQ(system->GetRewardView(RewardType::City, RewardPlacement::Default), "");
}

TEST_F(RewardViews, ABatchShowsItsScreensInTurnAndEndsOnceAfterTheLast) {
    // Four rewards give three screens, as the city has no view and is passed over.
    system->ShowMultipleRewardViews({Coins(500), New<RewardItemData>(RewardType::City, "bali"),
                                     New<RewardItemData>(RewardType::Trophy, "cup"), Coins(7)},
                                    RewardPlacement::Store);
    int lateEnds = 0;
    system->OnLastRewardShown.Add([&] { ++lateEnds; }); // Too late for this batch.
    game.WaitForView("reward_coins");
    EXPECT_TRUE(system->IsDisplaying());
    Close("reward_trophy");
    Close("reward_coins");
    // All but the last screen have been closed, and the end has not come yet.
    EXPECT_EQ(ends, 0);
    Close("home");
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(lateEnds, 0);
    EXPECT_THAT(TestRewardSlice::Shown, ElementsAre("Coins", "cup", "Coins"));
    EXPECT_FALSE(system->IsDisplaying());
}

// Both ends come inside the call, with no frame run in between: first for a reward without a view,
// then for a product without items.
TEST_F(RewardViews, WithNothingToShowTheEndComesAtOnce) {
    system->ShowMultipleRewardViews({New<RewardItemData>(RewardType::City, "bali")}, RewardPlacement::Store);
    EXPECT_EQ(ends, 1);

    ProductData empty;
    empty.ProductType = ProductType::CurrencyPack;
    system->ShowRewardViewForProduct(empty, RewardPlacement::Store, {}, RewardOrigin::Shop);
    EXPECT_EQ(ends, 2);
}

TEST_F(RewardViews, AProductShowsItsFirstItemUnlessItIsABundle) {
    ProductData pack;
    pack.ProductType = ProductType::CurrencyPack;
    pack.Items = {Coins(100), New<RewardItemData>(RewardType::Trophy, "cup")};
    system->ShowRewardViewForProduct(pack, RewardPlacement::Store, {}, RewardOrigin::Shop);
    game.WaitForView("reward_coins");
    Close("home");
    EXPECT_EQ(ends, 1);

    // The same two items as before, but as a bundle both get a screen. The list of shown IDs runs
    // on over both calls, hence "Coins" twice before "cup".
    pack.ProductType = ProductType::Bundle;
    system->ShowRewardViewForProduct(pack, RewardPlacement::Store, {}, RewardOrigin::Shop);
    game.WaitForView("reward_coins");
    Close("reward_trophy");
    Close("home");
    EXPECT_EQ(ends, 2);
    EXPECT_THAT(TestRewardSlice::Shown, ElementsAre("Coins", "Coins", "cup"));
}

TEST_F(RewardViews, ASecondBatchClosesTheShownScreenAndTakesOverTheEnd) {
    // Only the first coins are on screen when the second batch arrives. The waiting coins are not
    // lost: they come next and the trophy after them, three screens in all.
    system->ShowMultipleRewardViews({Coins(1), Coins(2)}, RewardPlacement::Store);
    game.WaitForView("reward_coins");
    game.Frames(2);
    int secondEnds = 0;
    system->OnLastRewardShown.Add([&] { ++secondEnds; });
    system->ShowMultipleRewardViews({New<RewardItemData>(RewardType::Trophy, "cup")}, RewardPlacement::Store);
    game.WaitForView("reward_coins"); // The second coins, in a new screen.
    game.Frames(2);
    Close("reward_trophy");
    Close("home");
    // Two batches but one end: the first batch does not report its own, and the handler added in
    // between is run with the second.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(secondEnds, 1);
    EXPECT_THAT(TestRewardSlice::Shown, ElementsAre("Coins", "Coins", "cup"));
}

TEST_F(RewardViews, AScreenShownAtOnceClosesByGoingBackAndRunsTheEndTakenWhenItOpened) {
    const auto context = system->ShowRewardView(*Coins(5), RewardPlacement::EndRun);
    ASSERT_TRUE(context);
    game.WaitForView("reward_special");
    // A reward without a view returns nothing and leaves the open screen alone, which can still be
    // closed as usual.
    EXPECT_FALSE(system->ShowRewardView(RewardItemData(RewardType::City, "bali"), RewardPlacement::EndRun));
    Close("home");
    EXPECT_EQ(ends, 1);
}

// Needs no game: OnDone must run within Execute, since no frame follows that could run it later.
TEST(RewardFeedback, AnEmptyListEndsTheStepAtOnce) {
    const auto step = New<ShowRewardViewUIFeedback>(RewardList{});
    bool done = false;
    step->OnDone.Add([&] { done = true; });
    step->Execute();
    EXPECT_TRUE(done);
}

} // namespace
} // namespace VORN::Tarnox
