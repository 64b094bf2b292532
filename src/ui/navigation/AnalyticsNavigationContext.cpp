/*
 * Builds a navigation context that also carries tracking data.
 */
#include "ui/navigation/AnalyticsNavigationContext.h"

#include "core/Reflect.h"
#include "ui/navigation/ViewConfig.h"

namespace VORN::Tarnox {
namespace {

Shared<NavigationContext> Fill(Shared<NavigationContext> context, Shared<StateInfo> stateInfo) {
    context->ApplyDefaults();
    // Runs after the defaults, so the caller's payload replaces one of the same type; a null
    // payload changes nothing and leaves the defaults in place.
    context->Set(std::move(stateInfo));
    return context;
}
} // namespace

Shared<NavigationContext> AnalyticsNavigationContext::Build(std::string viewConfigId, std::string trackingData,
                                                            Shared<StateInfo> stateInfo) {
    const auto context = New<AnalyticsNavigationContext>(std::move(viewConfigId));
    context->TrackingData = std::move(trackingData);
    return Fill(context, std::move(stateInfo));
}

} // namespace VORN::Tarnox
