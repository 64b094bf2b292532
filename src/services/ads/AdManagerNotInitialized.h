#pragma once

#include "core/Exception.h"
#include "services/ads/library/AbstractInterstitial.h"
#include "services/ads/library/AbstractRewardedAd.h"
#include "services/ads/library/AdRequestManager.h"
#include "services/ads/library/AdResponse.h"
#include "services/ads/library/IInterstitialListener.h"
#include "services/ads/library/IRewardedAdListener.h"

namespace VORN::Ads {

class AdManager;

struct AdManagerNotInitialized : Exception {
    AdManagerNotInitialized() : Exception("AdManager is not initialized.") {}
};

} // namespace VORN::Ads
