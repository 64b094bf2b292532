#pragma once

#include <functional>
#include <memory>
#include <string>

#include "meta/ads/crosspromo/CrossPromoData.h"
#include "meta/ads/crosspromo/Impression.h"

namespace VORN::CrossPromo {

/// Hooks for a host's own analytics; none is called.
class AnalyticsLayer {
public:
    void PostXPImpression(const Impression&) {}
    void PostXPClick(const Impression&) {}
    void PostXPComplete(const Impression&) {}
};

} // namespace VORN::CrossPromo
