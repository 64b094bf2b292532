/*
 * Builds the cause that stumbles and deaths carry from a collision, and answers questions about
 * it. The block is looked at first, then the entity type, and a hit with neither counts as the
 * boundary.
 */
#include "runner/character/DeathCause.h"

#include "foundation/logging/AppLegacyLoggers.h"
#include "runner/session/RunTutorial.h"
#include "runner/world/chunks/Block.h"
#include "runner/world/entities/EntityType.h"

namespace VORN::Tarnox {

DeathCause DeathCause::FromCollisionEventData(const CollisionEventData& eventData) {
    using enum DeathCauseType;
    // With both a block and an entity type set, the result is a Wall with a null EntityType, so
    // IsHeadOnWith cannot match it.
    return {.Type = eventData.Block        ? Wall
                    : eventData.EntityType ? Entity
                                           : Boundary,
            .HorizontalImpact = eventData.HorizontalImpact,
            .VerticalImpact = eventData.VerticalImpact,
            .EntityType = eventData.Block ? nullptr : eventData.EntityType,
            .Block = eventData.Block};
}

bool DeathCause::IsHeadOnWith(const Tarnox::EntityType* type) const {
    // A null type matches nothing; without this test it would equal the empty EntityType of a wall
    // or boundary hit.
    return type && EntityType == type && HorizontalImpact == HorizontalImpactType::Frontal &&
           VerticalImpact != VerticalImpactType::Legs;
}

std::string DeathCause::ToString() const {
    if (Type == DeathCauseType::Entity) {
        return Format("[DeathCause: Entity ({0})]", EntityType ? EntityType->Name() : "NULL");
    }
    return Format("[DeathCause: {0} {1} {2} {3}]", Type, HorizontalImpact, VerticalImpact, Block ? Block->Name() : "");
}

VORN_ENUM(DeathCauseType, Unknown, Wall, Entity, Boundary);

} // namespace VORN::Tarnox
