/*
 * Ties what stands at a spot on the track to the runner's flight. Enabling settles which spawner
 * to use, the location's own override or one handed in through FillSpawnLocation. Spawn then
 * listens for flight starts and fills the spot, unless the runner is already flying and will pass
 * over it. A flight that starts later clears it by the same test, and Despawn drops the listener
 * along with the children.
 */
#include "runner/world/spawning/SpawnLocation.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "foundation/common/SystemProvider.h"
#include "runner/world/CharacterMotorEvents.h"
#include "runner/world/Runner.h"
#include "runner/world/entities/AutoDespawner.h"
#include "runner/world/entities/TarnoxEntity.h"
#include "runner/world/spawning/SpawnController.h"
#include "runner/world/spawning/Spawner.h"

namespace VORN::Tarnox {

void SpawnLocation::FillSpawnLocation(Ref<Tarnox::Spawner> spawner) {
    _spawner = spawner;
    _hasBeenFilled = true;
}

void SpawnLocation::OnEnable() {
    // Each enabling starts over from the override, so a spawner that was filled in earlier doesn't
    // carry over.
    _spawner = _spawnerOverride;
    _hasBeenFilled = _spawnerOverride != nullptr;
    if (!_hasBeenFilled) {
        SystemProvider::Instance()->GetSystem<SpawnController>()->RegisterSpawnLocation(this);
    }
}

void SpawnLocation::Spawn() {
    TarnoxEntity::Spawn();
    _motor = FindRunnerBody();
    if (_motor) {
        _motor->Events().OnFlightStarted.Add(this, &SpawnLocation::HandleOnFlightStarted);
    }
    if (!_motor || !_motor->IsFlying() || !IsPlayerGonnaFlyOver()) {
        RespawnAll();
    }
}

void SpawnLocation::Despawn() {
    if (const Ref<RunnerBody> motor = std::exchange(_motor, nullptr)) {
        motor->Events().OnFlightStarted.RemoveAll(this);
    }
    DespawnAll();
}

void SpawnLocation::Disable() {
    if (_debug) {
        EngineLog::Info("SpawnLocation.ReviveDisabled " + Name());
    }
    TarnoxEntity::Disable();
    DespawnAll();
}

void SpawnLocation::RespawnAll() {
    if (_spawner) {
        _spawner->Spawn(GetTransform().Position(), &GetTransform(), nullptr);
    }
}

void SpawnLocation::DespawnAll() {
    DespawnChildren(GetTransform());
}

bool SpawnLocation::IsWithinPreserveRange() const {
    return GetTransform().Position().z < _motor->WorldBodyCenterPosition().z + _preserveWhenFlyoverDistance;
}

// _motor must not be null here; both callers check it first. Without the always flag, and with the
// runner at 1000, a landing point of 1800 and a preserve distance of 200, a location at 1500
// counts as flown over, while 1100 (too near) and 1900 (beyond the landing) don't.
bool SpawnLocation::IsPlayerGonnaFlyOver() const {
    return _alwaysDisableWhenFlyingOver ||
           (!IsWithinPreserveRange() && GetTransform().Position().z < _motor->LandingPoint());
}

void SpawnLocation::HandleOnFlightStarted() {
    if (_motor && IsPlayerGonnaFlyOver()) {
        DespawnAll();
    }
}

VORN_REFLECT(SpawnLocation, TarnoxEntity) {
    FIELDS(_spawnerOverride, _spawnGroup, _debug, _alwaysDisableWhenFlyingOver, _preserveWhenFlyoverDistance);
}

} // namespace VORN::Tarnox
