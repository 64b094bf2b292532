/*
 * Supplies the seed of a route and registers what the config stores.
 */
#include "runner/world/route/RouteConfig.h"

#include "core/EngineRandom.h"
#include "runner/world/route/Scheduler.h"

namespace VORN::Tarnox {

int RouteConfig::Seed() const {
    // Drawn from the engine's generator, since the route's own is seeded with the result.
    return _forceSeed.On ? _forceSeed.Value : EngineRandom::Range(0, INT32_MAX);
}

VORN_REFLECT(RouteConfig, DataAsset) {
    FIELDS(_scheduler, _forceSeed, _forceConstraints);
}

} // namespace VORN::Tarnox
