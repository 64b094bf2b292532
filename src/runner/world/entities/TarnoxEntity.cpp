#include "runner/world/entities/TarnoxEntity.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

void TarnoxEntity::Disable() {
    if (!Owner().ActiveInHierarchy()) {
        return;
    }
    Owner().SetActive(false);
    for (const Ref<TarnoxEntity>& linked : _linkedEntities) {
        linked->Disable();
    }
}

void TarnoxEntity::Spawn() {
    if (!Owner().ActiveInHierarchy()) {
        Owner().SetActive(true);
    }
}

Ref<EntityType> EntityChildCollider::EntityType() const {
    const Transform* parent = GetTransform().Parent();
    if (_entityType || !parent) {
        return _entityType;
    }
    const Ref<IEntityProvider> provider = parent->Owner().GetComponentInParent<IEntityProvider>();
    return provider ? provider->EntityType() : nullptr;
}

VORN_REFLECT(TarnoxEntity, CacheBehavior, IEntityProvider) {
    FIELDS(_entityType, _linkedEntities);
}

VORN_REFLECT(EntityChildCollider, Component, IEntityProvider) {
    FIELDS(_entityType, _collisionDirections);
}

} // namespace VORN::Tarnox
