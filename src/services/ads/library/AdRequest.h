#pragma once

#include "services/ads/library/AdResponse.h"
#include "services/ads/library/BaseServiceRequest.h"

namespace VORN::Ads {

/// Asks whether an ad is available for a placement.
struct AdRequest : BaseServiceRequest<AdResponse> {
    using BaseServiceRequest::BaseServiceRequest;

    std::string Placement;
};

} // namespace VORN::Ads
