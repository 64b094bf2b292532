#pragma once

#include "core/DateTime.h"
#include "foundation/logging/Log.h"
#include "platform/MediationSdk.h"

namespace VORN::Ads {

/// One showing of an ad, as its source reports it.
struct ImpressionData : Platform::MediationImpression {
    std::string ToString() const;

    int64_t AdDisplayTimeMS = 0; ///< From the request to play until the impression.
};

} // namespace VORN::Ads
