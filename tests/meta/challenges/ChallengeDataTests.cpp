/*
 * Turns a small JSON set of challenges into playable instances and checks what they hold and how
 * ChallengeModel records scores, claims, access and rests on them. The fixture loads that JSON
 * into the shared GameDataManager before each test. Build then makes an instance from the tour
 * challenge and its first entry, and the tests change it directly or through the model. No game is
 * started, so dates and multipliers are passed in by hand, apart from the access test, which reads
 * the client's clock.
 */
#include "content/gamedata/GameDataManager.h"
#include "content/gamedata/TarnoxGameData.h"
#include "records/AppCore.h"
#include "records/challenges/ChallengeDataCollection.h"
#include "records/challenges/ChallengeInstanceBuilder.h"
#include "records/challenges/ChallengeModel.h"
#include "records/time/AppTime.h"
#include "json/JsonApi.h"

#include <gmock/gmock.h>

namespace VORN::Tarnox {
namespace {

// The tests lean on details here. The id "Tour" is looked up as "tour", so ids must match whatever
// their case. Two multiplier mappings share the minimum 5 with factors 1.5 and 9, which shows
// which one wins. "gone" has no definition on purpose, and "noSets" has a fallback but no set.
constexpr std::string_view GameData = R"({
  "lootboxes": {}, "loottables": {}, "characters": {}, "products": {}, "shop": {},
  "scheduler": {"timeSlots": [{"id": "season"}]},
  "challenges": {
    "eliteChallenges": {"hard": {
      "id": "hard", "unlockingType": "Tier", "unlockingValue": 1,
      "requiredScoreMultiplierMin": 1, "requiredScoreMultiplierMax": 1,
      "tiers": [{"requiredScore": 5000, "rewards": [{"reward": {"type": "Currency", "id": "Keys"}}]},
                {"requiredScore": 9000, "rewards": [{"reward": {"type": "Currency", "id": "Keys"}}]}]}},
    "challengeDefinitions": [
      {"id": "first", "eliteChallenge": "hard",
       "rewardTiers": [
         {"requiredScore": 1500, "adRequired": true, "optionalMultiplier": 3,
          "rewards": [{"reward": {"type": "Currency", "id": "Coins", "value": 100}}]},
         {"requiredScore": 3000, "rewards": []}],
       "participationRequirement": {"data": [{"type": "SelectedCharacter", "value": "ann, bob, cy", "meta": {"items": [
         {"id": "ann", "cooldown": 200000, "skipCostKeys": [5, 10]},
         {"id": "bob", "cooldown": 200000, "skipCostKeys": [7, 14]},
         {"id": "cy", "cooldown": 3600}]}}]}},
      {"id": "second"}, {"id": "spareA"}, {"id": "spareB"}],
    "challenges": [
      {"id": "Tour", "targetCity": "default", "fallbackChallenges": ["spareA", "spareB"],
       "seasonChallengeSets": [{"id": "set", "timeSlot": "season", "challenges": ["first", "second"]}],
       "multiplierMapping": [{"scoreMultiplierMinimum": 5, "requirementsMultiplier": 1.5, "multiplierRounding": 1000},
                             {"scoreMultiplierMinimum": 5, "requirementsMultiplier": 9}]},
      {"id": "noSets", "fallbackChallenges": ["spareA"]},
      {"id": "unknownEntry", "seasonChallengeSets": [{"timeSlot": "season", "challenges": ["gone"]}]}]}})";

const DateTime SeasonStart(2025, 3, 10, 0, 0, 0, DateTimeKind::Local);

class ChallengeDataTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the data is parsed afresh each time and
    // changes made to it by one test do not reach the next.
    ChallengeDataTest() {
        GameDataManager::Instance().SetDataObject(JsonApi::Deserialize<TarnoxGameData>(GameData), "", false);
    }

    static Shared<ChallengeData> Challenge(std::string_view id) {
        return GameDataManager::Instance().Challenges()->GetById(id);
    }

    /// The game data's scaling of a skip's price, as the challenge manager passes it.
    static const CurrencyConversionData* SkipCurve() {
        // The pointer is borrowed from the loaded game data, so use it at once and do not keep it
        // past the next SetDataObject.
        return GameDataManager::Instance().Challenges()->Common.SkipCooldownConfiguration.get();
    }

    // Each call makes a new instance, which lets a test compare one that was played with one built
    // later. The city "bali" takes the place of the data's "default" target city, as the scaling
    // test checks.
    static Shared<ChallengeInstanceData> Build(int baseMultiplier = 1) {
        const ChallengeInstanceBuilder builder{baseMultiplier, "bali", SeasonStart};
        return builder.Build(*Challenge("tour"), *KeyReference<ChallengeSetEntry>::Get("first"), SeasonStart);
    }

    ChallengeModel Model;
};

// The set's two entries fill days 0 and 1. Day 2.5 is still inside the three-day slot but past the
// entries, so nothing is live and no fallback steps in. After the slot, day 3 gives spareB and day
// 4 spareA, so the turns do not simply begin with the first fallback when the slot ends. A
// challenge without sets gets no entry, even with a fallback listed.
TEST_F(ChallengeDataTest, PicksTheEntryThatIsLiveAtADate) {
    // Gives the same start and end whatever date is being asked about, so comparing the date with
    // the slot is left to GetChallengeEntryForDate.
    const auto threeDays = [](const TimeSlotData&) {
        return TimeSlotStatus{true, 0, SeasonStart, SeasonStart.AddDays(3)};
    };
    const struct {
        const char* Challenge;
        double Day;
        const char* Entry;
        int StartDay;
    } cases[] = {
        {"tour", 0, "first", 0},    {"tour", 1, "second", 1}, {"tour", 2.5, "", 0}, {"tour", 3.5, "spareB", 3},
        {"tour", 4.5, "spareA", 4}, {"tour", -1, "", 0},      {"noSets", 0, "", 0}, {"unknownEntry", 0, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Challenge << " on day " << c.Day);
        const auto live = Challenge(c.Challenge)->GetChallengeEntryForDate(SeasonStart.AddDays(c.Day), threeDays);
        // A missing entry is read as an empty string, so the table can expect "nothing live".
        // StartDay means nothing in those rows.
        EXPECT_EQ(live.Entry ? live.Entry->ID : "", c.Entry);
        if (live.Entry)
            EXPECT_EQ(live.Start, SeasonStart.AddDays(c.StartDay));
    }
}

// Multiplier 4 is below the mapping's minimum of 5, so 1500 stays. At 5, 1500 * 1.5 = 2250 comes
// to 2000 in steps of 1000, and 3000 * 1.5 = 4500 comes to 4000. The elite part unlocks by tier
// with value 1, an index from zero, so it takes the second tier's scaled 4000.
TEST_F(ChallengeDataTest, ScalesTiersByThePlayersMultiplier) {
    EXPECT_EQ(Build(4)->RewardTiers[0]->RequiredScore, 1500);

    const auto instance = Build(5);
    EXPECT_EQ(instance->RewardTiers[0]->RequiredScore, 2000);
    EXPECT_EQ(instance->EliteChallenge->UnlockingValue, 4000);
    EXPECT_EQ(instance->Requirements->Progress->GetByType(RequirementType::City)->Value, "bali");

    // With the last tier's score reached, the targets stay on the last stretch, 2000 to 4000,
    // instead of running past the end.
    instance->CurrentScore = 4000;
    EXPECT_EQ(instance->PreviousRewardTarget(), 2000);
    EXPECT_EQ(instance->NextRewardTarget(), 4000);
}

// The optional multiplier of 3 turns the tier's 100 coins into 300 in place. If an instance shared
// its reward objects with the game data, the next one built would start at 300 and already
// claimed.
TEST_F(ChallengeDataTest, ClaimingLeavesLaterInstancesUntouched) {
    const auto played = Build();
    RewardTierData& tier = *played->RewardTiers[0];
    tier.ClaimedWithOptionalMultiplier = true;
    tier.ApplyOptionalMultiplier();
    Model.SetClaimedReward(*played, tier, {tier.Rewards[0]->Reward});
    RewardTierData& eliteTier = *played->EliteChallenge->RewardTiers[0];
    Model.SetClaimedReward(*played, eliteTier, {eliteTier.Rewards[0]->Reward});
    EXPECT_EQ(tier.Rewards[0]->Reward->Value, 300);

    const auto next = Build();
    EXPECT_EQ(next->RewardTiers[0]->Rewards[0]->Reward->Value, 100);
    EXPECT_FALSE(next->RewardTiers[0]->Rewards[0]->Reward->Claimed);
    EXPECT_FALSE(next->EliteChallenge->RewardTiers[0]->Rewards[0]->Reward->Claimed);
}

// A score of 6000 passes both the elite part's unlocking score of 3000 and its first tier of 5000,
// yet nothing is claimable before joining. Joining judges the score already held, giving index 0,
// and 9000 then moves it to index 1.
TEST_F(ChallengeDataTest, OnlyTheHighestEliteTierReachedIsClaimable) {
    const auto instance = Build();
    Model.SetScore(*instance, 6000);
    EXPECT_TRUE(instance->EliteChallenge->Unlocked);
    EXPECT_FALSE(instance->HasUnclaimedEliteReward());

    EXPECT_TRUE(Model.JoinEliteChallenges(*instance));
    EXPECT_EQ(instance->EliteChallenge->GetUnlockedTierIndex(), 0);
    Model.SetScore(*instance, 9000);
    EXPECT_EQ(instance->EliteChallenge->GetUnlockedTierIndex(), 1);
}

TEST_F(ChallengeDataTest, AccessCanBeBoughtAgainOnceItHasRunOut) {
    const auto instance = Build();
    const auto price = New<Currency>(CurrencyType::Keys, 3);
    const int64_t now = AppCore::Time().ClientUnixTime();
    // A day in milliseconds, the unit in which the end of access is given.
    constexpr int64_t Day = 86'400'000;

    // This access ended a day ago, so the next purchase goes through. The third is refused because
    // the second still runs, even though it asks for a later end. Resetting the transaction opens
    // the way again.
    EXPECT_TRUE(Model.SetChallengeAccess(*instance, price, now - Day));
    EXPECT_TRUE(Model.SetChallengeAccess(*instance, price, now + Day));
    EXPECT_FALSE(Model.SetChallengeAccess(*instance, price, now + 2 * Day));
    EXPECT_TRUE(Model.ResetAccessTransaction(*instance));
    EXPECT_TRUE(Model.SetChallengeAccess(*instance, price, now + Day));
}

TEST_F(ChallengeDataTest, ASelectedItemConditionAnswersForEachItemOfItsMeta) {
    const auto condition = Build()->Requirements->Participation->Get<RequirementSelectedCharacter>();
    ASSERT_TRUE(condition);
    EXPECT_EQ(condition->GetItemCooldown("ann"), 200000);
    EXPECT_THAT(*condition->GetItemSkipCost("bob"), testing::ElementsAre(7, 14));
    EXPECT_FALSE(condition->IsTryable("cy"));
    // An item without an alternative price answers with a currency of value 0, whereas
    // GetItemSkipCost answers null for an item the meta lacks. Callers have to treat the two
    // differently.
    EXPECT_EQ(condition->GetItemAlternativeSkipCost("ann")->Value, 0);
    EXPECT_EQ(condition->GetRequiredItemIndex("BOB"), 1);
    // An item that the meta does not describe, and one that is not required.
    EXPECT_EQ(condition->GetItemCooldown("dan"), 0);
    EXPECT_EQ(condition->GetItemSkipCost("dan"), nullptr);
    EXPECT_EQ(condition->GetRequiredItemIndex("dan"), -1);
}

TEST_F(ChallengeDataTest, SkipPricesClimbAndAllStartAgainTheNextDay) {
    using Character = RequirementSelectedCharacter;
    const auto requirements = Build()->Requirements;
    // The price is read between starting the rest and ending it, because ending it counts as a
    // skip and moves the item on to its next price.
    const auto restAndSkip = [&](std::string_view id, DateTime now) {
        requirements->SetCooldownItem<Character>(id, now);
        const int keys = requirements->GetCharacterSkipCost(id, now, false, SkipCurve())->Value;
        EXPECT_TRUE(requirements->ResetCooldownItem<Character>(id));
        return keys;
    };

    // The list for ann is 5, 10, so the third skip of the day repeats the last price. Bob's 7
    // after it shows that skips are counted for each item apart.
    for (const int keys : {5, 10, 10})
        EXPECT_EQ(restAndSkip("ann", SeasonStart), keys);
    EXPECT_EQ(restAndSkip("bob", SeasonStart), 7);
    EXPECT_EQ(restAndSkip("ann", SeasonStart.AddDays(1)), 5);
    EXPECT_EQ(restAndSkip("bob", SeasonStart.AddDays(1)), 7);
}

TEST_F(ChallengeDataTest, ARestSurvivesARestartAndItsSkipIsSavedWithoutKeyPrices) {
    // The map and this variable share one instance, so the rest set through it is part of what
    // gets serialized below.
    const auto built = Model.ChallengeInstances["Tour"] = Build();
    Model.PutItemOnCooldown<RequirementSelectedCharacter>(*built, "cy", SeasonStart);

    const auto loaded = JsonApi::Deserialize<ChallengeModel>(JsonApi::Serialize(Model));
    ChallengeInstanceData& instance = *loaded->ChallengeInstances.at("Tour");
    instance.Requirements->Populate();
    EXPECT_THAT(instance.Requirements->GetRequiredCharacters(), testing::ElementsAre("ann", "bob", "cy"));
    // The rest of 3600 seconds ends exactly at its last second: 3599 is still inside, 3600 is not.
    EXPECT_TRUE(instance.Requirements->IsInCooldown("cy", SeasonStart.AddSeconds(3599)));
    EXPECT_FALSE(instance.Requirements->IsInCooldown("cy", SeasonStart.AddSeconds(3600)));

    // The data gives cy no key prices. Ending its rest must still mark the model as changed, or
    // the skip would not be saved.
    loaded->ResetCooldownItem<RequirementSelectedCharacter>(instance, "cy");
    EXPECT_FALSE(instance.Requirements->IsInCooldown("cy", SeasonStart));
    EXPECT_TRUE(loaded->Dirty);
}

} // namespace
} // namespace VORN::Tarnox
