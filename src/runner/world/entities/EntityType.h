#pragma once

#include "engine/scene/Component.h"
#include "foundation/common/NamedAsset.h"

namespace VORN::Tarnox {

enum class ImpactType {
    Regular, ///< Kills head-on; a clipped corner bounces the runner back.
    Soft,    ///< Only ever makes the runner stumble.
    Hard,    ///< Kills head-on, and never bounces.
};

/// A kind of thing that the runner meets on the route.
class EntityType final : public KeyAsset {
public:
    Tarnox::ImpactType ImpactType = Tarnox::ImpactType::Regular;
    bool ShouldClearOnRevive = false;
};

/// The entity types that code asks for by role.
class EntityTypeReference final : public Component {
public:
    Ref<EntityType> Train;
    Ref<EntityType> MovingTrain;
    Ref<EntityType> Ramp;
    Ref<EntityType> Ground;
    Ref<EntityType> Gate;
};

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
