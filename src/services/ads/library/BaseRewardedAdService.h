/*
 * A distinct type by which `AdRequestManager::Init` looks up the rewarded service.
 */
#pragma once

#include "services/ads/library/BaseAdService.h"

namespace VORN::Ads {

class BaseRewardedAdService : public BaseAdService {};

} // namespace VORN::Ads
