#pragma once

#include <typeindex>
#include <unordered_map>

#include "core/Exception.h"
#include "engine/scene/Object.h"
#include "ui/navigation/NavigationContext.h"
#include "ui/navigation/StateInfo.h"

namespace VORN::Tarnox {

/// A navigation that tells the analytics of screen changes more about itself.
struct AnalyticsNavigationContext final : NavigationContext {
    using NavigationContext::NavigationContext;
    static Shared<NavigationContext> Build(std::string viewConfigId, std::string trackingData,
                                           Shared<StateInfo> stateInfo = nullptr);

    std::string TrackingData;
};

} // namespace VORN::Tarnox
