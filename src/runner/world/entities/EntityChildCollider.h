#pragma once

#include "foundation/common/CacheBehavior.h"
#include "runner/world/entities/EntityType.h"
#include "runner/world/entities/IEntityProvider.h"

namespace VORN::Tarnox {

/// Lets a collider below an entity speak for it.
class EntityChildCollider final : public Component, public IEntityProvider {
public:
    /// Its own type, or else that of the nearest provider above it.
    Ref<Tarnox::EntityType> EntityType() const override;
    CollisionDirectionForEntity CollisionDirections() const override { return _collisionDirections; }

private:
    VORN_REFLECTED;

    Ref<Tarnox::EntityType> _entityType;
    CollisionDirectionForEntity _collisionDirections = CollisionDirectionForEntity::All;
};

} // namespace VORN::Tarnox
