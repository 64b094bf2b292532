#pragma once

#include "foundation/random/VornRandom.h"
#include "runner/world/entities/EntityManager.h"
#include "runner/world/route/ChunkBuilder.h"
#include "runner/world/route/RouteConfig.h"

namespace VORN::Tarnox {

/// What the builders of a route share.
struct RouteContext {
    std::optional<Tarnox::ChunkBuilder> ChunkBuilder;
    std::optional<Tarnox::EntityManager> EntityManager;
    VornRandom Random; ///< Every decision about the layout draws from it, so that a seed replays a route.
    Ref<Tarnox::RouteConfig> RouteConfig;
    Ref<SpawnPool> ChunkPool;
    Ref<SpawnPool> BlockPool;
};

} // namespace VORN::Tarnox
