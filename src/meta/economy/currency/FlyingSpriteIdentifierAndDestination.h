#pragma once

#include "ui/flying/FlyingSpriteController.h"

namespace VORN::Tarnox {

class CurrencyCounter;

/// Where one kind of reward lands.
struct FlyingSpriteIdentifierAndDestination {
    bool Matches(const RewardItemData& reward) const { return reward.Type == RewardType && reward.ID == RewardID; }

    Tarnox::RewardType RewardType{};
    std::string RewardID;
    Ref<Tarnox::CurrencyCounter> CurrencyCounter; ///< May be unset.
    Ref<Transform> Root;
};

} // namespace VORN::Tarnox
