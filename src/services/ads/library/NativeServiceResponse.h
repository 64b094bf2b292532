#pragma once

#include "engine/scene/Scene.h"
#include "services/ads/library/BaseServiceResponse.h"

namespace VORN::Ads {

/// A derived response describes the fields that the plug-in's JSON fills.
struct NativeServiceResponse : BaseServiceResponse {
    std::string Error;
};

} // namespace VORN::Ads
