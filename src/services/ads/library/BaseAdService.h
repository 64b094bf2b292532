/*
 * Binds the generic request service to ad requests and responses and makes it an
 * `IInstanceValidator`, so that `AdRequestManager` can hold either kind through one type.
 */
#pragma once

#include "services/ads/library/AdDiscovery.h"
#include "services/ads/library/AdRequest.h"
#include "services/ads/library/AdResponse.h"
#include "services/ads/library/BaseService.h"

namespace VORN::Ads {

class BaseAdService : public BaseService<AdRequest, AdResponse>, public IInstanceValidator {};

} // namespace VORN::Ads
