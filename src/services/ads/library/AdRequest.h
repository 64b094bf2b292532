#pragma once

#include "engine/scene/Component.h"
#include "services/ads/library/AdResponse.h"
#include "services/ads/library/BaseService.h"
#include "services/ads/library/BaseServiceRequest.h"

namespace VORN::Ads {

/// Asks whether an ad is available for a placement.
struct AdRequest : BaseServiceRequest<AdResponse> {
    using BaseServiceRequest::BaseServiceRequest;

    std::string Placement;
};

} // namespace VORN::Ads
