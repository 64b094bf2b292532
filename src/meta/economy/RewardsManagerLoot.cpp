/*
 * Turns the opening of a loot box into a reward in the current profile. The box leads to a loot
 * table, overrides for that opening may lead on to another table, a weighted draw picks an entry,
 * and fallbacks step in when the player has no use for it; the entry then becomes a reward with an
 * amount and a multiplier. Two stored counts steer this, boxes opened and rolls per table, and
 * OpenLootBox reads each before moving it on. The generator is handed down through the calls, so a
 * seeded caller controls the draws of entry and amount.
 */
#include "content/gamedata/GameDataManager.h"
#include "core/EngineLog.h"
#include "core/Lists.h"
#include "foundation/random/VornRandom.h"
#include "foundation/random/VornRandomContainer.h"
#include "meta/economy/RewardsManager.h"
#include "meta/economy/season/SeasonStatus.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/economy/LootBoxDataCollection.h"
#include "records/economy/LootRolledModel.h"
#include "records/economy/LootTableDataCollection.h"
#include "records/economy/WalletModel.h"
#include "records/economy/WeightedToken.h"
#include "records/events/AchievementData.h"
#include "records/events/TrophiesModel.h"
#include "records/events/TrophyDataCollection.h"

namespace VORN::Tarnox {

namespace {

VornRandom& SharedRandom() {
    return VornRandomContainer::Instance().Random;
}

/// The wallet holds fewer than the outfits still to unlock cost.
bool NeedsToken(std::string_view name) {
    const CurrencyType token = Currency::ToCurrency(name);
    return Currency::IsTokenType(token) && AppManagers::Profiles().Current->Wallet->GetCurrency(token) <
                                               RewardsManager::GetRemainingRequiredTokens(token);
}

// Works on its own copy of the weights, since tokens the player no longer needs are erased from
// it. It is empty once no listed token is needed, which makes token entries without an ID invalid.
std::vector<WeightedToken> GetAvailableTokens() {
    auto tokens = GameDataManager::Instance().LootTables()->GetWeightedTokens();
    std::erase_if(tokens, [](const WeightedToken& token) { return !NeedsToken(token.ID); });
    return tokens;
}

std::string GetRandomCharacterTokenFromWeights(VornRandom& random) {
    const auto tokens = GetAvailableTokens();
    // Points into the local list, so the ID has to be copied out before returning.
    const WeightedToken* token = random.WeightedElement(tokens);
    return token ? token->ID : "";
}

Shared<LootTableEntryData> Reroll(const LootTableData& table, VornRandom& random) {
    // Decides whether a draw could ever end the loop below: the entry must be valid, and have a
    // positive weight unless it is the table's sole entry. With a valid entry of weight 0 beside
    // an invalid one of weight 5, nothing qualifies and the result is null instead of an endless
    // loop.
    const auto canComeUp = [&](const auto& entry) {
        return RewardsManager::IsValid(entry) && (entry->Weight > 0 || table.Entries.size() == 1);
    };
    if (std::ranges::none_of(table.Entries, canComeUp))
        return nullptr;
    while (true) {
        if (auto entry = random.WeightedElement(table.Entries); RewardsManager::IsValid(entry))
            return entry;
    }
}

// Raises the entry's multiplier only if it already reaches RequiredMultiplier and the draw falls
// below the chance for this roll. With a required 3, an entry at 2 stays at 2 without a draw; an
// entry at 3 with a chance of 0.25 gets AppliedMultiplier on a draw of 0.1.
int GetMultiplier(const Shared<LootTableData>& table, const LootTableEntryData& entry) {
    const auto raise = table ? table->MultiplierOverride : nullptr;
    if (!raise || entry.Multiplier < raise->RequiredMultiplier)
        return entry.Multiplier;
    // Never from the caller's generator, so that a seeded sequence does not depend on the day's roll count.
    const auto chance = raise->GetOverrideForIndex(AppManagers::Profiles().Current->LootRolled->NumRolled(table->ID));
    return chance && SharedRandom().Value() < chance->ActivationChance ? raise->AppliedMultiplier : entry.Multiplier;
}

} // namespace

Shared<PendingLootboxItem> RewardsManager::PeekNextLootBoxInQueue() {
    return AppManagers::Profiles().Current->Wallet->PeekNextPendingLootBox();
}

void RewardsManager::OpenQueuedLootbox(const Delegate<Shared<PendingLootboxItem>, RewardList>& onDone) {
    // The box leaves the queue before it is rolled, so it is gone even if the roll gives nothing.
    // The lambda may hold item and onDone by reference only because OpenLootBox calls it before
    // returning.
    if (const auto item = AppManagers::Profiles().Current->Wallet->DequeueLootBox())
        OpenLootBox(item->LootboxID, [&](const RewardList& rewards) { onDone(item, rewards); });
    else
        onDone(nullptr, {});
}

void RewardsManager::OpenLootBox(const std::string& lootboxId, const Delegate<RewardList>& onDone) {
    const ProfileModel& profile = *AppManagers::Profiles().Current;
    // Read before the count goes up, so it is the number opened earlier: with 3 already opened,
    // the fourth box rolls with index 3. The count moves even when no reward comes out.
    const int index = profile.Wallet->GetLootBoxesOpened(lootboxId);
    profile.Wallet->AddToOpenedLootBoxes(lootboxId);

    const auto box = GameDataManager::Instance().LootBoxes()->GetLootBoxData(lootboxId);
    const auto table = box ? box->LootTable() : nullptr;
    if (!table)
        EngineLog::Error(Format("The loot box {0} is unknown, or has no loot table.", lootboxId));
    // Also takes the null table of an unknown box and answers null, so past the check below both
    // table and reward are set.
    const auto reward = GetRewardItemFromLootTable(table, index);
    if (!reward) {
        onDone({});
        return;
    }
    // Must follow the roll, because GetMultiplier picks its chance by the number of rolls before
    // this one. The count belongs to the box's own table, even if an override supplied the entry.
    profile.LootRolled->IncrementEntry(table->ID);
    AddRewardToWallet(reward, RewardOrigin::Box);
    RaiseBoxEvents(lootboxId, *reward);
    onDone({reward});
}

void RewardsManager::RaiseBoxEvents(std::string_view lootboxId, const RewardItemData& reward) const {
    if (lootboxId != MysteryBoxId && lootboxId != SuperMysteryBoxId)
        return;
    (lootboxId == MysteryBoxId ? MysteryBoxOpened : SuperMysteryBoxOpened).Raise();
    // Value alone is compared, without Multiplier, and reaching the threshold exactly is enough.
    // Other boxes have returned above, so they raise no jackpot.
    if (reward.GetCurrencyType() == CurrencyType::Coins && reward.Value >= JackpotThreshold)
        JackpotAquired.Raise();
}

Shared<RewardItemData> RewardsManager::GetRewardItemFromLootTable(const Shared<LootTableData>& table, int index) {
    return GetSeededRewardItemFromLootTable(table, SharedRandom(), index);
}

Shared<RewardItemData> RewardsManager::GetSeededRewardItemFromLootTable(const Shared<LootTableData>& table,
                                                                        VornRandom& random, int index) {
    // The entry may come from an override's table, yet the starting table is passed on: its
    // multiplier rule and roll count apply.
    if (const auto entry = GetRewardFromLootTable(index, table, random))
        return GetSeededRewardFromEntry(table, *entry, random);
    if (table)
        EngineLog::Error(
            Format("{0}: Invalid loot table entry was selected and no fallback behaviour could fix it.", table->ID));
    return nullptr;
}

// Tries the behaviours in order, starting at `from`, with negative values taken as 0. An unusable
// Reward moves on to the next behaviour, while Reroll settles the result, even if that is null.
Shared<LootTableEntryData> RewardsManager::GetFallbackRewardFromLootTable(const LootTableData& table,
                                                                          VornRandom& random, int from) {
    const auto& behaviours = table.FallbackBehaviours;
    for (size_t i = static_cast<size_t>(std::max(from, 0)); i < behaviours.size(); ++i) {
        const auto& fallback = behaviours[i];
        if (fallback->Behaviour == RollFallbackBehaviour::Reroll)
            return Reroll(table, random);
        if (fallback->Behaviour != RollFallbackBehaviour::Reward) {
            EngineLog::Error(Format("{0}: Invalid fallback behaviour for loot table.", table.ID));
            return nullptr;
        }
        if (!fallback->Reward)
            EngineLog::Error("Null reward for fallback behaviour of type `Reward`. Please fix. Loot table: " +
                             table.ID);
        if (IsValid(fallback->Reward))
            return fallback->Reward;
    }
    return nullptr;
}

// Follows overrides from table to table with the same index until one has none for it, then draws
// there. The visited list ends a circle such as A to B to A with null; an override without a table
// gives null too.
Shared<LootTableEntryData> RewardsManager::GetRewardFromLootTable(int index, Shared<LootTableData> table,
                                                                  VornRandom& random) {
    std::vector<Shared<LootTableData>> visited;
    while (table && !Includes(visited, table)) {
        const auto rewardOverride = table->GetRewardOverrideAt(index);
        if (!rewardOverride) {
            auto entry = random.WeightedElement(table->Entries);
            return IsValid(entry) ? entry : GetFallbackRewardFromLootTable(*table, random);
        }
        // Stores the table just left and moves to the override's table in one step.
        visited.push_back(std::exchange(table, rewardOverride->LootTable()));
    }
    return nullptr;
}

// Skips the validity check and the fallbacks, so the caller answers for the entry being usable.
Shared<RewardItemData> RewardsManager::GetRewardFromEntry(const Shared<LootTableData>& table,
                                                          const LootTableEntryData& entry) {
    return GetSeededRewardFromEntry(table, entry, SharedRandom());
}

Shared<RewardItemData> RewardsManager::GetSeededRewardFromEntry(const Shared<LootTableData>& table,
                                                                const LootTableEntryData& entry, VornRandom& random) {
    const auto withAmount = [&](RewardType type, std::string id) {
        return New<RewardItemData>(type, std::move(id), random.Range(entry.Min, entry.Max + 1));
    };
    // Starts as an empty reward so that the multiplier below has an object to go to, even for an
    // unknown type or a trophy entry with nothing missing.
    auto reward = New<RewardItemData>();
    switch (entry.Type) {
    case LootTableEntryType::Currency: reward = withAmount(RewardType::Currency, entry.ID); break;
    case LootTableEntryType::Token:
        // An entry without an ID draws its token first and its amount second; swapping the two
        // would change what a seeded generator yields.
        reward =
            withAmount(RewardType::Currency, entry.ID.empty() ? GetRandomCharacterTokenFromWeights(random) : entry.ID);
        break;
    case LootTableEntryType::LootBox: reward = withAmount(RewardType::LootBox, entry.ID); break;
    case LootTableEntryType::Powerup: reward = withAmount(RewardType::Powerup, entry.ID); break;
    case LootTableEntryType::SeasonHuntToken:
        reward = New<RewardItemData>(RewardType::SeasonHuntToken, entry.ID, random.Range(entry.Min, entry.Max));
        break;
    case LootTableEntryType::Trophy:
        if (const auto missing = GetMissingTrophies(entry); !missing.empty())
            reward = New<RewardItemData>(RewardType::Trophy, random.RandomElement(missing));
        break;
    default: EngineLog::Warning(Format("Unrecognized LootTableEntryType : {0}", entry.Type));
    }
    reward->Multiplier = GetMultiplier(table, entry);
    return reward;
}

// Tells whether the player can use the entry now. The answer follows the profile and the season,
// so it has to be asked at each roll and not stored.
bool RewardsManager::IsValid(const Shared<LootTableEntryData>& entry) {
    if (!entry)
        return false;
    switch (entry->Type) {
    case LootTableEntryType::Trophy: return !GetMissingTrophies(*entry).empty();
    case LootTableEntryType::Token: return entry->ID.empty() ? !GetAvailableTokens().empty() : NeedsToken(entry->ID);
    case LootTableEntryType::SeasonHuntToken: return AppManagers::Season().AllowLootTableSeasonTokens();
    case LootTableEntryType::Currency: return CanReceiveCurrency(Currency::ToCurrency(entry->ID));
    default: return true;
    }
}

// An unknown set counts as having nothing missing, which makes its entry invalid and sends the
// roll to the fallbacks.
std::vector<std::string> RewardsManager::GetMissingTrophies(const LootTableEntryData& entry) {
    if (const auto set = GameDataManager::Instance().TrophySets()->GetDataById(entry.ID))
        return AppManagers::Profiles().Current->Trophies->GetMissingTrophies(set->Targets);
    EngineLog::Error(Format("A loot table names the unknown trophy set {0}.", entry.ID));
    return {};
}

} // namespace VORN::Tarnox
