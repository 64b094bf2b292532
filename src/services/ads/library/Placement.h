#pragma once

#include "core/DateTime.h"
#include "foundation/logging/Log.h"
#include "platform/MediationSdk.h"

namespace VORN::Ads {

/// The reward that the ad source reports for a watched video.
struct Placement {
    std::string ToString() const { return Format("{0} : {1} : {2}", PlacementName, RewardName, RewardAmount); }

    std::string PlacementName;
    std::string RewardName;
    int RewardAmount = 0;
};

} // namespace VORN::Ads
