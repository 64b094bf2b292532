/*
 * Drives the missions manager through whole runs against a test profile and checks how missions
 * count, complete, get claimed and give way to the next set. A test usually swaps in its own story
 * set, begins, feeds amounts to the manager and reads the results back from the profile, where the
 * active missions live. The game data must be changed before the start, and the condition helper
 * exists only after it. Time, ads and wallet changes are simulated the same way, without a running
 * scene.
 */
#include "content/gamedata/GameDataManager.h"
#include "engine/assets/Assets.h"
#include "game_support/MetaTest.h"
#include "meta/events/missions/MissionConditionHelper.h"
#include "meta/events/missions/MissionTargetHelper.h"
#include "meta/events/missions/MissionsManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/economy/WalletModel.h"
#include "records/economy/WalletOnRunModel.h"
#include "records/events/MissionEntry.h"
#include "records/events/MissionsModel.h"
#include "records/requirements/RequirementData.h"
#include "records/requirements/RequirementsCollection.h"
#include "records/requirements/RequirementsFactory.h"

#include <gmock/gmock.h>

namespace VORN::Tarnox {
namespace {

using testing::ElementsAre;

/// The shipped missions, with the first story set replaced where a test says so.
class Missions : public MetaTest {
protected:
    /// Makes the first story set these missions, e.g. `{"target": "Jump", "goal": 3}`.
    void FirstSet(std::string_view missions) {
        // Doubled braces come out of Format as single ones, so only {0} is filled in; the missions
        // are pasted in as raw JSON, comma-separated when there are several.
        Change("missions", Format(R"({{"story": [{{"missionSet": [{0}]}}]}})", missions));
    }
    void Begin() {
        // The order matters: the start comes first, then the helper is loaded and reset, so that
        // no lane or other condition is left over from an earlier test.
        Start();
        Conditions = Assets::Load<MissionConditionHelper>("mission_condition_helper");
        Conditions->ResetConditions();
    }
    static MissionsManager& Manager() { return AppManagers::Missions(); }
    MissionEntry& Mission(int index) const { return *Profile->Missions->ActiveMissions.at(index); }
    // Passes the helper along, so the conditions are judged as they stand at this call; Begin must
    // have run, or there is no helper to dereference.
    void Count(MissionTarget target, int amount) { Manager().OnTargetUpdate(target, amount, *Conditions); }
    std::vector<int> Progress() const {
        std::vector<int> progress;
        for (const auto& mission : Profile->Missions->ActiveMissions)
            progress.push_back(mission->Progress);
        return progress;
    }
    /// Claims every mission, as the missions screen does when it opens, and moves on if it can.
    bool ClaimAndUpdate() {
        // Claiming comes first because a finished set is not replaced until its completions have
        // been claimed. The result tells whether a new set has taken over.
        Manager().TryClaimSetProgress(MissionCompletion::Objective, SharedFeaturePlacementType::MissionMenu);
        return Manager().TryUpdateMissionSet();
    }

    Ref<MissionConditionHelper> Conditions;
};

TEST_F(Missions, ResetWhatOneRunMustDoAtEachRunsStartAndEnd) {
    FirstSet(R"({"target": "CollectScore", "goal": 500, "condition": "SingleRun"},
                {"target": "StayInLane", "goal": 60},
                {"target": "Jump", "goal": 10, "condition": "Exactly"},
                {"target": "Roll", "goal": 10})");
    Begin();
    // 400 stays below the goal of 500, so the score mission is still open when the run ends and
    // its reset can be seen.
    Count(MissionTarget::CollectScore, 400);
    Count(MissionTarget::StayInLane, 20);
    Count(MissionTarget::Jump, 12);
    Count(MissionTarget::Roll, 4);
    // Exactly keeps counting past its goal during the run.
    EXPECT_THAT(Progress(), ElementsAre(400, 20, 12, 4));

    Manager().OnTargetReset(MissionTarget::StayInLane); // a lane change
    EXPECT_THAT(Progress(), ElementsAre(400, 0, 12, 4));

    // At the run's end the single-run score falls from 400 to 0, and the 12 jumps miss "exactly
    // 10" and fall to 0 too. The rolls have no condition and keep their 4 for the next run.
    Manager().CalculateMissionsStateAfterRun();
    EXPECT_THAT(Progress(), ElementsAre(0, 0, 0, 4));

    // Reaching ten is not yet enough for Exactly, since an eleventh jump could follow; the mission
    // is judged when the run is closed.
    Count(MissionTarget::Jump, 10);
    Manager().CalculateMissionsStateAfterRun();
    EXPECT_TRUE(Mission(2).Completed) << "ten jumps exactly complete at the run's end";

    Count(MissionTarget::CollectScore, 400);
    // The start of a run clears single-run progress by itself, here with 400 points counted and no
    // end-of-run call in between.
    Manager().ClearMissionsBeforeRun();
    EXPECT_EQ(Mission(0).Progress, 0);
}

TEST_F(Missions, LoseBeforeCompletesOnlyBelowItsGoal) {
    // The comparison is strict: dying at 29.5 seconds is before 30 and completes the mission,
    // while dying at 30.0 does not.
    for (const auto& [runTime, completed] : {std::pair{29.5f, true}, {30.0f, false}}) {
        SCOPED_TRACE(runTime);
        FirstSet(R"({"target": "LoseBefore", "goal": 30}, {"target": "Jump", "goal": 5})");
        Begin();
        Manager().CalculateMissionsAfterDied(runTime);
        EXPECT_EQ(Mission(0).Completed, completed);
        // A fresh profile for the next pass; otherwise it would begin with the mission that this
        // pass completed.
        Profile = New<ProfileModel>();
    }
}

TEST_F(Missions, ConditionsGateProgressAndABrokenWithoutStartsAgain) {
    FirstSet(R"({"target": "PickupCoins", "goal": 1000, "condition": "WithoutCoins"},
                {"target": "Roll", "goal": 50, "condition": "OnLeftLane, WithJetpack"},
                {"target": "Roll", "goal": 50, "condition": "OnMiddleLane"})");
    Begin();
    Count(MissionTarget::PickupCoins, 300);
    Count(MissionTarget::Roll, 1);
    EXPECT_THAT(Progress(), ElementsAre(300, 0, 0)) << "no lane holds before the run's first lane change";
    // The argument is a sideways position, not a lane number: 0 is the middle lane and -20, below,
    // the left one. Here only the middle-lane mission counts the roll.
    Conditions->HandleCharacterChangedLane(0);
    Count(MissionTarget::Roll, 1);
    EXPECT_THAT(Progress(), ElementsAre(300, 0, 1));

    // Breaking the condition throws away the 300 coins but keeps the mission open, so the next 5
    // coins give 5 and not 305.
    Manager().OnConditionReset(MissionCondition::WithoutCoins);
    Conditions->HandleCharacterChangedLane(-20);
    Count(MissionTarget::PickupCoins, 5);
    // On the left lane the second mission counts although no jetpack was reported to the helper,
    // and the middle-lane mission stays at 1.
    Count(MissionTarget::Roll, 1);
    EXPECT_THAT(Progress(), ElementsAre(5, 1, 1));
}

TEST_F(Missions, AFinishedSetIsAnnouncedClaimedThenReplaced) {
    FirstSet(R"({"target": "Jump", "goal": 2}, {"target": "Roll", "goal": 1})");
    Begin();
    std::vector<std::string> events;
    Manager().OnMissionCompleted.Add(
        [&](const Shared<MissionEntry>& mission) { events.push_back(Format("mission {0}", mission->Index)); });
    // A failed ASSERT leaves only this handler, not the test; "set" is then missing from the
    // events and the order check below fails as well.
    Manager().OnMissionSetCompleted.Add([&](const Shared<MissionSetData>& set) {
        ASSERT_TRUE(set);
        events.push_back("set");
    });
    Manager().OnMissionSetClaimable.Add([&] { events.push_back("claimable"); });

    Count(MissionTarget::Roll, 1);
    // The jump mission is still open, so the set stays. The call does claim the finished roll
    // mission, which is why only one completion is unclaimed further down.
    EXPECT_FALSE(ClaimAndUpdate());
    Count(MissionTarget::Jump, 2);
    // Missions are announced in the order they finish, not by index, and the set only after its
    // last mission.
    EXPECT_THAT(events, ElementsAre("mission 1", "mission 0", "set", "claimable"));
    EXPECT_TRUE(Manager().IsActiveSetClaimable());
    EXPECT_EQ(Manager().UnclaimedCompletedMissions(), 1);
    EXPECT_FALSE(Manager().TryUpdateMissionSet()) << "nothing moves on before the player has seen it";

    // The set index also serves as the score multiplier's progress here, so replacing one set
    // raises it by exactly one.
    const int multiplier = Manager().CurrentMissionSetIndex();
    EXPECT_TRUE(ClaimAndUpdate());
    EXPECT_EQ(Manager().CurrentMissionSetIndex(), multiplier + 1);
    EXPECT_FALSE(Manager().IsActiveSetCompleted());
}

TEST_F(Missions, ARepeatableSetPaysItsRewardOnce) {
    // With no story sets, set 0 is already the first repeatable one, whose reward is read below.
    Change("missions", R"({"story": []})");
    Begin();
    const auto& sets = GameDataManager::Instance().Missions()->RepeatableSets;
    ASSERT_GE(sets.size(), 3u);
    const Shared<RewardItemData> reward = sets[0]->Reward;
    ASSERT_TRUE(reward && reward->IsCurrency());
    const CurrencyType currency = reward->GetCurrencyType();
    // The balance is taken before the purchases because the profile may already hold some of this
    // currency; only the difference matters.
    const int before = Profile->Wallet->GetCurrency(currency);
    for (int i = 0; i < std::ssize(Profile->Missions->ActiveMissions); ++i)
        Manager().SetMissionAsPurchased(i);
    EXPECT_TRUE(ClaimAndUpdate());
    // The second call finds a new set with nothing completed, so it neither claims nor moves on.
    EXPECT_FALSE(ClaimAndUpdate());
    EXPECT_GE(Profile->Wallet->GetCurrency(currency) - before, reward->Value);
    // With three repeatable sets, set 4 wraps round to 4 mod 3 = 1.
    EXPECT_EQ(Manager().GetMissionSet(4), sets[1]) << "the repeatable sets cycle";
}

TEST_F(Missions, PastTheLastSetNothingIsAnnounced) {
    Change("missions", R"({"story": [], "repeatable": []})");
    Begin();
    int announced = 0;
    Manager().OnMissionSetCompleted.Add([&] { ++announced; });
    Manager().OnMissionSetClaimable.Add([&] { ++announced; });
    // Begin loaded the profile before the listeners were added, so the event is raised again to
    // let an announcement reach them.
    AppManagers::Profiles().OnProfileLoaded.Raise(*Profile);
    EXPECT_EQ(announced, 0);
    EXPECT_FALSE(Manager().TryUpdateMissionSet());
    EXPECT_FALSE(Manager().CurrentReward());
}

TEST_F(Missions, SkipsCostMoreForEachSetUpToTheCap) {
    Begin();
    // The prices fit 150 coins more per set: 1500 + 10 × 150 = 3000 and 1500 + 30 × 150 = 6000.
    // Set 300 still costs 6000, which shows the cap.
    for (const auto& [set, price] : {std::pair{0, 1500}, {10, 3000}, {30, 6000}, {300, 6000}}) {
        Profile->Missions->CurrentMissionSet = set;
        EXPECT_EQ(Manager().GetMissionSkipCost().Value, price) << set;
    }
}

TEST_F(Missions, APurchaseCompletesAMissionOnlyOnce) {
    FirstSet(R"({"target": "Jump", "goal": 5}, {"target": "Roll", "goal": 5})");
    Begin();
    int purchases = 0;
    Manager().OnMissionPurchased.Add([&] { ++purchases; });
    Manager().SetMissionAsPurchased(0);
    Manager().SetMissionAsPurchased(0);
    // The set has two missions, so 7 and -1 lie outside it; both are ignored without an event, as
    // is the second purchase of mission 0.
    Manager().SetMissionAsPurchased(7);
    Manager().SetMissionAsPurchased(-1);
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(Mission(0).CompletionType, MissionCompletion::Purchase);
    // A purchase also fills the progress up to the goal, so the mission reads 5 of 5 and not 0 of
    // 5.
    EXPECT_EQ(Mission(0).Progress, 5);
}

/// A run's coins come home by the end's transfer, or at the next start when the game was closed in the run; both were
/// counted as they were picked up. The first boards, given in a run, count.
TEST_F(Missions, TheWalletCountsSpendingAndTheRunsGiftsButNotTheSkipsOwnPriceNorARunsTransfer) {
    FirstSet(R"({"target": "SpendCoins", "goal": 5000}, {"target": "CollectCoins", "goal": 5000},
                {"target": "CollectHoverboards", "goal": 10})");
    Begin();
    const auto helper = Assets::Load<MissionTargetHelper>("mission_target_helper");
    helper->Initialize();
    // Links the helper, which listens to the wallet, to the manager under test, so each wallet
    // change below arrives as a counted target.
    helper->TargetUpdate.Add([this](MissionTarget target, int amount) { Count(target, amount); });
    WalletModel& wallet = *Profile->Wallet;
    // Of the coins that come in, only these 3000 count as collected; the 200 and the 70 that
    // follow are transfers from a run. They also cover the 2000 spent later.
    wallet.AddCurrency(CurrencyType::Coins, 3000, RewardOrigin::Default);
    wallet.TransferFrom(200, 2, {});
    Profile->WalletOnRun->SetCoins(70);
    Profile->ApplyOnRunWallet();
    wallet.AddCurrency(CurrencyType::Hoverboards, 3, RewardOrigin::Run);
    // The skip's price leaves the wallet but not the count: of 2000 coins removed, the spending
    // mission sees 500.
    wallet.RemoveCurrency(CurrencyType::Coins, 1500, RewardOrigin::MissionSkip);
    wallet.RemoveCurrency(CurrencyType::Coins, 500, RewardOrigin::Default);
    EXPECT_EQ(wallet.GetCurrency(CurrencyType::Coins), 3000 + 200 + 70 - 1500 - 500);
    EXPECT_THAT(Progress(), ElementsAre(500, 3000, 3));
    helper->HandleEvent(MissionTarget::CollectCoins, 2);
    EXPECT_THAT(Progress(), ElementsAre(500, 3002, 3));
    // The handler captures this test, and the helper comes from the assets, so the handler must be
    // removed before the test ends.
    helper->TargetUpdate.Clear();
    helper->Cleanup();
}

TEST_F(Missions, OneMissionIsOfferedForAnAdAndTheNextOfferWaitsEightHours) {
    SetTime("2026-06-15T09:00");
    Begin();
    StartAds();
    // Offers are chosen during the claim and update, so this call has to follow the start of the
    // ads.
    ClaimAndUpdate(); // as the missions screen does when it opens
    const int offered = Profile->Missions->CurrentSkipWithAdsMission;
    ASSERT_GE(offered, 0) << "the ad library is up: one mission is on offer";
    EXPECT_TRUE(Manager().IsValidWithAds(offered));
    Manager().SetMissionAsCompletedByAds(offered);
    EXPECT_TRUE(Mission(offered).Completed);
    // -1 stands for no offer; using the offer clears it at once.
    EXPECT_EQ(Profile->Missions->CurrentSkipWithAdsMission, -1);
    // The offer was made and used at 09:00, so 16:59 is one minute short of the eight hours and
    // 17:00 is the first moment that allows another.
    SetTime("2026-06-15T16:59");
    ClaimAndUpdate();
    EXPECT_EQ(Profile->Missions->CurrentSkipWithAdsMission, -1) << "not before eight hours";
    SetTime("2026-06-15T17:00");
    ClaimAndUpdate();
    const int next = Profile->Missions->CurrentSkipWithAdsMission;
    EXPECT_GE(next, 0) << "eight hours exactly";
    EXPECT_NE(next, offered) << "a completed mission is never offered";
}

TEST_F(Missions, TheSetCanBeClaimedWhileTheMultiplierCanGrow) {
    FirstSet(R"({"target": "Jump", "goal": 1})");
    Begin();
    // One requirement object is validated three times, so its answer must follow the profile's
    // present state and not the state when it was generated.
    const auto claimable = RequirementsFactory::Generate(
        New<RequirementData>(RequirementData{RequirementType::UnclaimedMissionSet, {}, "", {}}));
    EXPECT_FALSE(claimable->Validate());
    Count(MissionTarget::Jump, 1);
    EXPECT_TRUE(claimable->Validate());
    Profile->Missions->CurrentMissionSet = 3; // beyond the one story set and its multiplier
    EXPECT_FALSE(claimable->Validate());
}

} // namespace
} // namespace VORN::Tarnox
