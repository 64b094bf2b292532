#pragma once

#include "records/economy/LootBoxData.h"
#include "records/economy/RewardedPopupData.h"

namespace VORN::Tarnox {

struct SurpriseGiftRewardedPopupData : RewardedPopupData {
    Shared<Tarnox::LootBoxData> LootBoxData() const;

    std::string LootBoxDataId; ///< A loot box id; an unknown or empty one gives no box.
};

} // namespace VORN::Tarnox
