/*
 * Drives the achievements end to end on a started profile: progress goes in through the run system
 * or straight through the profile, the manager hands out the current achievement objects and pays
 * collected tiers, and the wallet and the saved state are read back. Game data is replaced before
 * Start, and the manager and the profile are used after it. A test that loads the run system calls
 * Cleanup on it once its checks are done.
 */
#include "content/gamedata/GameDataManager.h"
#include "engine/assets/Assets.h"
#include "game_support/MetaTest.h"
#include "meta/crew/BoardsManager.h"
#include "meta/events/EventChannelAchievement.h"
#include "meta/events/achievements/Achievement.h"
#include "meta/events/achievements/AchievementSystem.h"
#include "meta/events/achievements/AchievementsManager.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/crew/BoardsInventoryModel.h"
#include "records/economy/WalletModel.h"
#include "records/events/AchievementDataCollection.h"
#include "records/events/AchievementState.h"
#include "records/events/AchievementsModel.h"
#include "records/events/TrophiesModel.h"

#include <gmock/gmock.h>

namespace VORN::Tarnox {
namespace {

using Save = AchievementSystem::AchievementSaveOption;

/// The shipped achievements on a new profile.
class Achievements : public MetaTest {
protected:
    static AchievementsManager& Manager() { return AppManagers::Achievements(); }
    int Keys() const { return Profile->Wallet->GetCurrency(CurrencyType::Keys); }
    // The reference points into the object that the manager holds at this moment. A rebuild of the
    // list puts another object in its place, so tests call this again after each step instead of
    // keeping the result.
    Achievement& Get(std::string_view type) const {
        const auto achievement = Manager().GetAchievement(type);
        EXPECT_TRUE(achievement) << type;
        return *achievement;
    }
    /// The run system, listening, with the announcements counted.
    Ref<AchievementSystem> System() {
        const auto system = Assets::Load<AchievementSystem>("achievement_system");
        system->Initialize();
        // Types are recorded in the order of the announcements, so a test can check both which
        // achievement was announced and how often.
        Assets::Load<EventChannelAchievement>("AchievementComplete")
            ->AddListener([this](const Shared<Achievement>& achievement) { Announced.push_back(achievement->Type()); });
        return system;
    }

    std::vector<std::string> Announced;
};

TEST_F(Achievements, EveryShippedTypeButTheFacebookOnesHasFourTiersOfKeys) {
    Start();
    const auto& data = GameDataManager::Instance().Achievements()->Achievements;
    EXPECT_FALSE(GameDataManager::Instance().Achievements()->GetData(AchievementData::TopRunBeatFriends));
    for (const auto& definition : data) {
        SCOPED_TRACE(definition->Type);
        // An assertion and not an expectation, because the next line reads the first tier and must
        // not run on an empty list.
        ASSERT_EQ(definition->Tiers.size(), 4u);
        EXPECT_EQ(definition->Tiers[0].Reward->GetCurrencyType(), CurrencyType::Keys);
        // The pointer converts to bool only explicitly, hence the cast. A definition that needs
        // Facebook is expected in the manager just when the profile allows social rewards; the
        // others are expected in either case.
        EXPECT_EQ(static_cast<bool>(Manager().GetAchievement(definition->Type)),
                  !definition->RequiresFacebook() || Profile->AllowsSocialRewards());
    }
}

TEST_F(Achievements, AnAchievementWithoutFourTiersIsLeftOut) {
    // PickupKeys gets one tier and Jackpots four, so the two checks together show that the short
    // definition is dropped on its own and does not take the rest of the list with it.
    Change("achievements", R"({"achievementData": [
        {"type": "PickupKeys", "tiers": [{"goal": 1, "reward": {"type": "Currency", "id": "Keys", "value": 2}}]},
        {"type": "Jackpots", "tiers": [{"goal": 1, "reward": {"type": "Currency", "id": "Keys", "value": 2}},
            {"goal": 2, "reward": {"type": "Currency", "id": "Keys", "value": 5}},
            {"goal": 3, "reward": {"type": "Currency", "id": "Keys", "value": 10}},
            {"goal": 4, "reward": {"type": "Currency", "id": "Keys", "value": 20}}]}]})");
    Start();
    EXPECT_FALSE(Manager().GetAchievement("PickupKeys"));
    EXPECT_TRUE(Manager().GetAchievement("Jackpots"));
}

TEST_F(Achievements, ATierPaysOnceEvenWhenTheListIsRebuiltMeanwhile) {
    Start();
    const auto system = System();
    const int before = Keys();
    system->UpdateAchievementProgress(AchievementData::PickupKeys, 5, false, Save::SaveIfComplete);
    EXPECT_THAT(Announced, testing::ElementsAre("PickupKeys"));
    // Sharing ownership keeps the old object alive after the manager has replaced it, which is
    // what a reward view does while it is open.
    const Shared<Achievement> shown = Manager().GetAchievement(AchievementData::PickupKeys);

    // New game data arrives while the reward view holds the old object.
    GameDataManager::Instance().OnGameDataProcessed.Raise();
    EXPECT_NE(Manager().GetAchievement(AchievementData::PickupKeys), shown);
    // Both calls pass the replaced object. The first pays the first tier's 2 keys and moves the
    // tier from 0 to 1; the second has to see that this tier is already paid, or the wallet would
    // rise by more than 2.
    Manager().CollectAchievement(*shown);
    Manager().CollectAchievement(*shown);
    EXPECT_EQ(Keys(), before + 2);
    EXPECT_EQ(Get(AchievementData::PickupKeys).CurrentTier, 1);
    EXPECT_EQ(Profile->Achievements->GetByType(AchievementData::PickupKeys)->Tier, 1) << "saved";

    // The next tier counts again from 0; a jump past its goal completes it without a banner.
    system->UpdateAchievementProgress(AchievementData::PickupKeys, 25, false, Save::SaveIfComplete);
    EXPECT_EQ(Announced.size(), 1u);
    EXPECT_TRUE(Get(AchievementData::PickupKeys).IsGoalReached());
    system->Cleanup();
}

TEST_F(Achievements, AFinishedAchievementReloadsAsFull) {
    Start();
    // Tier counts the tiers already collected, so 4 of four leaves none to work on. The trophies
    // are emptied as well, to give TrophySet1 a known ratio of 0 beside the full one.
    Profile->Achievements->Achievements = {
        New<AchievementState>(AchievementState{.Type = "Jackpots", .Progress = 25, .Tier = 4})};
    Profile->Trophies->TrophiesEarned.clear();
    // The state was swapped behind the manager's back; raising the load event makes it read the
    // profile again.
    AppManagers::Profiles().OnProfileLoaded.Raise(*Profile);
    EXPECT_TRUE(Get("Jackpots").IsAchievementCompleted());
    EXPECT_EQ(Manager().GetProgressRatio(Get("Jackpots")), 1);
    EXPECT_EQ(Manager().GetProgressRatio(Get("TrophySet1")), 0);
    const int before = Keys();
    Manager().CollectAchievement("Jackpots");
    EXPECT_EQ(Keys(), before) << "a finished achievement pays nothing more";
}

TEST_F(Achievements, ATrophySetCountsWhenCompleteAndIsGivenUpWhenCollected) {
    Start();
    const auto system = System();
    const auto set = Manager().GetTrophySet("trophyset1");
    ASSERT_TRUE(set);
    // No progress call is made here: adding the trophies to the profile is enough to reach the
    // goal, and the whole set gives one announcement, not one for each trophy.
    for (const std::string& trophy : set->Targets)
        Profile->Trophies->AddTrophy(trophy);
    EXPECT_TRUE(Get("TrophySet1").IsGoalReached());
    EXPECT_THAT(Announced, testing::ElementsAre("TrophySet1"));
    Manager().CollectAchievement("TrophySet1");
    // Collecting takes the set's trophies out of the profile, so the next tier starts from none of
    // them.
    EXPECT_EQ(Profile->Trophies->CountEarnedTrophies(set->Targets), 0);
    EXPECT_EQ(Get("TrophySet1").CurrentTier, 1);
    system->Cleanup();
}

TEST_F(Achievements, TheOwnedBoardsCountAtEachGrantWithoutARunSystem) {
    Start();
    // Counted afresh at each check, because the grant below may change the number of boards; the
    // test thus holds whatever a new profile owns.
    const auto owned = [this] { return static_cast<int>(Profile->Boards->OwnedBoards.size()); };
    EXPECT_EQ(Get(AchievementData::OwnBoards).Progress, owned());
    AppManagers::Boards().AddBoardOrUpgrade(BoardUpgradeIdentifier::FromID("prism"), RewardOrigin::Shop);
    EXPECT_EQ(Get(AchievementData::OwnBoards).Progress, owned());
    EXPECT_EQ(Profile->Achievements->GetByType(AchievementData::OwnBoards)->Progress, owned()) << "saved";
}

TEST_F(Achievements, ScoreWithoutCoinsKeepsTheBestRunUntilACoin) {
    Start();
    const auto system = System();
    // Two runs with a reset between them: 3000, then 1000. Progress keeps the larger, 3000, while
    // SingleRunProgress starts again and ends at 1000.
    system->UpdateAchievementProgress(AchievementData::ScoreNoCoinsSingleRun, 3000, false, Save::SkipSave);
    system->ResetAchievementProgress(AchievementData::ScoreNoCoinsSingleRun);
    system->UpdateAchievementProgress(AchievementData::ScoreNoCoinsSingleRun, 1000, false, Save::SkipSave);
    EXPECT_EQ(Get(AchievementData::ScoreNoCoinsSingleRun).Progress, 3000);
    EXPECT_EQ(Get(AchievementData::ScoreNoCoinsSingleRun).SingleRunProgress, 1000);
    system->Cleanup();
}

} // namespace
} // namespace VORN::Tarnox
