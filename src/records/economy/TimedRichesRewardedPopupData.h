#pragma once

#include "records/economy/LootTableData.h"
#include "records/economy/RewardedPopupData.h"

namespace VORN::Tarnox {

/// Two rolled rewards, for an advertisement watched in time.
struct TimedRichesRewardedPopupData : RewardedPopupData {
    Shared<LootTableData> LootTableFirstReward() const;
    Shared<LootTableData> LootTableSecondReward() const;

    float Countdown = 0;                 ///< Seconds to watch the advertisement in; 0 or more.
    std::string LootTableFirstRewardId;  ///< A loot table id; an unknown or empty one gives no table.
    std::string LootTableSecondRewardId; ///< The same, for the second reward.
};

} // namespace VORN::Tarnox
