/*
 * Checks the leaderboard's rules directly on its manager, without a server: the order of rivals
 * and player, the milestones still ahead, and the coins paid for a friend's runs. The tests set
 * the profile's values first and then read the manager's answers, the wallet and the stored run
 * counts.
 */
#include "game_support/GameTest.h"
#include "meta/social/LeaderboardsManager.h"
#include "records/challenges/TopRunModel.h"
#include "records/economy/RewardItemData.h"
#include "records/economy/WalletModel.h"
#include "records/profile/UserStatsModel.h"
#include "services/accounts/social/FriendsManager.h"

namespace VORN::Tarnox {
namespace {

using namespace testing;

class Leaderboards : public GameTest {
protected:
    void SetUp() override {
        LaunchReturning();
        FinishStartUp();
    }

    // Turns each player into a line such as "Pax 100000", with "me" for the player, so order, name
    // and score are compared together.
    static std::vector<std::string> Rows(const std::vector<Shared<LeaderboardMetaPlayer>>& players) {
        std::vector<std::string> rows;
        for (const auto& player : players)
            rows.push_back(Format("{0} {1}", player->IsMe ? "me" : player->Name, player->Highscore));
        return rows;
    }
};

TEST_F(Leaderboards, WithoutFriendsTheBuiltInRivalsStandAroundThePlayer) {
    Profile().Stats->Highscore = 20000;
    LeaderboardsManager& boards = AppManagers::Leaderboards();
    EXPECT_THAT(Rows(boards.GetLeaderboardsPlayers(true)),
                ElementsAre("Juno 250000", "Pax 100000", "Mika 40000", "me 20000", "Otto 15000", "Lulu 5000"));

    Milestones milestones;
    // The run's 60,000 beats the best of 20,000, so only the rivals at 250,000 and 100,000 remain
    // as milestones.
    boards.GetRunMilestones(milestones, 60000);
    ASSERT_EQ(milestones.size(), 2u) << "Only rivals above the better of the best and the run so far";
    EXPECT_EQ(milestones[0]->Target, 250000);
    EXPECT_EQ(milestones[1]->MilestoneType, MilestoneType::Leaderboard);
    EXPECT_EQ(boards.GetNextMilestone(40000)->Name, "Pax") << "A rival at exactly the score is not next";
    EXPECT_EQ(boards.GetNextMilestone(300000), nullptr);
}

TEST_F(Leaderboards, AFriendsRunsPayOnceForEachTenAndAreThenCounted) {
    LeaderboardsManager& boards = AppManagers::Leaderboards();
    FriendMetaPlayer bob;
    bob.uid = "bob";
    // Twelve runs with none collected pass the ten that are needed. Collecting pays one reward and
    // stores all 12, so no runs are left to collect.
    bob.Runs = 12;
    int counted = 0;
    boards.CollectedCoinsFromFriend.Add(this, [&](int coins) { counted += coins; });
    const int64_t before = Profile().Wallet->GetCurrency(CurrencyType::Coins);

    ASSERT_TRUE(bob.IsReadyToCollect(boards.FriendRunsNeeded()));
    boards.CollectFriendRun(bob);
    EXPECT_THAT(counted, AllOf(Ge(250), Le(349)));
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Coins), before + counted);
    EXPECT_FALSE(bob.IsReadyToCollect(boards.FriendRunsNeeded()));
    EXPECT_EQ(Profile().TopRun->GetFriendRuns("bob"), 12);
    // The reward varies within 250 to 349, both ends included, so it is drawn many times.
    for (int i = 0; i < 200; ++i)
        EXPECT_THAT(LeaderboardsManager::GetCollectReward()->Value, AllOf(Ge(250), Le(349)));
}

} // namespace
} // namespace VORN::Tarnox
