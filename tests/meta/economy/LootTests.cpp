/*
 * Checks how loot boxes are queued, rolled and turned into rewards, using small tables written
 * into the test. The fixture replaces the loot table data before it starts the game, then tests
 * open boxes through the rewards manager or call its static helpers directly. The expected values
 * follow from the weights, the opening's index and the overrides in those tables.
 */
#include "content/gamedata/GameDataManager.h"
#include "foundation/random/VornRandom.h"
#include "game_support/MetaTest.h"
#include "meta/economy/RewardsManager.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/challenges/RewardTierData.h"
#include "records/economy/LootTableDataCollection.h"
#include "records/economy/WalletModel.h"

namespace VORN::Tarnox {

namespace {

class Loot : public MetaTest {
protected:
    void StartWith(const std::string& tables) {
        // Changed before Start, so that the started managers work on these tables.
        Change("loottables", R"({"lootTables": [)" + tables + "]}");
        Start();
    }
    static RewardList Open(const std::string& box) {
        std::optional<RewardList> result;
        AppManagers::Rewards().OpenLootBox(box, [&](const RewardList& rewards) { result = rewards; });
        // Throws if the callback has not run by now, so an opening has to report before
        // OpenLootBox returns, even with an empty list.
        return result.value();
    }
};

TEST_F(Loot, SuperBoxOpensFirstAndAnOverrideDecidesOneOpeningOnly) {
    StartWith(
        R"({"id": "super_mysteryBox_loottable", "entries": [{"type": "Currency", "id": "Coins", "min": 100000, "max": 100000}]},
        {"id": "mysteryBox_loottable", "entries": [{"type": "Currency", "id": "Coins", "min": 7, "max": 7}], "rewardOverrides": [{"index": 0, "lootTable": "first"}]},
        {"id": "first", "entries": [{"type": "Currency", "id": "Coins", "min": 500, "max": 500}]})");
    PendingLootboxes run;
    // The super box is added last on purpose: the queue must go by priority and not by the order
    // of adding.
    run.AddPendingLootBox("mystery_box", RewardOrigin::Run, RewardsManager::MysteryBoxPriority, false);
    run.AddPendingLootBox("mystery_box", RewardOrigin::Run, RewardsManager::MysteryBoxPriority, false);
    run.AddPendingLootBox("super_mystery_box", RewardOrigin::Run, RewardsManager::SuperMysteryBoxPriority, false);
    Profile->Wallet->TransferFrom(0, 0, run);

    int jackpots = 0;
    AppManagers::Rewards().JackpotAquired.Add([&] { ++jackpots; });
    std::vector<int> won;
    // The loop ends only if each opening takes its box out of the queue.
    while (RewardsManager::PeekNextLootBoxInQueue())
        AppManagers::Rewards().OpenQueuedLootbox(
            [&](const auto&, const RewardList& rewards) { won.push_back(rewards.at(0)->Value); });
    // The super box pays 100000. The first mystery box has index 0 and is sent to the table
    // "first" for 500, the second falls back to its own table for 7. Together that is the balance
    // of 100507.
    EXPECT_THAT(won, testing::ElementsAre(100000, 500, 7));
    EXPECT_EQ(jackpots, 1);
    EXPECT_EQ(Profile->Wallet->GetCurrency(CurrencyType::Coins), 100507);
}

TEST_F(Loot, RollsFollowTheWeightsOfTheValidEntries) {
    StartWith(R"({"id": "t", "fallbackBehaviours": [{"behaviour": "Reroll"}], "entries": [
        {"type": "Currency", "id": "Coins", "weight": 70}, {"type": "Currency", "id": "Keys", "weight": 25},
        {"type": "LootBox", "id": "mystery_box", "weight": 5}, {"type": "Currency", "id": "EventCoins", "weight": 50},
        {"type": "Currency", "id": "Tickets", "weight": 0}]})");
    // A fixed seed keeps the counts the same on each run.
    VornRandom random(7);
    std::map<std::string, int> counts;
    const auto table = GameDataManager::Instance().LootTables()->GetLootTableData("t");
    for (int roll = 0; roll < 100'000; ++roll)
        ++counts[RewardsManager::GetSeededRewardItemFromLootTable(table, random, -1)->ID];
    // Checked before the lookups below, because the map's operator[] would add a missing key.
    // EventCoins and the zero weight Tickets must be absent.
    EXPECT_EQ(counts.size(), 3u);
    // The valid weights add up to 100, so 70 of 100 rolls are Coins. If EventCoins with its 50
    // took part, the share would drop to 70 of 150, about 46,667.
    EXPECT_NEAR(counts["Coins"], 70'000, 600);
    EXPECT_NEAR(counts["Keys"], 25'000, 600);
    EXPECT_NEAR(counts["mystery_box"], 5'000, 300);
}

TEST_F(Loot, OpeningThatCanGiveNothingEndsWithAnEmptyList) {
    // The first table has nothing to give, yet asks for a reroll. The other two send index 0 to
    // each other. Both would go on without end if the opening did not give up.
    StartWith(R"({"id": "mystery_box", "fallbackBehaviours": [{"behaviour": "Reroll"}], "entries": [
            {"type": "Trophy", "id": "unknown", "weight": 1}, {"type": "Token", "id": "Nonsense", "weight": 1},
            {"type": "Currency", "id": "Coins", "weight": 0}]},
        {"id": "super_mystery_box", "rewardOverrides": [{"index": 0, "lootTable": "tokenBox"}]},
        {"id": "tokenBox", "rewardOverrides": [{"index": 0, "lootTable": "super_mystery_box"}]})");
    for (const char* box : {"mystery_box", "super_mystery_box", "mini_mystery_box", "no_such_box"})
        EXPECT_TRUE(Open(box).empty()) << box;
}

TEST_F(Loot, MultiplierOverrideFollowsTheDaysRolls) {
    StartWith(
        R"({"id": "mysteryBox_loottable", "entries": [{"type": "Currency", "id": "Coins", "min": 1, "max": 1, "multiplier": 2}],
        "multiplierOverrideData": {"requiredMultiplier": 2, "appliedMultiplier": 3, "overrideEntries": [{"index": 0, "activationChance": 2}]}})");
    // The multiplier 2 meets the required 2, so index 0 is raised to 3. The second opening has
    // index 1 and keeps 2.
    EXPECT_EQ(Open("mystery_box")[0]->Multiplier, 3);
    EXPECT_EQ(Open("mystery_box")[0]->Multiplier, 2);
    // On another day the index starts again at 0, so the override applies once more.
    SetTime("2025-01-07T12:00");
    EXPECT_EQ(Open("mystery_box")[0]->Multiplier, 3);
}

TEST_F(Loot, ATiersClaimableRewardsLeaveOutEntriesWithoutAReward) {
    Start();
    RewardTierData tier{.State = RewardState::Unclaimed, .GroupId = 1};
    // A null entry, an entry without a reward, and a real one: just the last may come out.
    tier.Rewards = {nullptr, New<RewardWithFallback>(),
                    New<RewardWithFallback>(RewardWithFallback{New<RewardItemData>(RewardType::Currency, "Coins", 5)})};
    // The tier belongs to group 1, and -1 stands for no particular group, so both give the same
    // list.
    for (const int group : {1, -1}) {
        const RewardList claimable = RewardsManager::GetClaimableRewardsForTier(tier, group);
        ASSERT_EQ(claimable.size(), 1u) << group;
        EXPECT_EQ(*claimable[0], RewardItemData(RewardType::Currency, "Coins", 5));
    }
    EXPECT_TRUE(RewardsManager::GetClaimableRewardsForTier(tier, 2).empty());
    tier.State = RewardState::Claimed;
    EXPECT_TRUE(RewardsManager::GetClaimableRewardsForTier(tier, 1).empty());
}

TEST_F(Loot, MergingLeavesItsInputAlone) {
    const RewardList rewards{New<RewardItemData>(RewardType::Currency, "Coins", 100, 1),
                             New<RewardItemData>(RewardType::Currency, "Keys"),
                             New<RewardItemData>(RewardType::Currency, "Coins", 50, 2)};
    const RewardList merged = RewardsManager::MergeAllRewards(rewards);
    ASSERT_EQ(merged.size(), 2u);
    // The two Coins entries become one, 100 + 50 = 150, with the multiplier 2, and Keys stay
    // separate.
    EXPECT_EQ(*merged[0], RewardItemData(RewardType::Currency, "Coins", 150, 2));
    // The list is const but its entries are shared objects, so adding up in place would show here
    // as 150.
    EXPECT_EQ(rewards[0]->Value, 100);
}

} // namespace

} // namespace VORN::Tarnox
