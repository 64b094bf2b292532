#pragma once

#include "runner/world/spawning/SingleSpawner.h"
#include "runner/world/spawning/Spawner.h"

namespace VORN::Tarnox {

/// What game data names a spawner by: the asset's own name.
class SpawnID final : public DataAsset {
public:
    Ref<SingleSpawner> Spawner() const { return _spawner; }

private:
    VORN_REFLECTED;

    Ref<SingleSpawner> _spawner;
};

} // namespace VORN::Tarnox
