/*
 * Tells whoever shows an interstitial how it ended, by a close with a status or by a separate
 * failure call. Unlike the rewarded listener, it passes no placement.
 */
#pragma once

#include "services/ads/library/AdStatus.h"
#include "services/ads/library/Placement.h"

namespace VORN::Ads {

class IInterstitialListener {
public:
    virtual ~IInterstitialListener() = default;
    virtual void OnInterstitialClosed(InterstitialStatus status) = 0;
    virtual void OnInterstitialWatchFailure() = 0;
};

} // namespace VORN::Ads
