#pragma once

#include "meta/rewards/widgets/RewardItemWidget.h"
#include "meta/store/ModularRewardContainer.h"
#include "records/economy/RewardItemData.h"

namespace VORN::Tarnox {

/// A power of the revive, by the sprite that has its id.
class PowerupRewardContainer final : public ModularRewardContainer {
public:
    void SetData(const RewardItemData& reward) override;
    void Cleanup() override;

private:
    VORN_REFLECTED;

    Ref<ImageLoader> _iconLoader; ///< May be unset.
    RewardItemData _reward;
};

} // namespace VORN::Tarnox
