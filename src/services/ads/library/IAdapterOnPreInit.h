#pragma once
#include "services/ads/library/AdUserData.h"

namespace VORN::Ads {

/// Prepares one network of the mediation before the provider starts. Discoverable.
class IAdapterOnPreInit {
public:
    virtual ~IAdapterOnPreInit() = default;
    virtual void OnPreInit(const AdUserData& data) = 0;
};

} // namespace VORN::Ads
