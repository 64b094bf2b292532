#pragma once

#include "runner/world/themes/ThemeLoading.h"
#include "runner/world/themes/ThemeSystemStep.h"

namespace VORN::Tarnox {

class RouteGenerationSystem;

/// Makes the loaded city the player's, and the route generator's.
class ThemeActivate final : public ThemeSystemStep {
public:
    ThemeActivate(Ref<ThemeLoading> loading, Ref<RouteGenerationSystem> routeGeneration)
        : _loading(loading), _routeGeneration(routeGeneration) {}

private:
    void OnExecute() override;

    Ref<ThemeLoading> _loading;
    Ref<RouteGenerationSystem> _routeGeneration;
};

} // namespace VORN::Tarnox
