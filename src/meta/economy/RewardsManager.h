#pragma once

#include "core/Event.h"
#include "meta/economy/LootTableJackpots.h"
#include "meta/economy/RewardBonuses.h"
#include "meta/economy/RewardKeeper.h"
#include "meta/economy/UpgradesMetaHelper.h"
#include "records/economy/GlobalFallbackReward.h"
#include "records/economy/LootTableData.h"
#include "records/economy/LootTableEntryData.h"
#include "records/economy/PendingLootboxItem.h"
#include "records/economy/PendingLootboxes.h"
#include "records/economy/RewardItemData.h"
#include "records/economy/RewardWithFallback.h"
#include "records/powers/ProductModifier.h"

#include <map>

namespace VORN {
class VornRandom;
}

namespace VORN::Tarnox {

struct RewardTierData;

/// Hands every reward to the model or manager that keeps it, tells which can still be granted, and rolls loot.
/// Reached as `AppManagers::Rewards()`.
class RewardsManager : public Trackable {
public:
    static constexpr const char* MiniMysteryBoxId = "mini_mystery_box";
    static constexpr const char* MysteryBoxId = "mystery_box";
    static constexpr const char* SuperMysteryBoxId = "super_mystery_box";
    static constexpr int MiniMysteryBoxPriority = 2;
    static constexpr int MysteryBoxPriority = 1;
    static constexpr int SuperMysteryBoxPriority = 0;
    static constexpr int JackpotThreshold = 100000; ///< Coins.

    /// From now on a new profile gets the game data's starting rewards.
    void Initialize();

    // What the features register as they initialise; each replaces any before it.
    /// Keeps rewards of this type, and tells whether one can still be received.
    void SetKeeper(RewardType type, IRewardKeeper& keeper) {
        _keepers[type] = &keeper;
        SetAvailability(type, keeper);
    }
    /// Tells whether rewards of this type can still be received.
    void SetAvailability(RewardType type, IRewardAvailability& availability) { _availability[type] = &availability; }
    /// Also keeps the characters.
    void SetCharacterKeeper(ICharacterRewards& keeper) {
        _characters = &keeper;
        SetKeeper(RewardType::Character, keeper);
    }
    void SetRewardBonuses(IRewardBonuses& bonuses) { _bonuses = &bonuses; }
    /// Null without one.
    const IRewardBonuses* RewardBonuses() const { return _bonuses.Get(); }
    void SetJackpots(ILootTableJackpots& jackpots) { _jackpots = &jackpots; }
    /// Null without one.
    const ILootTableJackpots* Jackpots() const { return _jackpots.Get(); }

    // Granting.
    /// Ignores null, cities, upgrades and power-ups. A loot-box reward queues one box whatever its value; `forceQueue`
    /// keeps it from going to the front.
    void AddRewardToWallet(const Shared<RewardItemData>& reward, RewardOrigin origin, bool forceQueue = false);
    void AddRewardsToWallet(const RewardList& rewards, RewardOrigin origin);
    /// Also applies upgrades and power-ups.
    void AddReward(const Shared<RewardItemData>& reward, RewardOrigin origin);
    static void AddPurchasedPowerup(const RewardList& rewards, RewardOrigin origin);
    static void AddPurchasedUpgrade(const ProductData& product);
    static void AddPurchasedUpgrade(const RewardItemData& reward) {
        UpgradesMetaHelper::HandleModifierPurchased(reward);
    }
    /// The first Facebook sign-in's rewards; nothing for another provider.
    void GiveSocialProviderRewards(std::string_view providerId);
    static bool ShouldQueueLootboxFrom(RewardOrigin origin);
    /// Unix milliseconds; 0 for never.
    static int64_t GetCurrencyExpiration(CurrencyType type);
    static int64_t GetProductExpiration(const ProductModifier& data);
    static std::vector<Shared<ProductData>> GetPurchasablePowerupUpgrades() {
        return UpgradesMetaHelper::GetProductsForPowerupUpgrade();
    }

    // What can be granted, and what stands in for the rest.
    static bool IsRewardAvailable(const RewardItemData& reward);
    static bool CanReceiveCurrency(CurrencyType type);
    /// Some outfit that is not yet owned is priced in this token, whatever the wallet holds.
    static bool HasTokensToReceive(CurrencyType type) { return GetRemainingRequiredTokens(type) > 0; }
    /// The price in this token of all outfits not yet owned, as the characters' keeper tells; 0 without one.
    static int GetRemainingRequiredTokens(CurrencyType type);
    /// `wasAvailable`, when given, tells whether the result is the primary reward.
    static Shared<RewardItemData> GetAvailableReward(const RewardWithFallback& reward, bool* wasAvailable = nullptr);
    /// Null when neither is marked as claimed.
    static Shared<RewardItemData> GetClaimedReward(const RewardWithFallback& reward, bool* wasAvailable = nullptr);
    static Shared<RewardItemData> GetFallbackRewardFrom(const RewardWithFallback& reward);
    static Shared<RewardItemData> CreateFallbackFrom(const RewardItemData& input, const GlobalFallbackReward& fallback);
    /// A `groupId` of -1 takes any group.
    static RewardList GetClaimableRewardsForTier(const RewardTierData& tier, int groupId);

    // For the screens.
    static bool ContainsNotConsumableReward(const RewardList& rewards);
    /// Copies, one for each id, in the order of the ids.
    static RewardList MergeAllRewards(RewardList rewards);
    static std::string GetLocalizedRewardName(const RewardItemData& reward);

    // Loot. `index` counts a box's openings from 0; with -1 no reward override applies. A roll that finds nothing gives
    // null, and such an opening calls back with an empty list.
    static Shared<PendingLootboxItem> PeekNextLootBoxInQueue();
    /// With an empty queue the item is null.
    void OpenQueuedLootbox(const Delegate<Shared<PendingLootboxItem>, RewardList>& onDone);
    void OpenLootBox(const std::string& lootboxId, const Delegate<RewardList>& onDone = nullptr);
    /// These only roll; they grant and count nothing.
    static Shared<RewardItemData> GetRewardItemFromLootTable(const Shared<LootTableData>& table, int index);
    static Shared<RewardItemData> GetSeededRewardItemFromLootTable(const Shared<LootTableData>& table,
                                                                   VornRandom& random, int index);
    static Shared<LootTableEntryData> GetRewardFromLootTable(int index, Shared<LootTableData> table,
                                                             VornRandom& random);
    /// Walks the table's fallback behaviours from the one at `from`; null when none gives a valid entry.
    static Shared<LootTableEntryData> GetFallbackRewardFromLootTable(const LootTableData& table, VornRandom& random,
                                                                     int from = 0);
    /// `table` may be null.
    static Shared<RewardItemData> GetRewardFromEntry(const Shared<LootTableData>& table,
                                                     const LootTableEntryData& entry);
    static Shared<RewardItemData> GetSeededRewardFromEntry(const Shared<LootTableData>& table,
                                                           const LootTableEntryData& entry, VornRandom& random);
    /// The player has a use for it.
    static bool IsValid(const Shared<LootTableEntryData>& entry);
    static std::vector<std::string> GetMissingTrophies(const LootTableEntryData& entry);

    Event<> MysteryBoxOpened;
    Event<> SuperMysteryBoxOpened;
    Event<> JackpotAquired;
    Event<> OnNonConsumableAdded;

private:
    void RaiseBoxEvents(std::string_view lootboxId, const RewardItemData& reward) const;
    /// Null without one.
    IRewardKeeper* FindKeeper(RewardType type) const;

    std::map<RewardType, Ref<IRewardKeeper>> _keepers;
    std::map<RewardType, Ref<IRewardAvailability>> _availability;
    Ref<ICharacterRewards> _characters;
    Ref<ILootTableJackpots> _jackpots;
    Ref<IRewardBonuses> _bonuses;
};

} // namespace VORN::Tarnox
