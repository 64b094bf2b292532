#pragma once

#include "meta/rewards/widgets/RewardItemWidget.h"
#include "meta/store/ModularRewardContainer3D.h"
#include "records/economy/RewardItemData.h"

namespace VORN::Tarnox {

class SeasonHunt;
class SeasonHuntTokenLoader;

/// Season tokens follow the running season.
class BaseSeasonHuntTokenRewardContainer : public ModularRewardContainer3D {
public:
    /// Tells whether there is a season to show; without one the container stays empty.
    void SetData(const RewardItemData& reward) override;

protected:
    VORN_REFLECTED;

    bool SetSeasonData(const RewardItemData& reward);

    Ref<SeasonHuntTokenLoader> _tokenModelLoader;      ///< May be unset.
    Ref<SeasonHuntTokenImageLoader> _tokenImageLoader; ///< May be unset.
    Shared<SeasonHunt> _currentSeasonHunt;
};

} // namespace VORN::Tarnox
