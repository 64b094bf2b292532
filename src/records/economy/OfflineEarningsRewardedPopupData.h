#pragma once

#include "records/economy/RewardedPopupData.h"

namespace VORN::Tarnox {

/// Coins that gather while the player is away.
struct OfflineEarningsRewardedPopupData : RewardedPopupData {
    /// Negative when the clock was set back.
    int GetCoinsEarned(int hoursSinceLast) const;

    int CoinCooldownHours = 0; ///< Hours per earning step; 0 or less earns nothing.
    int CoinsPerCooldown = 0;  ///< Coins per whole step; a negative value earns nothing.
    int MaxEarnings = 0;       ///< The ceiling of the coins earned, however long the player was away.
    int Multiplier = 0;        ///< For watching the advertisement; 2 or more.
};

} // namespace VORN::Tarnox
