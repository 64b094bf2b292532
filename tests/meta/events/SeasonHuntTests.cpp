#include "content/gamedata/GameDataManager.h"
#include "game_support/MetaTest.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/economy/PurchaseEventData.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "meta/scheduler/SchedulerManager.h"
#include "profile/ProfileManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/economy/WalletModel.h"
#include "records/events/HuntData.h"
#include "records/events/SeasonHuntModel.h"
#include "records/requirements/RequirementData.h"
#include "records/requirements/RequirementsCollection.h"
#include "records/requirements/RequirementsFactory.h"
#include "records/time/AppTime.h"
#include "json/JsonList.h"

#include <algorithm>

#include <gmock/gmock.h>

namespace VORN::Tarnox {
namespace {

/// The shipped data's first season, from Monday 2026-12-28: day 0's tiers at 0 (a gift), 10 and 25 up to 30 tokens,
/// day 1's first at 35; the next season, from 2027-01-11, has its own token.
class SeasonHunts : public MetaTest {
protected:
    static SeasonHuntManager& Manager() { return AppManagers::SeasonHunt(); }
    static SeasonHunt& Hunt() { return *Manager().CurrentSeasonHunt; }
    int Currency(CurrencyType type) const { return Profile->Wallet->GetCurrency(type); }
    void StartOn(std::string_view localTime) {
        SetTime(localTime);
        Start();
        ASSERT_TRUE(Manager().CurrentSeasonHunt && Hunt().Data);
    }
    /// Another time: the clock moves and the game data is processed again, as at the boundary of a slot.
    void MoveTo(std::string_view localTime) {
        SetTime(localTime);
        GameDataManager::Instance().OnGameDataProcessed.Raise();
        Manager().Refresh();
    }
    void Claim(int tier) { Manager().ClaimTierRewards(Hunt().Tiers.at(tier), false); }
    /// Before `Start`: the next season is listed first and begins on 2027-01-08, while the first runs to 2027-01-11.
    void OverlapTheSeasons() {
        JsonDict scheduler = Section("scheduler");
        for (JsonValue& slot : *scheduler["timeSlots"].AsList())
            if (slot.AsDict()->GetString("id") == "season_2027_01_11")
                (*slot.AsDict())["startTime"] = "2027-01-08T00:00:00Z";
        Change("scheduler", scheduler.Serialize());
        JsonDict hunts = Section("hunts");
        std::ranges::reverse(*hunts["seasonHunts"].AsList());
        Change("hunts", hunts.Serialize());
    }
};

TEST_F(SeasonHunts, TheFirstDayUnlocksTheGiftUnseenAndTokensSpawnOnlyOnceItIsClaimed) {
    StartOn("2026-12-28T10:00");
    EXPECT_EQ(Hunt().ID(), "season_2026_12_28");
    EXPECT_EQ(Hunt().TokenId(), "shell");
    EXPECT_EQ(Hunt().CurrentTierIndex(), 1) << "the gift at 0 tokens unlocks at once";
    EXPECT_TRUE(Hunt().Tiers[0]->HasBeenUnlocked());
    EXPECT_FALSE(Manager().ShouldSpawnToken());
    EXPECT_TRUE(Manager().ShouldShowNewSeasonHuntPopup());

    const int coins = Currency(CurrencyType::Coins);
    Claim(0);
    EXPECT_TRUE(Manager().ShouldSpawnToken());
    EXPECT_EQ(Currency(CurrencyType::Coins), coins + 250);
    Claim(0);
    EXPECT_EQ(Currency(CurrencyType::Coins), coins + 250) << "no tier pays twice";
    EXPECT_TRUE(Profile->SeasonHunt->HasClaimedFirstSeasonHuntReward);
}

TEST_F(SeasonHunts, TheCounterCountsTheTokenBeforeTheUnlockAndShowsTheStepItFinished) {
    StartOn("2026-12-28T10:00");
    Manager().AddSeasonTokens(9, false);
    EXPECT_EQ(Hunt().CurrentDisplayProgress(), 9);
    EXPECT_EQ(Hunt().RelativeDisplayTarget(), 10);

    std::vector<int> seen;
    Manager().OnSeasonHuntRewardUnlocked.Add([&](const Shared<SeasonHuntTier>& tier) {
        seen.push_back(tier->TierIndex);
        seen.push_back(Hunt().CurrentTokens());
    });
    Manager().SeasonTokenPickedUp();
    EXPECT_THAT(seen, testing::ElementsAre(1, 10)) << "the token counts before the tier unlocks";
    EXPECT_EQ(Hunt().CurrentDisplayProgress(), 0);
    EXPECT_EQ(Hunt().RelativeDisplayTarget(), 10) << "10/10 until the next token";

    Manager().AddSeasonTokens(2, false);
    EXPECT_EQ(Hunt().NextRewardTarget(), 25);
    EXPECT_EQ(Hunt().PreviousRewardTarget(), 10);
    EXPECT_EQ(Hunt().CurrentDisplayProgress(), 2);
    EXPECT_EQ(Hunt().MissingTokens(), 13);
    EXPECT_EQ(Hunt().RelativeDisplayTarget(), 15);
}

TEST_F(SeasonHunts, ADaysTiersWaitForTheirDayAndASkipPastTheGateChargesNothing) {
    StartOn("2026-12-28T10:00");
    Profile->Wallet->SetCurrency(CurrencyType::Keys, 50);
    Manager().AddSeasonTokens(40, false);
    EXPECT_EQ(Hunt().CurrentTierIndex(), 3) << "only day 0's tiers";
    EXPECT_TRUE(Hunt().ReachedTimeGate());
    EXPECT_TRUE(Hunt().Tiers[3]->IsTimeGated);
    ASSERT_LT(Hunt().MissingTokens(), 0);

    std::optional<PurchaseStatus> status;
    Manager().SkipCurrentTier([&](const PurchaseEventData& result) { status = result.Status; });
    EXPECT_NE(status, PurchaseStatus::Success);
    EXPECT_EQ(Currency(CurrencyType::Keys), 50) << "no token is missing: nothing to pay, nothing given";
    EXPECT_EQ(Profile->SeasonHunt->CollectedTokens, 40);

    MoveTo("2026-12-29T00:30");
    EXPECT_EQ(Hunt().CurrentTierIndex(), 4) << "the tier at 35 unlocks on the next day's refresh";
    EXPECT_FALSE(Hunt().ReachedTimeGate());
}

TEST_F(SeasonHunts, ASkipBuysTheMissingTokensOrReportsTheKeysThatAreMissing) {
    StartOn("2026-12-28T10:00");
    Manager().AddSeasonTokens(3, false);
    ASSERT_EQ(Hunt().MissingTokens(), 7);
    EXPECT_EQ(Manager().GetSkipTierPrice(), (Tarnox::Currency{CurrencyType::Keys, 14}));

    Profile->Wallet->SetCurrency(CurrencyType::Keys, 13);
    std::optional<PurchaseEventData> result;
    Manager().SkipCurrentTier([&](const PurchaseEventData& answer) { result = answer; });
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Status, PurchaseStatus::InsufficientFunds);
    EXPECT_EQ(result->MissingCurrency.Value, 1);
    EXPECT_EQ(Hunt().CurrentTierIndex(), 1);

    Profile->Wallet->SetCurrency(CurrencyType::Keys, 14);
    Manager().SkipCurrentTier([&](const PurchaseEventData& answer) { result = answer; });
    EXPECT_EQ(result->Status, PurchaseStatus::Success);
    EXPECT_EQ(Currency(CurrencyType::Keys), 0);
    EXPECT_EQ(Profile->SeasonHunt->CollectedTokens, 10) << "the bought tokens count";
    EXPECT_EQ(Hunt().CurrentTierIndex(), 2);
}

/// On the first season's last day its board (prism, 150 tokens) and character (nimble, 290) wait unclaimed; the next
/// season gives the player both, whether it begins while the game runs or is found by the next start, and drops the
/// old season's coins.
TEST_F(SeasonHunts, TheNextSeasonGivesTheOldOnesUnclaimedItemsAndStartsAfresh) {
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "found at the next start" : "a minute past midnight, while the game runs");
        Profile = New<ProfileModel>();
        StartOn("2027-01-10T22:00");
        Claim(0);
        Manager().AddSeasonTokens(290, false);
        ASSERT_EQ(Hunt().ID(), "season_2026_12_28");
        ASSERT_FALSE(AppManagers::Boards().IsOwned("prism"));
        ASSERT_FALSE(AppManagers::Characters().IsOwned("nimble"));
        const int coins = Currency(CurrencyType::Coins);

        if (restart) {
            // The game was closed; its next start builds the hunt afresh, on the new season.
            Manager().CurrentSeasonHunt = nullptr;
            SetTime("2027-01-11T10:00");
            AppManagers::Profiles().OnProfileLoaded.Raise(*Profile);
        } else {
            MoveTo("2027-01-11T00:01");
        }
        EXPECT_EQ(Hunt().ID(), "season_2027_01_11");
        EXPECT_EQ(Hunt().TokenId(), "taxi");
        EXPECT_TRUE(AppManagers::Boards().IsOwned("prism"));
        EXPECT_TRUE(AppManagers::Characters().IsOwned("nimble"));
        EXPECT_EQ(Currency(CurrencyType::Coins), coins) << "the old season's coins are dropped";
        EXPECT_EQ(Profile->SeasonHunt->CurrentTimeSlotId, "season_2027_01_11");
        EXPECT_EQ(Profile->SeasonHunt->CollectedTokens, 0);
        EXPECT_EQ(Hunt().CurrentTierIndex(), 1) << "the new gift";
        EXPECT_FALSE(Manager().ShouldSpawnToken()) << "until the new gift is claimed";
    }
}

/// On the first season's tenth day its board (prism, 150 tokens, day 6) waits unclaimed when the next season begins
/// beside it and takes over: the player is given the board before the progress starts afresh, whether the new season
/// begins while the game runs or is found by the next start. A clock then set back to before the new season began
/// keeps the new season's unclaimed gift for when it comes back.
TEST_F(SeasonHunts, ASeasonThatBeginsWhileTheSavedOneRunsGivesItsItemsAndASetBackClockKeepsTheNewOnes) {
    OverlapTheSeasons();
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "found at the next start" : "a minute past midnight, while the game runs");
        Profile = New<ProfileModel>();
        StartOn("2027-01-07T22:00");
        ASSERT_EQ(Hunt().ID(), "season_2026_12_28");
        Claim(0);
        Manager().AddSeasonTokens(150, false);
        ASSERT_TRUE(Hunt().Tiers[17]->HasBeenUnlocked());
        ASSERT_FALSE(AppManagers::Boards().IsOwned("prism"));
        const int coins = Currency(CurrencyType::Coins);

        if (restart) {
            Manager().CurrentSeasonHunt = nullptr;
            SetTime("2027-01-08T10:00");
            AppManagers::Profiles().OnProfileLoaded.Raise(*Profile);
        } else {
            MoveTo("2027-01-08T00:01");
        }
        ASSERT_EQ(Hunt().ID(), "season_2027_01_11");
        EXPECT_FALSE(Hunt().IsExpired);
        EXPECT_TRUE(AppManagers::Boards().IsOwned("prism"))
            << "the first season still runs, but its progress gives way";
        EXPECT_EQ(Currency(CurrencyType::Coins), coins) << "its coins are dropped as at its end";
        EXPECT_EQ(Profile->SeasonHunt->CurrentTimeSlotId, "season_2027_01_11");
        EXPECT_EQ(Profile->SeasonHunt->CollectedTokens, 0);
        ASSERT_EQ(Hunt().CurrentTierIndex(), 1) << "the new gift";

        // The clock goes back to the evening before, while the hunt stands; the new season has not begun then.
        SetTime("2027-01-07T23:00");
        Manager().Refresh();
        EXPECT_TRUE(Hunt().IsExpired);
        EXPECT_EQ(Profile->SeasonHunt->CurrentTimeSlotId, "season_2027_01_11");
        ASSERT_FALSE(Profile->SeasonHunt->Rewards.empty());
        EXPECT_TRUE(Profile->SeasonHunt->Rewards[0]->IsUnlocked()) << "the new gift is not settled, so not lost";

        MoveTo("2027-01-08T11:00");
        ASSERT_EQ(Hunt().ID(), "season_2027_01_11");
        Claim(0);
        EXPECT_EQ(Currency(CurrencyType::Coins), coins + 250) << "the gift pays in full when it is claimed";
    }
}

TEST_F(SeasonHunts, LeftoverEventCoinsTurnIntoCoinsOnTheCurve) {
    StartOn("2026-12-28T10:00");
    const int coins = Currency(CurrencyType::Coins);
    Manager().ExchangeEventCoins();
    EXPECT_EQ(Currency(CurrencyType::Coins), coins) << "none to exchange";
    Profile->Wallet->SetCurrency(CurrencyType::EventCoins, 500);
    Manager().ExchangeEventCoins();
    const int exchanged = GameDataManager::Instance().Hunts()->SeasonHuntConfiguration->EventCoinsToCoins->Convert(500);
    EXPECT_NEAR(exchanged, 2500, 25);
    EXPECT_EQ(Currency(CurrencyType::Coins), coins + exchanged);
    EXPECT_EQ(Currency(CurrencyType::EventCoins), 0);
}

/// Damaged seasons: a step of 0 would repeat without end, and a tier without rewards would stay the next to claim for
/// good, so its season is skipped.
TEST_F(SeasonHunts, ASeasonWithoutARepeatingStepEndsAtItsLastTierAndABrokenOneIsSkipped) {
    Change("hunts", R"({"seasonHunts": [
        {"timeSlot": "season_2026_12_28", "seasonTokenId": "shell", "uiColors": ["#FFFFFF"],
         "seasonParts": [{"totalTokens": 30, "rewards": [
             {"tierRewards": [{"reward": {"type": "Currency", "id": "Coins", "value": 5}}], "tokensRequired": 10},
             {"tierRewards": [], "tokensRequired": 20}]}],
         "repeatingTierData": {"fixedTiers": [], "incrementallyRepeatingTier": {"tierRewards": [], "tokensRequired": 1}}},
        {"timeSlot": "season_2026_12_28", "seasonTokenId": "taxi", "uiColors": ["#FFFFFF"],
         "seasonParts": [{"totalTokens": 30, "rewards": [
             {"tierRewards": [{"reward": {"type": "Currency", "id": "Coins", "value": 5}}], "tokensRequired": 0},
             {"tierRewards": [{"reward": {"type": "Currency", "id": "Coins", "value": 5}}], "tokensRequired": 10}]}],
         "repeatingTierData": {"fixedTiers": [], "incrementallyRepeatingTier": {"tierRewards": [], "tokensRequired": 0}}}]})");
    StartOn("2026-12-28T10:00");
    EXPECT_EQ(Hunt().TokenId(), "taxi") << "the season with a tier without rewards is skipped";
    Manager().AddSeasonTokens(25, false);
    EXPECT_EQ(Hunt().Tiers.size(), 2u) << "no repeating tiers";
    EXPECT_EQ(Hunt().CurrentTierIndex(), 2);
    EXPECT_EQ(Hunt().RelativeDisplayTarget(), 10) << "the last step, read inside the list";
    EXPECT_EQ(Hunt().MissingTokens(), -15);
}

/// The repeating tiers' own looks: claimable for the one claimed next, blocked behind an older unclaimed tier, and no
/// answer for a regular tier or an index outside the list.
TEST_F(SeasonHunts, ARepeatingTierLooksClaimableOnlyWhenItIsTheNextToClaim) {
    StartOn("2027-01-10T10:00");
    Manager().AddSeasonTokens(600, false);
    const int regular = Hunt().Data->NumberOfNonRepeatingTiers();
    const int count = static_cast<int>(Hunt().Tiers.size());
    ASSERT_GT(count, regular + 1);

    const auto stateOf = [&](int index) {
        SeasonHuntTierVisualState state = SeasonHuntTierVisualState::Locked;
        const bool answered = Hunt().TryGetVisualStateForRepeatingTier(index, state);
        return std::pair{answered, state};
    };
    using enum SeasonHuntTierVisualState;
    for (const int index : {-1, 0, regular - 1, count})
        EXPECT_EQ(stateOf(index), std::pair(false, Default)) << index;
    EXPECT_EQ(stateOf(regular), std::pair(true, ClaimableBlocked)) << "the gift waits first";

    for (int tier = 0; tier < regular; ++tier)
        Claim(tier);
    EXPECT_EQ(stateOf(regular), std::pair(true, Claimable));
    EXPECT_EQ(stateOf(regular + 1), std::pair(true, ClaimableBlocked));
}

bool Holds(RequirementType type, RequirementOperation operation = RequirementOperation::GreaterEqual,
           std::string value = "0") {
    return RequirementsFactory::Generate(New<RequirementData>(RequirementData{type, operation, std::move(value), {}}))
        ->Validate();
}

/// The season's conditions, which game data aims its popups with: the last two days, and a tier left unclaimed a day.
TEST_F(SeasonHunts, TheConditionsFollowTheSeasonsEndAndHowLongAnUnlockedTierHasWaited) {
    StartOn("2026-12-28T10:00");
    EXPECT_TRUE(Holds(RequirementType::HasActiveSeasonHunt));
    EXPECT_FALSE(Holds(RequirementType::HasUnlockedHuntTierOlderThan, RequirementOperation::GreaterEqual, "24"))
        << "the gift has just unlocked";
    MoveTo("2026-12-29T10:00");
    EXPECT_TRUE(Holds(RequirementType::HasUnlockedHuntTierOlderThan, RequirementOperation::GreaterEqual, "24"));
    Claim(0);
    EXPECT_FALSE(Holds(RequirementType::HasUnlockedHuntTierOlderThan, RequirementOperation::GreaterEqual, "0"))
        << "no unlocked tier waits";

    // The season ends at 2027-01-11T00:00.
    MoveTo("2027-01-08T23:00");
    EXPECT_FALSE(Holds(RequirementType::HoursFromSeasonEnd, RequirementOperation::LowerEqual, "48")) << "49 hours left";
    MoveTo("2027-01-09T01:00");
    EXPECT_TRUE(Holds(RequirementType::HoursFromSeasonEnd, RequirementOperation::LowerEqual, "48")) << "47 hours left";
}

/// An expiry that lasts as long as the season, as a season-long modifier and the event coins have: an hour before the
/// season's end, it ends with the season; a scheduler that knows no season gives the duration.
TEST_F(SeasonHunts, AnExpiryThatLastsTheSeasonEndsWithIt) {
    StartOn("2026-12-28T10:00");
    MoveTo("2027-01-10T23:00");
    constexpr int64_t Hour = 3'600'000;
    const int64_t now = AppCore::Time().ClientUnixTime();
    const SchedulerManager& scheduler = AppManagers::Scheduler();
    using enum ModifierExpirationStrategy;
    EXPECT_EQ(scheduler.GetExpirationFromDuration(2 * Hour, CurrentSeason), now + Hour);
    EXPECT_EQ(scheduler.GetExpirationFromDuration(2 * Hour, CurrentSeasonOrTime), now + Hour);
    EXPECT_EQ(scheduler.GetExpirationFromDuration(Hour / 2, CurrentSeasonOrTime), now + Hour / 2);
    EXPECT_EQ(scheduler.GetExpirationFromDuration(2 * Hour, Time), now + 2 * Hour);
    EXPECT_EQ(Manager().GetEventCoinsExpirationValue(), now + Hour);

    const SchedulerManager withoutSeason;
    EXPECT_EQ(withoutSeason.GetExpirationFromDuration(2 * Hour, CurrentSeason), now + 2 * Hour);
    EXPECT_EQ(withoutSeason.GetExpirationFromDuration(2 * Hour, CurrentSeasonOrTime), now + 2 * Hour);
}

} // namespace
} // namespace VORN::Tarnox
