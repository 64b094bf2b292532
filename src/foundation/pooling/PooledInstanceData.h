#pragma once

#include "engine/scene/Component.h"
#include "foundation/collections/ILink.h"

namespace VORN {

class TemplatePool;

/// What the pools know of one instance. PoolManager owns it; it is a link of its pool's spawned or despawned list.
struct PooledInstanceData : ILink<PooledInstanceData> {
    Ref<Transform> transform;
    int instanceId = 0;
    bool inUse = false;
    Shared<TemplatePool> pool;
};

} // namespace VORN
