/*
 * Plays the achievements screens through scripted taps in a launched game: a finished tier is
 * collected by opening a bag, and its reward is paid at the last tap. The tests of the bag first
 * finish the tier by reporting progress to AchievementSystem, then open the tab and step through
 * the reward view with Play, whose waits place each check at a known moment of the animation. The
 * last test swaps the social provider and counts the tab's rows.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "foundation/common/SystemProvider.h"
#include "game_support/FakeSocialProvider.h"
#include "game_support/GameTest.h"
#include "meta/events/achievements/AchievementSystem.h"
#include "meta/events/achievements/AchievementsManager.h"
#include "meta/events/achievements/screens/AchievementRewardSlice.h"
#include "meta/events/achievements/screens/AchievementsStatusOverview.h"
#include "records/economy/WalletModel.h"
#include "records/events/AchievementsModel.h"
#include "records/events/MissionsModel.h"
#include "services/accounts/AuthManager.h"
#include "ui/scrolling/UIRecycleScrolling.h"

#include <gmock/gmock.h>

namespace VORN::Tarnox {
namespace {

class AchievementScreens : public GameTest {
protected:
    AchievementScreens() {
        LaunchReturning();
        Play("wait-view ui_main_menu_view");
    }
    static int Keys() { return Profile().Wallet->GetCurrency(CurrencyType::Keys); }
    /// The missions screen's achievements tab, after the first visit.
    void OpenTab() {
        // Set before the view opens, so that it opens as on a later visit. The frames after each
        // step let the screen settle before the next tap.
        Profile().Missions->HasVisitedMissionsScreen = true;
        Play("open ui_missions_view\nframes 30\ntap AchievementsTab\nframes 30");
    }
};

TEST_F(AchievementScreens, OnlyTheLastTapOfTheBagCollectsTheTierOnce) {
    const auto system = SystemProvider::Instance()->GetSystem<AchievementSystem>();
    ASSERT_TRUE(system);
    // 5 keys picked up finish the first tier, whose reward is 2 keys. The balance is read after
    // this, so that the comparison covers the collecting alone.
    system->UpdateAchievementProgress(AchievementData::PickupKeys, 5, false,
                                      AchievementSystem::AchievementSaveOption::SaveIfComplete);
    const int before = Keys();
    OpenTab();
    // The first Press squeezes the bag, and 1.6 seconds later it is open with nothing paid. The
    // Press in the next script is the one that pays.
    Play("tap Collect\nwait-view ui_achievement_reward_view\nframes 10\ntap Press\nwait 1.6");
    EXPECT_EQ(Keys(), before) << "squeezing and opening the bag pays nothing";
    Play("expect-text +2\ntap Press\nwait-view ui_missions_view\nframes 30");
    EXPECT_EQ(Keys(), before + 2);
    // The tier is kept both by the manager and in the profile, and both must move to 1.
    EXPECT_EQ(AppManagers::Achievements().GetAchievement(AchievementData::PickupKeys)->CurrentTier, 1);
    EXPECT_EQ(Profile().Achievements->GetByType(AchievementData::PickupKeys)->Tier, 1);
}

/// The reward's name, tier and amount come with the end of the bag's open clip (0.45 s), not at a fixed time after it.
TEST_F(AchievementScreens, TheRewardShowsAsTheBagsOpenClipEnds) {
    SystemProvider::Instance()->GetSystem<AchievementSystem>()->UpdateAchievementProgress(
        AchievementData::PickupKeys, 5, false, AchievementSystem::AchievementSaveOption::SaveIfComplete);
    OpenTab();
    // At 60 frames a second 12 frames are 0.2 s, within the 0.45 s of the clip. The 30 frames
    // further down bring it to 0.7 s, past its end.
    Play("tap Collect\nwait-view ui_achievement_reward_view\nframes 10\ntap Press\nframes 12");
    const std::vector<Ref<AchievementRewardSlice>> slices = Scene::FindComponents<AchievementRewardSlice>();
    ASSERT_EQ(slices.size(), 1u);
    const AchievementRewardSlice& slice = *slices.front();
    const Transform& texts = *slice.GetTransform().Find("Canvas/Root/Safe/Texts");
    EXPECT_EQ(slice.State(), AchievementRewardSlice::ScreenState::OpeningBag);
    EXPECT_FALSE(texts.Owner().ActiveSelf()) << "the bag is still opening";

    Play("frames 30");
    EXPECT_NE(slice.State(), AchievementRewardSlice::ScreenState::OpeningBag) << "0.7 s: the clip has ended";
    EXPECT_TRUE(texts.Owner().ActiveSelf());
    Play("expect-text +2\nexpect-text Tap to continue");
}

TEST_F(AchievementScreens, TheCanOutOfTheBagComesInAFlashOfLightThatStaysBehindIt) {
    SystemProvider::Instance()->GetSystem<AchievementSystem>()->UpdateAchievementProgress(
        AchievementData::PickupKeys, 5, false, AchievementSystem::AchievementSaveOption::SaveIfComplete);
    OpenTab();
    Play("tap Collect\nwait-view ui_achievement_reward_view\nframes 10");
    const auto shownCans = [] {
        const auto controller = Assets::Load<AnimatorController>("achievement_can_shine_controller");
        std::vector<Ref<Animator>> cans = Scene::FindComponents<Animator>();
        // A can is recognised by its animator controller, compared by pointer. This relies on
        // Assets::Load giving the same instance that the scene uses.
        std::erase_if(cans, [&](const Ref<Animator>& can) { return can->Controller().get() != controller.Get(); });
        return cans;
    };
    EXPECT_TRUE(shownCans().empty()) << "no can before the bag opens";

    Play("tap Press\nframes 6");
    EXPECT_TRUE(shownCans().empty()) << "the can waits for the bag to open far enough";
    // With the 6 frames before, this is about 0.95 s after the tap: the can is there and still in
    // Show. Another 1.5 s later it has gone on to Glow and its shine has grown.
    Play("wait 0.85");
    const auto cans = shownCans();
    ASSERT_EQ(cans.size(), 1u);
    const Transform& shine = *cans[0]->GetTransform().Find("Shine");
    EXPECT_TRUE(cans[0]->CurrentState().IsName("Show"));
    const float early = shine.LocalScale().x;
    EXPECT_GT(early, 0);
    Play("wait 1.5");
    EXPECT_TRUE(cans[0]->CurrentState().IsName("Glow"));
    EXPECT_GT(shine.LocalScale().x, early);
}

TEST_F(AchievementScreens, LeavingTheRewardViewGrantsNothing) {
    const auto system = SystemProvider::Instance()->GetSystem<AchievementSystem>();
    system->UpdateAchievementProgress(AchievementData::PickupKeys, 5, false,
                                      AchievementSystem::AchievementSaveOption::SaveIfComplete);
    const int before = Keys();
    OpenTab();
    Play("tap Collect\nwait-view ui_achievement_reward_view\nframes 10");
    // Leaves before the bag is touched. No keys are paid, and the goal stays reached, so the tier
    // is still there to be collected.
    Play("tap Exit\nwait-view ui_missions_view\nframes 30");
    EXPECT_EQ(Keys(), before);
    EXPECT_TRUE(AppManagers::Achievements().GetAchievement(AchievementData::PickupKeys)->IsGoalReached());
}

TEST_F(AchievementScreens, WhileFacebookIsNotAllowedItsAchievementsLeaveTheTab) {
    struct BarredFacebook : FakeFacebook {
        bool IsAllowed() const override { return false; }
    };
    AppManagers::Auth().SocialIntegration.Register(New<FakeFacebook>());
    OpenTab();
    const Ref<AchievementsStatusOverview> tab = Scene::FindComponent<AchievementsStatusOverview>();
    const Ref<UIRecycleScrolling> list = tab ? tab->GetComponentInChildren<UIRecycleScrolling>() : nullptr;
    ASSERT_TRUE(tab && list);
    const auto& all = AppManagers::Achievements().AllAchievements();
    // Counted from the data, so the test does not depend on a fixed number; with none, the
    // subtraction below would show nothing.
    const auto facebook = std::ranges::count_if(all, [](const auto& each) { return each->RequiresFacebook(); });
    ASSERT_GT(facebook, 0) << "the shipped data has achievements of friends";
    tab->UpdatePanel();
    EXPECT_EQ(tab->GetNumberOfChildren(*list), std::ssize(all));

    // Takes the place of the provider registered above; UpdatePanel then counts the rows anew.
    AppManagers::Auth().SocialIntegration.Register(New<BarredFacebook>());
    tab->UpdatePanel();
    EXPECT_EQ(tab->GetNumberOfChildren(*list), std::ssize(all) - facebook);
    EXPECT_EQ(std::ssize(AppManagers::Achievements().AllAchievements()), std::ssize(all)) << "only the tab hides them";
}

} // namespace
} // namespace VORN::Tarnox
