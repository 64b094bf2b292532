/*
 * Follows challenges through their life in ChallengeManager: built from the game data, counted by
 * runs, unlocked, claimed and replaced once over, with paid access, stages and the elite part on
 * the way. State lives in the profile (instances, wallet, seen popups) and in the loaded game
 * data, and tests edit both directly to reach a situation quickly. Time moves only by SetTime or
 * by shifting an instance's dates. Tests that count runs begin with Play, which lifts the city
 * requirement; the others begin with Start.
 */
#include "content/gamedata/GameDataManager.h"
#include "core/Text.h"
#include "game_support/MetaTest.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/ChallengeStateInfo.h"
#include "meta/challenges/ChallengeUIHelper.h"
#include "meta/challenges/TopRunManager.h"
#include "meta/challenges/TravelingStateInfo.h"
#include "meta/crew/AvailableCharacter.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/economy/PurchaseError.h"
#include "meta/economy/PurchaseEventData.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "profile/ProfileManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/analytics/DataConsentModel.h"
#include "records/challenges/ChallengeDataCollection.h"
#include "records/challenges/ChallengeModel.h"
#include "records/challenges/ChallengeRequirements.h"
#include "records/challenges/ChallengeRunResult.h"
#include "records/challenges/TopRunModel.h"
#include "records/economy/WalletModel.h"
#include "records/menus/UISeenModel.h"
#include "records/requirements/RequirementsFactory.h"
#include "records/run/RunHint.h"
#include "records/time/AppTime.h"
#include "json/JsonApi.h"

#include <cstdlib>
#include <ctime>
#include <gmock/gmock.h>
#include <optional>

namespace VORN::Tarnox {
namespace {

using testing::ElementsAre;

/// The shipped challenges, on a day long after their launch.
class Challenges : public MetaTest {
protected:
    // The clock is set before any test calls Start, because the instances built there take their
    // dates from it.
    Challenges() { SetTime("2026-06-20T10:00"); }

    /// Starts the game. No route is loaded here, so each challenge's city counts as the one that runs are in.
    void Play() {
        // Start comes first, since the instances exist only afterwards. The requirement is cleared
        // on these instances alone: one that is rebuilt or loaded later has it again, and a test
        // must clear it once more before its runs count.
        Start();
        for (const auto& instance : Manager().GetAllChallenges())
            instance->Requirements->Progress = nullptr;
    }

    static ChallengeManager& Manager() { return AppManagers::Challenges(); }
    // For ids that must exist; ask the manager directly to check that one is absent. The reference
    // does not keep the instance alive, so a test that needs it beyond a rebuild holds the shared
    // pointer.
    static ChallengeInstanceData& Get(std::string_view id) {
        const auto instance = Manager().GetChallenge(id);
        EXPECT_TRUE(instance) << id;
        return *instance;
    }
    static std::vector<int> Scores(const ChallengeInstanceData& instance) {
        std::vector<int> scores;
        for (const auto& tier : instance.RewardTiers)
            scores.push_back(tier->RequiredScore);
        return scores;
    }
    // Makes a tier claimable without a run, leaving the score as it was.
    void Unlock(ChallengeInstanceData& instance, int tier) {
        instance.RewardTiers[tier]->State = RewardState::Unclaimed;
    }
    int Keys() const { return Profile->Wallet->GetCurrency(CurrencyType::Keys); }
    // Counts the run locally and submits nothing.
    static void Run(int64_t score, int coins = 0) {
        ChallengeRunResult run;
        run.Score = score;
        run.Coins = coins;
        Manager().UpdateLocalChallengeProgress(run);
    }
    // In the lists compared below, 0 is a tier not yet reached, 1 one waiting to be claimed and 10
    // a claimed one.
    static std::vector<int> States(const ChallengeInstanceData& instance) {
        std::vector<int> states;
        for (const auto& tier : instance.RewardTiers)
            states.push_back(static_cast<int>(tier->State));
        return states;
    }
};

TEST_F(Challenges, BuildsTheDaysInstancesFromTheShippedData) {
    Start();
    std::vector<std::string> ids;
    for (const auto& instance : Manager().GetAllChallenges())
        ids.push_back(instance->ChallengeID);
    // The order is part of the check, as other tests take "the first" challenge from this list.
    EXPECT_THAT(ids, ElementsAre("dailyCoinMeter", "dailyChallenge", "city_newyork", "city_bali", "city_bali_crew",
                                 "city_newyork_board"));

    const ChallengeInstanceData& daily = Get("dailyChallenge");
    EXPECT_THAT(Scores(daily), ElementsAre(1000, 3000, 6000));
    // The instance starts at the day's midnight, not at ten o'clock when the game was started.
    EXPECT_EQ(daily.StartDate.Ticks(), DateTime(2026, 6, 20, 0, 0, 0).Ticks());
    EXPECT_EQ(daily.EndDate, daily.StartDate.AddHours(24));
    EXPECT_EQ(daily.RelatedChallenge, "dailyCoinMeter");
    EXPECT_EQ(daily.TargetCity, "default");
    ASSERT_TRUE(daily.EliteChallenge);
    EXPECT_EQ(daily.EliteChallenge->UnlockingValue, 6000);
    // Elite scores may differ from the base by a tenth either way and are multiples of 500. The
    // lower bound gives 500 more for the rounding, so a base of 12000 may come out between 10300
    // and 13200.
    for (const auto& [tier, base] : {std::pair(0, 8000), {1, 12000}, {2, 20000}}) {
        const int score = daily.EliteChallenge->RewardTiers[tier]->RequiredScore;
        EXPECT_EQ(score % 500, 0);
        EXPECT_GE(score, base * 0.9 - 500);
        EXPECT_LE(score, base * 1.1);
    }
    EXPECT_EQ(Get("dailyCoinMeter").GetHighestGroupId(), 2);
    EXPECT_TRUE(Get("city_bali").IsStagedChallenge());
    ASSERT_TRUE(Get("city_bali_crew").Requirements);
    EXPECT_TRUE(Get("city_bali_crew").Requirements->HasRequiredCharacters()); // Played with a crew member.
    EXPECT_EQ(Get("city_newyork_board").SuccessParameter, ChallengeSuccessParameter::ScoreOnBoard);

    EXPECT_EQ(Manager().GetChallengeInTargetCity("BALI").get(), &Get("city_bali"));
    EXPECT_FALSE(Manager().GetChallengeInTargetCity("paris"));
    EXPECT_THAT(Manager().GetActiveMainChallenges(), testing::SizeIs(5)); // The meter is the daily one's.
    EXPECT_TRUE(Manager().IsRelatedChallenge(Get("dailyCoinMeter")));
    // -1 says that no challenge has anything to claim, as no run has been played.
    EXPECT_EQ(Manager().GetFirstUnclaimedOrReadyChallengeIndex(), -1);
}

// The crew lists refresh as the profile loads before the challenges do, which build on what the cities and the
// multipliers make of it; a member that only a newly built challenge offers is listed all the same.
TEST_F(Challenges, ACrewMemberOfferedOnlyByANewChallengeIsListedAtOnce) {
    const std::string shop = Section("shop").Serialize();
    // Guards the replacement below: if the shop's text changed, nothing would be replaced, riff
    // would stay on sale, and the test would no longer show what it is for.
    ASSERT_NE(shop.find(R"("frost","riff"])"), std::string::npos);
    Change("shop", Replace(shop, R"("frost","riff"])", R"("frost"])")); // Riff is left to the crew challenge.
    Start();

    ASSERT_TRUE(Manager().GetChallenge("city_bali_crew"));
    const Shared<AvailableCharacter> riff = AppManagers::Characters().GetCharacter("riff");
    ASSERT_TRUE(riff) << "listed as soon as the profile is loaded";
    EXPECT_EQ(riff->Availability, ItemAvailability::Challenge);
}

// A crew challenge passes if, for characters and for boards alike, it asks for none or for at
// least one that the new player owns or may try.
TEST_F(Challenges, ANewPlayerCanRunEveryCrewChallengeWithARunnerOrBoardHeHasOrMayTry) {
    Start();
    int crews = 0;
    for (const auto& instance : Manager().GetAllChallenges()) {
        const ChallengeRequirements* requirements = instance->Requirements.get();
        if (!requirements || !requirements->HasRequiredItems())
            continue;
        ++crews;
        // An empty list means no requirement of that sort and counts as playable. The last
        // argument is a pointer to a member function, called on this instance's requirements.
        const auto playable = [&](const std::vector<std::string>& ids, auto owned, auto tryable) {
            return ids.empty() || std::ranges::any_of(ids, [&](const std::string& id) {
                       return owned(id) || (requirements->*tryable)(id);
                   });
        };
        EXPECT_TRUE(playable(
            requirements->GetRequiredCharacters(),
            [](const std::string& id) { return AppManagers::Characters().IsOwned(std::string_view(id)); },
            &ChallengeRequirements::IsTryableCharacter))
            << instance->ChallengeID;
        EXPECT_TRUE(playable(
            requirements->GetRequiredHoverboards(),
            [](const std::string& id) { return AppManagers::Boards().IsOwned(std::string_view(id)); },
            &ChallengeRequirements::IsTryableBoard))
            << instance->ChallengeID;
    }
    // Without this, data holding no crew challenge would let the loop check nothing and still
    // pass.
    EXPECT_GT(crews, 0);
}

// Replacement hangs on two conditions, the end of the instance and nothing left to claim. The
// daily one meets only the first at 00:30, so it stays, while its meter meets both and is
// replaced.
TEST_F(Challenges, KeepsAnInstanceWhileItRunsOrHasRewardsToClaim) {
    Start();
    const ChallengeManager::Instance daily = Manager().GetChallenge("dailyChallenge");
    const DateTime firstStart = daily->StartDate;
    // A second pass on the same day builds nothing.
    EXPECT_FALSE(Manager().BuildFromGameData());
    EXPECT_EQ(Manager().GetChallenge("dailyChallenge"), daily);

    Unlock(*daily, 1);
    Unlock(Get("city_newyork"), 0);
    Get("city_newyork").SunsetPeriodInSeconds = 3600;
    SetTime("2026-06-21T00:30");
    // Ended with a tier to claim: pending, without a sunset for ever.
    EXPECT_EQ(Manager().GetChallenge("dailyChallenge"), daily);
    EXPECT_TRUE(Manager().HasPendingChallenge(Get("dailyChallenge").ChallengeID));
    EXPECT_TRUE(Manager().NeedsToClaimPreviousChallenge(Manager().GetChallenge("dailyChallenge")));
    // The meter ended with nothing to claim, so a new day's meter replaced it.
    EXPECT_EQ(Get("dailyCoinMeter").StartDate.Ticks(), DateTime(2026, 6, 21, 0, 0, 0).Ticks());

    // This was the only thing holding yesterday's instance, so the next pass puts the new day's in
    // its place.
    daily->RewardTiers[1]->State = RewardState::Claimed;
    SetTime("2026-06-21T01:00");
    Manager().HandleGameData();
    EXPECT_EQ(Get("dailyChallenge").StartDate.Ticks(), firstStart.AddDays(1).Ticks());
    EXPECT_NE(Manager().GetChallenge("dailyChallenge"), daily);
}

TEST_F(Challenges, PendingEndsWithTheSunsetPeriod) {
    Start();
    const auto newYork = Manager().GetChallenge("city_newyork");
    Unlock(*newYork, 0);
    newYork->SunsetPeriodInSeconds = 3600;
    // Exactly 3600 seconds past the end, the last moment of the sunset period. One second more,
    // set below, and the unclaimed reward no longer keeps the challenge pending.
    newYork->EndDate = AppCore::Time().ClientLocalTime().AddSeconds(-3600);
    EXPECT_TRUE(Manager().HasPendingChallenge(newYork));
    newYork->EndDate = newYork->EndDate.AddSeconds(-1);
    EXPECT_FALSE(Manager().HasPendingChallenge(newYork));
    // An instance that has not started is not pending, unless a run has counted for it: then the clock or the zone
    // has moved back since, and what it holds is kept.
    newYork->StartDate = newYork->EndDate = AppCore::Time().ClientLocalTime().AddHours(1);
    EXPECT_TRUE(Manager().HasPendingChallenge(newYork));
    // With no tier to claim and no score, a challenge that starts in the future has nothing worth
    // keeping. A score of 10 is enough to make it pending again.
    newYork->RewardTiers[0]->State = RewardState::Locked;
    EXPECT_FALSE(Manager().HasPendingChallenge(newYork));
    newYork->CurrentScore = 10;
    EXPECT_TRUE(Manager().HasPendingChallenge(newYork));
    // An empty pointer is a valid question and answers false.
    EXPECT_FALSE(Manager().HasPendingChallenge(ChallengeManager::Instance()));
}

TEST_F(Challenges, ALoadedProfileLosesWhatTheDataNoLongerHolds) {
    Start();
    auto& all = GameDataManager::Instance().Challenges()->Challenges;
    std::erase_if(all, [](const auto& challenge) { return challenge->Id == "city_bali"; });
    // Raising the event does what a real load would: the manager compares the profile's instances
    // with the data and drops those without a definition.
    AppManagers::Profiles().OnProfileLoaded.Raise(*Profile);
    EXPECT_FALSE(Manager().GetChallenge("city_bali"));
    EXPECT_TRUE(Manager().GetChallenge("city_newyork"));
}

// Both cities are disabled, but only New York has a tier to claim. Bali goes at once, while New
// York is ended by moving its end an hour into the past, which keeps its reward claimable.
TEST_F(Challenges, RetiresADisabledChallenge) {
    Start();
    const auto data = GameDataManager::Instance().Challenges();
    const auto bali = data->GetById("city_bali");
    const auto newYork = data->GetById("city_newyork");
    Unlock(Get("city_newyork"), 0);
    bali->ChallengeEnabled = newYork->ChallengeEnabled = false;
    Manager().HandleGameData();
    EXPECT_FALSE(Manager().GetChallenge("city_bali"));
    ASSERT_TRUE(Manager().GetChallenge("city_newyork")); // Its reward waits to be claimed.
    EXPECT_EQ(Get("city_newyork").EndDate, AppCore::Time().ClientLocalTime().AddHours(-1));
}

TEST_F(Challenges, RelatedChallengesThatNameEachOtherEndTheWalk) {
    Start();
    const auto data = GameDataManager::Instance().Challenges();
    // The daily challenge already names the meter, so this closes a loop. Building and claim
    // checks both follow these links, and each must stop at a challenge it has already visited.
    data->GetById("dailyCoinMeter")->RelatedChallenge = "dailyChallenge";
    Get("dailyCoinMeter").RelatedChallenge = "dailyChallenge";
    // Both are taken out of the profile so that the build below has to make them again rather than
    // find them.
    Profile->Challenge->ChallengeInstances.erase("dailyChallenge");
    Profile->Challenge->ChallengeInstances.erase("dailyCoinMeter");
    EXPECT_TRUE(Manager().BuildChallengeAndRelatedFromGameData("dailyChallenge"));
    EXPECT_TRUE(Manager().GetChallenge("dailyCoinMeter"));
    EXPECT_FALSE(Manager().BuildChallengeAndRelatedFromGameData("nothing"));

    const auto daily = Manager().GetChallenge("dailyChallenge");
    // Both halves of the loop have ended with nothing to claim, so the answer has to be false, and
    // the walk must finish to give it.
    daily->EndDate = daily->StartDate;
    Get("dailyCoinMeter").EndDate = daily->StartDate;
    EXPECT_FALSE(Manager().NeedsToClaimPreviousChallenge(daily));
}

// The keys tell the story: 7 less 5 leaves 2 after two purchase calls, and two refunds bring back
// 7, not 12. A purchase or refund with nothing to act on must leave the wallet alone.
TEST_F(Challenges, PaidAccessIsBoughtOnceAndRefundedOnce) {
    Start();
    ChallengeInstanceData& newYork = Get("city_newyork");
    newYork.ParticipationCost =
        JsonApi::Deserialize<ParticipationCost>(R"({"duration": 2, "cost": {"currencyType": "Keys", "value": 5}})");
    Profile->Wallet->SetCurrency(CurrencyType::Keys, 4);
    EXPECT_EQ(Manager().GetAccessState(newYork), AccessState::PurchaseAccessNotAvailable);
    // Bought anyway, as from a button drawn while the wallet still held enough: nothing is taken, and no access given.
    Manager().PurchaseChallengeAccess(newYork, newYork.ParticipationCost->Cost, 2);
    EXPECT_EQ(Keys(), 4);
    EXPECT_EQ(Manager().GetAccessState(newYork), AccessState::PurchaseAccessNotAvailable);
    Profile->Wallet->SetCurrency(CurrencyType::Keys, 7);
    EXPECT_EQ(Manager().GetAccessState(newYork), AccessState::PurchaseAccessAvailable);
    EXPECT_FALSE(Manager().IsAccessInTargetCityFree("newyork"));

    const auto cost = newYork.ParticipationCost->Cost;
    Manager().PurchaseChallengeAccess(newYork, cost, 2);
    Manager().PurchaseChallengeAccess(newYork, cost, 2);
    EXPECT_EQ(Keys(), 2);
    EXPECT_EQ(Manager().GetAccessState(newYork), AccessState::TravelStarted);
    // The duration is given in hours and the time left in seconds: 2 hours are 7200.
    EXPECT_NEAR(Manager().GetAccessToTargetCityTimeLeft("newyork"), 7200, 1);

    Manager().RefundAccessTransaction(newYork, cost);
    Manager().RefundAccessTransaction(newYork, cost);
    EXPECT_EQ(Keys(), 7);
    // -1 marks that no access is held.
    EXPECT_EQ(newYork.EndAccessTs, -1);

    Manager().PurchaseChallengeAccess(newYork, cost, 2);
    // Settles the purchase. From here on a refund finds nothing pending, so the keys stay spent.
    newYork.ResetPendingTransactions(); // The city loaded.
    Manager().RefundAccessTransaction(newYork, cost);
    EXPECT_EQ(Keys(), 2);
    // Bought at 10:00 for two hours, so one hour is left at 11:00. At 13:00 the access has run
    // out, and the 2 keys left do not cover another 5.
    SetTime("2026-06-20T11:00");
    EXPECT_NEAR(Manager().GetTimeLeftInChallenge(newYork), 3600, 1);
    SetTime("2026-06-20T13:00");
    EXPECT_EQ(Manager().GetAccessState(newYork), AccessState::PurchaseAccessNotAvailable);
    // A city without a challenge has nothing to pay for, so access counts as free, yet there is no
    // access state to report for it.
    EXPECT_TRUE(Manager().IsAccessInTargetCityFree("paris"));
    EXPECT_EQ(Manager().GetAccessState(newYork, "paris"), AccessState::None);
}

// Looking a city up gives its first challenge, here the paid one. If that answer were used for
// each challenge in the city, the free board challenge would be shown as locked behind a price.
TEST_F(Challenges, EachChallengeOfACityIsJudgedByItsOwnAccess) {
    Start();
    // New York holds a paid challenge, first in its city, beside the free board challenge.
    ChallengeInstanceData& paid = Get("city_newyork");
    ChallengeInstanceData& board = Get("city_newyork_board");
    paid.ParticipationCost =
        JsonApi::Deserialize<ParticipationCost>(R"({"duration": 2, "cost": {"currencyType": "Keys", "value": 5}})");
    Profile->Wallet->SetCurrency(CurrencyType::Keys, 0);
    ASSERT_EQ(Manager().GetChallengeInTargetCity("newyork").get(), &paid);
    EXPECT_EQ(Manager().GetAccessState(board, "newyork"), AccessState::FreeAccess);
    // The city is matched whatever its case.
    EXPECT_EQ(Manager().GetAccessState(board, "NewYork"), AccessState::FreeAccess);
    EXPECT_EQ(Manager().GetAccessState(paid, "newyork"), AccessState::PurchaseAccessNotAvailable);
    // A challenge of another city, or one without a city, stands for nothing here: the city's own decides.
    EXPECT_EQ(Manager().GetAccessState(Get("dailyChallenge"), "newyork"), AccessState::PurchaseAccessNotAvailable);
    EXPECT_EQ(Manager().GetAccessState(Get("city_bali"), "newyork"), AccessState::PurchaseAccessNotAvailable);
    EXPECT_EQ(Manager().GetAccessState(board, "paris"), AccessState::None);

    // Bought access shows the time left of the challenge bought, whichever the city finds first.
    Profile->Wallet->SetCurrency(CurrencyType::Keys, 10);
    board.ParticipationCost = paid.ParticipationCost;
    // Takes 5 of the 10 keys and gives access to the board challenge alone. The 5 left are just
    // enough for the other one, which is therefore offered for purchase rather than opened.
    Manager().PurchaseChallengeAccess(board, board.ParticipationCost->Cost, 2);
    EXPECT_EQ(Manager().GetAccessState(board, "newyork"), AccessState::TravelStarted);
    EXPECT_EQ(Manager().GetAccessState(paid, "newyork"), AccessState::PurchaseAccessAvailable);
    EXPECT_NEAR(Manager().GetTimeLeftInChallenge(board), 7200, 1);
}

// The first stage is made of tiers 0 and 1. While they wait to be claimed the challenge is
// disabled, once claimed the next stage is gated by time, and with each tier claimed it is free
// again.
TEST_F(Challenges, AStagedChallengeWaitsForItsStageToBeClaimedThenForItsHour) {
    Start();
    ChallengeInstanceData& bali = Get("city_bali");
    EXPECT_EQ(Manager().GetAccessState(bali), AccessState::FreeAccess);
    Unlock(bali, 0);
    Unlock(bali, 1);
    EXPECT_EQ(Manager().GetAccessState(bali), AccessState::Disabled);
    bali.RewardTiers[0]->State = bali.RewardTiers[1]->State = RewardState::Claimed;
    EXPECT_EQ(Manager().GetAccessState(bali), AccessState::Gated);
    for (const auto& tier : bali.RewardTiers)
        tier->State = RewardState::Claimed;
    EXPECT_EQ(Manager().GetAccessState(bali), AccessState::FreeAccess);
}

// Walks through the queue one challenge at a time. Both a seen popup and a seen FTUE take a
// challenge out of it, and the daily one is not in it.
TEST_F(Challenges, TheStartedPopupPresentsEachCityChallengeInTurnOncePerStart) {
    Start();
    // Sets the clock back to one minute before four hours have passed since the midnight start.
    SetTime("2026-06-20T03:59");
    EXPECT_FALSE(Manager().GetNextChallengeToShow()); // Started under 4 hours ago.
    SetTime("2026-06-20T10:00");
    const auto first = Manager().GetNextChallengeToShow();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->ChallengeID, "city_newyork"); // The daily one is the everyday challenge.
    // Checked right after a challenge was handed out, when less than an hour has gone by since the
    // popup's turn.
    EXPECT_TRUE(RequirementsFactory::Validate(JsonApi::Deserialize<RequirementsCollection>(
                                                  R"({"data": [{"type": "HoursSinceChallengeStartPopup",
                                                     "operator": "Lower", "value": "1"}]})"),
                                              false));
    Profile->UISeen->MarkChallengePopupAsSeen("city_newyork");
    EXPECT_EQ(Manager().GetNextChallengeToShow()->ChallengeID, "city_bali");
    EXPECT_TRUE(Manager().ShouldShowChallengeFTUE(Get("city_bali")));
    Manager().MarkChallengeFTUEAsSeen(Get("city_bali"));
    Manager().MarkChallengeFTUEAsSeen(Get("city_newyork"));
    EXPECT_EQ(Manager().GetNextChallengeToShow()->ChallengeID, "city_bali_crew");
    Manager().MarkChallengeFTUEAsSeen(Get("city_bali_crew"));
    EXPECT_EQ(Manager().GetNextChallengeToShow()->ChallengeID, "city_newyork_board");
    Manager().MarkChallengeFTUEAsSeen(Get("city_newyork_board"));
    EXPECT_FALSE(Manager().GetNextChallengeToShow());
    EXPECT_FALSE(Manager().ShouldShowChallengeFTUE(Get("dailyChallenge")));
}

TEST_F(Challenges, StateInfosAndTitles) {
    Start();
    const auto daily = Manager().GetChallenge("dailyChallenge");
    const auto info = ChallengeStateInfo::From(*daily, Manager().GetChallenge(daily->RelatedChallenge).get(), true);
    EXPECT_EQ(info->ChallengeID, "dailyChallenge");
    EXPECT_EQ(info->ChallengeKind, ChallengeKind::Daily);
    EXPECT_EQ(info->RelatedChallengeKind, ChallengeKind::Meter);
    EXPECT_TRUE(info->accessEnabled);
    EXPECT_EQ(ChallengeStateInfo::From(Get("city_bali"), nullptr, false)->RelatedChallengeKind, ChallengeKind::None);

    EXPECT_EQ(ChallengeUIHelper::GetPopupIconId(Get("city_bali")), "challenge_card_bali");
    EXPECT_EQ(ChallengeUIHelper::GetEventWidgetIconId(Get("city_bali")), "picture_city_bali");
    EXPECT_EQ(ChallengeUIHelper::GetLoadingScreenIconId(Get("city_bali")), "picture_city_bali");
    EXPECT_EQ(ChallengeUIHelper::GetCityIconId("newyork"), "icon_city_newyork_01");
    // No data exists for this id, so the header icon has to come from the target city.
    ChallengeInstanceData unknown;
    unknown.ChallengeID = "nothing";
    unknown.TargetCity = "newyork";
    EXPECT_EQ(ChallengeUIHelper::GetHeaderIconId(unknown), "icon_city_newyork_01");

    // Falls back to the manager's current challenge, so it is empty until one is set.
    TravelingStateInfo travel;
    EXPECT_FALSE(travel.GetTargetChallengeOrDefault());
    Manager().SetCurrentChallenge(Manager().GetChallenge("city_bali"));
    EXPECT_EQ(travel.GetTargetChallengeOrDefault()->ChallengeID, "city_bali");
    EXPECT_TRUE(Get("city_bali").Accessed);
    Manager().DisableCurrentChallenge();
    EXPECT_FALSE(Manager().HasCurrentChallenge());
}

// 3750 passes 1000 and 3000 but not 6000, so two tiers open and the event fires twice. Playing
// 3750 and then 2000 changes nothing, because the daily challenge keeps the best run instead of
// adding runs up.
TEST_F(Challenges, ARunUnlocksTheTiersItReachesAndABestRunCountsOnce) {
    Play();
    int unlocked = 0;
    Manager().OnChallengeRewardUnlocked.Add([&] { ++unlocked; });
    Run(3750);
    const ChallengeInstanceData& daily = Get("dailyChallenge");
    EXPECT_EQ(daily.CurrentScore, 3750);
    EXPECT_THAT(States(daily), ElementsAre(1, 1, 0));
    EXPECT_EQ(unlocked, 2);
    Run(3750);
    Run(2000);
    EXPECT_EQ(daily.CurrentScore, 3750);
    EXPECT_EQ(unlocked, 2);
    // The meter adds up coins; the city challenges count only while played.
    Run(0, 60);
    // The meter adds up instead: 60 and 20 make 80.
    Run(0, 20);
    EXPECT_EQ(Get("dailyCoinMeter").CurrentScore, 80);
    EXPECT_EQ(Get("city_newyork").CurrentScore, 0);
    EXPECT_EQ(Manager().GetFirstUnclaimedOrReadyChallengeIndex(), 0);
}

// Bali adds runs together, but only up to the last score of the current stage. 900 and 500 would
// make 1400 and stop at 1000, so points beyond a stage do not spill into the next.
TEST_F(Challenges, AStagedRunStopsAtItsStagesCapAndCountsOnlyForTheCurrentChallenge) {
    Play();
    // Lists which set is active for each challenge that runs count for now, which changes as soon
    // as a city is entered.
    const auto sets = [] {
        std::vector<std::string> text;
        for (const auto& mapping : Manager().GetChallengeKindActiveSetMapping())
            text.push_back(mapping.ID + "." + mapping.SetsID);
        return text;
    };
    EXPECT_THAT(sets(), ElementsAre("dailyCoinMeter.dailyCoinMeter_01", "dailyChallenge.dailyChallenge_01"));
    const auto bali = Manager().GetChallenge("city_bali");
    Manager().SetCurrentChallenge(bali);
    EXPECT_THAT(sets(), ElementsAre("city_bali.city_bali_stages"));
    Run(900);
    EXPECT_EQ(bali->CurrentScore, 900);
    // Taken between the two runs, the snapshot must keep 900 after the live instance has moved on
    // to 1000.
    Manager().TakeProgressSnapshot();
    Run(500);
    EXPECT_EQ(bali->CurrentScore, 1000);
    EXPECT_THAT(States(*bali), ElementsAre(1, 1, 0, 0, 0));
    EXPECT_EQ(Get("dailyChallenge").CurrentScore, 0);
    const auto snapshot = Manager().LastChallengeProgressSnapshot();
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->AbsoluteProgress(), 900);
    EXPECT_EQ(snapshot->NextRewardTarget(), 1000);
    EXPECT_TRUE(snapshot->HasUnclaimedReward()); // The 500 tier.

    // Gives the part of a run that still counts. At 1000 the stage is full, so 0 of 1500 is left.
    EXPECT_EQ(Manager().ClampStageChallenge(*bali, 1500), 0);
    bali->LastSeenGroupId = 2;
    EXPECT_EQ(Manager().ClampStageChallenge(*bali, 1500), 1500); // No cap in the last stage.
    // With no current challenge, runs go to the everyday ones again.
    Manager().DisableCurrentChallenge();
    Run(1200);
    EXPECT_EQ(Get("dailyChallenge").CurrentScore, 1200);
}

// Signing in may replace the instances in the profile, so the current challenge has to be found
// again by its id. Otherwise the run would be counted for the daily one or for an object no longer
// saved.
TEST_F(Challenges, ASignInWhileInACityKeepsItsChallengeCurrent) {
    Play();
    Manager().SetCurrentChallenge(Manager().GetChallenge("city_bali"));
    AppManagers::Profiles().NotifyProfileMerged();
    ASSERT_TRUE(Manager().HasCurrentChallenge());
    EXPECT_EQ(Manager().GetCurrentChallenge()->ChallengeID, "city_bali");
    // Cleared again because the instance after the merge need not be the one Play prepared.
    Get("city_bali").Requirements->Progress = nullptr;
    Run(838);
    EXPECT_EQ(Get("city_bali").CurrentScore, 838);
    EXPECT_EQ(Get("dailyChallenge").CurrentScore, 0);

    // Once the game data no longer has it, a load leaves none current.
    std::erase_if(GameDataManager::Instance().Challenges()->Challenges,
                  [](const auto& challenge) { return challenge->Id == "city_bali"; });
    AppManagers::Profiles().OnProfileLoaded.Raise(*Profile);
    EXPECT_FALSE(Manager().HasCurrentChallenge());
}

// Travelling for the daily challenge makes it current like a city, but its related meter goes on
// counting with it, while the city challenges stay at 0.
TEST_F(Challenges, TheDailyChallengeTravelledForCountsWithItsMeterAndFollowsItsNewDay) {
    Play();
    Manager().SetCurrentChallenge(Manager().GetChallenge("dailyChallenge"));
    Run(1500, 40);
    EXPECT_EQ(Get("dailyChallenge").CurrentScore, 1500);
    EXPECT_EQ(Get("dailyCoinMeter").CurrentScore, 40);
    EXPECT_EQ(Get("city_newyork").CurrentScore, 0);

    // Past midnight, once yesterday's tier is claimed, the day's new instance is the one being played.
    const auto yesterday = Manager().GetChallenge("dailyChallenge");
    SetTime("2026-06-21T10:00");
    // Yesterday's 1000 tier must be claimed first, since an instance with a reward waiting is not
    // removed.
    Manager().GetClaimAllRewards(yesterday);
    Manager().RemoveIfNeeded(yesterday);
    const auto today = Manager().GetChallenge("dailyChallenge");
    ASSERT_NE(today, yesterday);
    EXPECT_EQ(Manager().GetCurrentChallenge(), today);
    // Today's instance was built after Play and still has its city requirement.
    today->Requirements->Progress = nullptr;
    Run(1200);
    EXPECT_EQ(today->CurrentScore, 1200);
    EXPECT_THAT(States(*today), ElementsAre(1, 0, 0));
}

/// Puts the device in a zone for the rest of a test, and back in the one before at its end.
class InZones {
public:
    // Remembers whether TZ was set at all, since an unset variable and an empty one are different
    // things to restore.
    InZones() : _before(std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt) {}
    // Not copyable: a second object would restore the zone again at its own end, perhaps in the
    // middle of the test.
    InZones(const InZones&) = delete;
    InZones& operator=(const InZones&) = delete;
    // Runs even when an ASSERT leaves the test early, so the zone does not leak into later tests.
    // tzset makes the C library take up the changed variable.
    ~InZones() {
        if (_before)
            setenv("TZ", _before->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    // Only switches the zone and records nothing. An InZones object must be alive, or the old zone
    // is not put back.
    static void Enter(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

private:
    std::optional<std::string> _before;
};

// In these zone strings the sign is reversed: "JST-9" is nine hours ahead of UTC and "AAA4" four
// behind. The day played begins at 15:00 UTC on 17 June and ends 24 hours later. 22:00 in New York
// is 02:00 UTC on the 18th, well inside it, although the local date there is still the 17th.
TEST_F(Challenges, ADayPlayedInTheEastIsNeitherLostNorStartedAfreshByATripWest) {
    const InZones zones;
    // Reads the saved challenges back, as a start in that zone at that local time does.
    const auto reload = [&](const char* zone, std::string_view localTime) {
        // Saved before the zone changes, so the text is written as the old zone's device would
        // write it and read back as the new one's.
        const std::string saved = JsonApi::Serialize(*Profile->Challenge);
        InZones::Enter(zone);
        SetTime(localTime);
        Profile->Challenge = JsonApi::Deserialize<ChallengeModel>(saved);
        AppManagers::Profiles().OnProfileLoaded.Raise(*Profile);
        // The loaded instances are new objects and carry their city requirement again.
        for (const auto& instance : Manager().GetAllChallenges())
            instance->Requirements->Progress = nullptr;
        return Manager().GetChallenge("dailyChallenge");
    };
    // The zone is entered before the time is set and the game started, since the challenge begins
    // at this zone's midnight.
    InZones::Enter("JST-9");
    SetTime("2026-06-18T01:00");
    Play();
    const std::string playedStart = Get("dailyChallenge").StartDate.ToIso8601();
    EXPECT_EQ(playedStart, "2026-06-17T15:00:00Z");
    Run(3982);
    ASSERT_THAT(States(Get("dailyChallenge")), ElementsAre(1, 1, 0));
    // The same evening in New York, and back in Tokyo, the day played goes on with its score and its tiers, after a
    // second start in New York too.
    for (const auto& [zone, time] : {std::pair("AAA4", "2026-06-17T22:00"),
                                     {"AAA4", "2026-06-17T23:30"},
                                     {"JST-9", "2026-06-18T14:00"},
                                     {"AAA4", "2026-06-18T01:00"}}) {
        const auto daily = reload(zone, time);
        ASSERT_TRUE(daily) << zone << " " << time;
        EXPECT_EQ(daily->StartDate.ToIso8601(), playedStart) << zone << " " << time;
        EXPECT_TRUE(Manager().IsRunning(*daily)) << zone << " " << time;
        EXPECT_EQ(daily->CurrentScore, 3982) << zone << " " << time;
        EXPECT_THAT(States(*daily), ElementsAre(1, 1, 0)) << zone << " " << time;
    }
    // Once that day has ended where it was played, it waits to be claimed, in New York's new day as well.
    const auto ended = reload("AAA4", "2026-06-18T12:00");
    // Noon in New York is 16:00 UTC, an hour after the played day ended. The instance is still the
    // old one because two of its tiers are unclaimed.
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->StartDate.ToIso8601(), playedStart);
    EXPECT_FALSE(Manager().IsRunning(*ended));
    EXPECT_TRUE(Manager().NeedsToClaimPreviousChallenge(ended));
    // The amounts are noted before claiming, as the wallet need not start empty. The two open
    // tiers pay 500 coins and 3 keys.
    const int coins = Profile->Wallet->GetCurrency(CurrencyType::Coins);
    const int keys = Keys();
    Manager().GetClaimAllRewards(ended);
    EXPECT_EQ(Profile->Wallet->GetCurrency(CurrencyType::Coins), coins + 500);
    EXPECT_EQ(Keys(), keys + 3);
    // With all open tiers claimed, the old day gives way to New York's, which starts at a score of
    // 0.
    Manager().RemoveIfNeeded(ended);
    ASSERT_NE(Manager().GetChallenge("dailyChallenge"), ended);
    EXPECT_TRUE(Manager().IsRunning(Get("dailyChallenge")));
    EXPECT_EQ(Get("dailyChallenge").CurrentScore, 0);
}

// The same challenge is asked twice, and only the way its score counts is changed in between, so
// the hint can come from nothing else.
TEST_F(Challenges, ABoardChallengeHintsAtTheBoard) {
    Start();
    std::vector<RunHint> hints;
    Manager().SetCurrentChallenge(Manager().GetChallenge("city_newyork"));
    Manager().GetRunHints(hints);
    EXPECT_TRUE(hints.empty());
    Get("city_newyork").SuccessParameter = ChallengeSuccessParameter::ScoreOnBoard;
    Manager().GetRunHints(hints);
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0].Condition, RunHintCondition::NotOnHoverboard);
}

TEST_F(Challenges, AClaimPaysOnceAndClaimAllTakesWhatNeedsNoAd) {
    Play();
    Run(3750);
    const auto daily = Manager().GetChallenge("dailyChallenge");
    const int keys = Keys();
    const int coins = Profile->Wallet->GetCurrency(CurrencyType::Coins);
    // Claims the second tier, worth 3 keys. The repeated call finds it already claimed and pays
    // nothing.
    Manager().ClaimReward(daily, *daily->RewardTiers[1], 1, false, -1);
    Manager().ClaimReward(daily, *daily->RewardTiers[1], 1, false, -1);
    EXPECT_EQ(Keys(), keys + 3);
    EXPECT_THAT(States(*daily), ElementsAre(1, 10, 0));
    // The first tier's ad is optional, so claiming all takes it without.
    const RewardList all = Manager().GetClaimAllRewards(daily);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->Value, 500);
    // The first call did not just list the rewards but paid them and marked their tiers, so a
    // second finds nothing.
    EXPECT_TRUE(Manager().GetClaimAllRewards(daily).empty());
    EXPECT_EQ(Profile->Wallet->GetCurrency(CurrencyType::Coins), coins + 500);
    EXPECT_EQ(daily->RewardTiers[0]->Rewards[0]->Reward->Value, 500) << "The tier keeps its own amount";
}

TEST_F(Challenges, AStagedChallengeMovesStageByStageRescalingOnlyTheStagesAhead) {
    Play();
    ChallengeInstanceData& bali = Get("city_bali");
    int moves = 0;
    Manager().OnChallengeGroupUpdated.Add([&] { ++moves; });
    // Noted before the scores are overwritten with 7, so that a score of 7 afterwards means "kept"
    // and the original value means "scaled again".
    const std::vector<int> original = Scores(bali);
    // Built at another multiplier: the stages ahead take the player's own again, the current one keeps its scores.
    bali.MultiplierOnStart = 5;
    for (const auto& tier : bali.RewardTiers)
        tier->RequiredScore = 7;
    // Moves from stage 0 to 1. Tiers 0 and 1 belong to the stage just left and keep 7, while tiers
    // 2 to 4 take the player's own multiplier.
    EXPECT_TRUE(Manager().IncreaseChallengeGroup(bali));
    EXPECT_EQ(bali.LastSeenGroupId, 1);
    EXPECT_THAT(Scores(bali), ElementsAre(7, 7, original[2], original[3], original[4]));
    EXPECT_EQ(bali.MultiplierOnStart, AppManagers::ScoreMultiplier().BaseMultiplier());
    EXPECT_TRUE(Manager().IncreaseChallengeGroup(bali));
    EXPECT_FALSE(Manager().IncreaseChallengeGroup(bali)) << "Already in the last stage";
    EXPECT_EQ(bali.LastSeenGroupId, 2);
    EXPECT_EQ(moves, 2);

    // Skipping a stage's wait opens it with the charge: paid once from the wallet, never beyond it, an ad's price
    // takes nothing, and a challenge in its last stage or no longer the profile's is neither charged nor opened.
    bali.LastSeenGroupId = 0;
    const Shared<ChallengeInstanceData> instance = Manager().GetChallenge("city_bali");
    // Has the same id and values as the real instance but is a different object, and the skip must
    // tell the two apart.
    const auto stranger = New<ChallengeInstanceData>(bali); // as the one a screen holds after a rebuild
    const auto price = New<Currency>(CurrencyType::Keys, 5);
    auto ad = New<Currency>();
    ad->AdPlacement = "skipStage";
    Profile->Wallet->SetCurrency(CurrencyType::Keys, 7);
    // Keys and Group are what the wallet and the stage must hold after the skip, not before it.
    struct Skip {
        Shared<Currency> Price;
        Shared<ChallengeInstanceData> Challenge;
        PurchaseStatus Status;
        int Keys, Group;
    };
    // The rows share one wallet and one instance, so their order matters. 7 less 5 leaves 2, too
    // few for a second paid skip; the ad then opens the last stage for nothing. The stranger's
    // price of 1 could be paid, so its error comes from the instance and not from the money.
    for (const Skip& skip :
         std::vector<Skip>{{price, instance, PurchaseStatus::Success, 2, 1},
                           {price, instance, PurchaseStatus::InsufficientFunds, 2, 1},
                           {ad, instance, PurchaseStatus::Success, 2, 2},
                           {ad, instance, PurchaseStatus::Error, 2, 2},
                           {New<Currency>(CurrencyType::Keys, 1), stranger, PurchaseStatus::Error, 2, 2},
                           {ad, nullptr, PurchaseStatus::Error, 2, 2}}) {
        // Left empty before each call, so a skip that failed to report back would not match any
        // expected status.
        std::optional<PurchaseStatus> status;
        Manager().SkipStage(skip.Price, [&](const PurchaseEventData& data) { status = data.Status; }, skip.Challenge);
        EXPECT_EQ(status, skip.Status);
        EXPECT_EQ(Keys(), skip.Keys);
        EXPECT_EQ(bali.LastSeenGroupId, skip.Group);
    }
    EXPECT_EQ(stranger->LastSeenGroupId, 0);
    // Two moves came from IncreaseChallengeGroup and two from the successful skips. Refused skips
    // raise no event.
    EXPECT_EQ(moves, 4) << "One move for each stage opened";
}

TEST_F(Challenges, OnlyAStagedChallengeHasAFinalStagePrize) {
    Play();
    bool wasAvailable = false;
    EXPECT_TRUE(Manager().GetFinalStageReward(Get("city_bali"), &wasAvailable));
    EXPECT_TRUE(wasAvailable);
    ChallengeInstanceData& daily = Get("dailyChallenge");
    ASSERT_FALSE(daily.IsStagedChallenge());
    // The flag still holds true from the call above, so finding it false proves that it is written
    // even when there is no prize.
    EXPECT_FALSE(Manager().GetFinalStageReward(daily, &wasAvailable));
    EXPECT_FALSE(wasAvailable);
}

TEST_F(Challenges, AnEndedChallengeOffersItsUnjoinedElitePartNoMore) {
    Play();
    const auto daily = Manager().GetChallenge("dailyChallenge");
    // Past the 6000 needed for the elite part, which stays unjoined on purpose.
    Run(6500);
    ASSERT_EQ(Manager().GetEliteChallengeStatus(*daily), EliteChallengeStatus::Eligible);
    // Two days on, the day's tiers still wait to be claimed, but the elite part can no longer be joined.
    SetTime("2026-06-22T10:00");
    EXPECT_TRUE(Manager().NeedsToClaimPreviousChallenge(daily));
    EXPECT_EQ(Manager().GetEliteChallengeStatus(*daily), EliteChallengeStatus::Ineligible);
}

TEST_F(Challenges, TheElitePartIsJoinedOnceAndOnlyItsHighestReachedTierUnlocks) {
    Play();
    const auto daily = Manager().GetChallenge("dailyChallenge");
    int joins = 0;
    Manager().OnEliteChallengeJoined.Add([&] { ++joins; });
    EXPECT_EQ(Manager().GetEliteChallengeStatus(*daily), EliteChallengeStatus::Ineligible);
    EXPECT_EQ(Manager().GetRequiredEliteScore(*daily), 6000);
    // -1 stands for a challenge without an elite part, as 0 would look like a score already
    // reached.
    EXPECT_EQ(Manager().GetRequiredEliteScore(Get("city_bali")), -1);
    Run(6500);
    EXPECT_TRUE(Manager().GetEliteChallengeEligibility(*daily));
    EXPECT_EQ(Manager().GetEliteChallengeStatus(*daily), EliteChallengeStatus::Eligible);
    // The second call must change nothing: only one join is reported.
    Manager().JoinEliteChallenges(daily);
    Manager().JoinEliteChallenges(daily);
    EXPECT_EQ(joins, 1);
    EXPECT_EQ(Manager().GetEliteChallengeStatus(*daily), EliteChallengeStatus::Joined);
    const auto& elite = daily->EliteChallenge->RewardTiers;
    // Elite scores vary from one instance to another, so the score is worked out from this one:
    // half-way between the second and the third tier, which makes the second the highest reached.
    daily->CurrentScore = (elite[1]->RequiredScore + elite[2]->RequiredScore) / 2;
    // The score was written directly, without a run, so the unlock has to be asked for. Only the
    // second elite tier opens and the first stays locked, whereas the normal tiers open one by one
    // as they are passed.
    Manager().TryUnlockEliteReward(*daily);
    EXPECT_THAT(States(*daily), ElementsAre(1, 1, 1));
    std::vector<int> eliteStates;
    for (const auto& tier : elite)
        eliteStates.push_back(static_cast<int>(tier->State));
    EXPECT_THAT(eliteStates, ElementsAre(0, 1, 0));
    EXPECT_TRUE(Manager().HasUnclaimedExclusiveRewards(*daily));
    EXPECT_EQ(Manager().GetTierFromInstance(*daily, *daily->RewardTiers[2]), daily->RewardTiers[2]);
}

TEST_F(Challenges, ARunningChallengeNamesTheCharacterItOffers) {
    Play();
    ChallengeManager::Instance found;
    EXPECT_TRUE(Manager().IsChallengeRewardCharacter("frost", "default", found));
    EXPECT_EQ(found, Manager().GetChallenge("city_bali"));
    EXPECT_FALSE(Manager().IsChallengeRewardCharacter("frost", "winter", found));
    // A miss also clears the result of the earlier hit, so a caller cannot go on with a stale
    // challenge.
    EXPECT_FALSE(found);
    // Frost is a reward as a character, so asking for a board with the same id finds nothing.
    EXPECT_FALSE(Manager().IsChallengeRewardBoard("frost", "", found));
}

TEST_F(Challenges, AfterClaimingAllAnEndedChallengeMakesWayForItsNextEntry) {
    Play();
    const auto daily = Manager().GetChallenge("dailyChallenge");
    Manager().RemoveIfNeeded(daily);
    EXPECT_EQ(Manager().GetChallenge("dailyChallenge"), daily) << "Still running: kept";
    // Ends the instance ahead of its time with no tier unlocked, which leaves nothing to hold it
    // back.
    daily->ForceExpire(AppCore::Time().ClientLocalTime());
    Manager().RemoveIfNeeded(daily);
    const auto next = Manager().GetChallenge("dailyChallenge");
    ASSERT_TRUE(next);
    EXPECT_NE(next, daily);
    EXPECT_TRUE(Manager().IsRunning(*next));
}

TEST_F(Challenges, TheTournamentsCountryIsTheListedConsentRegionElseCzAndStays) {
    Start();
    for (const auto& [region, country] : {std::pair("us", "us"), {"de", "de"}, {"zz", "cz"}, {"", "cz"}}) {
        // The country is kept once it has been worked out, so it must be emptied before each row,
        // or the first answer would be given for all of them.
        Profile->TopRun->CurrentCountry.clear();
        Profile->DataConsent->Region = region;
        EXPECT_EQ(AppManagers::TopRun().CurrentCountry(), country) << region;
    }
    // The stored "cz" from the last row wins over the new region: a player does not change
    // tournament when the region changes.
    Profile->DataConsent->Region = "us";
    EXPECT_EQ(AppManagers::TopRun().CurrentCountry(), "cz");
}

/// One challenge whose only set fills the launch slot, 1 to 4 January 2026, with three daily fallbacks after it.
constexpr std::string_view RotatingChallenge = R"({"challenges": [{
    "id": "rotation", "kind": "Daily", "challengeEnabled": true,
    "seasonChallengeSets": [{"id": "rotation_launch", "timeSlot": "challenges_launch",
                             "challenges": ["dailyChallenge_01", "dailyCoinMeter_01", "dailyChallenge_01"]}],
    "fallbackChallenges": ["dailyChallenge_01", "dailyCoinMeter_01", "city_bali_stages"],
    "multiplierMapping": [{"scoreMultiplierMinimum": 0, "requirementsMultiplier": 1, "multiplierRounding": 0}]}]})";

// The set's three entries take 1 to 3 January, and the 4th brings the first fallback. The 8th is
// four days later, and 4 modulo 3 is 1, so the second of the three fallbacks is due again,
// starting at that day's midnight.
TEST_F(Challenges, TheFallbacksTakeTurnsDailyFromTheEndOfTheLastSet) {
    Change("challenges", RotatingChallenge);
    SetTime("2026-01-04T12:00");
    Start();
    const struct {
        const char* Time;
        const char* Entry;
        DateTime Start;
    } cases[] = {
        {"2026-01-04T12:00", "dailyChallenge_01", DateTime(2026, 1, 4)},
        {"2026-01-05T12:00", "dailyCoinMeter_01", DateTime(2026, 1, 5)},
        {"2026-01-08T12:00", "dailyCoinMeter_01", DateTime(2026, 1, 8)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Time);
        // Moving the clock is all that happens between the rows. The game is not started again, so
        // the ended instance must be replaced while it runs.
        SetTime(c.Time);
        const ChallengeInstanceData& instance = Get("rotation");
        EXPECT_EQ(instance.CurrentSetEntryID, c.Entry);
        EXPECT_EQ(instance.StartDate.Ticks(), c.Start.Ticks());
        EXPECT_TRUE(Manager().IsRunning(instance));
    }
}

// Fallbacks follow a set that has ended and do not fill the time before the first one. The
// challenge is therefore missing until its slot opens, and then appears without a restart.
TEST_F(Challenges, NoFallbackStandsInBeforeTheOnlySetHasBegun) {
    Change("challenges", RotatingChallenge);
    SetTime("2025-12-29T00:00"); // Three days before the set.
    Start();
    EXPECT_FALSE(Manager().GetChallenge("rotation"));
    SetTime("2026-01-01T10:00");
    EXPECT_EQ(Get("rotation").CurrentSetEntryID, "dailyChallenge_01");
    EXPECT_EQ(Get("rotation").StartDate.Ticks(), DateTime(2026, 1, 1).Ticks());
}

} // namespace
} // namespace VORN::Tarnox
