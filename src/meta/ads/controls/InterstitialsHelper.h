#pragma once

#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/InterstitialAd.h"

namespace VORN::Tarnox {

/// Shows a location's interstitial when one is ready, the player is not just back from a daily video and the rules
/// (caps, the interval, the player's age in the game) allow it; a shown one is recorded with its time.
class InterstitialsHelper {
public:
    bool TryShowInterstitial(InterstitialLocation location);
    bool TryShowPlacement(const std::string& placementName);

private:
    InterstitialAd _interstitialAd;
};

} // namespace VORN::Tarnox
