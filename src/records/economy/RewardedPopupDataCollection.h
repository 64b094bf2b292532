/*
 * Holds the configured rewarded popups, three as single objects and the try-item ones as a list,
 * and gives access to them together through their base type.
 */
#pragma once

#include "records/economy/LootTableData.h"
#include "records/economy/OfflineEarningsRewardedPopupData.h"
#include "records/economy/RewardedPopupData.h"
#include "records/economy/SurpriseGiftRewardedPopupData.h"
#include "records/economy/TimedRichesRewardedPopupData.h"
#include "records/economy/TryItemPopupData.h"

namespace VORN::Tarnox {

/// The game-data section "rewardedPopups".
struct RewardedPopupDataCollection {
    std::vector<Shared<RewardedPopupData>> GetAllPopups() const;
    // Builds the whole list for each search, so keep the result rather than asking repeatedly.
    Shared<RewardedPopupData> GetRewardedPopupData(std::string_view rewardedPopupID) const;

    Shared<TimedRichesRewardedPopupData> TimedRichesPopup; ///< Required, as are the others.
    Shared<OfflineEarningsRewardedPopupData> OfflineEarningsPopup;
    Shared<SurpriseGiftRewardedPopupData> SurpriseGiftPopup;
    // The order matters: `RewardedPopupModel::LastTriedPopupIndex` is a position in this list.
    std::vector<Shared<TryItemPopupData>> TryItemPopups;
};

} // namespace VORN::Tarnox
