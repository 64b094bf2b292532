#pragma once

#include "meta/ads/AdPlacementsManager.h"
#include "services/ads/AdManager.h"

namespace VORN::Tarnox {

/// What plays after a rewarded video. Each `Play` leads to exactly one call of the done action.
class IContinuationAd {
public:
    virtual ~IContinuationAd() = default;
    virtual void RequestAd(AdPlacementsManager& placements, InterstitialLocation location) = 0;
    virtual void Play(const std::string& placementName) = 0;
};

} // namespace VORN::Tarnox
