#pragma once

#include "runner/world/entities/EntityType.h"

namespace VORN::Tarnox {

/// The edges of an entity's front that count as corners.
enum class CollisionDirectionForEntity { None = 0, Left = 1, Right = 2, All = -1 };

/// Implemented by a component beside a collider, to tell the runner what it has hit.
class IEntityProvider {
public:
    /// May be null.
    virtual Ref<Tarnox::EntityType> EntityType() const = 0;
    virtual CollisionDirectionForEntity CollisionDirections() const = 0;

protected:
    ~IEntityProvider() = default;
};

} // namespace VORN::Tarnox
