#pragma once

#include "records/economy/LootTableData.h"
#include "records/profile/ExpirableValue.h"

namespace VORN::Tarnox {

/// An offer that an advertisement pays for.
struct RewardedPopupData {
    virtual ~RewardedPopupData() = default;

    std::string ID;
    std::string ViewId;
    std::string AdPlacementID;
};

/// Two rolled rewards, for an advertisement watched in time.
struct TimedRichesRewardedPopupData : RewardedPopupData {
    Shared<LootTableData> LootTableFirstReward() const;
    Shared<LootTableData> LootTableSecondReward() const;

    float Countdown = 0; ///< Seconds.
    std::string LootTableFirstRewardId;
    std::string LootTableSecondRewardId;
};

/// Coins that gather while the player is away.
struct OfflineEarningsRewardedPopupData : RewardedPopupData {
    /// Negative when the clock was set back.
    int GetCoinsEarned(int hoursSinceLast) const;

    int CoinCooldownHours = 0;
    int CoinsPerCooldown = 0;
    int MaxEarnings = 0;
    int Multiplier = 0; ///< For watching the advertisement.
};

struct SurpriseGiftRewardedPopupData : RewardedPopupData {
    Shared<Tarnox::LootBoxData> LootBoxData() const;

    std::string LootBoxDataId;
};

struct TryItemPoolEntry {
    std::string ReferenceProductId; ///< What the offer is reported as.
    std::string ProductId;
    int Weight = 0;
};

/// A character to try, which is offered for sale after its run.
struct TryItemPopupData : RewardedPopupData {
    /// A weighted draw among the products not yet offered; empty when none is left.
    std::string GetNextProductId(const std::vector<std::string>& lastOfferedProducts) const;
    /// Empty for a product outside the pool.
    std::string GetReferenceProductId(std::string_view productId) const;
    /// In runs; the maximum is excluded.
    int GetRandomCooldown() const;

    int MinRunsCooldown = 0;
    int MaxRunsCooldown = 0;
    std::vector<Shared<TryItemPoolEntry>> AvailableProducts;
    ExpirationType ItemExpirationType = ExpirationType::None;
    int64_t ItemExpirationValue = 0;
};

/// The game-data section "rewardedPopups".
struct RewardedPopupDataCollection {
    std::vector<Shared<RewardedPopupData>> GetAllPopups() const;
    Shared<RewardedPopupData> GetRewardedPopupData(std::string_view rewardedPopupID) const;

    Shared<TimedRichesRewardedPopupData> TimedRichesPopup;
    Shared<OfflineEarningsRewardedPopupData> OfflineEarningsPopup;
    Shared<SurpriseGiftRewardedPopupData> SurpriseGiftPopup;
    std::vector<Shared<TryItemPopupData>> TryItemPopups;
};

} // namespace VORN::Tarnox
