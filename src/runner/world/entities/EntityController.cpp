/*
 * Takes a pooled entity through its life: `Setup` enlists it with the manager, `Spawn` gives it a
 * type and a place, and `Despawn` gives up its hold on itself. Other holders can put off the end,
 * because the normal path reaches `Despawned` once the holder list is empty.
 */
#include "runner/world/entities/EntityController.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "runner/world/entities/EntityManager.h"

#include <algorithm>

namespace VORN::Tarnox {

void EntityController::Setup(EntityManager& manager) {
    _spawnState = SpawnStateType::NotSpawned;
    manager._entities.emplace_back(this);
}

void EntityController::Spawn(Ref<Tarnox::EntityType> type, Vec3 position) {
    _entityType = type;
    // Listeners here see the new type but still the old position and state; `OnSpawned` comes when
    // all are in place.
    OnSpawning.Raise(this);
    SetWorldPosition(position);
    GetTransform().SetRotation(LookRotation(Axis::Back));
    _spawnState = SpawnStateType::Spawned;
    AddReferenceObject(this);
    OnSpawned.Raise(this);
}

void EntityController::Despawn() {
    // A repeated call does nothing, so the entity's own hold is given up once per spawn.
    if (_spawnState == SpawnStateType::Spawned) {
        _spawnState = SpawnStateType::Despawning;
        // Its own hold is still listed here, so a listener that adds another keeps the entity from
        // ending yet.
        OnDespawning.Raise(this);
        RemoveReferenceObject(this);
    }
}

void EntityController::ForceDespawnNow() {
    Despawn();
    while (!_referencingObjects.empty()) {
        RemoveReferenceObject(_referencingObjects.back());
    }
    // Needed for an entity that was never spawned: without holders the loop does not run, and the
    // state would stay `NotSpawned`.
    _spawnState = SpawnStateType::Despawned;
}

void EntityController::RemoveReferenceObject(const void* holder) {
    // Removes one entry per call, so a holder added twice has to be removed twice.
    if (const auto found = std::ranges::find(_referencingObjects, holder); found != _referencingObjects.end()) {
        _referencingObjects.erase(found);
    }
    if (_referencingObjects.empty()) {
        _spawnState = SpawnStateType::Despawned;
        OnDespawned.Raise(this);
    }
}

void EntityController::ConvertToType(Ref<Tarnox::EntityType> newType) {
    if (std::ranges::count(_validConversionTypes, newType) == 0) {
        return EngineLog::Error("Unable to convert into " + (newType ? newType->Name() : ""));
    }
    _entityType = newType;
    OnEntityTypeChanged.Raise(this);
}

VORN_REFLECT(EntityController, CacheBehavior) {
    FIELD(_validConversionTypes);
}

} // namespace VORN::Tarnox
