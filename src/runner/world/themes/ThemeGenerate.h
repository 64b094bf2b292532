#pragma once

#include "runner/world/themes/ThemeSystemStep.h"

namespace VORN::Tarnox {

class RouteGenerationSystem;

/// Begins a new route, and finishes when the worker queue has run empty.
class ThemeGenerate final : public ThemeSystemStep {
public:
    explicit ThemeGenerate(Ref<RouteGenerationSystem> routeGeneration) : _routeGeneration(routeGeneration) {}

    void Clean() override;

private:
    void OnExecute() override;
    void OnWorkDone();

    Ref<RouteGenerationSystem> _routeGeneration;
};

} // namespace VORN::Tarnox
