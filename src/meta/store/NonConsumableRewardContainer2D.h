#pragma once

#include "meta/rewards/widgets/RewardItemWidget.h"
#include "meta/store/ModularRewardContainer.h"
#include "records/economy/RewardItemData.h"

namespace VORN::Tarnox {

/// An outfit or a board as its small picture.
class NonConsumableRewardContainer2D final : public ModularRewardContainer {
public:
    static constexpr const char* PreviewSuffix = "_preview_small";

    void SetData(const RewardItemData& reward) override;

private:
    VORN_REFLECTED;

    Ref<ImageLoader> _iconLoader; ///< May be unset.
    std::string _rewardID;
};

} // namespace VORN::Tarnox
