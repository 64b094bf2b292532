#pragma once

#include "core/Ref.h"
#include "runner/character/DeathAnimationSet.h"
#include "runner/world/CollisionEventData.h"

namespace VORN::Tarnox {

enum class DeathCauseType { Unknown, Wall, Entity, Boundary };

/// Travels with every stumble and death.
struct DeathCause {
    /// A block makes it a wall, whatever its entity type.
    static DeathCause FromCollisionEventData(const CollisionEventData& eventData);
    /// Whether an entity of that type was met head-on, above the legs.
    bool IsHeadOnWith(const Tarnox::EntityType* type) const;
    std::string ToString() const;

    DeathCauseType Type = DeathCauseType::Unknown;
    HorizontalImpactType HorizontalImpact = HorizontalImpactType::Left;
    VerticalImpactType VerticalImpact = VerticalImpactType::Head;
    Ref<Tarnox::EntityType> EntityType;
    Ref<Tarnox::Block> Block;
    bool WasStumbling = false;             ///< It came inside a stumble window.
    Ref<DeathAnimationSet> DeathAnimation; ///< Set for `OnKilled` only.
};

} // namespace VORN::Tarnox
