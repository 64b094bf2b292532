#pragma once

#include "foundation/common/CacheBehavior.h"
#include "runner/world/entities/EntityType.h"
#include "runner/world/entities/IEntityProvider.h"

namespace VORN::Tarnox {

/// A thing on the route that has a type and takes part in its chunk's life.
class TarnoxEntity : public CacheBehavior, public IEntityProvider {
public:
    Ref<Tarnox::EntityType> EntityType() const override { return _entityType; }
    CollisionDirectionForEntity CollisionDirections() const override { return CollisionDirectionForEntity::All; }

    virtual void Enable() { Owner().SetActive(true); }
    /// Switches off the linked entities too, unless this one is off already.
    virtual void Disable();
    virtual void Spawn();
    virtual void Despawn() {}

private:
    VORN_REFLECTED;

    Ref<Tarnox::EntityType> _entityType;
    std::vector<Ref<TarnoxEntity>> _linkedEntities;
};

} // namespace VORN::Tarnox
