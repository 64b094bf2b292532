/*
 * A distinct type by which `AdRequestManager::Init` looks up the interstitial service.
 */
#pragma once

#include "services/ads/library/BaseAdService.h"

namespace VORN::Ads {

class BaseInterstitialAdService : public BaseAdService {};

} // namespace VORN::Ads
