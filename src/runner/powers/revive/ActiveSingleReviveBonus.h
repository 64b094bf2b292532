#pragma once

#include "records/economy/RewardItemData.h"
#include "runner/powers/revive/BaseActiveReviveBonus.h"

namespace VORN::Tarnox {

/// At most one power, which needs no unlocking.
class ActiveSingleReviveBonus final : public BaseActiveReviveBonus {
public:
    ActiveSingleReviveBonus(ReviveData reviveData, Shared<RewardItemData> bonusData)
        : BaseActiveReviveBonus(std::move(reviveData)), BonusData(std::move(bonusData)) {}

    /// The reward id; empty without one.
    std::string ReviveBonus() const { return BonusData ? BonusData->ID : std::string(); }
    bool HasBonus() const override { return BonusData != nullptr; }
    bool HasMultipleRewards() const override { return false; }

    Shared<RewardItemData> BonusData; ///< May be null.
};

} // namespace VORN::Tarnox
