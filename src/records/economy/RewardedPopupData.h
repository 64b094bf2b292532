#pragma once

#include "records/economy/LootTableData.h"
#include "records/profile/ExpirableValue.h"

namespace VORN::Tarnox {

/// An offer that an advertisement pays for.
struct RewardedPopupData {
    virtual ~RewardedPopupData() = default;

    std::string ID;            ///< Required; finds the popup, and keys its state in the profile.
    std::string ViewId;        ///< Required; the view that shows it.
    std::string AdPlacementID; ///< Required; the placement of the advertisement that pays.
};

/// Two rolled rewards, for an advertisement watched in time.
struct TimedRichesRewardedPopupData : RewardedPopupData {
    Shared<LootTableData> LootTableFirstReward() const;
    Shared<LootTableData> LootTableSecondReward() const;

    float Countdown = 0;                 ///< Seconds to watch the advertisement in; 0 or more.
    std::string LootTableFirstRewardId;  ///< A loot table id; an unknown or empty one gives no table.
    std::string LootTableSecondRewardId; ///< The same, for the second reward.
};

/// Coins that gather while the player is away.
struct OfflineEarningsRewardedPopupData : RewardedPopupData {
    /// Negative when the clock was set back.
    int GetCoinsEarned(int hoursSinceLast) const;

    int CoinCooldownHours = 0; ///< Hours per earning step; 0 or less earns nothing.
    int CoinsPerCooldown = 0;  ///< Coins per whole step; a negative value earns nothing.
    int MaxEarnings = 0;       ///< The ceiling of the coins earned, however long the player was away.
    int Multiplier = 0;        ///< For watching the advertisement; 2 or more.
};

struct SurpriseGiftRewardedPopupData : RewardedPopupData {
    Shared<Tarnox::LootBoxData> LootBoxData() const;

    std::string LootBoxDataId; ///< A loot box id; an unknown or empty one gives no box.
};

struct TryItemPoolEntry {
    std::string ReferenceProductId; ///< What the offer is reported as.
    std::string ProductId;          ///< Required; a product id, tried and then offered.
    int Weight = 0;                 ///< Odds against the other entries left; 0 or more, 0 is drawn only when alone.
};

/// A character to try, which is offered for sale after its run.
struct TryItemPopupData : RewardedPopupData {
    /// A weighted draw among the products not yet offered; empty when none is left.
    std::string GetNextProductId(const std::vector<std::string>& lastOfferedProducts) const;
    /// Empty for a product outside the pool.
    std::string GetReferenceProductId(std::string_view productId) const;
    /// In runs; the maximum is excluded.
    int GetRandomCooldown() const;

    int MinRunsCooldown = 0; ///< Runs to wait after an offer, drawn from here,
    int MaxRunsCooldown = 0; ///< to here excluded; equal bounds, or a smaller maximum, give the minimum.
    std::vector<Shared<TryItemPoolEntry>> AvailableProducts; ///< One or more.
    /// How the tried item lasts; an unknown name reads as `None`.
    ExpirationType ItemExpirationType = ExpirationType::None;
    int64_t ItemExpirationValue = 0; ///< How long the tried item lasts, in the unit of `ItemExpirationType`.
};

/// The game-data section "rewardedPopups".
struct RewardedPopupDataCollection {
    std::vector<Shared<RewardedPopupData>> GetAllPopups() const;
    Shared<RewardedPopupData> GetRewardedPopupData(std::string_view rewardedPopupID) const;

    Shared<TimedRichesRewardedPopupData> TimedRichesPopup; ///< Required, as are the others.
    Shared<OfflineEarningsRewardedPopupData> OfflineEarningsPopup;
    Shared<SurpriseGiftRewardedPopupData> SurpriseGiftPopup;
    std::vector<Shared<TryItemPopupData>> TryItemPopups;
};

} // namespace VORN::Tarnox
