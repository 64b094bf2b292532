#pragma once

#include "services/ads/library/BaseService.h"
#include "services/ads/library/BaseServiceRequest.h"

namespace VORN::Ads {

template <class TResponse>
class NativeServiceRequest : public BaseServiceRequest<TResponse> {
public:
    using BaseServiceRequest<TResponse>::BaseServiceRequest;

    /// Starts the plug-in's call, naming the object whose `OnActionComplete` is to get the answer.
    virtual void Execute(const std::string& bridgeObjectName) = 0;
};

} // namespace VORN::Ads
