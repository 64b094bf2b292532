/*
 * Answers for a collider with its own entity type if one is set, and otherwise with that of a
 * provider above it.
 */
#include "runner/world/entities/EntityChildCollider.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

Ref<EntityType> EntityChildCollider::EntityType() const {
    const Transform* parent = GetTransform().Parent();
    if (_entityType || !parent) {
        return _entityType;
    }
    // Starts at the parent, as a search from here could find this component itself and recurse.
    const Ref<IEntityProvider> provider = parent->Owner().GetComponentInParent<IEntityProvider>();
    return provider ? provider->EntityType() : nullptr;
}

VORN_REFLECT(EntityChildCollider, Component, IEntityProvider) {
    FIELDS(_entityType, _collisionDirections);
}

} // namespace VORN::Tarnox
