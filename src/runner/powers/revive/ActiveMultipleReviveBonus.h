#pragma once

#include "records/economy/RewardItemData.h"
#include "runner/powers/revive/BaseActiveReviveBonus.h"

namespace VORN::Tarnox {

/// Several powers, of which each ad watched unlocks the next.
class ActiveMultipleReviveBonus final : public BaseActiveReviveBonus {
public:
    ActiveMultipleReviveBonus(ReviveData reviveData, RewardList bonusDatas)
        : BaseActiveReviveBonus(std::move(reviveData)), BonusDatas(std::move(bonusDatas)) {}

    bool HasBonus() const override { return !BonusDatas.empty(); }
    bool HasMultipleRewards() const override { return true; }
    /// An index past the end unlocks nothing.
    void UnlockBonus(int index) {
        if (index >= 0 && index < std::ssize(BonusDatas))
            UnlockedBonusDatas.push_back(BonusDatas[index]);
    }

    RewardList BonusDatas;
    RewardList UnlockedBonusDatas; ///< In the order of unlocking; only these are given.
};

} // namespace VORN::Tarnox
