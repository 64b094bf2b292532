/*
 * Declares a season token container whose name comes from a configured text key, so its SetData is
 * the one step it overrides.
 */
#pragma once

#include "meta/rewards/widgets/RewardItemWidget.h"
#include "meta/store/BaseSeasonHuntTokenRewardContainer.h"
#include "records/economy/RewardItemData.h"

namespace VORN::Tarnox {

class SeasonHuntTokenMultiplierRewardContainer final : public BaseSeasonHuntTokenRewardContainer {
public:
    void SetData(const RewardItemData& reward) override;

private:
    VORN_REFLECTED;

    std::string _productName; ///< A text key.
};

} // namespace VORN::Tarnox
