#pragma once

#include "meta/ads/controls/BaseInterstitialAd.h"
#include "services/analytics/events/InterstitialAdServedEvent.h"

namespace VORN::Tarnox {

/// An interstitial between screens; each one shown is logged as served.
class InterstitialAd final : public BaseInterstitialAd {
public:
    bool TryShowInterstitial(const std::string& placementName);

private:
    InterstitialAdServedEvent _interstitialAdServedEvent; ///< Reconfigured for every show.
};

} // namespace VORN::Tarnox
