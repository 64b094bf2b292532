#include "foundation/common/SystemProvider.h"
#include "game_support/GameTest.h"
#include "meta/events/achievements/AchievementSystem.h"
#include "meta/events/achievements/AchievementsManager.h"
#include "records/economy/WalletModel.h"
#include "records/events/AchievementsModel.h"
#include "records/events/MissionsModel.h"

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
        Profile().Missions->HasVisitedMissionsScreen = true;
        Play("open ui_missions_view\nframes 30\ntap AchievementsTab\nframes 30");
    }
};

TEST_F(AchievementScreens, OnlyTheLastTapOfTheBagCollectsTheTierOnce) {
    const auto system = SystemProvider::Instance()->GetSystem<AchievementSystem>();
    ASSERT_TRUE(system);
    system->UpdateAchievementProgress(AchievementData::PickupKeys, 5, false,
                                      AchievementSystem::AchievementSaveOption::SaveIfComplete);
    const int before = Keys();
    OpenTab();
    Play("tap Collect\nwait-view ui_achievement_reward_view\nframes 10\ntap Press\nwait 1.6");
    EXPECT_EQ(Keys(), before) << "squeezing and opening the bag pays nothing";
    Play("expect-text +2\ntap Press\nwait-view ui_missions_view\nframes 30");
    EXPECT_EQ(Keys(), before + 2);
    EXPECT_EQ(AppManagers::Achievements().GetAchievement(AchievementData::PickupKeys)->CurrentTier, 1);
    EXPECT_EQ(Profile().Achievements->GetByType(AchievementData::PickupKeys)->Tier, 1);
}

TEST_F(AchievementScreens, LeavingTheRewardViewGrantsNothing) {
    const auto system = SystemProvider::Instance()->GetSystem<AchievementSystem>();
    system->UpdateAchievementProgress(AchievementData::PickupKeys, 5, false,
                                      AchievementSystem::AchievementSaveOption::SaveIfComplete);
    const int before = Keys();
    OpenTab();
    Play("tap Collect\nwait-view ui_achievement_reward_view\nframes 10");
    Play("tap Exit\nwait-view ui_missions_view\nframes 30");
    EXPECT_EQ(Keys(), before);
    EXPECT_TRUE(AppManagers::Achievements().GetAchievement(AchievementData::PickupKeys)->IsGoalReached());
}

} // namespace
} // namespace VORN::Tarnox
