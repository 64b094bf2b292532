#pragma once

#include "services/ads/library/AdStatus.h"
#include "services/ads/library/Placement.h"

namespace VORN::Ads {

/// A listener must also be `Trackable`. It hears of each ad once, from the frame and never from inside `Play`.
class IRewardedAdListener {
public:
    virtual ~IRewardedAdListener() = default;
    /// There is a placement only with `Success`.
    virtual void OnRewardedAdClosed(RewardedAdStatus status, const std::optional<Placement>& placement) = 0;
    virtual void OnRewardedAdWatchFailure() = 0;
};

} // namespace VORN::Ads
