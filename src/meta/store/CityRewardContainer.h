/*
 * Declares the reward slot for a city, whose icon is found by a naming pattern.
 */
#pragma once

#include "meta/rewards/widgets/RewardItemWidget.h"
#include "meta/store/ModularRewardContainer.h"
#include "records/economy/RewardItemData.h"

namespace VORN::Tarnox {

class CityRewardContainer final : public ModularRewardContainer {
public:
    // {0} is the city's id, put in unchanged, so an icon must be named after the exact id.
    static constexpr const char* IconFormat = "icon_city_{0}_01";

    void SetData(const RewardItemData& reward) override;

private:
    VORN_REFLECTED;

    Ref<ImageLoader> _iconLoader; ///< May be unset.
    std::string _cityId;
};

} // namespace VORN::Tarnox
