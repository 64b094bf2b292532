#pragma once
#include "services/ads/library/AdUserData.h"

namespace VORN::Ads {

/// The same, after it has started.
class IAdapterOnPostInit {
public:
    virtual ~IAdapterOnPostInit() = default;
    virtual void OnPostInit(const AdUserData& data) = 0;
};

} // namespace VORN::Ads
