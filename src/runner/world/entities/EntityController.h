#pragma once

#include "core/Event.h"
#include "foundation/common/CacheBehavior.h"
#include "runner/world/entities/EntityType.h"

namespace VORN::Tarnox {

class EntityManager;

/// A pooled entity that lives apart from any chunk, for as long as somebody holds it.
class EntityController final : public CacheBehavior {
public:
    enum class SpawnStateType { NotSpawned, Spawned, Despawning, Despawned };
    using EntityEvent = Event<Ref<EntityController>>;

    /// Puts it in the manager's care.
    void Setup(EntityManager& manager);
    /// Facing the runner. It holds itself until `Despawn`.
    void Spawn(Ref<Tarnox::EntityType> type, Vec3 position);
    void Despawn();
    /// Whoever still holds it.
    void ForceDespawnNow();
    void AddReferenceObject(const void* holder) { _referencingObjects.push_back(holder); }
    void RemoveReferenceObject(const void* holder);
    void ConvertToType(Ref<Tarnox::EntityType> newType);

    Ref<Tarnox::EntityType> EntityType() const { return _entityType; }
    SpawnStateType SpawnState() const { return _spawnState; }
    Vec3 WorldPosition() const { return _cachedPosition; }
    void SetWorldPosition(Vec3 position) { GetTransform().SetPosition(_cachedPosition = position); }

    EntityEvent OnSpawning;
    EntityEvent OnSpawned;
    EntityEvent OnDespawning;
    EntityEvent OnDespawned;
    EntityEvent OnEntityTypeChanged;

private:
    VORN_REFLECTED;

    std::vector<Ref<Tarnox::EntityType>> _validConversionTypes;
    std::vector<const void*> _referencingObjects;
    SpawnStateType _spawnState = SpawnStateType::NotSpawned;
    Ref<Tarnox::EntityType> _entityType;
    Vec3 _cachedPosition;
};

} // namespace VORN::Tarnox
