#pragma once

#include "records/world/SpawnData.h"
#include "records/world/SpawnEntryData.h"
#include "runner/world/entities/TarnoxEntity.h"

namespace VORN::Tarnox {

class RunnerBody;
class Spawner;

/// A place in a chunk where something may be put. It has a spawner of its own, or asks the spawn controller for one
/// whenever it is enabled. What is spawned becomes its children.
class SpawnLocation final : public TarnoxEntity {
public:
    /// A null spawner leaves it empty.
    void FillSpawnLocation(Ref<Tarnox::Spawner> spawner);
    bool HasBeenFilled() const { return _hasBeenFilled; }
    Ref<Tarnox::Spawner> Spawner() const { return _spawner; }
    SpawnLocationGroup SpawnGroup() const { return _spawnGroup; }

    void Spawn() override;
    void Despawn() override;
    void Disable() override;
    void RespawnAll();
    void DespawnAll();

private:
    VORN_REFLECTED;

    void OnEnable() override;
    bool IsWithinPreserveRange() const;
    bool IsPlayerGonnaFlyOver() const;
    void HandleOnFlightStarted();

    Ref<Tarnox::Spawner> _spawnerOverride;
    SpawnLocationGroup _spawnGroup = SpawnLocationGroup::None;
    bool _debug = false;
    bool _alwaysDisableWhenFlyingOver = false;
    float _preserveWhenFlyoverDistance = 200; ///< This near to the runner, things outlast the start of a flight.

    bool _hasBeenFilled = false;
    Ref<Tarnox::Spawner> _spawner;
    Ref<RunnerBody> _motor; ///< While spawned.
};

} // namespace VORN::Tarnox
