/*
 * Checks how milestones measure what is left and which of them a run puts next. The first test
 * needs no launched game: it feeds points and coins to a bare session and watches the providers
 * that listen to it. The others launch the game and ask the run manager for the next milestone of
 * the default group, once for the daily challenge's tiers and once for the coin meter. Those two
 * change challenges or configuration before tapping play, so that the run starts with the changed
 * data.
 */
#include "content/gamedata/GameDataManager.h"
#include "game_support/GameTest.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/Milestone.h"
#include "records/challenges/RewardTierData.h"
#include "records/run/RunConfigurationData.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/RunSessionData.h"
#include "runner/session/RunVariableMilestoneProvider.h"

namespace VORN::Tarnox {
namespace {

// Builds a milestone without a challenge behind it. The base is what was counted before this
// session, so a base of 800 with a target of 1000 leaves 200 to earn. The type is set last, after
// the parameter has been assigned.
Shared<Milestone> Goal(int64_t target, ChallengeSuccessParameter parameter,
                       ChallengeSuccessBehaviour behaviour = ChallengeSuccessBehaviour::SingleRun, int64_t base = 0) {
    auto milestone = New<Milestone>();
    milestone->Target = target;
    milestone->Base = base;
    milestone->SuccessParameter = parameter;
    milestone->SuccessBehaviour = behaviour;
    milestone->SetTypeFromParameter();
    return milestone;
}

TEST(Milestones, AProviderFollowsItsOwnStatisticAndStopsOnceReached) {
    RunSessionData session;
    const auto onBoard = MilestoneProviderFactory::GetProvider(
        Goal(1000, ChallengeSuccessParameter::ScoreOnBoard, ChallengeSuccessBehaviour::Sum, 800), session);
    const auto coins = MilestoneProviderFactory::GetProvider(Goal(30, ChallengeSuccessParameter::Coins), session);
    int reached = 0, updates = 0;
    onBoard->OnMilestoneReached.Add([&] { ++reached; });
    onBoard->OnMilestoneUpdated.Add([&] { ++updates; });
    std::vector<bool> toggles;
    onBoard->OnToggle.Add([&](bool active) { toggles.push_back(active); });
    // Both providers listen to the same session, which lets the test show that points on the board
    // move one and leave the other alone.
    onBoard->StartListening();
    coins->StartListening();
    session.Initialize();
    onBoard->Initialize();

    session.AddPoints(500); // On foot: the board's count stays.
    EXPECT_EQ(onBoard->GetCurrent(), 800);
    EXPECT_EQ(onBoard->GetDifference(), 200);
    session.SetHoverboardActive(true);
    // 800 + 199.5 = 999.5 is still short of 1000: a fraction is not rounded up to the target. The
    // next half point reaches it exactly.
    session.AddPoints(199.5f);
    EXPECT_FALSE(onBoard->IsReached());
    session.AddPoints(0.5f);
    EXPECT_TRUE(onBoard->IsReached());
    EXPECT_EQ(reached, 1);
    // Kept to show that the 100 points added afterwards raise no further update.
    const int updatesWhenReached = updates;
    session.AddPoints(100); // It no longer listens.
    EXPECT_EQ(updates, updatesWhenReached);
    EXPECT_EQ(onBoard->GetDifference(), 0); // Past the target, never below 0.
    EXPECT_EQ(toggles.back(), true);

    EXPECT_EQ(coins->GetDifference(), 30); // Points are not coins.
    // Exactly the target is enough; the total need not go past it.
    session.AddCoins(30);
    EXPECT_TRUE(coins->IsReached());
    EXPECT_EQ(coins->GetAnalyticsReviveType(), "");
}

/// The shipped daily challenge, 1,000/3,000/6,000, on the tests' weekday.
class RunMilestones : public GameTest {};

TEST_F(RunMilestones, TheDailyTiersAreTheRunsNextMilestonesAndTheReviveScreenNamesThem) {
    LaunchReturning();
    Play("wait-view ui_main_menu_view\nframes 30");
    const auto daily = AppManagers::Challenges().GetChallenge("dailyChallenge");
    ASSERT_TRUE(daily);
    daily->Requirements->Progress = nullptr; // Counts in whichever city the run is.
    std::vector<int64_t> completed;
    // Points may complete milestones of other challenges too, so the list keeps the daily
    // challenge's targets alone.
    AppManagers::CoreRunner().OnMilestoneCompleted.Add(this, [&](const Shared<Milestone>& milestone) {
        if (milestone->ChallengeID == "dailyChallenge")
            completed.push_back(milestone->Target);
    });
    Play("seed 1\ntap PlayButton\nwait-state Playing");
    CoreRunnerManager& runner = AppManagers::CoreRunner();
    // Gives -1 when there is no next milestone or when another challenge leads the group, so
    // either case fails the comparison with a tier's target.
    const auto next = [&] {
        const auto provider = runner.GetNextMilestone("default");
        return provider && provider->data->ChallengeID == "dailyChallenge" ? provider->data->Target : -1;
    };
    EXPECT_EQ(next(), 1000);
    // 1200 lies between the first two tiers, so one tier completes and the next is 3000.
    runner.RunSessionData.AddPoints(1200);
    EXPECT_EQ(next(), 3000);
    EXPECT_EQ(completed, std::vector<int64_t>{1000});

    // A fresh provider for the same milestone, made after the points were added and never told to
    // listen. No frame is played in between, so its hint must name 3000 - 1200 = 1,800.
    const auto provider =
        MilestoneProviderFactory::GetProvider(runner.GetNextMilestone("default")->data, runner.RunSessionData);
    EXPECT_EQ(provider->GetAnalyticsReviveType(), "dailyChallenge");
    EXPECT_THAT(provider->GetLocalizedReviveHintDescription(),
                testing::HasSubstr("Only 1,800 more for the next reward"));
    EXPECT_EQ(provider->GetLocalizedReviveHintHeadline(), "So close!");
}

// The coin meter's tiers are put on the points' scale at the run configuration's rate for coins, times the base
// multiplier, so that they take their place among the score milestones.
TEST_F(RunMilestones, CoinMilestonesCountAtTheRunConfigurationsRate) {
    LaunchReturning();
    Play("wait-view ui_main_menu_view\nframes 30");
    RunConfigurationData& configuration = *GameDataManager::Instance().RunConfiguration();
    EXPECT_EQ(configuration.GetConvertionRateToPoints(CurrencyType::Coins), 2); // as a coin scores
    // Set before the run starts, and different from the shipped 2, so that a rate fixed elsewhere
    // in the code would not pass.
    configuration.ConversationRate["Coins"]["Points"] = 5;
    // With the daily's tiers reached, whose score milestones would come first, the meter leads the default group.
    const auto daily = AppManagers::Challenges().GetChallenge("dailyChallenge");
    for (const Shared<RewardTierData>& tier : daily->GetCurrentRewards())
        tier->State = RewardState::Claimed;
    // The elite challenge is optional, so it may be null here.
    if (daily->EliteChallenge)
        daily->EliteChallenge->Unlocked = true;
    const float multiplier = static_cast<float>(AppManagers::ScoreMultiplier().BaseMultiplierSum());
    Play("seed 1\ntap PlayButton\nwait-state Playing");
    const auto next = AppManagers::CoreRunner().GetNextMilestone("default");
    ASSERT_TRUE(next);
    ASSERT_EQ(next->data->ChallengeID, "dailyCoinMeter"); // 100 coins, nearer than any rival's score
    EXPECT_FLOAT_EQ(next->data->ConvertionRate, 5 * multiplier);
    // Repeats the conversion in float and cuts off the fraction at the end. With a base multiplier
    // of 1, 100 coins stand at 100 * 5 * 1 = 500 points; with 3, at 1500.
    EXPECT_EQ(next->data->ConvertedTarget,
              static_cast<int64_t>(static_cast<float>(next->data->Target) * 5 * multiplier));
}

} // namespace
} // namespace VORN::Tarnox
