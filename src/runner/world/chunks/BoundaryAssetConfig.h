#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

/// On a scenery template: how soon and how often it may be picked for a slot that has no constraint.
class BoundaryAssetConfig final : public Component {
public:
    int FirstSpawn = 0;
    int FirstSpawnJitter = 0;
    int SpawnCooldown = 0;
    int SpawnCooldownJitter = 0;
};

} // namespace VORN::Tarnox
